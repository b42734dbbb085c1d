/*
 * Answers the server's closing push: the return code decides between an error state without a
 * message and a box that ends in quitting or rebooting.
 */
#include "flow/StateManager.h"
#include "flow/platform/NativeManager.h"
#include "net/LoginTexts.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/ConnectionPackets.h"
#include "ui/MessageBox.h"

using namespace Zelqor::ErrorCode;
using namespace Zelqor::Packet;

namespace Network {

void PacketManager::AddBroadcastPck() {
    AddPushHandler(&PacketManager::Recv_CLOSE);
}

int32_t PacketManager::Recv_CLOSE(_PACKET_BROADCAST_CLOSE& data) {
    const int32_t code = data.nReturnCode;
    if (code == ERROR_HEARTBEAT_TIMEOUT) {
        SocketMng::Inst()->SetBehaviorState(SocketMng::BehaviorState::Error);
        return code;
    }
    const bool quits = code == ERROR_MAINTENANCE_KICK_OUT || code == ERROR_LOGIN_ALREADY_CLOSE;
    // The callback ignores its argument, so any answer to the box has the same effect. `quits` is
    // captured by value, as the callback can outlive this call.
    MessageBox::Set(CloseText(code), [quits](bool) { quits ? NativeManager::Quit() : StateManager::Reboot(false); });
    SocketMng::Inst()->SetBehaviorState(SocketMng::BehaviorState::Logout);
    return code;
}

} // namespace Network
