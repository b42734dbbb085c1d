// Logo, Notice and AppCheck: what comes before the player signs in.

#include "core/assets/DownloadLimits.h"
#include "engine/os/net/Http.h"
#include "engine/time/Time.h"
#include "flow/FlowHooks.h"
#include "flow/StateManager.h"
#include "flow/panels/InterLobby.h"
#include "flow/panels/InterLogo.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/partners/ADXManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "flow/states/Panels.h"
#include "flow/states/Version.h"
#include "net/web/ControlService.h"
#include "net/web/SessionService.h"
#include "net/web/WebReading.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/WebLink.h"

namespace {

// Seconds that the loop in DemandUpdate waits between two looks at whether the dialog must be
// shown.
constexpr double kUpdateDialogInterval = 1;
/// Only the first valid notice is shown; a server that sends more than this many is refused.
constexpr size_t kMostNotices = 100;

// Takes the notices in the order the server sent them and copies the first whose dates and
// platform fit. When none fits it gives null, which KeepNotice stores on an OK outcome, so that an
// earlier notice is dropped.
Shared<StartNotice> FirstValidNotice(const Network::WebReply& reply) {
    for (const StartNotice& notice : reply.Read<SharedList<StartNotice>>("notice").value_or(nullptr))
        if (notice.IsValid())
            return MakeShared<StartNotice>(notice);
    return nullptr;
}

} // namespace

void StateManager::Logo_Init() {
    ADXManager::instance()->Init();
    Zelqor::ErrorCodeTool::Lineup();
    FlowHooks::playStartMusic(FlowHooks::kStartMusic);
    UGUIManager::Open<InterLogo>();
    SetState(State::Notice);
}

void StateManager::Logo_Term() {
    CloseAndRemove<InterLogo>();
    UGUIManager::Open<InterLobby>();
}

// The texts are set to the player's language before the request goes out, because its answer may
// lead to boxes and dialogs that look texts up. Without a valid notice the flow goes straight on
// to AppCheck.
void StateManager::Notice_Init() {
    TableManager::instance().TempLoads();
    TableHelper::InitLocalization();
    TableHelper::SetLocalization(UserSetting::data.Language());
    RequestNotice([self = Ref(this)](ReturnCode outcome, const Shared<Notice>& notice) {
        if (self->KeepNotice(outcome, notice))
            self->ViewNotice(self->_Notice, false);
        else
            self->SetState(State::AppCheck);
    });
}

// The same request as at start-up, but the state does not change: an answer without a valid notice
// only tells the player that there is nothing to show.
void StateManager::InGameNotice() {
    RequestNotice([self = Ref(this)](ReturnCode outcome, const Shared<Notice>& notice) {
        if (self->KeepNotice(outcome, notice))
            self->ViewNotice(self->_Notice, true);
        else
            MessageBox::Set(TableHelper::GetLocalization("UI_NoContent"));
    });
}

void StateManager::RequestNotice(NoticeResult callback) {
    StartTask(FetchNotice(std::move(callback)));
}

// The callback is taken by value, so that the coroutine's frame keeps it alive across both waits.
// It runs once on every path but one: when the region is refused the game quits instead and the
// callback is not called.
Task StateManager::FetchNotice(NoticeResult callback) {
    const std::string url = Network::ControlService::instance()->GetUrl() + "intronotice";
    const HttpRequest request({.method = HttpMethod::Post, .url = url, .maxBytes = DownloadLimits::kWebReply});
    co_await request;
    if (!request.Succeeded()) {
        Log::Warning("Error - \n{0}", request.Error());
        // As every other request to that server, which the player would otherwise hear of only later, if at all.
        if (request.IsUntrusted())
            Network::SessionService::RefuseUntrusted(request);
        // Failed, unlike OK, makes KeepNotice leave the stored notice alone, so one fetched
        // earlier can still be shown while its dates last.
        callback(ReturnCode::Failed, nullptr);
        co_return;
    }

    const Network::WebReading reading(request.Body(), {{"notice", kMostNotices}});
    co_await reading;
    const Network::WebReply reply = reading.Reply();
    const int32_t code = reply.ReturnCode();
    // The region rule screens every answer first, a refused one too.
    if (const std::string refusal = reading.Refusal(); !refusal.empty()) {
        Log::Warning("The start-up notice is refused: {0}", refusal);
        // A refused reading that carries the region code falls through to the quit below. With any
        // other code it ends here, before the notices are read.
        if (code != Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION) {
            callback(ReturnCode::Failed, nullptr);
            co_return;
        }
    }
    if (code == Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION) {
        Quit_ERROR_CAN_NOT_USE_REGION();
        co_return;
    }
    // A negative code that has a text is shown to the player, and the callback still runs
    // afterwards, so the start-up flow is not held up by it.
    if (const std::string text = code < 0 ? Zelqor::ErrorCodeTool::GetMessage(code) : ""; !text.empty())
        MessageBox::Set({.message = text, .blame = 1});
    callback(reply ? ReturnCode::OK : ReturnCode::Error, FirstValidNotice(reply));
}

// Only an OK outcome replaces the stored notice, even with null. The notice is then checked
// against the clock again, so one kept from an earlier request is not shown once its end has
// passed.
bool StateManager::KeepNotice(ReturnCode outcome, const Shared<Notice>& notice) {
    if (outcome == ReturnCode::OK)
        _Notice = notice;
    return _Notice && _Notice->IsValid();
}

// Needs a notice that is not null, which KeepNotice has checked for its callers. The box's
// callback holds its own reference to it, so a later request that replaces _Notice does not change
// what this answer acts on.
void StateManager::ViewNotice(const Shared<Notice>& notice, bool bInGame) {
    MessageBox::Set({
        .message = Strings::Replace(notice->message, "\r", ""),
        .callback = [self = Ref(this), notice, bInGame](bool ok) { self->OnNoticeAnswer(notice, bInGame, ok); },
        .state = notice->HasLink() ? MessageBox::BS_OKCANCEL : MessageBox::BS_OK,
        .alignment = TextAlign::Left,
    });
}

void StateManager::OnNoticeAnswer(const Shared<Notice>& notice, bool bInGame, bool ok) {
    if (!ok)
        WebLink::Open(notice->link);
    // At start-up a notice that quits cannot be passed: OK quits, and Cancel opens the link and
    // shows the same box again. For one that merely closes, either button leads on to AppCheck. In
    // the game, anything but OK on a quitting notice just closes the box.
    if (ok && notice->Quits())
        NativeManager::Quit();
    else if (!bInGame && notice->Quits())
        ViewNotice(notice, false);
    else if (!bInGame)
        SetState(State::AppCheck);
}

void StateManager::Quit_ERROR_CAN_NOT_USE_REGION() {
    Network::SessionService::Quit_ERROR_CAN_NOT_USE_REGION();
}

void StateManager::AppCheck_Init() {
    const StartupServices::Service* service = StartupServices::Current();
    // A copy is kept, because AppUpdateCheck and later the store button read it. With no current
    // service it is empty, and the check then lets the player through to Login.
    m_Service = service ? std::optional(*service) : std::nullopt;
    if (AppUpdateCheck())
        StartTask(DemandUpdate());
    else
        SetState(State::Login);
}

// A missing service or an announced version that is not three plain numbers never demands an
// update, so a malformed announcement does not lock players out. With 1.10.0 announced, a running
// 1.9.3 must update, since 10 is compared with 9 as a number.
bool StateManager::AppUpdateCheck() const {
    if (!m_Service || !Version::IsRelease(m_Service->external))
        return false;
    const std::string& running = GameData::Inst()->AppVersion();
    Log::Info("[AppUpdateCheck] CurrentVersion={0}, UpdateVersion={1}", running, m_Service->external);
    return Version::IsNewer(m_Service->external, running);
}

// Never finishes by itself and never moves to Login, so a player with an old version stays here.
// The two flags keep a second dialog from opening while one is up or a store page is still being
// opened.
Task StateManager::DemandUpdate() {
    Log::Info("[StateManager] AppCheck.OnUpdate");
    // storePageOpening is set before the page is asked for, so that an answer arriving at once is
    // not overwritten. Clearing updateDialogOpen lets the loop show the dialog again after the
    // player returns.
    const Callback<std::string> openStorePage = [self = Ref(this)](const std::string&) {
        self->updateDialogOpen = false;
        self->storePageOpening = true;
        WebLink::Open(self->m_Service->appUrl, [self] {
            if (self)
                self->storePageOpening = false;
        });
    };
    const auto text = TableHelper::GetLocalization;
    while (true) {
        // The game's own popup says so when no store page opened, and the dialog waits until it is read. The browser
        // tells how it went on a thread of its own, frames after the answer, and the popup is queued before it is
        // told here: the tick after that is the next one.
        const Ref<MessageBox> popups = MessageBox::Get();
        const bool popupUp = MessagePopup::ReferenceCount() > 0 || (popups && !popups->MessageList().empty());
        // The exchange comes last, so the flag is set only when the dialog is really about to be
        // shown. Placed earlier, it would be set while a popup is up, and the dialog would then
        // not appear at all.
        if (!popupUp && !storePageOpening && !std::exchange(updateDialogOpen, true))
            NativeManager::instance()->showDialog(text("Notice_1"), text("Notice_2"), text("Notice_3"), std::nullopt,
                                                  false, openStorePage);
        co_await Seconds{kUpdateDialogInterval};
    }
}
