#pragma once

#include "engine/Prelude.h"
#include "net/web/WebBody.h"
#include "net/web/WebReply.h"

class HttpRequest;

namespace Network {

/// Posts JSON to the methods of one web service. The session cookie is shared through the preferences: a service reads
/// it in Setup(), and stores a new one as soon as it gets it.
class SessionService : public Tracked {
public:
    /// OK says only that an object arrived. With Failed (no answer, or an HTTP error) the reply holds "error",
    /// "responseCode" and "url". With Error it is none, or the region refusal, whose popup is already queued.
    NESTED_ENUM(ReturnCode, Failed = -1, Error, OK);
    using Result = Callback<ReturnCode, const WebReply&>;

    /// A third party must neither see the game's session nor replace it.
    enum class Cookie { Shared, None };

    explicit SessionService(Cookie use = Cookie::Shared) : usesCookie(use == Cookie::Shared) {}

    void Setup(std::string_view baseUrl, bool debug);
    const std::string& GetUrl() const { return m_Url; }
    /// Logs requests and replies, with credentials masked.
    void SetDebug(bool bDebug) { m_Debug = bDebug; }

    /// The cookie is one name=value pair.
    const std::string& GetSessionCookie() const { return mCookie; }
    void SetSessionCookie(std::string_view pair);
    void ClearSessionCookie();
    bool SessionCookieIsSet() const { return !mCookie.empty(); }

    /// `result` comes in a later frame, unless this service is gone by then.
    void Request(std::string_view action, const WebBody& data, Result result);
    Task RequestProcess(std::string action, WebBody data, Result result);

    static void Quit_ERROR_CAN_NOT_USE_REGION();

private:
    void Finish(std::string_view action, const HttpRequest& request, const Result& result);
    void CaptureCookie(const HttpRequest& request);

    const bool usesCookie;
    bool m_Debug = false;
    std::string m_Url = "http://127.0.0.1:15000/users/";
    std::string mCookie;
};

using WebOutcome = SessionService::ReturnCode;
/// `[](WebOutcome outcome, const WebReply& reply) { ... }`
using WebResult = SessionService::Result;

} // namespace Network
