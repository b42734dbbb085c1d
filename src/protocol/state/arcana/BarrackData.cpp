/*
 * Derives a soldier's look and line-up status, finds soldiers by serial and turns the gauge into
 * an ability factor.
 */
#include "protocol/state/arcana/BarrackData.h"

#include "flow/state/GameData.h"
#include "protocol/state/arcana/ArcanaData.h"

namespace Zelqor::Struct {

uint32_t _SOLDIER_DATA::AppearanceID() const {
    const Shared<_SOLDIER_ABILITY> first = SpeAbility.At(0);
    // Soldier 1203 whose first ability has type 2 gives 12032; without an ability, 12030.
    return nID * 10 + (first ? first->nType : 0);
}

bool _SOLDIER_DATA::IsEquiped() const {
    const auto& base = GameData::Inst()->ArcanaData();
    // This is the player's own barracks, wherever the soldier came from. Serials are unique only
    // within one barracks, so ask this only of the player's own soldiers.
    const Shared<_BARRACK_DATA> barrack = base ? base->Barrack : nullptr;
    return barrack && (barrack->AttackEquip.Contains(nSerial) || barrack->DefenceEquip.Contains(nSerial));
}

Shared<_SOLDIER_DATA> _BARRACK_DATA::FindSoldier(uint32_t serial) const {
    return FindBySerial(SoldierData, serial);
}

Shared<_SOLDIER_DATA> _BARRACK_DATA::GetLastSoldier() const {
    // With a next serial of 1 this searches for 0, which gives null.
    return FindSoldier(nSoldierSerial - 1);
}

float _BARRACK_DATA::GetGageAbilityRate() const {
    // The bounds are exclusive: 70 still gives 1.0, 30 gives 0.8 and 0 gives 0.5.
    if (nSoldierGage > 70)
        return 1.2f;
    if (nSoldierGage > 30)
        return 1.0f;
    return nSoldierGage > 0 ? 0.8f : 0.5f;
}

} // namespace Zelqor::Struct
