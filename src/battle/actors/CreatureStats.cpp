/*
 * Turns a creature's ability row into hit points, attack and running speed.
 */
#include "battle/actors/CreatureStats.h"

#include "battle/actors/Situation.h"
#include "battle/actors/entities/Entity.h"
#include "protocol/enums/StatEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

CreatureStats::CreatureStats(const _TABLE_CREATURE& creature) {
    const Shared<_TABLE_CREATURE_ABILITY> row =
        TableManager::instance().mTableCreatureAbility.Find(creature.dwAbility_index);
    if (!row)
        return;
    std::array<double, TOTAL_ABILITY> llAbility{};
    row->SetAbility(llAbility);
    hp = llAbility[HP];
    attack = llAbility[ATTACK];
    // The column is in ten-thousandths, so 12000 gives a factor of 1.2 and a speed of 1.2 times
    // the base.
    runSpeed = static_cast<float>(AbilityFactor(llAbility[MOVE_SPEED]) * Entity::baseMoveSpeed);
}
