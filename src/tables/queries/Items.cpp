/*
 * Answers questions about an item by its id: its point type, icon, name, slot, mix and star grade
 * row. Most lookups read mTableItem and give 0, null or empty text for an unknown id. Point types
 * and items are linked in both directions by dicPointToItem and dicItemToPoint. The base item
 * functions do plain arithmetic on ids, and the star grade lookups build on the same id layout.
 */
#include "flow/state/GameData.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;

namespace {

// A pet's id is one of these, plus its number below 1000, plus 1000 for each star.
constexpr int32_t kPetSouls = 100000;
constexpr int32_t kPets = 101000;

// IG_item_mix has one row for each grade of these.
constexpr int32_t kAccessoryMixes = 50000;
constexpr int32_t kPetMixes = 100000;

// Maps a slot to the text key of its company. A slot that is not listed has no company and gets an
// empty name.
constexpr std::pair<eEQUIPSLOT, std::string_view> kCompanies[] = {
    {EQUIPSLOT_STEEL_MERCENARY, "UI_mercenary2"},
    {EQUIPSLOT_CROSS_MERCENARY, "UI_mercenary3"},
    {EQUIPSLOT_MIRAGE_MERCENARY, "UI_mercenary4"},
    {EQUIPSLOT_BATTLE_CONJURANT_RAGE, "UI_BattleConjurant2"},
    {EQUIPSLOT_BATTLE_CONJURANT_NATURE, "UI_BattleConjurant3"},
    {EQUIPSLOT_BATTLE_CONJURANT_DARK, "UI_BattleConjurant4"},
    {EQUIPSLOT_RED_MERCENARY, "UI_mercenary35"},
    {EQUIPSLOT_SHADOW_MERCENARY, "UI_mercenary37"}};

} // namespace

int32_t TableHelper::PointItem(int32_t pointType) {
    const auto found = dicPointToItem.find(pointType);
    return found != dicPointToItem.end() ? found->second : 0;
}

int32_t TableHelper::ItemPoint(int32_t nItemID) {
    const auto found = dicItemToPoint.find(nItemID);
    // The pair holds the point type first and the icon second.
    return found != dicItemToPoint.end() ? found->second.first : 0;
}

int64_t TableHelper::OwnedPoint(int32_t nItemID) {
    return Player()->llPoint.At(ItemPoint(nItemID));
}

int32_t TableHelper::PointIconID(int32_t pointType) {
    return ItemIconID(PointItem(pointType));
}

int32_t TableHelper::ItemIconID(int32_t nItemID) {
    // An item that stands for a point uses the icon stored with the point, ahead of the one in its
    // item row.
    if (const auto found = dicItemToPoint.find(nItemID); found != dicItemToPoint.end())
        return found->second.second;
    const auto item = Tables().mTableItem.Find(nItemID);
    return item ? item->dwIconIndex : 0;
}

Shared<_TABLE_ITEM> TableHelper::GetTable(const OwnedItem& itemData) {
    return itemData ? Tables().mTableItem.Find(itemData->nItemID) : nullptr;
}

int32_t TableHelper::GetItemEquipSlot(int32_t nItemID) {
    const auto item = Tables().mTableItem.Find(nItemID);
    return item ? item->dwEquipItemType : 0;
}

std::string TableHelper::GetItemName(int32_t nItemID) {
    const auto item = Tables().mTableItem.Find(nItemID);
    return item ? item->ItemName() : "";
}

std::string TableHelper::GetItemNameGradeColor(int32_t nItemID) {
    const auto item = Tables().mTableItem.Find(nItemID);
    if (!item)
        return {};
    // The bytes are written from the lowest up and the top one is dropped: 0xFF0080FF becomes
    // #FF8000.
    const uint32_t color = GameData::GetGradeColor(item->dwGradeMain).Packed();
    return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF,
                  item->ItemName());
}

std::string TableHelper::GetItemNameColor(int32_t nItemID, int32_t color) {
    const auto item = Tables().mTableItem.Find(nItemID);
    // Here the number is written as it stands, without swapping bytes. The cast keeps a color with
    // its top bit set from counting as negative.
    return item ? Format("<color=#{0:X}>{1}</color>", static_cast<uint32_t>(color), item->ItemName()) : "";
}

std::string TableHelper::GetMercenaryCompany(const Shared<_TABLE_ITEM>& tbl) {
    for (const auto& [slot, key] : kCompanies)
        if (tbl && tbl->dwEquipItemType == slot)
            return GetLocalization(key);
    return {};
}

int32_t TableHelper::GetMixID(int32_t nItemID, int32_t grade) {
    const int32_t slot = GetItemEquipSlot(nItemID);
    // The range tests depend on the order of the slot values in the enum. Equipment mixes under
    // its own id, while accessories and pets share one mix for each grade: grade 3 gives 50003 for
    // an accessory and 100003 for a pet.
    if (slot >= EQUIPSLOT_WEAPON && slot <= EQUIPSLOT_HELMET)
        return nItemID;
    if (slot >= EQUIPSLOT_COMB1 && slot <= EQUIPSLOT_NEKLACE1)
        return WrappingAdd(kAccessoryMixes, grade);
    return slot == EQUIPSLOT_PET ? WrappingAdd(kPetMixes, grade) : 0;
}

int32_t TableHelper::GetAccessoryBaseItem(int32_t dwID) {
    // Replaces the last digit with 1, so 50237 becomes 50231.
    return dwID / 10 * 10 + 1;
}

int32_t TableHelper::GetPetBaseItem(int32_t dwID) {
    // An id of 0 stays 0 instead of turning into 101000. Otherwise the stars are dropped: 103007
    // becomes 101007.
    return dwID != 0 ? kPets + dwID % 1000 : 0;
}

int32_t TableHelper::GetPetSoulItem(int32_t dwID) {
    return kPetSouls + dwID % 1000;
}

Shared<_TABLE_ITEM_STARGRADE> TableHelper::GetTableStarGrade(int32_t nItemID, int32_t nStarGradeLevel) {
    // Going back to the base first lets the caller pass the item at any star grade: 50237 with 3
    // stars becomes 50231 + 3, which is 50234.
    const int64_t starredItem = int64_t{GetAccessoryBaseItem(nItemID)} + nStarGradeLevel;
    return Tables().mTableItemStargrade.Find(LevelKey(starredItem, nStarGradeLevel));
}

Shared<_TABLE_ITEM_STARGRADE> TableHelper::GetTableStarGradePet(int32_t nItemID, int32_t nStarGradeLevel) {
    // 102007 with 2 stars becomes 101007 + 2000, which is 103007. The star level then goes into
    // the key a second time.
    const int64_t starredPet = kPets + nItemID % 1000 + nStarGradeLevel * int64_t{1000};
    return Tables().mTableItemStargrade.Find(LevelKey(starredPet, nStarGradeLevel));
}

void TableHelper::GetGetPackTable(int32_t dwItemDropIndex,
                                  const Callback<int32_t, Shared<_TABLE_ITEM_PACK_NORM_01>>& actionPackNorm01,
                                  const Callback<std::string>& /*actionError*/) {
    const auto pack = Tables().mTableItemPackNorm.Find(dwItemDropIndex);
    // The list of groups ends at its first 0. A group without a row is skipped and the loop goes
    // on, with each rate taken from the same position as its group. An unknown pack makes no
    // callback.
    for (int32_t i = 0; pack && pack->dwItemGroupIndex.At(i) != 0; ++i)
        if (const auto group = Tables().mTableItemPackNorm01.Find(pack->dwItemGroupIndex[i]))
            actionPackNorm01(pack->dwItemGroupRate.At(i), group);
}
