/*
 * Looks up mines, workshops and defenders in base records, and applies barracks and material
 * changes to the client's state. Lookups give null or 0 when nothing matches. The two updates also
 * notify whatever depends on them, through GameData, the badge manager or the record hooks.
 */
#include "protocol/state/arcana/ArcanaData.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/RecordHooks.h"
#include "ui/badges/BadgeManager.h"

namespace Zelqor::Struct {

int32_t _MINE_DATA::GetTableID() const {
    // The grade is added in both cases, but scaled only at level 0: index 2, grade 3 gives 3005 at
    // level 0 and 405 at level 4.
    const int32_t step = nLevel != 0 ? WrappingMul(nLevel, 100) : WrappingMul(nGrade, 1000);
    return WrappingAdd(WrappingAdd(nIndex, nGrade), step);
}

Shared<_MINE_DATA> _ARCANAMINE_DATA::GetMine(Enum::eARCANAMINE type) const {
    return Extensions_Struct::GetMine(Mine, type);
}

Shared<_WORKSHOP_DATA> _ARCANAMINE_DATA::GetWorkShop(Enum::eARCANAWORKSHOP type) const {
    return Extensions_Struct::GetWorkshop(WorkShop, type);
}

void _ARCANAMINE_DATA::UpdateBarrack(const Shared<_BARRACK_DATA>& barrack) {
    Barrack = barrack;
    GameData::Inst()->ReserveLoadArcanaData();
    BadgeManager::InstanceCheck("InterMineMap.BadgeCheckBarrackRecruit");
}

void _ARCANAMINE_DATA::UpdateMaterial(const SharedList<Shared<_ARCANA_MATERIAL>>& materials) {
    bool pointChanged = false;
    for (const auto& material : materials)
        if (material && material->nMaterialID != 0)
            Extensions_Struct::SetItemCount(GameData::Inst()->UserData(), material->nMaterialID, material->nCount,
                                            [&](int32_t, int64_t) { pointChanged = true; });
    if (pointChanged)
        RecordHooks::minePointsChanged();
}

int32_t _MINE_LOOTING_DATA::GetItemCount(int32_t index) const {
    constexpr int32_t kMineCount = Enum::TOTAL_ARCANAMINE;
    // The range check comes before the remainder, which would be negative for a negative index.
    // Index 4 picks mine 4 % 3 = 1 and, being at least 3, its second output.
    const Shared<_MINE_DATA> mine = InRange(index, 2 * kMineCount) ? Mine.At(index % kMineCount) : nullptr;
    if (!mine)
        return 0;
    return index < kMineCount ? mine->nSave : mine->nSave2;
}

Shared<Struct::_SOLDIER_DATA> _MINE_LOOTING_DATA::GetSoldier(int32_t index) const {
    return FindBySerial(SoldierData, DefenceEquip.At(index));
}

} // namespace Zelqor::Struct
