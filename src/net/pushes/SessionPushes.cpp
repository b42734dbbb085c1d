/*
 * Handles the pushes about the connection itself, notices and chat. Closing drives the socket's
 * state and returns the server's code, while the other handlers pass their content to PushHooks or
 * the player's data and return kHandled.
 */
#include "flow/StateManager.h"
#include "flow/platform/NativeManager.h"
#include "net/LoginTexts.h"
#include "net/SocketMng.h"
#include "net/pushes/PushSupport.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::ErrorCode;
using namespace Zelqor::Packet;

namespace Network {

int32_t PacketManager::Recv_CLOSE(_PACKET_BROADCAST_CLOSE& data) {
    const int32_t code = data.nReturnCode;
    // A heartbeat timeout shows no message here. It puts the socket into the Error state, where
    // the other codes lead to Logout.
    if (code == ERROR_HEARTBEAT_TIMEOUT) {
        SocketMng::Inst()->SetBehaviorState(SocketMng::BehaviorState::Error);
        return code;
    }
    const bool quits = code == ERROR_MAINTENANCE_KICK_OUT || code == ERROR_LOGIN_ALREADY_CLOSE;
    // Whatever reply the battle was waiting for, under the busy indicator, will not come.
    NativeManager::instance()->HideIndicator();
    // `quits` is captured by value because the box is answered after this call has ended. Either
    // answer has the same effect, as the argument is ignored.
    MessageBox::Set(CloseText(code), [quits](bool) { quits ? NativeManager::Quit() : StateManager::Reboot(false); });
    SocketMng::Inst()->SetBehaviorState(SocketMng::BehaviorState::Logout);
    return code;
}

int32_t PacketManager::Recv_Notice(_PACKET_BROADCAST_NOTICE& data) {
    constexpr int32_t kScrolling = 0;
    // Done before the test for emptiness, so a message of nothing but carriage returns is not
    // shown.
    std::erase(data.szMessage, '\r');
    if (data.nType == kScrolling && !data.szMessage.empty())
        PushHooks::noticeReceived(data.szMessage);
    return kHandled;
}

int32_t PacketManager::Recv_CHAT(_PACKET_BROADCAST_CHAT& data) {
    // Listeners get a shared copy that they may keep, independent of `data`.
    PushHooks::chatReceived(MakeShared<_PACKET_BROADCAST_CHAT>(data));
    return kHandled;
}

int32_t PacketManager::Recv_PREVIOUS_CHAT(_PACKET_BROADCAST_PREVIOUS_CHAT& data) {
    // Zero counts as a failure here too. It is logged, and the result stays kHandled.
    if (data.nReturnCode <= 0)
        Log::Error("Recv_PREVIOUS_CHAT retValue: {0}", data.nReturnCode);
    else
        PushHooks::guildChatHistoryReceived(WithoutNulls(data.chat));
    return kHandled;
}

int32_t PacketManager::Recv_CHATBLOCK_PERMISSION(_PACKET_SEND_CHATBLOCK_PERMISSION& data) {
    if (const auto player = Player())
        player->ePermission = data.ePermission;
    return kHandled;
}

} // namespace Network
