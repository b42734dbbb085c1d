/*
 * Turns calls about the player's account, mail, profile, ranking and wallet into request packets,
 * and hands each to SendRequest with the caller's reply listener. Most methods only fill the
 * packet and keep no state of their own. Send_reqBuyToken reads its figures from the current
 * wallet instead of from the caller. The callback form of Send_Command also acts on the reply: it
 * puts the returned player into GameData through InstallPlayer before it tells the caller.
 */
#include "core/GameUtils.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/PushHooks.h"
#include "net/web/Leaderboard.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/packets/player/WalletPackets.h"

using namespace Zelqor::Packet;

namespace Network {
namespace {

// Makes `player` the current user data, then brings the ability and ruby figures in line with it.
// `player` must not be null, since its fields are read here directly.
void InstallPlayer(const Shared<Struct::_USER_DATA>& player) {
    const Ref<GameData> game = GameData::Inst();
    game->UpdateUserData(player);
    game->UpdateAbility(player->llAbility, player->LastAbility, player->fPenetRate, player->fHitRate, false);
    Zelqor::Extensions_Packet::UpdateObtainableRuby(player, player->nMaxRuby, player->nGainRuby);
    // The hooks come last, so whatever they set off finds the new figures in place.
    PushHooks::pointsChanged();
    PushHooks::obtainableRubyChanged();
}

} // namespace

// The reply goes to `action` alone; nothing here writes it into GameData.
void PacketManager::Send_PcInfo(const ReplyListener<_PACKET_RESPONSE_PC_INFO>& action) {
    SendRequest(action, _PACKET_REQUEST_PC_INFO{});
}

void PacketManager::Send_RecvMail(const ReplyListener<_PACKET_RESPONSE_RECV_MAIL>& action, int32_t dwID) {
    SendRequest(action, _PACKET_REQUEST_RECV_MAIL{.dwMailID = dwID});
}

void PacketManager::Send_RecvMails(const ReplyListener<_PACKET_RESPONSE_RECV_MAILS>& action) {
    SendRequest(action, _PACKET_REQUEST_RECV_MAILS{});
}

void PacketManager::Send_Coupon(const ReplyListener<_PACKET_RESPONSE_COUPON>& action, const std::string& szCoupon) {
    SendRequest(action, _PACKET_REQUEST_COUPON{.szCoupon = szCoupon});
}

void PacketManager::Send_Change_Profile(const ReplyListener<_PACKET_RESPONSE_CHANGE_PROFILE>& action,
                                        int32_t nProfileID) {
    SendRequest(action, _PACKET_REQUEST_CHANGE_PROFILE{.nProfileID = nProfileID});
}

// The id comes from the caller and not from GameData, so it can name a player other than the one
// signed in.
void PacketManager::Send_Profile(const ReplyListener<_PACKET_RESPONSE_PROFILE>& action, int32_t dwPlayerID) {
    SendRequest(action, _PACKET_REQUEST_PROFILE{.dwPlayerID = dwPlayerID});
}

// Sends the same packet type as Send_ChangeNicknameWithString, but leaves szChangeName at its
// default.
void PacketManager::Send_ChangeNickname(const ReplyListener<_PACKET_RESPONSE_CHANGE_NICKNAME>& action,
                                        const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_CHANGE_NICKNAME{}, actionDebug);
}

void PacketManager::Send_ChangeNicknameWithString(const ReplyListener<_PACKET_RESPONSE_CHANGE_NICKNAME>& action,
                                                  const std::string& changedNick, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_CHANGE_NICKNAME{.szChangeName = changedNick}, actionDebug);
}

void PacketManager::Send_PlayerRanking(const ReplyListener<_PACKET_RESPONSE_PLAYER_RANKING>& action,
                                       int32_t dwPlayerID) {
    SendRequest(action, _PACKET_REQUEST_PLAYER_RANKING{.dwPlayerID = dwPlayerID});
}

void PacketManager::Send_ReqGetLastString(const ReplyListener<_PACKET_RESPONSE_GET_LAST_STRING>& action) {
    SendRequest(action, _PACKET_REQUEST_GET_LAST_STRING{});
}

void PacketManager::Send_Command(const ReplyListener<_PACKET_RESPONSE_COMMAND>& action, const std::string& szCommand) {
    SendRequest(action, _PACKET_REQUEST_COMMAND{.szCommand = szCommand});
}

// Calls `action` for success and failure alike, with the reply's code and the command text that
// was sent. A code of 1 installs the player and then gives action(1, szCommand); a code of 0 or -3
// leaves the player data alone and only reports.
void PacketManager::Send_Command(const std::string& szCommand, const Callback<int32_t, std::string>& action) {
    // Both captures are copies, because the reply can come after this method has returned and the
    // caller's string is gone.
    const auto listener = [szCommand, action](const _PACKET_RESPONSE_COMMAND& reply) {
        // InstallPlayer wants a shared object, so a new _USER_DATA is built from the reply, which
        // is only borrowed here.
        if (reply.nReturnCode > 0)
            InstallPlayer(MakeShared<Struct::_USER_DATA>(reply));
        // Runs after InstallPlayer, so the callback already sees the updated player.
        action(reply.nReturnCode, szCommand);
        return reply.nReturnCode;
    };
    // With the listener as first argument this picks the ReplyListener overload; the other order
    // would call this method again.
    Packets().Send_Command(listener, szCommand);
}

void PacketManager::Send_reqBuyToken(const ReplyListener<_PACKET_RESPONSE_BUY_TOKKEN>& action) {
    // Read once, so the log line and the packet describe the same wallet even if it changes
    // meanwhile.
    const WalletState wallet = currentWalletState();
    Log::Info("Send_reqBuyToken nPoint:{0} szNum:{1} szCurrency:{2}", wallet.amountIn, wallet.amountOut,
              wallet.tokenName.value_or(""));
    // szNum is the result of GetDigitNumber, so it can differ from the amountOut in the log. The
    // token name is optional: the log needs a fallback for it, while the packet takes the optional
    // as it stands.
    SendRequest(action, _PACKET_REQUEST_BUY_TOKKEN{.nPoint = wallet.amountIn,
                                                   .szNum = GameUtils::GetDigitNumber(wallet.amountOut),
                                                   .szCurrency = wallet.tokenName});
}

void PacketManager::Send_reqNFTCreate(const ReplyListener<_PACKET_RESPONSE_CREATE_NFT>& action, int32_t nSlotID,
                                      int32_t nType, const SharedList<std::string>& Equip,
                                      const SharedList<std::string>& DEquip, const SharedList<std::string>& Extra,
                                      const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_CREATE_NFT{
                    .nSlotID = nSlotID, .nType = nType, .Equip = Equip, .DEquip = DEquip, .Extra = Extra},
                actionDebug);
}

} // namespace Network
