/*
 * Answers the barracks windows' questions from the player's record and the barracks table, without
 * touching a widget. A window gets the record from PlayerBarrack() and hands it to the other
 * functions. Those that take it accept null and fall back to a plain answer, such as level 0, no
 * team or an empty list.
 */
#include "mine/barracks/BarracksRules.h"

#include "flow/state/GameData.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"

#include <algorithm>

using namespace Zelqor::Struct;

namespace BarracksRules {

Barrack PlayerBarrack() {
    const auto& base = GameData::Inst()->ArcanaData();
    return base ? base->Barrack : nullptr;
}

uint32_t Level(const Barrack& barrack) {
    return barrack ? barrack->nLevel : 0;
}

Team TeamOf(const Barrack& barrack, uint32_t serial) {
    // Serial 0 marks an empty team position, so looking it up could find a gap and report a team.
    if (!barrack || serial == 0)
        return kNoTeam;
    if (barrack->AttackEquip.Contains(serial))
        return kAttack;
    if (barrack->DefenceEquip.Contains(serial))
        return kDefence;
    return kNoTeam;
}

int32_t SoldierType(const _SOLDIER_DATA& soldier) {
    const auto first = soldier.SpeAbility.At(0);
    return first ? first->nType : 0;
}

const char* TypeSprite(int32_t type) {
    switch (type) {
    case 2: return "SoldierIcon_Solo";
    case 3: return "SoldierIcon_Party";
    case 4: return "SoldierIcon_Plunder";
    default: return "";
    }
}

std::vector<Soldier> ListSoldiers(const Barrack& barrack, int32_t tab) {
    std::vector<Soldier> list;
    if (!barrack)
        return list;
    for (const auto& soldier : barrack->SoldierData) {
        // The sort below dereferences each entry and SoldierType() reads the first ability, so
        // soldiers lacking either are dropped here.
        if (!soldier || soldier->SpeAbility.empty())
            continue;
        // Tab 1 lists type 2, tab 2 type 3 and tab 3 type 4.
        if (tab == 0 || SoldierType(*soldier) == tab + 1)
            list.push_back(soldier);
    }
    // The order of equal soldiers is left to the sort, as the game always did.
    std::sort(list.begin(), list.end(), [](const Soldier& a, const Soldier& b) {
        if (a->Grade() != b->Grade())
            return a->Grade() < b->Grade();
        if (a->nEnchant != b->nEnchant)
            return a->nEnchant > b->nEnchant;
        return SoldierType(*a) < SoldierType(*b);
    });
    return list;
}

int32_t RowCount(size_t soldiers) {
    // Rounds up: 4 soldiers take one row, 5 take two, and none take no row.
    return static_cast<int32_t>((soldiers + 3) / 4);
}

uint32_t ChangedSerial(const SharedList<uint32_t>& heldAttack, const SharedList<uint32_t>& heldDefence,
                       const SharedList<uint32_t>& attack, const SharedList<uint32_t>& defence) {
    for (int32_t position = 0; position < TeamSize; ++position) {
        for (const auto& [held, sent] : {std::pair(&heldAttack, &attack), std::pair(&heldDefence, &defence)}) {
            const uint32_t before = held->At(position);
            const uint32_t after = sent->At(position);
            // If soldier 7 leaves attack position 0 and nobody follows, before is 7 and after is
            // 0, which gives 7. If soldier 9 takes the place, the answer is 9. Later differences
            // are not looked at.
            if (before != after)
                return after != 0 ? after : before;
        }
    }
    return 0;
}

Shared<_TABLE_BARRACK> BarrackRow(uint32_t level) {
    // Level 3 looks up row 430001.
    return TableManager::instance().mTableBarrack.Find(level * 10000 + 400001);
}

uint32_t MaxLevel() {
    // A next level of 0 marks the top row.
    const auto top = TableManager::instance().mTableBarrack.Values().Find(
        [](const Shared<_TABLE_BARRACK>& row) { return row && row->dwNextLv == 0; });
    return top ? top->GetBarrackLevel() : 0;
}

uint32_t RecruitLevel(const Barrack& barrack) {
    // Found by the record's own table id, not by its level through BarrackRow().
    const auto row = barrack ? TableManager::instance().mTableBarrack.Find(barrack->GetTableID()) : nullptr;
    return row ? row->dwRecruitLv : 1;
}

Shared<_TABLE_BARRACK> SlotRow(int32_t index) {
    // Slot indices count from 0 and the table's slots from 1: index 2 needs a row with at least 3.
    return TableManager::instance().mTableBarrack.Values().Find(
        [index](const Shared<_TABLE_BARRACK>& row) { return row && row->dwRecruitSlot >= index + 1; });
}

bool IsSlotOpen(const Barrack& barrack, int32_t index) {
    const auto row = SlotRow(index);
    // A slot that no row reaches stays closed. Without barracks the level is 0, which is below any
    // row of level 1 or more.
    return row && row->GetBarrackLevel() <= Level(barrack);
}

} // namespace BarracksRules
