/*
 * Carries game packets between a TCP or WebSocket connection and the main thread. On the
 * connection's thread, chunks go through the frame codec to ReceivePacket(), which parses them and
 * queues the records, while Queue() collects the open, close and error events. Update() drains
 * both queues on the main thread. queueMutex guards what the two threads share, and a full backlog
 * blocks the reading thread until packets are taken or the socket closes.
 */
#include "net/transport/CommonSocket.h"

#include "core/Timer.h"
#include "engine/os/net/Connection.h"
#include "engine/os/net/Url.h"
#include "net/PacketManager.h"
#include "net/transport/VelmWebSocket.h"

namespace Network {
namespace {

/// Milliseconds of dispatch in one Update().
constexpr uint32_t escapedTicks = 33;
constexpr size_t receiveBufferSize = 16384;

/// The payload bytes that may wait for the main thread before reading pauses, and the least that a packet counts.
constexpr size_t kMaxBacklog = 4 << 20;
// Tiny packets still cost a queue entry and a record, so each counts as 256 bytes: 4,194,304 / 256
// = 16,384 of them fill the backlog.
constexpr size_t kMinPacketWeight = 256;

} // namespace

CommonSocket::CommonSocket(std::string url, PacketManager& packetManager)
    : url(std::move(url)), packetManager(packetManager), PacketPool({}, [](Packet& packet) { packet = {}; }) {}

CommonSocket::~CommonSocket() {
    Close();
}

void CommonSocket::Open(Callback<> open, Callback<> close, Callback<> error) {
    Openlinster = std::move(open);
    Closelinster = std::move(close);
    ErrorLinster = std::move(error);
    // Set before connecting, because the connection's thread may queue its first event before
    // Connect() returns, and Queue() is what clears this.
    awaitedEvent.emplace();
    Guarded([this] { Client = Connect(); });
    if (!Client) {
        awaitedEvent.reset();
        ErrorLinster();
    }
}

std::unique_ptr<Connection> CommonSocket::Connect() {
    const auto opened = [this] { Queue(Event::Opened); };
    const auto received = [this](std::string_view chunk) { Receive(chunk); };
    const auto closed = [this](const auto&...) { Queue(Event::Closed); };
    const auto failed = [this](const auto&) { Queue(Event::Failed); };

    const std::optional<Url> address = Url::Parse(url);
    if (address && address->IsWebSocket()) {
        auto webSocket = std::make_unique<VelmWebSocket>(
            url, VelmWebSocket::Events{.OnOpen = opened, .OnMessage = received, .OnError = failed, .OnClose = closed});
        // Set once the connection exists. After a failed attempt the mode stays None, so Close()
        // returns early and never touches a null Client.
        mode = ModeSocket::WebSocket;
        return webSocket;
    }
    if (!address || ResolveHost(address->host).empty())
        return nullptr;
    auto session =
        Connection::OpenTcp(address->host, address->port, {opened, received, closed, failed}, receiveBufferSize);
    mode = ModeSocket::TCP;
    return session;
}

void CommonSocket::Close() {
    // The exchange makes a second call harmless, such as the destructor's after an explicit
    // Close().
    if (std::exchange(mode, ModeSocket::None) == ModeSocket::None)
        return;
    {
        const std::lock_guard lock(queueMutex);
        // Releases a reader that is blocked on a full backlog. It could otherwise wait for an
        // Update() that no longer comes.
        isClosing = true;
        // The closing event is awaited like the opening one, unless the end was already queued and
        // nothing would clear the wait.
        if (!hasEnded)
            awaitedEvent.emplace();
    }
    backlogShrank.notify_one();
    // The connection is kept, since its last event is still to come.
    Client->Close();
}

bool CommonSocket::IsConnected() const {
    return mode != ModeSocket::None && Client->IsOpen();
}

void CommonSocket::Send(const AnyRecord& record) {
    protocol.Send(this, record);
}

void CommonSocket::Send(std::string buffer) {
    if (mode == ModeSocket::None)
        throw std::logic_error("Not support socket. ");
    Client->Send(std::move(buffer));
}

void CommonSocket::Send(std::span<const std::string_view> segments) {
    std::string joined;
    for (const std::string_view segment : segments)
        joined += segment;
    Send(std::move(joined));
}

void CommonSocket::AwaitReply(int32_t id) {
    const std::lock_guard lock(queueMutex);
    // Once the connection has ended no packet or event would remove the entry, so none is added. A
    // repeated id shares one entry, which the first matching packet removes.
    if (!hasEnded)
        awaitedReplies.try_emplace(id);
}

void CommonSocket::Receive(std::string_view chunk) {
    Guarded([&] { protocol.Parse(*this, chunk); });
}

void CommonSocket::ReceivePacket(std::string_view payload) {
    int32_t id = 0;
    // Parsed before the lock is taken, so a large packet doesn't hold up the main thread.
    AnyRecord record = packetManager.Parse(payload, id);

    std::unique_lock lock(queueMutex);
    // A packet is let in whenever the backlog is below the limit, whatever its own size, so the
    // total can pass the limit by one packet.
    backlogShrank.wait(lock, [this] { return backlog < kMaxBacklog || isClosing; });
    // Comes before the checks below, so a reply that is dropped still ends the wait for it.
    awaitedReplies.erase(id);
    // A backlog that is still full here means that the socket is closing, and the packet is
    // dropped.
    if (!record || backlog >= kMaxBacklog)
        return;
    const Shared<Packet> packet = PacketPool.GetObject();
    *packet = {id, std::move(record), std::max(payload.size(), kMinPacketWeight)};
    backlog += packet->weight;
    PacketList.push_back(packet);
}

void CommonSocket::Queue(Event event) {
    const std::lock_guard lock(queueMutex);
    ActionQueue.push_back(event);
    awaitedEvent.reset();
    if (event != Event::Opened) {
        hasEnded = true;
        awaitedReplies.clear();
    }
}

void CommonSocket::Update() {
    // Taken first, so that a close never overtakes a packet that arrived just before it, such as its reason.
    std::vector<Event> events;
    {
        const std::lock_guard lock(queueMutex);
        // Swapped out so that the callbacks run without the mutex; they may call Close() or
        // AwaitReply(), which lock it.
        events.swap(ActionQueue);
    }
    DispatchPackets();
    for (const Event event : events)
        Guarded(event == Event::Opened ? Openlinster : event == Event::Closed ? Closelinster : ErrorLinster);
}

Shared<CommonSocket::Packet> CommonSocket::TakePacket() {
    const std::lock_guard lock(queueMutex);
    if (PacketList.empty())
        return nullptr;
    Shared<Packet> packet = std::move(PacketList.front());
    PacketList.pop_front();
    backlog -= packet->weight;
    backlogShrank.notify_one();
    return packet;
}

void CommonSocket::DispatchPackets() {
    const uint32_t start = Timer::TickCount();
    while (const Shared<Packet> packet = TakePacket()) {
        packetManager.Parse(packet->id, packet->o);
        PacketPool.PutObject(packet);
        // Checked after each packet, so at least one goes out per call however slow it is. With
        // packets of 20 ms, the loop goes on at 20 and stops at 40.
        if (Timer::Elapsed(start) >= escapedTicks)
            break;
    }
}

std::string CommonSocket::ToString() const {
    const std::lock_guard lock(queueMutex);
    return Format("Receive Queue Size : {0}", PacketList.size());
}

} // namespace Network
