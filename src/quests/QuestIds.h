#pragma once

#include <cstdint>

/// Where the quest popup's tabs, its claim-all button and its red dot look, a quest is daily or repeat by its id,
/// whatever its row says.
namespace QuestIds {

constexpr uint32_t kLastDaily = 100;
constexpr uint32_t kLastRepeat = 1000;

/// 1 (daily) for ids up to 100, 2 (repeat) for 101-1000, 0 above.
constexpr int32_t TypeOf(uint32_t questID) {
    return questID <= kLastDaily ? 1 : questID <= kLastRepeat ? 2 : 0;
}

} // namespace QuestIds
