/*
 * Runs the summoning cycle of one conjurant item. SetData() looks up its rows, and each fixed step
 * then counts the timers down and switches between EQUIP and SUMMON as they run out. State changes
 * go through SetState(), which also shows or dismisses the creature. The creature is made at the
 * first summon and only hidden afterwards, until DestroyConjurant() hands it back.
 */
#include "battle/actors/ConjurantSummonInfo.h"

#include "battle/actors/Situation.h"
#include "battle/actors/entities/EntityConjurant.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/stage/StageManager.h"
#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor::Struct;

namespace {

constexpr int64_t kCreatureBase = 89968000;
constexpr int64_t kCreaturesPerGroup = 1000;
/// The rows that follow a conjurant's ability row.
constexpr uint32_t kBonusRows = 5;
/// From the summon until the creature shows.
constexpr float kAppearSeconds = 0.5f;
/// The damage column's value for one of the hero's normal hits.
constexpr float kWholeDamage = 1000;

// Gives nullopt for an item that the player does not have. That differs from 0, with which a bonus
// row that asks for no experience is still earned.
std::optional<int64_t> ExperienceWith(int32_t itemID) {
    for (const Shared<_BATTLE_CONJURANT_DATA>& group : GameData::Inst()->UserData()->BattleConjurantData)
        for (const Shared<_CONJURANT_INFO>& conjurant : group ? group->BattleConjurant : nullptr)
            if (conjurant && conjurant->nItemID == itemID)
                return conjurant->llExp;
    return std::nullopt;
}

// Stops at the first value that is not above 0, which may be up to a step below it, so callers
// test for <= 0.
void CountDown(float& seconds) {
    if (seconds > 0)
        seconds -= StageManager::FixedDeltaTime();
}

} // namespace

void ConjurantSummonInfo::SetData(int32_t id) {
    conjurantID = id;
    creatureID = 0;
    tblBonusAbility = nullptr;
    Object()->SetName(Format("ConjurantInfo - {0}", id));

    TableManager& tables = TableManager::instance();
    const Shared<_TABLE_ITEM> item = tables.mTableItem.Find(id);
    if (!item)
        return;
    // Type 3 and item 1207 give 89968000 + 3000 + 7 = 89971007. Only the last digit of the id
    // counts, so items of one type that share it share a creature.
    creatureID = kCreatureBase + item->dwEquipItemType * kCreaturesPerGroup + id % 10;
    tblAbility = tables.mTableConjurantAbility.Find(item->dwItemAbilityIndex);
    const std::optional<int64_t> experience = ExperienceWith(id);
    if (!tblAbility || !experience)
        return;
    // The last row that is earned wins, and bonuses do not pile up. With ability row 100,
    // thresholds of 10, 50, 200, 1000 and 5000 and an experience of 300, the bonus is row 103.
    for (uint32_t k = 1; k <= kBonusRows; ++k)
        if (const auto bonus = tables.mTableConjurantAbility.Find(tblAbility->dwID + k);
            bonus && *experience >= bonus->dwBonusEXP)
            tblBonusAbility = bonus;
}

float ConjurantSummonInfo::Total(int32_t _TABLE_CONJURANT_ABILITY::* column) const {
    const auto of = [column](const Shared<_TABLE_CONJURANT_ABILITY>& row) {
        return row ? static_cast<float>((*row).*column) : 0;
    };
    return of(tblAbility) + of(tblBonusAbility);
}

void ConjurantSummonInfo::Equip(bool equip) {
    // Equipping again while the creature is out changes nothing, so it does not cut the summon
    // short.
    if (equip != Equiped())
        SetState(equip ? STATE::EQUIP : STATE::NONE);
}

void ConjurantSummonInfo::Summon(bool summon) {
    if (Equiped())
        SetState(summon ? STATE::SUMMON : STATE::EQUIP);
}

void ConjurantSummonInfo::SetState(STATE newState) {
    if (newState == STATE::SUMMON) {
        SummonConjurant(true);
        // The hidden half second is added on top, so a duration of 20 keeps the creature in view
        // for 20 of its 20.5 seconds. The cooldown starts at the same moment: one of 60 leaves
        // 39.5 seconds to wait after the creature goes.
        summonTime = remainSummonTime = Total(&_TABLE_CONJURANT_ABILITY::dwDurationTime) + kAppearSeconds;
        remainTime = Total(&_TABLE_CONJURANT_ABILITY::dwCoolTime);
    } else if (state == STATE::SUMMON) {
        // Reached for either state that follows. Coming back to EQUIP from here does not start the
        // global wait, which belongs to equipping alone.
        SummonConjurant(false);
    } else if (state == STATE::NONE && newState == STATE::EQUIP) {
        remainSummonTime = 0;
        remainGlobalCool = globalCool;
    }
    state = newState;
}

void ConjurantSummonInfo::SummonConjurant(bool summon) {
    // Without this, a creature dismissed within its first half second would still appear
    // afterwards.
    delaySummon.Stop();
    if (!summon) {
        if (entityConjurant) {
            entityConjurant->Stop();
            entityConjurant->Object()->SetActive(false);
        }
        return;
    }

    const Ref<EntityManager> registry = EntityManager::instance();
    if (!entityConjurant) {
        entityConjurant = registry->SummonConjurant(creatureID);
        if (!entityConjurant)
            return;
        entityConjurant->Object()->SetActive(false);
        entityConjurant->Object()->SetName(Format("Conjurant - {0}", creatureID));
    }
    delaySummon = CoroutineAgent::DelaySecondsRoutine(
        [creature = entityConjurant] { GameUtils::SetActive(creature, true); }, kAppearSeconds);
    // The hero's damage is read at each summon. With 10000 damage and columns of 250 and 50, the
    // creature gets 10000 * 300 / 1000 = 3000.
    entityConjurant->Init(registry->Myself()->GetDamage() * Total(&_TABLE_CONJURANT_ABILITY::dwDamage) / kWholeDamage);
    if (StageManager::Inst)
        StageManager::Inst->PlayFxMonsterInOut(entityConjurant->Position());
}

void ConjurantSummonInfo::DestroyConjurant() {
    delaySummon.Stop();
    if (entityConjurant)
        EntityManager::instance()->RemoveConjurant(std::exchange(entityConjurant, {}));
}

void ConjurantSummonInfo::OnFixedUpdate() {
    CountDown(remainTime);
    CountDown(remainGlobalCool);
    // Cooldowns run on outside battle, but the creature's remaining time stands still and no
    // summon begins.
    if (!Situation::InBattle())
        return;
    if (state == STATE::EQUIP) {
        // In a contest the creature comes only through Summon().
        if (remainTime <= 0 && remainGlobalCool <= 0 && !Situation::InContest())
            SetState(STATE::SUMMON);
    } else if (state == STATE::SUMMON) {
        CountDown(remainSummonTime);
        if (remainSummonTime <= 0)
            SetState(STATE::EQUIP);
    }
}

float ConjurantSummonInfo::GlobalCool() const {
    // Here 1 only stands for "waiting"; it is not a number of seconds.
    if (IsCoolingDown())
        return 1;
    return state == STATE::SUMMON && remainSummonTime > 0 ? -1 : remainGlobalCool;
}

float ConjurantSummonInfo::GetGlobalCoolPercent() const {
    if (IsCoolingDown())
        return 1;
    if (state == STATE::SUMMON)
        return 1 - remainSummonTime / summonTime;
    return std::max(remainGlobalCool, 0.0f) / globalCool;
}
