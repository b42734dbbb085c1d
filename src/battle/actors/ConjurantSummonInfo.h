#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class EntityConjurant;

/// The timers of one battle conjurant item, which summon its creature again and again while the item is equipped.
class ConjurantSummonInfo : public Component {
public:
    /// Not equipped; equipped and waiting; the creature is out.
    enum class STATE : int32_t { NONE, EQUIP, SUMMON };
    /// The wait after equipping.
    static constexpr float globalCool = 10;

    /// Reads the numbers of the item `id`, with the bonus that the player's training has earned.
    void SetData(int32_t id);
    void Equip(bool equip);
    /// Summons or dismisses now, whatever the timers say, if the item is equipped.
    void Summon(bool summon);
    /// Removes the creature for good.
    void DestroyConjurant();

    int32_t ID() const { return conjurantID; }
    bool Equiped() const { return state != STATE::NONE; }
    /// Of the conjurant's own cooldown, which runs from the summon. May be a little below 0.
    float RemainTime() const { return remainTime; }
    /// Above 0 while waiting, and -1 while the creature is out.
    float GlobalCool() const;
    /// How much of the button to cover, 0 to 1.
    float GetGlobalCoolPercent() const;

private:
    void OnFixedUpdate() override;
    void SetState(STATE newState);
    void SummonConjurant(bool summon);
    /// A column of the ability row plus that of the bonus row.
    float Total(int32_t _TABLE_CONJURANT_ABILITY::* column) const;
    bool IsCoolingDown() const { return state == STATE::EQUIP && remainTime > 0; }

    int32_t conjurantID = 0;
    int64_t creatureID = 0;
    Shared<_TABLE_CONJURANT_ABILITY> tblAbility;
    Shared<_TABLE_CONJURANT_ABILITY> tblBonusAbility;
    /// Shows the creature once its effect has begun.
    TaskHandle delaySummon;
    STATE state = STATE::NONE;
    /// Kept between summons.
    Ref<EntityConjurant> entityConjurant;
    float summonTime = 0;
    float remainSummonTime = 0;
    float remainTime = 0;
    float remainGlobalCool = 0;
};
