/*
 * Builds the fixed frame of the item index in three passes: empty tabs from a table of number
 * ranges, a head node for each fitting item row, then the merged tabs and the sort orders. The
 * passes must run in that order, because a head finds its tab by number and a merged tab copies
 * lists that are already filled. Tabs and heads live in static containers that a new run empties
 * first. The lookups at the end scan the same tab vector, so they answer in the order of the range
 * table.
 */
#include "engine/base/StableSort.h"
#include "flow/state/inventory/InventoryData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor;

namespace {

enum Shows { kCollection, kOwnedOnly };

/// Tabs with consecutive numbers.
struct TabRange {
    int32_t group;
    int32_t first;
    int32_t count;
    /// About how many items each has.
    size_t capacity;
    Shows shows = kCollection;
};

// Row order here becomes the order of the tabs. A row stands for `count` tabs: {10, 1001, 4, 44}
// makes 1001, 1002, 1003 and 1004, all in group 10 with room for 44 heads each.
constexpr TabRange kTabs[] = {
    {90, InventoryData::kPackTab, 1, 16, kOwnedOnly},
    {20, InventoryData::kAccessoryTab, 1, 120},
    {110, InventoryData::kPetTab, 1, 60},
    {111, InventoryData::kPetSoulStoneTab, 1, 60},
    {60, InventoryData::kFigureTab, 1, 200, kOwnedOnly},
    {70, InventoryData::kGoldCardTab, 1, 200, kOwnedOnly},
    {70, InventoryData::kEmptyTab, 1, 200, kOwnedOnly},
    {40, InventoryData::kGuardianCardTab, 1, 200, kOwnedOnly},
    {10, 1001, 4, 44}, // Weapon, armour, gauntlet, helmet
    {10, 1009, 1, 40}, // Skin
    {10, 1017, 1, 40}, // Potential
    {20, 1005, 3, 40}, // Comb, ring, necklace
    {30, 1071, 7, 9},  // Slates
    {31, 1078, 7, 9},
    {32, 1085, 7, 9},
    {40, 14014, 3, 5},            // Mercenaries
    {50, 15033, 3, 5},            // Conjurants
    {60, 1026, 3, 7, kOwnedOnly}, // Figures
    {70, 1051, 3, 7, kOwnedOnly}, // Gold cards
    {80, 1030, 3, 40},            // Costumes
    {90, 50000, 1, 220},          // Packs
    {90, 51000, 1, 3},
    {90, 52000, 1, 13},
    {90, 4000, 1, 6},
    {90, 5000, 1, 6},
    {100, 1029, 1, 70, kOwnedOnly}, // Trophies
    {110, 1041, 3, 30},             // Pets
    {111, 11041, 3, 30},            // Their soul stones
    {120, 3013, 1, 32},             // Relics
    {121, 3019, 1, 28},             // Seals
    {122, 3100, 1, 25},
    {130, 3011, 1, 15},            // Emblems
    {140, 3012, 1, 16},            // Patterns
    {150, 10000, 1, 25},           // Skill books
    {151, 12000, 1, 24},           // Rune stones
    {160, 1092, 8, 5, kOwnedOnly}, // Guardian cards
};

struct MergedTab {
    int32_t number;
    std::array<int32_t, 3> sources;
};

// Every number used here, target or source, must also be in kTabs, and a row needs all three
// sources: ArrangeTabs() uses what FindTab() returns without a null check.
constexpr MergedTab kMergedTabs[] = {
    {InventoryData::kPackTab, {50000, 51000, 52000}},
    {InventoryData::kAccessoryTab, {1005, 1006, 1007}},
    {InventoryData::kPetTab, {1041, 1042, 1043}},
    {InventoryData::kPetSoulStoneTab, {11041, 11042, 11043}},
};

/// Rings, necklaces and combs, by `sortCustom`.
constexpr std::array kAccessoryOrder{1006, 1007, 1005};

// Turns the three-way result into "comes before". Being stable, it leaves items that compare equal
// in the order they had.
void Sort(ItemPackTab& tab, int32_t (*compare)(const ItemNode&, const ItemNode&)) {
    StableSort(tab.list, [=](const auto& x, const auto& y) { return compare(*x, *y) < 0; });
}

} // namespace

void InventoryData::Init() {
    CreateTabs();
    CreateHeads();
    ArrangeTabs();
}

void InventoryData::CreateTabs() {
    tabTypes.clear();
    for (const TabRange& range : kTabs) {
        for (int32_t i = 0; i < range.count; ++i) {
            // This reference holds only until the next emplace_back, which may move the tabs, so
            // each tab is filled in before the loop goes on.
            ItemPackTab& tab = tabTypes.emplace_back(range.first + i, ItemPackTab()).second;
            tab.bCollection = range.shows == kCollection;
            tab.group = range.group;
            tab.list.reserve(range.capacity);
        }
    }
}

void InventoryData::CreateHeads() {
    ItemNodes.clear();
    ItemNodes.reserve(1024);
    for (const Shared<_TABLE_ITEM>& row : TableManager::instance().mTableItem.Values()) {
        if (row->dwStarGrade != 0 || !Extensions_Struct::IsManagedType(row->dwItemType))
            continue;
        // Item type 1 with equip slot 41 gives 1041. A row whose number has no tab gets no head.
        if (ItemPackTab* tab = FindTab(WrappingAdd(row->dwItemType * kTabsPerItemType, row->dwEquipItemType)))
            AddHead(row, *tab)->inventoryType = EquipSlotTool::GetInventoryType(row->dwEquipItemType);
    }
}

// Merging comes before sorting, so a merged tab has an order of its own and later sorting of a
// source leaves it alone. The nodes themselves are shared, so a record set on a head shows in both
// tabs.
void InventoryData::ArrangeTabs() {
    for (const auto& [number, sources] : kMergedTabs)
        for (const int32_t source : sources)
            std::ranges::copy(FindTab(source)->list, std::back_inserter(FindTab(number)->list));

    // Tab 1006 gets 0, 1007 gets 1 and 1005 gets 2. This must precede the sort of the accessory
    // tab, whose comparison reads sortCustom.
    for (int32_t place = 0; InRange(place, kAccessoryOrder.size()); ++place)
        for (const Shared<ItemNode>& head : FindTab(kAccessoryOrder[place])->list)
            head->sortCustom = place;

    Sort(*FindTab(kAccessoryTab), ItemNode::CompareGradeCustom);
    Sort(*FindTab(kTrophyTab), ItemNode::CompareGradeSubA);
    Sort(*FindTab(kPackTab), ItemNode::CompareGradeType);
    for (const int32_t pets : {1041, 1042, 1043, 11041, 11042, 11043, kPetTab, kPetSoulStoneTab})
        Sort(*FindTab(pets), ItemNode::CompareGrade);
}

// The pointer goes into the vector, so it must not be kept across Init().
ItemPackTab* InventoryData::FindTab(int32_t tabType) {
    const auto found = std::ranges::find(tabTypes, tabType, &std::pair<int32_t, ItemPackTab>::first);
    return found == tabTypes.end() ? nullptr : &found->second;
}

void InventoryData::GetItemPackTab(int32_t group, const Callback<int32_t, int32_t, ItemPackTab&>& action) {
    for (auto& [number, tab] : tabTypes)
        if (tab.group == group)
            action(number / kTabsPerItemType, number % kTabsPerItemType, tab);
}

void InventoryData::GetTabTypeInfo(int32_t group, const Callback<int32_t, int32_t, int32_t>& action) {
    // Dividing by 10 joins neighbouring groups: 11 covers 110 and 111. The number limit lets
    // kPackTab itself through, as type 1000 and slot 0, and drops the special tabs above it.
    for (const auto& [number, tab] : tabTypes)
        if (tab.group / 10 == group && number <= kPackTab)
            action(number, number / kTabsPerItemType, number % kTabsPerItemType);
}
