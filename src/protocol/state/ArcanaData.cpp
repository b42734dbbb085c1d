/*
 * Answers lookups on arcana mine, workshop and looting records: it derives a table id from a
 * mine's fields and finds entries by type, index or serial, without changing the records.
 */
#include "protocol/state/ArcanaData.h"

namespace Zelqor::Struct {

int32_t _MINE_DATA::GetTableID() const {
    // A non-zero level takes precedence over grade for the step. Index 5, grade 2, level 3 gives 5
    // + 2 + 300 = 307; at level 0 it gives 5 + 2 + 2000 = 2007. The wrapping helpers keep overflow
    // from being undefined behaviour.
    const int32_t step = nLevel != 0 ? WrappingMul(nLevel, 100) : WrappingMul(nGrade, 1000);
    return WrappingAdd(WrappingAdd(nIndex, nGrade), step);
}

Shared<_MINE_DATA> _ARCANAMINE_DATA::GetMine(Enum::eARCANAMINE type) const {
    // Tests the handle first, since a null entry would otherwise be dereferenced.
    return Mine.Find([&](const auto& mine) { return mine && mine->eArcanamine == type; });
}

Shared<_WORKSHOP_DATA> _ARCANAMINE_DATA::GetWorkShop(Enum::eARCANAWORKSHOP type) const {
    return WorkShop.Find([&](const auto& workshop) { return workshop && workshop->eArcanaWorkShop == type; });
}

int32_t _MINE_LOOTING_DATA::GetItemCount(int32_t index) const {
    constexpr int32_t kMineCount = Enum::TOTAL_ARCANAMINE;
    // Indexes cover the mines twice: the first pass reads nSave, the second nSave2. With a count
    // of 4, index 5 would be mine 1's nSave2. A rejected index or a null mine yields 0.
    const Shared<_MINE_DATA> mine = InRange(index, 2 * kMineCount) ? Mine.At(index % kMineCount) : nullptr;
    if (!mine)
        return 0;
    return index < kMineCount ? mine->nSave : mine->nSave2;
}

Shared<Struct::_SOLDIER_DATA> _MINE_LOOTING_DATA::GetSoldier(int32_t index) const {
    // DefenceEquip holds serials, not soldiers, so the slot's serial is looked up in SoldierData.
    return FindBySerial(SoldierData, DefenceEquip.At(index));
}

} // namespace Zelqor::Struct
