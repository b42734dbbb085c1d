#pragma once

#include "core/Mode.h"
#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "net/ReplyWatch.h"
#include "protocol/Forward.h"

namespace Network {

class CommonSocket;
class PacketManager;

// After a lost connection was restored and the player logged in again, in this order.
inline Hook<void()> resumeBattle{"resumeBattle"};
inline Hook<void()> refreshMainQuest{"refreshMainQuest"};
inline Hook<void()> restartChat{"restartChat"};

/// Keeps the game connection alive: connects, logs in, and after a loss does both again until it gives up.
/// The flow starts it by asking for OpenGame, and waits for GameProcess.
class SocketMng : public SingletonBase<SocketMng> {
public:
    enum class SocketState { None, Open, Connected, Closing, Closed };
    NESTED_ENUM(BehaviorState, Initialize, OpenGame, GameProcess, Resume, Pause, Error, Logout);

    /// The reply is null when the log-in failed.
    using LoginResult = Callback<int32_t /*code*/, const Zelqor::Packet::_PACKET_RESPONSE_LOGIN*>;

    SocketMng();
    ~SocketMng() override;

    Network::PacketManager& PacketManager() const { return *packetManager; }
    const Shared<CommonSocket>& Socket() const { return socket; }
    void SetSocket(Shared<CommonSocket> value);
    SocketState State() const { return state; }
    void SetState(SocketState value) { state = value; }
    bool IsDown() const { return state == SocketState::Closed || state == SocketState::None; }
    /// False too while there is no manager.
    static bool IsConnectionUp() { return Get() && !Get()->IsDown(); }

    /// The state last asked for; it is entered in the next fixed step. Logout is final.
    BehaviorState behaviorState() const;
    void SetBehaviorState(BehaviorState value);

    /// Logs in, and on success installs the player record before calling `action`.
    static void Send_Login(int32_t state, LoginResult action);

    /// Connects to the chosen game server.
    void OnConnecting(float waitTime = 0);
    /// Replaces the connection by one to `url`, opened after `waitTime` seconds or else in the next frame.
    void Connect(const std::string& url, Callback<> linster = {}, float waitTime = 0);
    void Disconnect();
    /// Whether this series of attempts has used up its time or its tries.
    bool IsConnectingOverload() const;
    /// Tries again after a pause, unless an attempt is planned already; or gives up.
    void Reconnect();
    /// Gives up: all that is left is a restart.
    void OnRelogin();
    /// Fetches a new one-time password and then calls `ret`. A failure reloads the first scene.
    void ControllServerLogin(Callback<> ret);
    static void OnDisconnectMessageBox(Callback<> callback);

    Callback<> OnOpen;
    Callback<> OnClose;
    Callback<> OnError;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnFocus(bool focusStatus) override;
    void OnDestroy() override;

    void Initialize_Init();
    void OpenGame_Init();
    void OpenGame_Term();
    void GameProcess_Init();
    void GameProcess_Proc();
    void GameProcess_Term();
    void Error_Init();
    void Error_Term();
    void Logout_Init();

    using Operation = void (SocketMng::*)();
    /// Binds what a state does when the connection opens, closes and fails.
    void Listen(Operation opened, Operation closed, Operation failed);
    void StopListening(Operation opened, Operation closed, Operation failed);
    void OnOpenGameOpen();
    void OnOpenGameClose();
    void OnOpenGameError();
    void OnGameProcessClose();
    void OnGameProcessError();
    void OnErrorOpen();
    void OnErrorClose();
    void OnErrorError();

    Task BeginSeries(Operation opened, Operation closed, Operation failed);
    Task Retry();
    Task Settle();
    Task OpenSocket(Callback<> linster, float waitTime);
    void OnSocketLost(const Callback<>& listeners);
    void DropSocket();

    /// Logs in, and ignores the result if the connection was replaced meanwhile. A log-in that is not answered in time
    /// counts as a lost connection.
    void LogIn(int32_t gameState, void (SocketMng::*finished)(int32_t code));
    Task AwaitLogin();
    void OnFirstLogin(int32_t code);
    void OnLoginAgain(int32_t code);

    std::unique_ptr<Network::PacketManager> packetManager;
    Shared<CommonSocket> socket;
    SocketState state = SocketState::None;
    std::optional<Mode<SocketMng, BehaviorState>> m_Mode;
    /// The wait for the next attempt. There is never more than one.
    TaskHandle plannedAttempt;
    TaskHandle opening;
    TaskHandle loginWait;
    /// Counts the connections made, to tell an answer that belongs to an earlier one.
    int32_t connectionNumber = 0;
    ReplyWatch replyWatch;
    /// The connection was given up for a reply that did not come, which the player is told once logged in again.
    bool replyLost = false;
    int32_t m_NumberOfRetry = 0;
    uint32_t m_BeginOfTicks = 0;
    DateTime m_PauseTime;

    REFLECT(SocketMng, Component,
            OPERATIONS(Initialize_Init, OpenGame_Init, OpenGame_Term, GameProcess_Init, GameProcess_Proc,
                       GameProcess_Term, Error_Init, Error_Term, Logout_Init));
};

} // namespace Network
