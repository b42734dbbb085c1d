/*
 * Reads and writes how many of an item the player holds, works out the free room for figures and
 * gold cards, and tells whether an item is locked. Counts live in two places: items that map to a
 * point are kept in llPoint, the others in ItemData. Locks are split likewise, by slot id for
 * individual pieces and by item id for the rest.
 */
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Define.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "protocol/utilities/Search.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"

namespace Zelqor::Extensions_Struct {

int64_t GetItemCount(const User& orig, int32_t nItemID) {
    if (nItemID == 0)
        return 0;
    if (const int32_t point = TableHelper::ItemPoint(nItemID); point > 0)
        return orig->llPoint.At(point);
    const Item item = Find(orig->ItemData, nItemID);
    return item ? item->nCount : 0;
}

// The callback is wired only to the point branch and receives the point id, not the item id. A
// plain item is set without it, and an item missing from the list is not added.
void SetItemCount(const User& orig, int32_t nItemID, int64_t nCount, const Callback<int32_t, int64_t>& ret) {
    if (const int32_t point = TableHelper::ItemPoint(nItemID); point > 0)
        Extensions_Packet::UpdatePoint(orig, point, nCount, [&](int64_t change) { ret(point, change); });
    else if (const Item item = Find(orig->ItemData, nItemID))
        item->nCount = nCount;
}

int32_t GetSlotIDCount(const ItemList& orig) {
    return CountIf(orig, [](const Item& item) { return IsValid(item) && item->nSlotID != 0 && item->nCount > 0; });
}

int32_t GetSlotRemainCount(const ItemList& orig, int32_t max) {
    // Capping the count keeps the result from going negative: 205 pieces with a maximum of 200
    // leave 0.
    return max - std::min(GetSlotIDCount(orig), max);
}

int32_t GetEquipSlotRemainCount(const User& orig, int32_t equipType) {
    if (EquipSlotTool::IsFigure(equipType))
        return GetSlotRemainCount(orig->FigureData, Define::MAX_FIGURE_COUNT);
    if (EquipSlotTool::IsGoldCard(equipType))
        return GetSlotRemainCount(orig->GoldCardData, Define::MAX_GOLDCARD_COUNT);
    return 0;
}

bool IsLockItem(const User& orig, const ItemNode* itemNode) {
    using namespace EquipSlotTool;
    if (!itemNode)
        return false;
    const auto itemID = static_cast<int32_t>(itemNode->tbl->dwID);
    // Without item data there is no slot id to look up, so the item id decides.
    if (!itemNode->itemData)
        return orig->nLockList.Contains(itemID);
    const int32_t slot = itemNode->tbl->dwEquipItemType;
    return IsLockItem(orig, {itemID, itemNode->itemData->nSlotID}, IsFigure(slot), IsGoldCard(slot), IsTrophy(slot),
                      IsGuardianCard(slot));
}

bool IsLockItem(const User& orig, std::pair<int32_t, int32_t> itemKey, bool bFigure, bool bGoldCard, bool bTrophy,
                bool bGuardianCard) {
    // The flags are tested in this order and the first that is set picks the list; with none set,
    // the item id is used.
    const auto [itemID, slotID] = itemKey;
    if (bFigure)
        return orig->nFigureLockList.Contains(slotID);
    if (bGoldCard)
        return orig->nGoldCardLockList.Contains(slotID);
    if (bTrophy)
        return orig->nTrophyLockList.Contains(slotID);
    if (bGuardianCard)
        return orig->nGuardianCardLockList.Contains(slotID);
    return orig->nLockList.Contains(itemID);
}

} // namespace Zelqor::Extensions_Struct
