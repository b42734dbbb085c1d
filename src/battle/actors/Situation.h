#pragma once

#include "protocol/enums/BattleEnums.h"

/// What actors ask about the battle around them.
namespace Situation {

/// False also when there is no stage.
bool InBattle();
Zelqor::Enum::eZONETYPE ZoneType();
inline bool InPvp() {
    return ZoneType() == Zelqor::Enum::ZONETYPE_1VS1_PVP;
}
inline bool InRaid() {
    return ZoneType() == Zelqor::Enum::ZONETYPE_RAID;
}
inline bool InDungeonMaster() {
    return ZoneType() == Zelqor::Enum::ZONETYPE_DUNGEONMASTER;
}
/// Where players compete or team up, and so fight on equal terms.
inline bool InContest() {
    return InPvp() || InRaid() || InDungeonMaster();
}

} // namespace Situation

/// An ability's value for 100 %.
constexpr int32_t kWholeAbility = 10000;

constexpr double AbilityFactor(double ability) {
    return ability / kWholeAbility;
}
