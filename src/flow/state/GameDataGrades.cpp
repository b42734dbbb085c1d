/*
 * Decides how far item grades are open to the player, from two rows of condition IDs for each kind
 * of equipment. UpdateActiveGradeItem() tests the conditions and keeps the best open grade of each
 * kind in the static ActiveGrade members; GetItemActiveGrade() only reads those, so its answers
 * are as fresh as the last update. GetItemActiveConditionID() goes the other way and tells which
 * condition guards a given grade, with 0 where none is listed.
 */
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/enums/SlotEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

namespace {

constexpr GameData::Grade kOpenFromTheStart{ITEMGRADE_RED, 1};
constexpr GameData::Grade kAllOpen{ITEMGRADE_MIRACLE, 1};
// Row 0 of every condition table belongs to this grade and row 1 to the next; the row arithmetic
// below rests on it.
constexpr int32_t kFirstLockedGrade = ITEMGRADE_BLUEGREEN;

// The column is the sub-grade itself, so column 0 is only a filler. In the second row, sub-grades
// 1 to 4 take the higher condition and 5 to 8 the lower.
constexpr GameData::GradeConditions AccessoryConditions(uint32_t higher, uint32_t lower) {
    return {{{0, 10015, 10015, 10015, 10015, 10015, 10015, 10015, 10015, 0, 0},
             {0, higher, higher, higher, higher, lower, lower, lower, lower, 0, 10032}}};
}

/// Within a grade, the lowest sub-grade is the best.
GameData::Grade BestUnlocked(const GameData::GradeConditions& conditions) {
    // Runs from the highest grade down, so the first condition met is the answer. With only 10022
    // and 10021 met for weapons, row 1 gives sub-grade 3.
    for (auto row = static_cast<int32_t>(conditions.size()) - 1; row >= 0; --row) {
        for (int32_t sub = 1; InRange(sub, conditions[row].size()); ++sub) {
            const auto condition = TableManager::instance().mTableCondition.Find(conditions[row][sub]);
            if (condition && condition->Enable())
                return {kFirstLockedGrade + row, sub};
        }
    }
    return kOpenFromTheStart;
}

} // namespace

const GameData::GradeConditions GameData::tableWeaponConditionID{{
    {0, 10013, 10013, 10013, 10013, 0, 0, 0, 0, 0, 10014},
    {0, 10024, 10023, 10022, 10021, 0, 0, 0, 0, 0, 10025},
}};
const GameData::GradeConditions GameData::tableCombConditionID = AccessoryConditions(10031, 10028);
const GameData::GradeConditions GameData::tableRingConditionID = AccessoryConditions(10029, 10026);
const GameData::GradeConditions GameData::tableNeklaceConditionID = AccessoryConditions(10030, 10027);

GameData::Grade GameData::ActiveGradeWeapon = kOpenFromTheStart;
GameData::Grade GameData::ActiveGradeComb = kOpenFromTheStart;
GameData::Grade GameData::ActiveGradeRing = kOpenFromTheStart;
GameData::Grade GameData::ActiveGradeNeklace = kOpenFromTheStart;

void GameData::UpdateActiveGradeItem() {
    ActiveGradeWeapon = BestUnlocked(tableWeaponConditionID);
    ActiveGradeComb = BestUnlocked(tableCombConditionID);
    ActiveGradeRing = BestUnlocked(tableRingConditionID);
    ActiveGradeNeklace = BestUnlocked(tableNeklaceConditionID);
}

GameData::Grade GameData::GetItemActiveGrade(int32_t equipItemType) {
    switch (equipItemType) {
    case EQUIPSLOT_COMB1: return ActiveGradeComb;
    case EQUIPSLOT_RING1: return ActiveGradeRing;
    case EQUIPSLOT_NEKLACE1: return ActiveGradeNeklace;
    default: return Zelqor::EquipSlotTool::IsEquipment(equipItemType) ? ActiveGradeWeapon : kAllOpen;
    }
}

uint32_t GameData::GetItemActiveConditionID(int32_t dwEquipItemType, int32_t dwGradeMain, int32_t dwGradeSub) {
    const GradeConditions& conditions = dwEquipItemType == EQUIPSLOT_COMB1      ? tableCombConditionID
                                        : dwEquipItemType == EQUIPSLOT_RING1    ? tableRingConditionID
                                        : dwEquipItemType == EQUIPSLOT_NEKLACE1 ? tableNeklaceConditionID
                                                                                : tableWeaponConditionID;
    // A grade below the first locked one gives a negative row, which InRange() refuses before the
    // row is used as an index. A ring one grade above the first locked one, with sub-grade 5,
    // reads row 1, column 5: 10026.
    const int32_t row = WrappingSub(dwGradeMain, kFirstLockedGrade);
    const bool isListed = InRange(row, conditions.size()) && InRange(dwGradeSub, conditions[row].size());
    return isListed ? conditions[row][dwGradeSub] : 0;
}
