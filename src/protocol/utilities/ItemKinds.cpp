/*
 * Sorts equip slots and item types into kinds and turns a slot into its index within its kind.
 * These indexes pick tabs and decks elsewhere, so they rest on the order of the enum values.
 */
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/enums/StatEnums.h"

namespace Zelqor::Extensions_Struct {

using namespace Enum;
using namespace EquipSlotTool;

namespace {

// Both ends are included; a slot outside the range gives -1.
int32_t PlaceAmong(int32_t slot, eEQUIPSLOT first, eEQUIPSLOT last) {
    return slot >= first && slot <= last ? slot - first : -1;
}

} // namespace

// Remainder first, then quotient, for rows of three: 7 gives (1, 2).
std::pair<int32_t, int32_t> GetIndex(int32_t orig) {
    return {orig % 3, orig / 3};
}

int32_t GetAccDeckSlot(int32_t orig) {
    return PlaceAmong(orig, EQUIPSLOT_COMB1, EQUIPSLOT_NEKLACE1);
}

int32_t GetFigureType(int32_t orig) {
    return PlaceAmong(orig, EQUIPSLOT_MONSTER_FIGURE, EQUIPSLOT_COSTUME_FIGURE);
}

int32_t GetGoldCardType(int32_t orig) {
    return PlaceAmong(orig, EQUIPSLOT_GOLDCARD_WING, EQUIPSLOT_GOLDCARD_CROWN);
}

int32_t GetGuardianCardType(int32_t orig) {
    return PlaceAmong(orig, EQUIPSLOT_GUARDIANCARD_MONARCH, EQUIPSLOT_GUARDIANCARD_ARCHER);
}

// Adds the card's index to the wing cost, so the cost points must follow the same order as the
// gold card slots.
int32_t GetPointCost(int32_t orig) {
    return IsGoldCard(orig) ? GOLD_CARD_WING_COST + GetGoldCardType(orig) : -1;
}

bool IsManagedType(int32_t orig) {
    switch (orig) {
    case ITEMTYPE_EQUIP_ITEM:
    case ITEMTYPE_ABILITY_ITEM:
    case ITEMTYPE_SKILLBOOK:
    case ITEMTYPE_PET_SOULSTONE:
    case ITEMTYPE_RUNE_STONE:
    case ITEMTYPE_MERCENARY:
    case ITEMTYPE_BATTLE_CONJURANT:
    case ITEMTYPE_ELITE_MERCENARY: return true;
    default: return IsPackItem(orig);
    }
}

bool IsPackItem(int32_t orig) {
    // The second test covers every value between the two packs, so a type inserted there becomes a
    // pack too.
    return orig == ITEMTYPE_PACK_MAXSTAGE_EXP || orig == ITEMTYPE_PACK_MAXSTAGE_GOLD ||
           (orig >= ITEMTYPE_PACK_NORM_ITEM && orig <= ITEMTYPE_PACK_FIGURE_ITEM);
}

bool IsHideCount(int32_t orig, int32_t itemType) {
    // The slot matters only for equipment; other item types always show their count.
    return itemType == ITEMTYPE_EQUIP_ITEM && (IsSkin(orig) || IsCostume(orig) || IsPet(orig) || IsMercenary(orig) ||
                                               IsConjurant(orig) || IsGuardianCard(orig) || IsNeedSlotID(orig));
}

bool IsNeedSlotID(int32_t orig) {
    return IsTrophy(orig) || IsFigure(orig) || IsGoldCard(orig);
}

} // namespace Zelqor::Extensions_Struct
