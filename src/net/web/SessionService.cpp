#include "net/web/SessionService.h"

#include "core/CoroutineAgent.h"
#include "core/assets/DownloadLimits.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/net/Http.h"
#include "engine/os/net/Url.h"
#include "engine/text/RichText.h"
#include "flow/platform/NativeManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

using Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION;

namespace Network {
namespace {

constexpr std::string_view STORE_SESSION_KEY = "SessionCookie";
constexpr std::string_view STORE_SESSION_ORIGIN_KEY = "SessionCookieOrigin";
constexpr const char* SESSION_COOKIE = "Cookie";
constexpr const char* CONTENT_TYPE = "Content-Type";
constexpr const char* CONTENT_TYPE_DATA = "application/json; charset=UTF-8";
constexpr std::string_view kCookieName = "connect.sid";

/// Empty for what is no web address.
std::string OriginOf(std::string_view url) {
    const std::optional<Url> parsed = Url::Parse(std::string(url));
    return parsed && parsed->IsWeb() ? parsed->Origin() : "";
}

void DeleteStoredCookie() {
    Prefs::DeleteKey(STORE_SESSION_KEY);
    Prefs::DeleteKey(STORE_SESSION_ORIGIN_KEY);
}

/// Whether the message waits to be shown or is on screen. One that the message box dropped (it had no popups to show
/// it with, or the text is hidden) or that has gone tells nothing any more.
bool IsTelling(const Shared<MessageBox::MessageData>& message) {
    if (!message)
        return false;
    if (message->messagePopup)
        return true;
    const Ref<MessageBox> box = MessageBox::Get();
    return box && std::ranges::find(box->MessageList(), message) != box->MessageList().end();
}

WebReply DescribeFailure(const HttpRequest& request, std::string_view error) {
    const WebBody members{{"error", error}, {"responseCode", request.Status()}, {"url", request.Address()}};
    return WebReply::Parse(members.Text());
}

} // namespace

/// Every request to such a host fails alike, so the player is told again only once the last telling is gone. It is
/// queued after what the caller shows of the failure, so that it lies on top and is read first.
void SessionService::RefuseUntrusted(const HttpRequest& request) {
    static std::map<std::string, Shared<MessageBox::MessageData>> telling;
    const std::string origin = OriginOf(request.Address());
    Log::Error("{0} was refused: its certificate did not pass the check ({1})", origin, request.Error());
    CoroutineAgent::OnNextFrameRoutine([origin] {
        Shared<MessageBox::MessageData>& message = telling[origin];
        if (IsTelling(message))
            return;
        message = MakeShared<MessageBox::MessageData>(MessageBox::MessageData{
            .message = Format(TableHelper::GetLocalization("SYS_error_untrusted_server"), RichText::Literal(origin))});
        MessageBox::Set(message);
    });
}

void SessionService::Setup(std::string_view baseUrl, bool debug) {
    Configure(baseUrl, debug, {});
    // A cookie of another control server, or one stored before its origin was, is no session of this one.
    if (usesCookie && mCookie.empty() && Prefs::HasKey(STORE_SESSION_KEY))
        DeleteStoredCookie();
}

void SessionService::Setup(std::string_view baseUrl, bool debug, std::string_view listedBy) {
    Configure(baseUrl, debug, OriginOf(listedBy));
}

void SessionService::Configure(std::string_view baseUrl, bool debug, std::string_view listedBy) {
    m_Url = std::string(baseUrl) + (baseUrl.ends_with('/') ? "" : "/");
    m_Debug = debug;
    m_Origin = OriginOf(m_Url);
    m_ListedBy = listedBy;
    mCookie.clear();
    if (usesCookie && MayCarry(Prefs::GetString(STORE_SESSION_ORIGIN_KEY)))
        mCookie = Prefs::GetString(STORE_SESSION_KEY);
}

bool SessionService::MayCarry(std::string_view cookieOrigin) const {
    return !cookieOrigin.empty() && (cookieOrigin == m_Origin || cookieOrigin == m_ListedBy);
}

void SessionService::SetSessionCookie(std::string_view pair) {
    StoreCookie(pair, m_Origin);
}

void SessionService::StoreCookie(std::string_view pair, std::string_view origin) {
    if (!usesCookie || origin.empty())
        return;
    mCookie = pair;
    Prefs::SetString(STORE_SESSION_KEY, mCookie);
    Prefs::SetString(STORE_SESSION_ORIGIN_KEY, origin);
}

void SessionService::ClearSessionCookie() {
    mCookie.clear();
    if (usesCookie)
        DeleteStoredCookie();
}

void SessionService::Request(std::string_view action, const WebBody& data, Result result, WebLists lists) {
    CoroutineAgent::StartCoroutine(RequestProcess(std::string(action), data, std::move(result), std::move(lists)));
}

Task SessionService::RequestProcess(std::string action, WebBody data, Result result, WebLists lists) {
    if (m_Debug && !data.Text().empty())
        Log::Info("{0} Request : '{1}'", action, WebReply::Parse(data.Text()).ToString());
    HttpHeaders headers{{CONTENT_TYPE, CONTENT_TYPE_DATA}};
    if (SessionCookieIsSet())
        headers.emplace_back(SESSION_COOKIE, mCookie);

    const Ref self(this);
    const HttpRequest request({.method = HttpMethod::Post,
                               .url = m_Url + action,
                               .headers = headers,
                               .body = data.Text(),
                               .maxBytes = DownloadLimits::kWebReply,
                               .redirects = HttpRedirects::SameOrigin});
    do
        co_await NextFrame();
    while (!request.IsDone());
    if (!self)
        co_return;
    if (!request.Succeeded()) {
        if (request.IsUntrusted())
            RefuseUntrusted(request);
        if (request.IsTooLong())
            Log::Warning("The answer to {0} is refused: {1}", action, request.Error());
        else if (m_Debug)
            Log::Error("msg={0}, url={1}", request.Error(), request.Address());
        result(ReturnCode::Failed, DescribeFailure(request, request.Error()));
        co_return;
    }
    CaptureCookie(request);
    const WebReading reading(request.Body(), std::move(lists));
    co_await reading;
    if (!self)
        co_return;
    // The region rule screens every answer first, a refused one too.
    if (const std::string refusal = reading.Refusal(); !refusal.empty()) {
        Log::Warning("The answer to {0} is refused: {1}", action, refusal);
        if (reading.Reply().ReturnCode() != ERROR_CAN_NOT_USE_REGION) {
            result(ReturnCode::Failed, DescribeFailure(request, refusal));
            co_return;
        }
    }
    Finish(action, reading.Reply(), result);
}

void SessionService::Finish(std::string_view action, const WebReply& reply, const Result& result) {
    // What did not parse can't be masked, so it stays out of the log.
    if (m_Debug)
        Log::Info("{0} Response : '{1}'", action, reply ? reply.ToString() : "(not a JSON object)");
    const bool isRegionRefused = reply.ReturnCode() == ERROR_CAN_NOT_USE_REGION;
    if (isRegionRefused)
        Quit_ERROR_CAN_NOT_USE_REGION();
    result(reply && !isRegionRefused ? ReturnCode::OK : ReturnCode::Error, reply);
}

void SessionService::CaptureCookie(const HttpRequest& request) {
    const std::string header = request.Header("SET-COOKIE").value_or("");
    for (const std::string_view piece : Strings::Split(header, ';')) {
        if (piece.size() > kCookieName.size() && Strings::ToLower(piece).starts_with(kCookieName)) {
            // The answer came from the request's own origin, since no redirect leads elsewhere.
            StoreCookie(piece, OriginOf(request.Address()));
            return;
        }
    }
}

void SessionService::Quit_ERROR_CAN_NOT_USE_REGION() {
    MessageBox::Set(Zelqor::ErrorCodeTool::GetMessage(ERROR_CAN_NOT_USE_REGION), [](bool) { NativeManager::Quit(); });
}

} // namespace Network
