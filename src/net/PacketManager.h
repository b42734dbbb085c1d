#pragma once

#include "engine/Prelude.h"
#include "net/ListenerTable.h"
#include "protocol/Forward.h"

namespace Network {

class CommonSocket;

/// Is shown a request that was just sent, in development builds only.
using DebugAction = Callback<const AnyRecord&>;

/// Routes packets between the game connection and the rest of the client. It outlives every connection. Main thread
/// only, unless noted.
///
///     Network::Packets().Send_Logout([window = Ref(this)](const _PACKET_RESPONSE_LOGOUT& reply) { ...; return 1; });
class PacketManager {
public:
    PacketManager();
    ~PacketManager();

    // The connection.

    void Open(Shared<CommonSocket> netSocket);
    /// Whether a connection was attached, be it still connected or not.
    bool IsOpen() const { return static_cast<bool>(socket); }
    /// Removes the open windows, after the connection was lost.
    void Close();

    /// Without a connection the request is dropped silently.
    void Send(const AnyRecord& request);

    /// The pattern of every request with a reply. `action` is bound even when the request is dropped, and then
    /// answers to the next reply of its kind.
    template <class Request, class Reply>
    void SendRequest(const ReplyListener<Reply>& action, Request request, const DebugAction& actionDebug = {}) {
        static_assert(Request::kReplyId == Reply::kId, "the listener is for the reply to another request");
        SendAwaiting(Reply::kId, action, MakeShared<Request>(std::move(request)), actionDebug);
    }

    // Listeners.

    template <class Record>
    void AddEvent(const ReplyListener<Record>& action) {
        onEvent.Add(Record::kId, action);
    }
    template <class Record>
    void AddEventOnce(const ReplyListener<Record>& action) {
        onEvent.AddOnce(Record::kId, action);
    }
    template <class Record>
    void RemoveEvent(const ReplyListener<Record>& action) {
        onEvent.Remove(Record::kId, action);
    }

    // These run on the connection's thread, and get an empty record for a packet that could not be read.
    void AddImmediatelyEvent(int32_t nID, const PacketResponseListener& action);
    void AddImmediatelyEventOnce(int32_t nID, const PacketResponseListener& action);
    void RemoveImmediatelyEvent(int32_t nID, const PacketResponseListener& action);

    /// Removes the push handlers too, for good.
    void RemoveAllEvent();
    int32_t RunEvent(int32_t nID, const AnyRecord& record);
    void RunImmediatelyEvent(int32_t nID, const AnyRecord& record);

    // Receiving.

    /// On the connection's thread: the record of a payload, or an empty one for a payload that is to be dropped.
    AnyRecord Parse(std::string_view buffer, int32_t& id);
    /// Runs the listeners, and shows the text of a failing result. Gives `id`.
    int32_t Parse(int32_t id, const AnyRecord& record);

    // Helpers.

    /// Sends request number `i`, and arranges for `done` to be called once its reply has been handled.
    using RepeatedSend = Callback<int32_t /*i*/, Callback<bool> /*done*/>;
    /// Sends `count` requests one at a time, at least funcDelay() seconds apart (1 without it). The series stops at a
    /// failure, a lost connection or an answer that is 3 s overdue; `actionDone` runs in any case.
    static Task Repeater(int32_t count, RepeatedSend actionSend, Delegate<float()> funcDelay = {},
                         Callback<> actionDone = {});

    static int32_t ByteHash(std::string_view bytes);
    static int32_t GetPriority(int32_t /*nID*/) { return 10; }
    static bool IsLogging(int32_t /*id*/) { return true; }

    // The session.

    /// `nGameState` is 0 for the first log-in of the run, and 1 after a reconnection.
    void Send_Login(const ReplyListener<Zelqor::Packet::_PACKET_RESPONSE_LOGIN>& action, int32_t nGameState);
    void Send_Logout(const ReplyListener<Zelqor::Packet::_PACKET_RESPONSE_LOGOUT>& action);
    /// Calls `logoutDone` once the server has answered, or at once when not logged in.
    void GameLogout(Callback<> logoutDone);
    void Send_GuildBuffApply(const ReplyListener<Zelqor::Packet::_PACKET_RESPONSE_GUILD_BUFF_APPLY>& action,
                             int32_t nGuildID, int32_t nShopID, const DebugAction& actionDebug = {});

    // Raids.

    /// Nobody awaits the reply.
    void Send_RaidAttack(int64_t damage);

private:
    /// Binds the push handlers.
    void AddBroadcastPck();
    int32_t Recv_CLOSE(Zelqor::Packet::_PACKET_BROADCAST_CLOSE& data);

    template <class Push>
    void AddPushHandler(int32_t (PacketManager::*handler)(Push&)) {
        AddEvent<Push>(Bind(this, handler));
    }

    void SendAwaiting(int32_t replyId, const ListenerTable::Listener& action, const AnyRecord& request,
                      const DebugAction& actionDebug);
    bool IsConnected() const;

    ListenerTable onEvent;
    /// Recursive, since an immediate listener may bind others.
    std::recursive_mutex immediatelyEventLock;
    ListenerTable onImmediatelyEvent;
    bool bGameLogin = false;
    /// Last, since its thread uses the above until it is destroyed.
    Shared<CommonSocket> socket;
};

/// The connection manager's dispatcher. While the client quits or restarts, one without a connection.
PacketManager& Packets();

} // namespace Network
