/*
 * Runs the life of the game connection as a state machine: each fixed step pumps the socket and
 * then the mode, whose Init, Proc and Term methods bind and unbind what a state does on open,
 * close and error. OpenGame connects and logs in, GameProcess watches for losses and overdue
 * replies, Error reconnects and logs in again, and Logout ends it. The handles plannedAttempt,
 * opening and loginWait hold the pending waits, and stopping them cancels a step that no longer
 * applies. connectionNumber grows whenever the socket is dropped, so late answers can be told from
 * current ones.
 */
#include "net/SocketMng.h"

#include "core/Timer.h"
#include "engine/os/files/Settings.h"
#include "flow/StateManager.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/partners/AdjustMng.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/state/GameData.h"
#include "net/LoginTexts.h"
#include "net/PacketManager.h"
#include "net/transport/CommonSocket.h"
#include "net/web/ControlService.h"
#include "protocol/Define.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/ConnectionPackets.h"
#include "tables/TableHelper.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::ErrorCode;

namespace Network {

DEFINE_TYPE(SocketMng);

namespace {

// With a pause of 3 s before each retry, the 60 s of a series are used up after about 20 retries,
// so the time limit normally ends it before this count does.
constexpr int32_t MaxNumberOfRetry = 30;
/// How long a series of attempts may last, in milliseconds.
constexpr uint32_t WiatingOfSeconds = 60'000;
constexpr float kSecondsBetweenAttempts = 3;
/// As long as a battle waits for its reply.
constexpr float kLoginPatience = 30;
constexpr double kMaxSecondsInBackground = 180;
constexpr int32_t kFirstLogin = 0;
constexpr int32_t kLoginAgain = 1;

const Setting kLoginEventToken("attribution.loginToken");

/// The connection has given up, so nothing is under way any more: the busy indicator, which a wait for a reply may
/// have left up, would keep the player from the answer.
void Ask(const std::string& text, Callback<bool> answered) {
    NativeManager::instance()->HideIndicator();
    MessageBox::Set(text, std::move(answered));
}

void ShowAndRestart(const std::string& text) {
    Ask(text, [](bool) { StateManager::Reboot(false); });
}

} // namespace

SocketMng::SocketMng() : packetManager(std::make_unique<Network::PacketManager>()), m_PauseTime(Time::LocalNow()) {}

SocketMng::~SocketMng() = default;

void SocketMng::OnCreate() {
    m_Mode.emplace(this);
    m_Mode->Init(BehaviorState::Initialize);
}

void SocketMng::OnFixedUpdate() {
    // A copy, since a listener may replace the socket that is calling it.
    if (const Shared<CommonSocket> current = socket)
        current->Update();
    m_Mode->Proc();
}

// Losing focus notes the time and regaining it compares: back after 180 s the game goes on, after
// 181 s it restarts. The constructor sets m_PauseTime too, for a gain of focus that comes before
// any loss.
void SocketMng::OnFocus(bool focusStatus) {
    if (!focusStatus)
        m_PauseTime = Time::LocalNow();
    else if ((Time::LocalNow() - m_PauseTime).TotalSeconds() > kMaxSecondsInBackground)
        StateManager::Reboot(false);
}

void SocketMng::OnDestroy() {
    DropSocket();
    SingletonBase::OnDestroy();
}

SocketMng::BehaviorState SocketMng::behaviorState() const {
    return m_Mode->Get();
}

// Logout cannot be left: once it has been asked for, later requests are dropped, even those of a
// callback that still arrives afterwards.
void SocketMng::SetBehaviorState(BehaviorState value) {
    if (behaviorState() != BehaviorState::Logout)
        m_Mode->Set(value);
}

// The states.

void SocketMng::Initialize_Init() {
    DropSocket();
}

void SocketMng::OpenGame_Init() {
    plannedAttempt =
        StartTask(BeginSeries(&SocketMng::OnOpenGameOpen, &SocketMng::OnOpenGameClose, &SocketMng::OnOpenGameError));
}

void SocketMng::OpenGame_Term() {
    StopListening(&SocketMng::OnOpenGameOpen, &SocketMng::OnOpenGameClose, &SocketMng::OnOpenGameError);
}

void SocketMng::GameProcess_Init() {
    Listen(nullptr, &SocketMng::OnGameProcessClose, &SocketMng::OnGameProcessError);
    // The loss may have come in the same step as the log-in reply.
    if (state == SocketState::Closed)
        OnGameProcessClose();
}

void SocketMng::GameProcess_Proc() {
    if (!replyWatch.Step(*packetManager))
        return;
    replyLost = true;
    SetBehaviorState(BehaviorState::Error);
}

void SocketMng::GameProcess_Term() {
    StopListening(nullptr, &SocketMng::OnGameProcessClose, &SocketMng::OnGameProcessError);
}

void SocketMng::Error_Init() {
    // When a reply was given up the socket may still be connected, so it has to be closed here,
    // and BeginSeries waits until it is down. After a loss the state is Closed already and stays
    // so.
    Disconnect();
    plannedAttempt =
        StartTask(BeginSeries(&SocketMng::OnErrorOpen, &SocketMng::OnErrorClose, &SocketMng::OnErrorError));
}

void SocketMng::Error_Term() {
    StopListening(&SocketMng::OnErrorOpen, &SocketMng::OnErrorClose, &SocketMng::OnErrorError);
}

void SocketMng::Logout_Init() {
    // ReplyWatch keeps up what it shows until it is told to hide it, and no log-in follows here
    // that would do so, as OnLoginAgain does.
    replyWatch.Hide();
    DropSocket();
    packetManager->RemoveAllEvent();
}

void SocketMng::Listen(Operation opened, Operation closed, Operation failed) {
    if (opened)
        OnOpen += Bind(this, opened);
    OnClose += Bind(this, closed);
    OnError += Bind(this, failed);
}

void SocketMng::StopListening(Operation opened, Operation closed, Operation failed) {
    // Leaving a state also cancels its planned attempt. Otherwise a Retry still waiting could
    // replace the connection under the next state.
    plannedAttempt.Stop();
    if (opened)
        OnOpen -= Bind(this, opened);
    OnClose -= Bind(this, closed);
    OnError -= Bind(this, failed);
}

void SocketMng::OnOpenGameOpen() {
    LogIn(kFirstLogin, &SocketMng::OnFirstLogin);
}

void SocketMng::OnOpenGameClose() {
    if (state == SocketState::Closed)
        Reconnect();
}

void SocketMng::OnOpenGameError() {
    OnOpenGameClose();
}

void SocketMng::OnGameProcessClose() {
    SetBehaviorState(BehaviorState::Error);
}

void SocketMng::OnGameProcessError() {
    OnGameProcessClose();
}

void SocketMng::OnErrorOpen() {
    // The log-in is sent from the callback alone, so it goes out with the password just fetched,
    // and a failed request never reaches it.
    ControllServerLogin([this] { LogIn(kLoginAgain, &SocketMng::OnLoginAgain); });
}

void SocketMng::OnErrorClose() {
    Reconnect();
}

void SocketMng::OnErrorError() {
    Reconnect();
}

// Connecting.

Task SocketMng::Settle() {
    // Disconnect may leave the state at Closing until the socket reports back, hence the wait
    // frame by frame. With no socket, or a closed one, just the pause of 3 s remains.
    while (!IsDown())
        co_await NextFrame();
    co_await Seconds(kSecondsBetweenAttempts);
}

Task SocketMng::BeginSeries(Operation opened, Operation closed, Operation failed) {
    // Listening starts after the old connection is down, so its close is not taken for a failure
    // of the new series and costs no retry. The clock starts here as well: the first pause of 3 s
    // does not count towards the 60 s.
    co_await Settle();
    m_NumberOfRetry = 0;
    m_BeginOfTicks = Timer::TickCount();
    Listen(opened, closed, failed);
    OnConnecting();
}

Task SocketMng::Retry() {
    Disconnect();
    co_await Settle();
    ++m_NumberOfRetry;
    OnConnecting();
}

bool SocketMng::IsConnectingOverload() const {
    return Timer::Elapsed(m_BeginOfTicks) > WiatingOfSeconds || m_NumberOfRetry > MaxNumberOfRetry;
}

void SocketMng::Reconnect() {
    // One loss can be reported both as an error and as a close. The second report finds the
    // attempt planned by the first still waiting and does nothing, so the loss costs one retry.
    if (plannedAttempt.IsRunning() || behaviorState() == BehaviorState::Logout)
        return;
    if (IsConnectingOverload())
        OnRelogin();
    else
        plannedAttempt = StartTask(Retry());
}

void SocketMng::OnRelogin() {
    Log::Info("OnRelogin !!!!!!!!!!!!!!!!!!!!!!!");
    ShowAndRestart(TableHelper::GetLocalization("SYS_error_message_0008"));
    SetBehaviorState(BehaviorState::Logout);
}

void SocketMng::OnConnecting(float waitTime) {
    const Shared<GameData::SERVER> server = GameData::Inst()->GameServer();
    Connect(Format("{0}://{1}:{2}/", "net.tcp", server->gameaddr, server->gameport), {}, waitTime);
}

void SocketMng::Connect(const std::string& url, Callback<> linster, float waitTime) {
    // From here on the old connection is not pumped, so nothing more is heard of it.
    DropSocket();
    socket = MakeShared<CommonSocket>(url, *packetManager);
    state = SocketState::Open;
    opening = StartTask(OpenSocket(std::move(linster), waitTime));
}

Task SocketMng::OpenSocket(Callback<> linster, float waitTime) {
    // DropSocket stops this wait, so a delayed opening never goes on to open a socket that has
    // replaced its own.
    co_await Seconds(waitTime);
    const auto opened = [this, linster] {
        state = SocketState::Connected;
        // The packet manager gets the socket before the callbacks run, since OnOpenGameOpen sends
        // the log-in at once.
        packetManager->Open(socket);
        linster();
        OnOpen();
    };
    const Shared<CommonSocket> current = socket;
    current->Open(opened, [this] { OnSocketLost(OnClose); }, [this] { OnSocketLost(OnError); });
}

void SocketMng::OnSocketLost(const Callback<>& listeners) {
    // Listeners hear each report, but packetManager is closed on the first alone: if an error is
    // followed by a close, the second exchange finds Closed. The state is set before the listeners
    // run because OnOpenGameClose tests it.
    const bool isNews = std::exchange(state, SocketState::Closed) != SocketState::Closed;
    listeners();
    if (isNews)
        packetManager->Close();
}

void SocketMng::Disconnect() {
    // A connection that has not started yet would never report its close.
    if (!socket || opening.IsRunning()) {
        opening.Stop();
        state = SocketState::Closed;
        return;
    }
    if (state != SocketState::Closed)
        state = SocketState::Closing;
    socket->Close();
}

void SocketMng::SetSocket(Shared<CommonSocket> value) {
    socket = std::move(value);
}

void SocketMng::DropSocket() {
    opening.Stop();
    loginWait.Stop();
    if (socket)
        socket->Close();
    socket = nullptr;
    packetManager->Open(nullptr);
    state = SocketState::None;
    // Requests remember the number they were made under: the answer to a log-in sent at 4 is
    // ignored once Connect has dropped that socket and made it 5.
    ++connectionNumber;
}

// Logging in.

void SocketMng::Send_Login(int32_t state, LoginResult action) {
    Log::Info("Send Login");
    const auto listener = [action](const Zelqor::Packet::_PACKET_RESPONSE_LOGIN& reply) {
        Log::Info("Recevice Login - ret:{0}", reply.nReturnCode);
        // There is nothing to play without a player record.
        const int32_t code = reply.nReturnCode > 0 && !reply.UserData ? ERROR_NULL : reply.nReturnCode;
        if (code > 0)
            GameData::Inst()->UpdateUserData(reply.UserData);
        action(code, code > 0 ? &reply : nullptr);
        return code;
    };
    Packets().Send_Login(listener, state);
}

void SocketMng::LogIn(int32_t gameState, void (SocketMng::*finished)(int32_t)) {
    Send_Login(gameState, [this, finished, number = connectionNumber](int32_t code, const auto*) {
        // An answer for an earlier connection must leave before loginWait is stopped, as that wait
        // may by now belong to the newer connection.
        if (number != connectionNumber)
            return;
        loginWait.Stop();
        (this->*finished)(code);
    });
    loginWait = StartTask(AwaitLogin());
}

Task SocketMng::AwaitLogin() {
    co_await Seconds(kLoginPatience);
    Log::Warning("The log-in went unanswered");
    // The close reaches the listener of the current state, which calls Reconnect, so an unanswered
    // log-in becomes an ordinary retry.
    Disconnect();
}

void SocketMng::OnFirstLogin(int32_t code) {
    if (code > 0) {
        // Whatever was asked before is the start's, which waits for no reply of this connection.
        packetManager->TakeUnsent();
        SetBehaviorState(BehaviorState::GameProcess);
        AdjustMng::instance()->addEvent(kLoginEventToken.Value());
        AirbridgeManager::instance()->PlaygameClick();
        return;
    }
    if (code == ERROR_INVALID_OTP || code == ERROR_LOGIN_ALREADY)
        ShowAndRestart(LoginFailureText(code));
    else
        Ask(LoginFailureText(code), [](bool) { NativeManager::Quit(); });
    SetBehaviorState(BehaviorState::Logout);
}

void SocketMng::OnLoginAgain(int32_t code) {
    if (code > 0) {
        SetBehaviorState(BehaviorState::GameProcess);
        replyWatch.Hide();
        // A window that asked while there was no connection waits for a reply that will never come, with its own
        // guards up: it goes as the windows of the lost connection went, and the player asks again.
        const bool unsent = packetManager->TakeUnsent();
        if (unsent)
            packetManager->Close();
        // The flag is read and cleared in one go, so that a later, ordinary loss is not announced
        // as a lost reply. When requests were left unsent as well, the lost reply's message is the
        // one shown.
        if (std::exchange(replyLost, false))
            InterAttention::Set(TableHelper::GetLocalization("UI_Connection_ReplyLost"));
        else if (unsent)
            InterAttention::Set(TableHelper::GetLocalization("UI_Connection_RequestUnsent"));
        resumeBattle();
        refreshMainQuest();
        restartChat();
        return;
    }
    // Logging out is final, so a refusal without a text of its own must still offer the restart: else only the
    // refusal's own message shows, and after it nothing is left to tap.
    std::string text = LoginFailureText(code);
    if (Strings::Trim(text).empty())
        text = TableHelper::GetLocalization("SYS_error_message_0008");
    ShowAndRestart(text);
    SetBehaviorState(BehaviorState::Logout);
}

void SocketMng::ControllServerLogin(Callback<> ret) {
    ControlService::instance()->RequestLogin(
        [self = Ref(this), number = connectionNumber, ret](WebOutcome outcome, const WebReply& reply) {
            Log::Info("Controll Server Login - {0}", outcome);
            // `self` is tested first because the current number is read through it.
            if (!self || number != self->connectionNumber)
                return;
            if (outcome != WebOutcome::OK || reply.ReturnCode() != Zelqor::common::SUCCESS) {
                StateManager::Reboot("intro", false);
                return;
            }
            GameData::Inst()->mainAccount = reply.Int("accountid");
            GameData::Inst()->szOTP = reply.Text("otp");
            ret();
        });
}

void SocketMng::OnDisconnectMessageBox(Callback<> callback) {
    const auto answered = [callback](bool ok) { ok ? callback() : NativeManager::Quit(); };
    MessageBox::Set("Disconnected.. ", answered, 0, MessageBox::STATE::BS_OKCANCEL,
                    TableHelper::GetLocalization("SYS_Patch_00010"));
}

} // namespace Network
