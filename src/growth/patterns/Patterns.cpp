/*
 * Answers the questions that the pattern windows share, from the player's stored data and the
 * tables, and keeps no state of its own. The rules rest on ID: Level takes the level out of it,
 * and MayRise, OuterAligned and CombineOffered compare levels. Each call reads the data as it
 * stands, so a reply has to be stored before a window redraws.
 */
#include "growth/patterns/Patterns.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"

namespace Patterns {

namespace {

// An id is 120001000 + 1000 per pattern + the level: pattern 2 at level 37 is 120003037. Level
// reads the last three digits back, which works because the first id is a multiple of 1000 and
// needs levels to stay below 1000.
constexpr uint32_t kFirstID = 120001000;
constexpr uint32_t kIdsPerPattern = 1000;
// The items follow the pattern's index: 120001 to 120007 in the first view, 120010 to 120016 in
// the second.
constexpr uint32_t kFirstItem = 120001;
constexpr uint32_t kFirstSecondSeasonItem = 120010;

bool AllOuter(auto holds) {
    for (int32_t pattern = 0; pattern < kOuter; ++pattern)
        if (!holds(Level(pattern)))
            return false;
    return true;
}

} // namespace

uint32_t ID(int32_t pattern) {
    const auto& growth = CurrentPlayer().GrowthData;
    const auto owned = growth ? growth->PatternData.At(pattern) : nullptr;
    return owned && owned->nPatternID != 0 ? owned->nPatternID
                                           : kFirstID + kIdsPerPattern * static_cast<uint32_t>(pattern);
}

int32_t Level(int32_t pattern) {
    return static_cast<int32_t>(ID(pattern) % kIdsPerPattern);
}

int32_t ShownLevel(int32_t level, int32_t view) {
    if (level < kSeasonLevels)
        return level;
    // Level 250 is 200 in the first view and 50 in the second; exactly 200 is 0 in the second.
    return view == kFirstSeason ? kSeasonLevels : level - kSeasonLevels;
}

bool SeasonAllows(int32_t level, int32_t view) {
    return view == kSecondSeason || level < kSeasonLevels;
}

bool MayRise(int32_t pattern) {
    const int32_t centre = Level(kCentre);
    // With the centre at 10, an outer pattern at 10 may rise and one at 11 may not; the centre
    // waits until all six are at 11 or more.
    if (pattern != kCentre)
        return Level(pattern) <= centre;
    return AllOuter([centre](int32_t level) { return level > centre; });
}

Shared<_TABLE_PATTERN> Row(uint32_t id) {
    return TableManager::instance().mTablePattern.Find(id);
}

Shared<_TABLE_PATTERN> NextRow(int32_t pattern) {
    return Row(ID(pattern) + 1);
}

int32_t PiecePoint(const _TABLE_PATTERN& row) {
    return TableHelper::ItemPoint(row.dwItem_id);
}

int64_t Owned(int32_t point) {
    return std::max<int64_t>(CurrentPlayer().llPoint.At(point), 0);
}

int64_t OuterPieces() {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    int64_t total = 0;
    for (int32_t kind = 0; kind < kPieces - 1; ++kind) {
        const int64_t owned = Owned(kFirstPiecePoint + kind);
        // Compared by subtraction, since total + owned could overflow before the check. Neither is
        // ever below 0, so kMost - total can't overflow.
        total = owned > kMost - total ? kMost : total + owned;
    }
    return total;
}

bool CanAfford(const _TABLE_PATTERN& row) {
    return Owned(PiecePoint(row)) >= row.dwValue1;
}

Shared<_TABLE_ITEM> DisplayItem(int32_t pattern, int32_t view) {
    const uint32_t first = view == kSecondSeason ? kFirstSecondSeasonItem : kFirstItem;
    return TableManager::instance().mTableItem.Find(first + static_cast<uint32_t>(pattern));
}

int32_t IconIndex(int32_t pattern, int32_t view) {
    const auto item = DisplayItem(pattern, view);
    if (!item)
        return 0;
    if (pattern != kCentre || view != kFirstSeason)
        return item->dwIconIndex;
    constexpr int32_t kFirstChange = 50;
    constexpr int32_t kSecondChange = 100;
    const int32_t level = Level(pattern);
    // Both bounds are exclusive: level 50 keeps the first icon, 51 and 100 get the second, and 101
    // the third.
    return item->dwIconIndex + (level > kSecondChange ? 2 : level > kFirstChange ? 1 : 0);
}

void ShowDisplay(int32_t pattern, int32_t view, const Ref<Image>& icon, const Ref<Text>& name) {
    const auto item = DisplayItem(pattern, view);
    if (name)
        name->SetText(item ? item->ItemName() : "");
    // Without the item the name is emptied, but the icon stays as it was.
    if (icon && item)
        GameData::SetIcon(icon, IconIndex(pattern, view));
}

bool OuterAligned() {
    // Stricter than MayRise: with the centre at 10 all six must be at exactly 11, and a single one
    // at 12 fails the test.
    const int32_t next = Level(kCentre) + 1;
    return AllOuter([next](int32_t level) { return level == next; });
}

bool CombineOffered() {
    if (!OuterAligned())
        return false;
    const auto next = NextRow(kCentre);
    return next && Owned(kCentrePiecePoint) < next->dwValue1;
}

std::string AbilityLine(int32_t ability, int64_t value) {
    const auto order = TableHelper::FindAbilityOrder(ability);
    if (!order)
        return NoAbility();
    return Format("{0} {1}", order->AbilityName(), order->GetString(static_cast<double>(value)));
}

std::string NoAbility() {
    return Format(" {0}", Localize("IG_string_szText_242"));
}

} // namespace Patterns
