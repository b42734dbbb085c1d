/*
 * Answers which kind of item an equip slot takes, from a table built at compile time. Both
 * functions test the slot number against the table's size before they index it.
 */
#include "protocol/EquipSlotTool.h"

#include "protocol/enums/SlotEnums.h"

namespace Zelqor::EquipSlotTool {
namespace {

constexpr auto tableInventoryType = [] {
    using namespace Enum;
    using enum InventoryType;
    // Slots that no line below assigns keep the enumerator whose value is 0.
    std::array<InventoryType, 110> table{};
    // Fills both ends of the range. Without `last` it fills one slot: for a `first` of 7, max(7,
    // 0) + 1 is 8, and the end of a fill is exclusive.
    const auto assign = [&](InventoryType type, int32_t first, int32_t last = 0) {
        std::fill(&table[first], &table[std::max(first, last) + 1], type);
    };
    assign(Equipment, EQUIPSLOT_WEAPON, EQUIPSLOT_HELMET);
    assign(Accessory, EQUIPSLOT_COMB1, EQUIPSLOT_NEKLACE1);
    assign(Accessory, EQUIPSLOT_COMB2, EQUIPSLOT_NEKLACE3);
    assign(Costume, EQUIPSLOT_COSTUME);
    assign(Costume, EQUIPSLOT_COSTUME_CLOTHES, EQUIPSLOT_COSTUME_ACC);
    assign(Skin, EQUIPSLOT_SKIN);
    assign(Skin, EQUIPSLOT_POTENTIAL);
    assign(Pet, EQUIPSLOT_PET);
    assign(Pet, EQUIPSLOT_PET1_1, EQUIPSLOT_PET2_5);
    assign(Relic, EQUIPSLOT_RELIC);
    assign(Mercenary, EQUIPSLOT_STEEL_MERCENARY, EQUIPSLOT_MIRAGE_MERCENARY);
    assign(Mercenary, EQUIPSLOT_RED_MERCENARY, EQUIPSLOT_SHADOW_MERCENARY);
    assign(Mercenary, EQUIPSLOT_ELITE_STEEL_MERCENARY, EQUIPSLOT_ELITE_SHADOW_MERCENARY);
    assign(Seal, EQUIPSLOT_SEAL);
    assign(Figure, EQUIPSLOT_MONSTER_FIGURE, EQUIPSLOT_COSTUME_FIGURE);
    assign(Trophy, EQUIPSLOT_TROPHY);
    assign(Conjurant, EQUIPSLOT_BATTLE_CONJURANT_RAGE, EQUIPSLOT_BATTLE_CONJURANT_DARK);
    assign(GoldCard, EQUIPSLOT_GOLDCARD_WING, EQUIPSLOT_GOLDCARD_CROWN);
    // The last two slate slots have no names.
    assign(Slate, EQUIPSLOT_SLATE_FIRE, EQUIPSLOT_SLATE_FUSION_STORM + 2);
    assign(GuardianCard, EQUIPSLOT_GUARDIANCARD_MONARCH, EQUIPSLOT_GUARDIANCARD_ARCHER);
    return table;
}();

} // namespace

InventoryType GetInventoryType(int32_t orig) {
    return InRange(orig, tableInventoryType.size()) ? tableInventoryType[orig] : InventoryType::None;
}

// A slot outside the table is false for every type, even for None, although GetInventoryType()
// gives None for it.
bool SafeCheck(int32_t slot, InventoryType type) {
    return InRange(slot, tableInventoryType.size()) && tableInventoryType[slot] == type;
}

} // namespace Zelqor::EquipSlotTool
