/*
 * Tells which kind of item an equip slot takes, either as the kind itself or as a yes or no for
 * one kind. The inline questions all go through SafeCheck(), so they read the same table and
 * answer no for a number outside it.
 */
#pragma once

#include "protocol/enums/ItemEnums.h"

/// What kind of item goes into an equip slot. An unknown slot is of no kind.
namespace Zelqor::EquipSlotTool {

// `orig` is a slot number, not an item id. Callers need no range check of their own.
InventoryType GetInventoryType(int32_t orig);
bool SafeCheck(int32_t slot, InventoryType type);

inline bool IsEquipment(int32_t orig) {
    return SafeCheck(orig, InventoryType::Equipment);
}
inline bool IsAccessory(int32_t orig) {
    return SafeCheck(orig, InventoryType::Accessory);
}
inline bool IsCostume(int32_t orig) {
    return SafeCheck(orig, InventoryType::Costume);
}
inline bool IsSkin(int32_t orig) {
    return SafeCheck(orig, InventoryType::Skin);
}
inline bool IsPet(int32_t orig) {
    return SafeCheck(orig, InventoryType::Pet);
}
inline bool IsSlate(int32_t orig) {
    return SafeCheck(orig, InventoryType::Slate);
}
inline bool IsFigure(int32_t orig) {
    return SafeCheck(orig, InventoryType::Figure);
}
inline bool IsTrophy(int32_t orig) {
    return SafeCheck(orig, InventoryType::Trophy);
}
inline bool IsGoldCard(int32_t orig) {
    return SafeCheck(orig, InventoryType::GoldCard);
}
inline bool IsMercenary(int32_t orig) {
    return SafeCheck(orig, InventoryType::Mercenary);
}
inline bool IsConjurant(int32_t orig) {
    return SafeCheck(orig, InventoryType::Conjurant);
}
inline bool IsGuardianCard(int32_t orig) {
    return SafeCheck(orig, InventoryType::GuardianCard);
}

} // namespace Zelqor::EquipSlotTool
