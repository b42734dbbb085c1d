#include "net/PacketManager.h"

#include "engine/json/Json.h"
#include "net/PacketTable.h"
#include "net/SocketMng.h"
#include "net/transport/CommonSocket.h"
#include "protocol/Define.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::ErrorCode;

namespace Network {
namespace {

constexpr float kDefaultRepeatGap = 1;
constexpr double kRepeatPatience = 3;

/// The log-in and the battle wait for these with the same patience, and show their own wait. They also begin again by
/// themselves once the game has logged in again.
constexpr int32_t kWatchedBySender[] = {Zelqor::Packet::_PACKET_RESPONSE_LOGIN::kId,
                                        Zelqor::Packet::_PACKET_RESPONSE_ZONE_START::kId,
                                        Zelqor::Packet::_PACKET_RESPONSE_ZONE_END::kId};

bool IsWatchedBySender(int32_t replyId) {
    return std::ranges::count(kWatchedBySender, replyId) > 0;
}

/// The log-in and the close push show texts of their own for these.
constexpr int32_t kSilentCodes[] = {ERROR_INVALID_OTP,   ERROR_LOGIN_BLOCK,   ERROR_LOGIN_ALREADY_CLOSE,
                                    ERROR_LOGIN_ALREADY, ERROR_VERSION_BLOCK, ERROR_VERSION_MAINTENANCE};

void ShowErrorText(int32_t code) {
    if (code >= Zelqor::common::CRITICAL_ERROR || std::ranges::count(kSilentCodes, code) > 0)
        return;
    const std::string text = Zelqor::ErrorCodeTool::GetMessage(code);
    if (!text.empty())
        MessageBox::Set({.message = text, .blame = 1});
}

/// Gives an empty record for a document that does not fit it. What the document holds stays out of the log: it may
/// be anything that the server knows of the player.
AnyRecord Fill(AnyRecord record, const JsonReader& reader, int32_t id, std::string_view text) {
    try {
        reader.Read(*record.Type(), record.Address());
        return record;
    } catch (const JsonError& error) {
        Log::Error("The packet {0} of {1} bytes does not fit: {2}", id, text.size(), error.what());
        return {};
    }
}

} // namespace

PacketManager& Packets() {
    if (const Ref<SocketMng> manager = SocketMng::Inst())
        return manager->PacketManager();
    static PacketManager detached;
    return detached;
}

PacketManager::PacketManager() {
    AddBroadcastPck();
}

PacketManager::~PacketManager() = default;

void PacketManager::Open(Shared<CommonSocket> netSocket) {
    socket = std::move(netSocket);
    ++connectionNumber;
    repliesDue.clear();
    for (const HeldRequest& waiting : held)
        repliesDue.try_emplace(waiting.replyId, Time::Real());
}

void PacketManager::Close() {
    UGUIManager::RemoveAll();
}

bool PacketManager::IsConnected() const {
    return socket && socket->IsConnected();
}

void PacketManager::Send(const AnyRecord& request) {
    if (ZELQOR_DEVELOPMENT && sendWatcher)
        sendWatcher(request);
    if (IsConnected())
        socket->Send(request);
}

void PacketManager::SendAwaiting(int32_t replyId, const ListenerTable::Listener& action, const AnyRecord& request,
                                 const DebugAction& actionDebug) {
    onEvent.AddOnce(replyId, action);
    if (ZELQOR_DEVELOPMENT && requestWatcher)
        requestWatcher(replyId);
    if (IsConnected() && !IsLoggedIn() && replyId != Zelqor::Packet::_PACKET_RESPONSE_LOGIN::kId) {
        held.push_back({replyId, request});
        repliesDue.try_emplace(replyId, Time::Real());
    } else {
        if (IsConnected()) {
            // A second request of a kind is answered after the first, so the first one's time stands.
            repliesDue.try_emplace(replyId, Time::Real());
            socket->AwaitReply(replyId);
        } else if (!IsWatchedBySender(replyId)) {
            unsent = true;
        }
        Send(request);
    }
    if (ZELQOR_DEVELOPMENT)
        actionDebug(request);
}

void PacketManager::SendHeld() {
    loggedInConnection = connectionNumber;
    for (const HeldRequest& waiting : std::exchange(held, {})) {
        // They wait for their replies from now on; the log-in had a watch of its own.
        if (const auto due = repliesDue.find(waiting.replyId); due != repliesDue.end())
            due->second = Time::Real();
        if (IsConnected())
            socket->AwaitReply(waiting.replyId);
        Send(waiting.request);
    }
}

void PacketManager::AddImmediatelyEvent(int32_t nID, const PacketResponseListener& action) {
    const std::lock_guard lock(mImmediatelyEventLock);
    onImmediatelyEvent.Add(nID, action);
}

void PacketManager::AddImmediatelyEventOnce(int32_t nID, const PacketResponseListener& action) {
    const std::lock_guard lock(mImmediatelyEventLock);
    onImmediatelyEvent.AddOnce(nID, action);
}

void PacketManager::RemoveImmediatelyEvent(int32_t nID, const PacketResponseListener& action) {
    const std::lock_guard lock(mImmediatelyEventLock);
    onImmediatelyEvent.Remove(nID, action);
}

void PacketManager::RemoveAllEvent() {
    onEvent.Clear();
    held.clear();
    const std::lock_guard lock(mImmediatelyEventLock);
    onImmediatelyEvent.Clear();
}

std::optional<PacketManager::DueReply> PacketManager::LongestDue() const {
    if (!IsConnected())
        return std::nullopt;
    std::optional<DueReply> longest;
    const double now = Time::Real();
    for (const auto& [replyId, since] : repliesDue)
        if (!IsWatchedBySender(replyId) && (!longest || now - since > longest->seconds))
            longest = DueReply{replyId, now - since};
    return longest;
}

int32_t PacketManager::RunEvent(int32_t nID, const AnyRecord& record) {
    repliesDue.erase(nID);
    return onEvent.Run(nID, record);
}

void PacketManager::RunImmediatelyEvent(int32_t nID, const AnyRecord& record) {
    const std::lock_guard lock(mImmediatelyEventLock);
    onImmediatelyEvent.Run(nID, record);
}

AnyRecord PacketManager::Parse(std::string_view buffer, int32_t& id) {
    // The threads of an old and a new connection may overlap.
    thread_local JsonReader reader;
    id = 0;
    try {
        reader.Parse(buffer);
    } catch (const JsonError& error) {
        Log::Error("A packet is not JSON: {0}", error.what());
        return {};
    }
    const std::optional<int64_t> number = reader.Integer("nID");
    if (!number || !std::in_range<int32_t>(*number))
        return {};
    id = static_cast<int32_t>(*number);
    AnyRecord record = MakeIncomingPacket(id);
    if (record)
        record = Fill(std::move(record), reader, id, buffer);
    RunImmediatelyEvent(id, record);
    return record;
}

int32_t PacketManager::Parse(int32_t id, const AnyRecord& record) {
    ShowErrorText(RunEvent(id, record));
    return id;
}

Task PacketManager::Repeater(int32_t count, RepeatedSend actionSend, Delegate<float()> funcDelay,
                             Callback<> actionDone) {
    co_await NextFrame();
    for (int32_t i = 0; i < count; ++i) {
        // Each request has a cell of its own, so that a late answer can't be taken for the next one's.
        const auto answer = std::make_shared<std::optional<bool>>();
        const double gapEnd = Time::Real() + (funcDelay ? funcDelay() : kDefaultRepeatGap);
        actionSend(i, [answer](bool ok) { *answer = ok; });
        while (Time::Real() < gapEnd)
            co_await NextFrame();
        const double deadline = Time::Real() + kRepeatPatience;
        while (!answer->has_value() && SocketMng::IsConnectionUp() && Time::Real() <= deadline)
            co_await NextFrame();
        if (!answer->value_or(false))
            break;
    }
    co_await NextFrame();
    actionDone();
}

int32_t PacketManager::ByteHash(std::string_view bytes) {
    uint32_t hash = 31;
    for (const char byte : bytes)
        hash = hash * 37 + static_cast<uint8_t>(byte);
    return static_cast<int32_t>(hash);
}

} // namespace Network
