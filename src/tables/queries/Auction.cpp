#include "protocol/enums/SlotEnums.h"
#include "protocol/state/ItemData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

using namespace Zelqor::Enum;
using Zelqor::Struct::_ITEM_DATA;

namespace {

/// Consecutive values that have consecutive bits of the key.
struct BitRange {
    int32_t firstValue;
    int32_t lastValue;
    int32_t firstBit;

    /// 0 for a value outside the range.
    constexpr int32_t BitOf(int32_t value) const {
        return value < firstValue || value > lastValue ? 0 : 1 << (firstBit + value - firstValue);
    }
};

constexpr BitRange kOpenLines{1, 4, 0};
constexpr BitRange kGrades{ITEMGRADE_PURPLE, ITEMGRADE_MIRACLE, 8};
constexpr BitRange kFigures{EQUIPSLOT_MONSTER_FIGURE, EQUIPSLOT_COSTUME_FIGURE, 16};
constexpr BitRange kGoldCards{EQUIPSLOT_GOLDCARD_WING, EQUIPSLOT_GOLDCARD_CROWN, 19};
constexpr int32_t kAnyOpenLines = 0xFF;

} // namespace

int32_t TableHelper::GetAuctionKey(const Shared<_ITEM_DATA>& itemData) {
    return itemData ? GetAuctionKey(TableManager::instance().mTableItem.Find(itemData->nItemID), itemData) : 0;
}

int32_t TableHelper::GetAuctionKey(const Shared<_TABLE_ITEM>& tbl, const Shared<_ITEM_DATA>& itemData) {
    if (!tbl)
        return 0;
    const int32_t kind = kFigures.BitOf(tbl->dwEquipItemType) | kGoldCards.BitOf(tbl->dwEquipItemType);
    const int32_t grade = kGrades.BitOf(tbl->dwGradeMain);
    const int32_t lines = itemData ? kOpenLines.BitOf(itemData->nExpansionLevel) : kAnyOpenLines;
    return kind && grade && lines ? kind | grade | lines : 0;
}
