// The missions' request and red dot, which need none of the crystal window.

#include "enhance/crystal/UIRelics02Mission.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

bool UIRelics02Mission::BadgeCheckRelics02MissionReward(const BadgeManager::Arguments& /*arguments*/) {
    return GameData::Inst()->UserData()->Relic2MissionData.FindIndex([](const Shared<_RELICS2_MISSION>& mission) {
        return mission && mission->nMissionState == Zelqor::Enum::RELICS2MISSION_REGIST;
    }) >= 0;
}

bool UIRelics02Mission::Send_Relic2MissionReward(uint32_t missionID, Callback<bool> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_RELIC2_MISSION_REWARD>())
        return false;
    // A refusal is shown by the network layer and counts as no error.
    const auto answer = HandleReply([response](const _PACKET_RESPONSE_RELIC2_MISSION_REWARD& reply) {
        if (reply.nReturnCode > 0)
            GameData::Inst()->UpdateAbility(reply);
        response(reply.nReturnCode > 0);
    });
    Network::Packets().Send_Relic2MissionReward(answer, SharedList<uint32_t>{missionID});
    return true;
}
