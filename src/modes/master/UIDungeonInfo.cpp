/*
 * Turns the zone and reward tables into a season's list of contest floors and draws one of them as
 * a card. SetTable has to fill the list before ReloadData, GetNextDungeonID or GetStartEnd can
 * find anything in it. The card's look depends on the player's own party entry, which is read at
 * draw time, so a changed entry shows only after another draw.
 */
#include "modes/master/UIDungeonInfo.h"

#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/master/InterDungeonMaster.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/DungeonData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(UIDungeonInfo);
DEFINE_TYPE(UIDungeonInfoItem);

void UIDungeonInfo::SetTable(uint32_t scheduleID, uint32_t startDungeon) {
    list.clear();
    auto& tables = TableManager::instance();
    for (const auto& zone : tables.mTableZone.Values()) {
        if (zone->dwZoneType != Zelqor::Enum::ZONETYPE_DUNGEONMASTER || zone->dwID < startDungeon)
            continue;
        DungeonData data{.dungeonID = zone->dwID, .dwZoneChapter = zone->dwZoneChapter};
        // The reward key joins zone and season: zone 5001 in season 12 looks up 5001012. A floor
        // without such a row still joins the list, with its rewards left at (0, 0).
        if (const auto reward = tables.mTableRaid2DungeonReward.Find(zone->dwID * 1000 + scheduleID)) {
            reward->GetRewards([&data, &tables](int32_t index, int32_t itemID, int64_t count) {
                if (index >= 0 && index < static_cast<int32_t>(data.rewards.size()) && tables.mTableItem.Find(itemID))
                    data.rewards[static_cast<size_t>(index)] = {itemID, count};
            });
        }
        list.push_back(data);
    }
}

void UIDungeonInfo::ReloadData(uint32_t nextID) {
    if (list.empty())
        return;
    size_t index = 0;
    if (nextID != 0) {
        // An ID that is neither listed nor beyond the last floor leaves the card as it was.
        const auto found = std::ranges::find(list, nextID, &DungeonData::dungeonID);
        if (found != list.end())
            index = static_cast<size_t>(found - list.begin());
        else if (nextID > list.back().dungeonID)
            index = list.size() - 1;
        else
            return;
    }
    item->OnDrawData(list[index]);
}

uint32_t UIDungeonInfo::GetNextDungeonID(uint32_t dungeonID) const {
    const auto found = std::ranges::find(list, dungeonID, &DungeonData::dungeonID);
    if (found == list.end() || found + 1 == list.end())
        return dungeonID;
    return (found + 1)->dungeonID;
}

std::pair<uint32_t, uint32_t> UIDungeonInfo::GetStartEnd() const {
    if (list.empty())
        return {0, 0};
    return {list.front().dungeonID, list.back().dungeonID};
}

void UIDungeonInfoItem::OnDrawData(const UIDungeonInfo::DungeonData& dungeonData) {
    // The size check also covers the fixed index 2 below, where the third slot is hidden if its
    // item ID is 0.
    if (rewards.size() == dungeonData.rewards.size()) {
        for (size_t i = 0; i < rewards.size(); ++i)
            rewards[i]->SetTableCount(dungeonData.rewards[i].first, dungeonData.rewards[i].second);
        rewards[2]->Object()->SetActive(dungeonData.rewards[2].first != 0);
    }
    textStage->SetText(Localize("UI_Dungeon_string17", dungeonData.dwZoneChapter));

    enum class Look { Normal, Select, Clear };
    Look look = Look::Normal;
    if (const auto& mine = InterDungeonMaster::MyPartyInfo) {
        // A ranked entry's zoneid counts as cleared: with zoneid 105, floor 106 is selected, 105
        // and below are cleared, and 107 onwards stay normal. An unranked entry selects its zoneid
        // itself and clears nothing.
        if (mine->ranking != 0) {
            const uint32_t next = mine->zoneid + 1;
            look = dungeonData.dungeonID == next  ? Look::Select
                   : dungeonData.dungeonID < next ? Look::Clear
                                                  : Look::Normal;
        } else if (mine->zoneid == dungeonData.dungeonID) {
            look = Look::Select;
        }
    }
    Normal->SetActive(look == Look::Normal);
    Select->SetActive(look == Look::Select);
    Clear->SetActive(look == Look::Clear);
    for (const Ref<ItemSlot>& slot : rewards)
        if (slot)
            slot->NotExist(look == Look::Clear);
}
