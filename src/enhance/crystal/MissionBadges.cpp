// The missions' red dot, which needs none of the crystal window.

#include "enhance/crystal/UIRelics02Mission.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"

using namespace Zelqor::Struct;

bool UIRelics02Mission::BadgeCheckRelics02MissionReward(const BadgeManager::Arguments& /*arguments*/) {
    return GameData::Inst()->UserData()->Relic2MissionData.FindIndex([](const Shared<_RELICS2_MISSION>& mission) {
        return mission && mission->nMissionState == Zelqor::Enum::RELICS2MISSION_REGIST;
    }) >= 0;
}
