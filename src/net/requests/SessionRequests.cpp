/*
 * Opens and closes the game session. Send_Login gathers the player, device and settings into one
 * packet, and GameLogout ends the session through Send_Logout. Both share bGameLogin, which
 * Send_Logout alone does not touch.
 */
#include "engine/os/Device.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "net/PacketManager.h"
#include "protocol/Define.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/GuildPackets.h"

using namespace Zelqor::Packet;

namespace Network {

void PacketManager::Send_Login(const ReplyListener<_PACKET_RESPONSE_LOGIN>& action, int32_t nGameState) {
    Log::Info("!!!!!nGameState {0}", nGameState);
    const ReplyListener<_PACKET_RESPONSE_LOGIN> listener = [this, action](_PACKET_RESPONSE_LOGIN& reply) {
        // Set on any login reply, whatever its code.
        bGameLogin = true;
        // Held requests need a positive code and user data, and go out before the caller's
        // listener runs.
        if (reply.nReturnCode > 0 && reply.UserData)
            SendHeld();
        return action(reply);
    };
    const Ref<GameData> game = GameData::Inst();
    SendRequest(listener,
                _PACKET_REQUEST_LOGIN{.dwPlayerID = game->playerID,
                                      .szDevice = Device::UniqueId(),
                                      .nGameState = nGameState,
                                      .szOTP = game->szOTP,
                                      .szVersion = game->szAppVersion,
                                      .nLanguage = GameData::GetLanguageServer(UserSetting::data.language),
                                      .nAuthType = ToInt(Society::SocialManager::instance()->MainSocialType())});
}

void PacketManager::Send_Logout(const ReplyListener<_PACKET_RESPONSE_LOGOUT>& action) {
    SendRequest(action, _PACKET_REQUEST_LOGOUT{});
}

// `logoutDone` may run before this method returns, or later from the reply, so callers must cope
// with both. The flag is cleared first either way.
void PacketManager::GameLogout(Callback<> logoutDone) {
    // Without a connection no reply would come, and the player could never log out.
    if (!bGameLogin || !IsConnected()) {
        bGameLogin = false;
        logoutDone();
        return;
    }
    // The reply's code is not looked at: any logout reply completes the logout.
    Send_Logout([this, logoutDone](const _PACKET_RESPONSE_LOGOUT&) {
        bGameLogin = false;
        logoutDone();
        return Zelqor::common::SUCCESS;
    });
}

void PacketManager::Send_GuildBuffApply(const ReplyListener<_PACKET_RESPONSE_GUILD_BUFF_APPLY>& action,
                                        int32_t nGuildID, int32_t nShopID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUILD_BUFF_APPLY{.nGuildID = nGuildID, .nShopID = nShopID}, actionDebug);
}

} // namespace Network
