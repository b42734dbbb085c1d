/*
 * Works out how a final stat would move if an item's unlocked option lines were rerolled.
 * SetAbility() has to run first: it stores a baseline in static members, and each
 * OffsetLastAbility() call compares one candidate ability with it. There is one baseline at a
 * time, so choosing another item replaces it.
 */
#include "protocol/LastAbilityTool.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/ItemData.h"
#include "tables/TableHelper.h"

namespace Zelqor {
namespace {

// An ability that no list names, such as 8, keeps kNone and so gets no preview.
constexpr auto tableLastAbility = [] {
    std::array<int32_t, Enum::TOTAL_ABILITY> table{};
    table.fill(LastAbilityTool::kNone);
    const auto assign = [&](Enum::eLASTABILITY category, std::initializer_list<int32_t> abilities) {
        for (const int32_t ability : abilities)
            table[ability] = category;
    };
    assign(Enum::LASTABILITY_ATTACK,
           {1,   4,   6,   7,   18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  31,  65,  80,  81,  83,
            86,  90,  94,  98,  99,  101, 102, 103, 106, 109, 110, 111, 112, 115, 116, 121, 124, 127, 130, 131, 132,
            134, 138, 141, 145, 148, 151, 154, 160, 163, 170, 173, 174, 177, 178, 181, 183, 184, 185, 188, 191, 194,
            197, 200, 201, 204, 205, 208, 211, 212, 213, 216, 219, 237, 239, 245, 249, 252, 255, 256, 259, 260});
    assign(Enum::LASTABILITY_CRITICAL_DAMAGE, {13});
    assign(Enum::LASTABILITY_SUPER_CRITICAL_DAMAGE, {15});
    assign(Enum::LASTABILITY_HIPER_CRITICAL_DAMAGE, {17});
    assign(Enum::LASTABILITY_HP, {0,   3,   38,  39,  40,  41,  66,  84,  87,  91,  95,  100, 104, 107, 113, 118, 119,
                                  122, 125, 128, 135, 137, 139, 142, 146, 149, 152, 155, 161, 164, 171, 175, 179, 186,
                                  189, 192, 195, 198, 206, 209, 214, 217, 220, 235, 240, 243, 246, 250, 253, 257, 261});
    assign(Enum::LASTABILITY_DEFENCE,
           {2,   5,   32,  33,  34,  35,  37,  67,  82,  85,  88,  92,  96,  97,  105, 108, 114, 117,
            120, 123, 126, 129, 136, 140, 143, 144, 147, 150, 153, 156, 162, 165, 172, 176, 180, 182,
            187, 190, 193, 196, 199, 207, 210, 215, 218, 221, 238, 241, 244, 247, 251, 254, 258, 262});
    return table;
}();

} // namespace

int32_t LastAbilityTool::GetLastAbility(int32_t orig) {
    return InRange(orig, tableLastAbility.size()) ? tableLastAbility[orig] : kNone;
}

void LastAbilityTool::SetAbility(const SharedList<int64_t>& source, const Shared<Struct::_ITEM_DATA>& itemData) {
    // A copy, because the loop below changes the amounts and `source` has to keep its own.
    lAbility = source.Clone();
    const int32_t lineCount = TableHelper::GetRandomAbilityCount(itemData);
    // Five lines with two locked leave three to reroll.
    countUnlock = lineCount - Extensions_Struct::GetLockCount(itemData->RandomAbility, lineCount);

    // Only an equipped item has its lines taken out. For any other, the abilities stay as given.
    if (Extensions_Struct::IsEquip(GameData::Inst()->UserData(), itemData->nItemID, itemData->nSlotID)) {
        for (const auto& line : itemData->RandomAbility) {
            if (!line || line->nLock == 1 || line->nIndex <= 0)
                continue;
            // Lines number abilities from 1, with 0 for none: an `nIndex` of 14 is ability 13,
            // which feeds critical damage.
            const int32_t ability = line->nIndex - 1;
            lAbility.TrySet(ability, WrappingSub(lAbility.At(ability), line->nPoint));
        }
    }
    lastAbility = Extensions_Packet::GetLastAbility(lAbility);
}

LastAbilityTool::Preview LastAbilityTool::OffsetLastAbility(int32_t abilityIndex, int64_t lValue) {
    const int32_t category = GetLastAbility(abilityIndex);
    // Leaving here also keeps -1 from indexing `lastAbility` below.
    if (category == kNone)
        return {};

    const SharedList<int64_t> changed = lAbility.Clone();
    // With three unlocked lines, an `lValue` of 50 adds 150. The change goes into a copy, so the
    // baseline stays fit for the next candidate.
    changed.TrySet(abilityIndex, WrappingAdd(changed.At(abilityIndex), WrappingMul(lValue, countUnlock)));
    const BigNumber value = Extensions_Packet::GetLastAbility(changed, category);
    const BigNumber& baseline = lastAbility[category];
    const BigNumber difference = value - baseline;
    // An unmoved stat gives the same empty preview as an ability that feeds none.
    if (difference.Number() == 0)
        return {};
    // A baseline of 0 allows no ratio, so the ratio stays 0 while `value` still shows the new
    // amount.
    return {category, value, baseline.Number() == 0 ? 0 : difference.GetPercent(baseline)};
}

} // namespace Zelqor
