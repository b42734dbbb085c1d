#include "battle/actors/CreatureStats.h"

#include "battle/actors/Entity.h"
#include "battle/actors/Situation.h"
#include "protocol/enums/StatEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/AbilityRows.h"
#include "tables/rows/ZoneRows.h"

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
    runSpeed = static_cast<float>(AbilityFactor(llAbility[MOVE_SPEED]) * Entity::baseMoveSpeed);
}
