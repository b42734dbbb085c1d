// The character sheet's requests, which need no sheet.

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"

using Zelqor::Packet::_PACKET_RESPONSE_CHANGE_NICKNAME;
using Zelqor::Packet::_PACKET_RESPONSE_PC_INFO;

namespace {

// The points and stats are stored before the refresh, so that the HUD draws the new amounts.
void StorePcInfo(const _PACKET_RESPONSE_PC_INFO& reply) {
    const Ref<GameData> game = GameData::Inst();
    // Points that the reply leaves out keep their amounts.
    Zelqor::Extensions_Packet::UpdatePoint(game->UserData(), reply.llPoint);
    game->UpdateAbility(reply);
    InterInGame::RefreshPoints();
}

/// The last nickname request, for a developer to look at.
AnyRecord lastNicknameRequest;

} // namespace

// The response runs for refused replies too, after the error sign; InterCharacter::OnPcInfo relies
// on this to take down its wait sign. On success the state is stored first, so the response can
// already read it from GameData.
void InterCharacter::Send_PcInfo(PcInfoResponse response) {
    Network::Packets().Send_PcInfo(HandleReply([response](const _PACKET_RESPONSE_PC_INFO& reply) {
        if (reply.nReturnCode > 0)
            StorePcInfo(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        response(reply);
    }));
}

// Unlike in Send_PcInfo, a refused reply never reaches the response: the error sign is all that
// follows. A caller must not wait for the response to end a pending state.
void InterCharacter::Send_ChangeNickname(NicknameResponse response) {
    Network::Packets().Send_ChangeNickname(HandleReply([response](const _PACKET_RESPONSE_CHANGE_NICKNAME& reply) {
                                               if (reply.nReturnCode > 0)
                                                   response(reply);
                                               else
                                                   UIPlayerInfo::ErrorSign(1);
                                           }),
                                           [](const AnyRecord& request) { lastNicknameRequest = request; });
}
