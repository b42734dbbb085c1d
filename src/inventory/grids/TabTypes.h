#pragma once

#include <cstdint>

/// A tab of items is numbered item type * 1000 + equip slot. The item type 1000 marks tabs that merge several slots.
namespace TabTypes {

inline constexpr int32_t kPerItemType = 1000;
inline constexpr int32_t kMergedItemType = 1000;

constexpr int32_t Make(int32_t itemType, int32_t equipType) {
    return itemType * kPerItemType + equipType;
}
constexpr int32_t ItemType(int32_t tabType) {
    return tabType / kPerItemType;
}
/// For a merged tab, the first slot of its kind.
int32_t EquipType(int32_t tabType);

} // namespace TabTypes
