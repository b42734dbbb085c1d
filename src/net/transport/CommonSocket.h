#pragma once

#include "core/ObjectPool.h"
#include "engine/Prelude.h"
#include "engine/base/events/PendingWork.h"
#include "net/transport/ProtocolProcessor.h"

#include <condition_variable>

class Connection;

namespace Network {

class PacketManager;

/// One attempt at a game connection: opened once and closed once. Packets are parsed on the connection's thread, and
/// wait with the connection's events for Update() on the main thread.
class CommonSocket final : public FrameSocket {
public:
    enum class ModeSocket { None, TCP, WebSocket };

    /// A ws or wss address gives a WebSocket, and any other TCP. The dispatcher must outlive the socket.
    CommonSocket(std::string url, PacketManager& packetManager);
    ~CommonSocket();

    /// Exactly one of `close` and `error` follows. An address that leads nowhere calls `error` before this returns.
    void Open(Callback<> open, Callback<> close, Callback<> error);
    void Close();
    bool IsConnected() const;
    ModeSocket Mode() const { return mode; }

    void Send(const AnyRecord& record);
    /// Raw bytes. Throws unless the socket was opened and not closed.
    void Send(std::string buffer) override;
    void Send(std::span<const std::string_view> segments);
    /// Keeps virtual time from running ahead until a packet of this id has arrived, or the connection ended.
    void AwaitReply(int32_t id);

    /// Dispatches packets for about 33 ms at most, and then all events.
    void Update();
    void ReceivePacket(std::string_view payload) override;

    std::string ToString() const;

private:
    struct Packet {
        int32_t id = -1;
        AnyRecord o;
        size_t weight = 0;
    };
    enum class Event { Opened, Closed, Failed };

    std::unique_ptr<Connection> Connect();
    void Receive(std::string_view chunk);
    void Queue(Event event);
    Shared<Packet> TakePacket();
    void DispatchPackets();

    const std::string url;
    PacketManager& packetManager;
    ProtocolProcessor protocol;
    ModeSocket mode = ModeSocket::None;
    Callback<> Openlinster;
    Callback<> Closelinster;
    Callback<> ErrorLinster;
    ObjectPool<Packet> PacketPool;

    // Shared between the two threads.
    mutable std::mutex queueMutex;
    std::condition_variable backlogShrank;
    std::deque<Shared<Packet>> PacketList;
    size_t backlog = 0;
    bool isClosing = false;
    std::vector<Event> ActionQueue;
    bool hasEnded = false;
    std::optional<PendingWork> awaitedEvent;
    std::map<int32_t, PendingWork> awaitedReplies;

    /// Last, since its thread uses all of the above until it is destroyed.
    std::unique_ptr<Connection> Client;
};

} // namespace Network
