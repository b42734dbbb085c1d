#pragma once

#include "protocol/state/arcana/ArcanaData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"

namespace Gallery {

/// The special ability of a look's type: the soldier's own damage for type 2, its team's for type 3, none else.
inline int32_t SampleSpecial(int32_t type) {
    constexpr int32_t kOwnDamage = 227;
    constexpr int32_t kTeamDamage = 230;
    return type == 2 ? kOwnDamage : type == 3 ? kTeamDamage : 0;
}

/// A soldier of the sample tables that has a look, which the type of its first special ability picks.
template <class Soldier>
Shared<Soldier> SampleSoldier(uint32_t serial) {
    auto soldier = MakeShared<Soldier>();
    soldier->nSerial = serial;
    for (const auto& look : TableManager::instance().mTableArmyAppearance.Values())
        if (look && TableManager::instance().mTableArmyAbility.Find(look->dwID / 10)) {
            soldier->nID = look->dwID / 10;
            using Special = Zelqor::Struct::_SOLDIER_DATA::_SOLDIER_ABILITY;
            const int32_t type = int32_t(look->dwID % 10);
            soldier->SpeAbility = {
                MakeShared<Special>(Special{.nID = SampleSpecial(type), .nCount = 1000, .nType = type})};
            break;
        }
    return soldier;
}

} // namespace Gallery
