/*
 * Works out auction prices and packs an item's kind, grade and open lines into a bit key.
 * GetQuickPrice finds the price row itself through FindPrices, while GetUpperPrice sums from a row
 * that the caller passes in. The GetAuctionKey overload without a row looks it up and hands over
 * to the other one, which combines the BitRange constants; their bits must not overlap.
 */
#include "protocol/EquipSlotTool.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/ItemRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

namespace {

/// Consecutive values that have consecutive bits of the key.
struct BitRange {
    int32_t firstValue;
    int32_t lastValue;
    int32_t firstBit;

    /// 0 for a value outside the range.
    constexpr int32_t BitOf(int32_t value) const {
        // With kOpenLines, value 3 gives 1 << (0 + 3 - 1), which is 4.
        return value < firstValue || value > lastValue ? 0 : 1 << (firstBit + value - firstValue);
    }
};

constexpr BitRange kOpenLines{1, 4, 0};
constexpr BitRange kGrades{ITEMGRADE_PURPLE, ITEMGRADE_MIRACLE, 8};
constexpr BitRange kFigures{EQUIPSLOT_MONSTER_FIGURE, EQUIPSLOT_COSTUME_FIGURE, 16};
constexpr BitRange kGoldCards{EQUIPSLOT_GOLDCARD_WING, EQUIPSLOT_GOLDCARD_CROWN, 19};
// Fills bits 0 to 7, which is everything below the first grade bit, and so includes the four bits
// of kOpenLines.
constexpr int32_t kAnyOpenLines = 0xFF;

Shared<_TABLE_AUCTION> FindPrices(const _TABLE_ITEM& item) {
    constexpr int64_t kTrophyPrices = 100;
    // Figures and gold cards share the rows numbered by grade alone, while trophies start at 100:
    // grade 3 reads row 3 for a figure and row 103 for a trophy.
    if (IsFigure(item.dwEquipItemType) || IsGoldCard(item.dwEquipItemType))
        return Tables().mTableAuction.Find(item.dwGradeMain);
    return IsTrophy(item.dwEquipItemType) ? Tables().mTableAuction.Find(kTrophyPrices + item.dwGradeMain) : nullptr;
}

} // namespace

std::pair<int32_t, int32_t> TableHelper::GetQuickPrice(const Shared<_TABLE_ITEM>& tblItem) {
    const auto prices = tblItem ? FindPrices(*tblItem) : nullptr;
    return prices ? std::pair(prices->dwQuickPricetype, prices->dwQuickPrice) : std::pair(0, 0);
}

int32_t TableHelper::GetUpperPrice(const Shared<_TABLE_AUCTION>& tblAuction, const OwnedItem& itemData, bool bQuick) {
    if (!tblAuction || !itemData)
        return 0;
    if (bQuick)
        return tblAuction->dwQuickPrice;

    int32_t price = 0;
    std::string amounts;
    const auto add = [&](int32_t amount) {
        price = WrappingAdd(price, amount);
        amounts += Format("{0}\n", amount);
    };
    add(tblAuction->dwPrice);
    // Charges the smaller of the two counts: four random abilities at expansion level 2 add
    // dwRandomPrice twice.
    for (int32_t i = 0; i < std::min(itemData->RandomAbility.Count(), itemData->nExpansionLevel); ++i)
        add(tblAuction->dwRandomPrice);
    // Grades count from 1 and the price columns from 0, so grade 3 reads column 2. Empty lines and
    // lines with index 0 cost nothing.
    for (const auto& line : itemData->SpecialAbility)
        if (line && line->nIndex != 0)
            add(tblAuction->dwabilitycount.At(int64_t{line->nGrade} - 1));
    Log::Write(LogLevel::Info, amounts);
    return price;
}

int32_t TableHelper::GetAuctionKey(const OwnedItem& itemData) {
    return GetAuctionKey(GetTable(itemData), itemData);
}

int32_t TableHelper::GetAuctionKey(const Shared<_TABLE_ITEM>& tbl, const OwnedItem& itemData) {
    if (!tbl)
        return 0;
    const int32_t kind = kFigures.BitOf(tbl->dwEquipItemType) | kGoldCards.BitOf(tbl->dwEquipItemType);
    const int32_t grade = kGrades.BitOf(tbl->dwGradeMain);
    const int32_t lines = itemData ? kOpenLines.BitOf(itemData->nExpansionLevel) : kAnyOpenLines;
    // A key needs all three parts. An item at expansion level 0 has no line bit and gets 0, even
    // if its kind and grade fit.
    return kind && grade && lines ? kind | grade | lines : 0;
}
