#pragma once

#include "engine/Prelude.h"
#include "net/web/WebBody.h"
#include "net/web/WebReading.h"
#include "net/web/WebReply.h"

class HttpRequest;

namespace Network {

/// Posts JSON to the methods of one web service. The session cookie is shared through the preferences: a service reads
/// it in Setup(), and stores a new one as soon as it gets it, with the origin (scheme, host and port) that set it.
///
/// The session is the control server's. Its cookie goes back only to the origin that set it and, from the control
/// server, to the game servers' web APIs that its list names; a control server at another origin drops it. A request
/// follows no redirect to another origin, so that neither the body nor the cookie goes there, nor does an answer from
/// there count.
///
/// An answer is read away from the main thread. One longer than DownloadLimits::kWebReply, or with a list longer than
/// the request allows, fails as an unanswered request does.
class SessionService : public Tracked {
public:
    /// OK says only that an object arrived. With Failed (no answer, or an HTTP error) the reply holds "error",
    /// "responseCode" and "url". With Error it is none, or the region refusal, whose popup is already queued.
    NESTED_ENUM(ReturnCode, Failed = -1, Error, OK);
    using Result = Callback<ReturnCode, const WebReply&>;

    /// A third party must neither see the game's session nor replace it.
    enum class Cookie { Shared, None };

    explicit SessionService(Cookie use = Cookie::Shared) : usesCookie(use == Cookie::Shared) {}

    /// For the control server, whose session it is: a cookie that another origin set is dropped.
    void Setup(std::string_view baseUrl, bool debug);
    /// For a game server's web API, which carries the session of the control server at `listedBy` whose list named it.
    void Setup(std::string_view baseUrl, bool debug, std::string_view listedBy);
    const std::string& GetUrl() const { return m_Url; }
    /// Logs requests and replies, with credentials masked.
    void SetDebug(bool bDebug) { m_Debug = bDebug; }

    /// The cookie is one name=value pair. It is set for this service's own origin.
    const std::string& GetSessionCookie() const { return mCookie; }
    void SetSessionCookie(std::string_view pair);
    /// Here and in the preferences; the other services keep theirs until their next Setup().
    void ClearSessionCookie();
    bool SessionCookieIsSet() const { return !mCookie.empty(); }

    /// `result` comes in a later frame, unless this service is gone by then. `lists` bounds the lists of the answer.
    void Request(std::string_view action, const WebBody& data, Result result, WebLists lists = {});
    Task RequestProcess(std::string action, WebBody data, Result result, WebLists lists = {});

    static void Quit_ERROR_CAN_NOT_USE_REGION();
    /// For a request that was refused because its host's certificate did not pass the check: tells the player, unless
    /// a message about that host is on its way or on screen.
    static void RefuseUntrusted(const HttpRequest& request);

private:
    void Configure(std::string_view baseUrl, bool debug, std::string_view listedBy);
    bool MayCarry(std::string_view cookieOrigin) const;
    void Finish(std::string_view action, const WebReply& reply, const Result& result);
    void CaptureCookie(const HttpRequest& request);
    void StoreCookie(std::string_view pair, std::string_view origin);

    const bool usesCookie;
    bool m_Debug = false;
    std::string m_Url = "http://127.0.0.1:15000/users/";
    std::string mCookie;
    /// Of m_Url, and of the control server that listed it; empty for none.
    std::string m_Origin;
    std::string m_ListedBy;
};

using WebOutcome = SessionService::ReturnCode;
/// `[](WebOutcome outcome, const WebReply& reply) { ... }`
using WebResult = SessionService::Result;

} // namespace Network
