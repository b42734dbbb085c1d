// The inventory's requests and its red dot, none of which needs the window.

#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/TabTypes.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Extensions_Struct::Item;
using Extensions_Struct::ItemList;
using Network::Packets;
using Struct::_USER_DATA;

namespace {

// Made of the class name and the name of the operation that answers for the dot. Renaming either
// means changing this key too.
constexpr std::string_view kBadgeKey = "InterInventory.BadgeCheckInven";
constexpr uint32_t kAccessoriesOpen = 10001;
constexpr uint32_t kSlatesOpen = 10008;
/// The slate groups that an inventory reply speaks for. The last two are not in use.
constexpr size_t kSlateGroupsSent = 19;

// Reply handlers call this when the reply arrives instead of keeping a reference from the time of
// the request. The user data must exist by then, since it is dereferenced unchecked.
_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Adapts a callback without arguments to one that takes the outcome, and drops the outcome, so
// that a failure runs it too.
Callback<bool> Always(Callback<> response) {
    return [response](bool /*succeeded*/) { response(); };
}

/// Shows the wait overlay now, and hides it at the reply. Only a success goes on to `response`.
Callback<bool> BehindWait(Callback<> response) {
    // Runs while the arguments of the request are still being built, so the overlay is up before
    // the packet goes out.
    InterWait::Show(true);
    return [response](bool succeeded) {
        // Hidden before the outcome is looked at, so that a failed request doesn't leave the
        // overlay standing, and before `response`, which may then show one of its own.
        InterWait::Show(false);
        if (succeeded)
            response();
    };
}

// The refreshes

void MergeIfSent(ItemList& stored, const ItemList& sent) {
    // Copies into the stored list instead of assigning a new one, in contrast to ReplaceIfSent.
    if (sent)
        Extensions_Struct::Copy(stored, sent);
}

void ReplaceIfSent(ItemList& stored, const ItemList& sent, CardOrder::Comparer* order = nullptr) {
    if (!sent)
        return;
    // The stored list becomes a clone, so the sorting below leaves the reply's own list as it
    // came. Pieces that the reply no longer lists are gone from the record afterwards.
    stored = sent.Clone();
    Extensions_Struct::Safety(stored);
    if (order)
        CardOrder::Sort(stored, order);
}

void StoreSlates(const Shared<Struct::_SLATE_DATA>& sent) {
    // Unless both sides have slates there is nothing to go through group by group, so the whole
    // object is handed to StoreIfSent.
    if (!sent || !Player().SlateData)
        return StoreIfSent(Player().SlateData, sent);
    // Covers the groups 0 to 18. A group from index 19 on keeps what the record already had, which
    // assigning the whole object would overwrite.
    for (size_t i = 0; i < kSlateGroupsSent; ++i)
        StoreIfSent(Player().SlateData->data[i], sent->data[i]);
}

// Fills the player record from the parts the reply carries; a list that is not sent keeps its
// stored state. Items are merged, while cards, trophies and the pack inventory are replaced, the
// cards and trophies being sorted again as well.
void StoreInventory(const _PACKET_RESPONSE_INVENTORY_INFO& reply) {
    _USER_DATA& player = Player();
    StoreIfSent(player.nLockList, reply.nLockList);
    MergeIfSent(player.ItemData, reply.ItemData);
    StoreIfSent(player.nEquipItem, reply.nEquipItem);
    StoreIfSent(player.nTotalEnchant, reply.nTotalEnchant);
    StoreIfSent(player.nSummonExp, reply.nSummonExp);
    StoreIfSent(player.nSummonLev, reply.nSummonLev);

    StoreIfSent(player.FigureTab, reply.FigureTab);
    ReplaceIfSent(player.FigureData, reply.FigureData, CardOrder::ComparerFigure);
    StoreIfSent(player.nFigureLockList, reply.nFigureLockList);

    StoreIfSent(player.GoldCardTab, reply.GoldCardTab);
    ReplaceIfSent(player.GoldCardData, reply.GoldCardData, CardOrder::ComparerGoldCard);
    StoreIfSent(player.nGoldCardLockList, reply.nGoldCardLockList);

    StoreIfSent(player.nEquipTrophy, reply.nEquipTrophy);
    ReplaceIfSent(player.TrophyData, reply.TrophyData, CardOrder::ComparerTrophy);
    StoreIfSent(player.nTrophyLockList, reply.nTrophyLockList);

    StoreSlates(reply.SlateData);
    const Shared<_USER_DATA>& user = GameData::Inst()->UserData();
    Extensions_Packet::UpdatePoint(user, GOLD_CARD_WING_COST, reply.GOLD_CARD_WING_COST);
    Extensions_Packet::UpdatePoint(user, GOLD_CARD_SHIELD_COST, reply.GOLD_CARD_SHIELD_COST);
    Extensions_Packet::UpdatePoint(user, GOLD_CARD_CROWN_COST, reply.GOLD_CARD_CROWN_COST);
    StoreIfSent(player.Relics2Data, reply.Relics2Data);
    // No comparer is passed, so this list is not sorted here.
    ReplaceIfSent(player.Inventory, reply.Inventory);
    // Comes last, so that InventoryData works from a record in which the lists above are already
    // in place.
    InventoryData::UpdateItemData();
}

void StoreAccessories(const _PACKET_RESPONSE_ACC_INFO& reply) {
    _USER_DATA& player = Player();
    MergeIfSent(player.AccData, reply.AccData);
    StoreIfSent(player.nTotalEnchant, reply.nTotalEnchant);
    StoreIfSent(player.CombDeck, reply.CombDeck);
    StoreIfSent(player.RingDeck, reply.RingDeck);
    StoreIfSent(player.NeklaceDeck, reply.NeklaceDeck);
    // Follows the stores for the same reason as in StoreInventory: it must see the new accessories
    // and decks.
    InventoryData::UpdateAccessoryData();
}

// The locks

void StoreLock(SharedList<int32_t>& locked, int32_t id, int32_t nLockState) {
    // Keeps an id at most once in the list. With 5 and 9 locked, state 1 for 9 changes nothing,
    // state 1 for 7 adds it, and state 0 for 9 leaves 5. A state other than 1 unlocks.
    if (nLockState != 1)
        locked.Remove(id);
    else if (!locked.Contains(id))
        locked.Add(id);
}

// Takes a pointer to the member rather than the list, so that the list is looked up in the player
// record at the reply. The generic reply lets one handler serve the four kinds that are locked by
// slot.
auto StorePieceLock(SharedList<int32_t> _USER_DATA::* locked) {
    return [locked](const auto& reply) { StoreLock(Player().*locked, reply.nSlotID, reply.nLockState); };
}

// The red dots

void StoreItemReddot(const _PACKET_RESPONSE_REDDOT& reply) {
    _USER_DATA& player = Player();
    // The node decides which list the item belongs to, so an item without a node is not stored.
    if (const auto node = reply.ItemData ? InventoryData::FindItemNode(reply.ItemData->InvenKey()) : nullptr) {
        const bool pack = Extensions_Struct::IsPackItem(node->tbl->dwItemType);
        Extensions_Struct::UpdateItemData(pack ? player.Inventory : player.ItemData, reply.ItemData);
    }
    // Independent of the item above: a reply may carry an accessory alone.
    if (reply.AccData)
        Extensions_Struct::UpdateItemData(player.AccData, reply.AccData);
}

template <class Reply>
auto StorePieceReddot(ItemList _USER_DATA::* pieces, Item Reply::* seen) {
    return [=](const Reply& reply) {
        const Item& sent = reply.*seen;
        // Copies the red-dot word alone into the stored piece, whose other fields stay as they
        // are. A piece that has left the record since the request is skipped.
        if (const Item piece = sent ? Extensions_Struct::FindSlotID(Player().*pieces, sent->nSlotID) : nullptr)
            piece->nRedDot = sent->nRedDot;
    };
}

auto StoreReddotSet(ItemList _USER_DATA::* pieces, int32_t nRedDot) {
    // The reply's content is not used. The value that was requested is captured and written into
    // the stored pieces, with empty entries skipped.
    return [=](const auto& /*reply*/) {
        for (const Item& piece : Player().*pieces)
            if (piece)
                piece->nRedDot = static_cast<REDDOTMASK>(nRedDot);
    };
}

void CheckGuardianCardBadges() {
    // Each slot has a tab type and so a key of its own, which is why they are asked one at a time.
    // The loop relies on the guardian card slots being consecutive in the enum.
    for (int32_t slot = EQUIPSLOT_GUARDIANCARD_MONARCH; slot <= EQUIPSLOT_GUARDIANCARD_ARCHER; ++slot)
        InterInventory::BadgeAllCheck(TabTypes::Make(ITEMTYPE_EQUIP_ITEM, slot));
}

bool DeservesAttention(const ItemNode& node) {
    if (!Extensions_Struct::IsValid(node.itemData))
        return false;
    // Comes after the validity test, and the feature conditions come before isRedDot: an accessory
    // or a slate raises no dot while its condition is unmet, even if the item itself would.
    const int32_t equipSlot = node.tbl->dwEquipItemType;
    if (EquipSlotTool::IsAccessory(equipSlot) && !TableHelper::CheckCondition(kAccessoriesOpen))
        return false;
    if (EquipSlotTool::IsSlate(equipSlot) && !TableHelper::CheckCondition(kSlatesOpen))
        return false;
    return TableHelper::isRedDot(node.itemData);
}

} // namespace

void InterInventory::Send_InventoryInfo(Callback<bool> response, Callback<> response2) {
    // The time-out does not cancel the request. `response` can run twice, first with false and
    // then with true when a late reply comes, so callers must be ready for both.
    InterWait::Show(true, false, InterWait::kDefaultTime, [response] { response(false); });
    Packets().Send_InventoryInfo(StoreReply(&StoreInventory, [response](bool /*succeeded*/) {
        // The outcome is not passed on: `response` gets true for a failed reply too, and just the
        // time-out gives false. The overlay is hidden first, so that `response` may show another.
        InterWait::Show(false);
        response(true);
    }));
    // Goes out without waiting for the inventory's reply, so `response` and `response2` must not
    // rely on each other's order.
    if (InventoryData::IsDirty(InventoryType::Accessory))
        Send_AccInfo(response2);
}

void InterInventory::Send_AccInfo(Callback<> response) {
    Packets().Send_AccInfo(StoreReply(&StoreAccessories, Always(response)));
}

// Without a node or its table row nothing is sent, and `response` does not run.
void InterInventory::Send_Lock(const Shared<ItemNode>& itemNode, Callback<> response) {
    if (!itemNode || !itemNode->tbl)
        return;
    // The new state is the opposite of the present one: an unlocked figure in slot 42 becomes
    // Send_FigureLock with 42 and 1.
    const int32_t state = itemNode->IsLock() ? 0 : 1;
    const Item& piece = itemNode->itemData;
    // Cards and trophies are locked piece by piece through their slot id, other items by their
    // table id. A node without item data counts as None and takes the default branch, so the four
    // cases above it can read the piece.
    switch (piece ? EquipSlotTool::GetInventoryType(itemNode->tbl->dwEquipItemType) : InventoryType::None) {
    case InventoryType::Figure: return Send_FigureLock(piece->nSlotID, state, response);
    case InventoryType::GoldCard: return Send_GoldcardLock(piece->nSlotID, state, response);
    case InventoryType::Trophy: return Send_TrophyLock(piece->nSlotID, state, response);
    case InventoryType::GuardianCard: return Send_GuardiancardLock(piece->nSlotID, state, response);
    default: return Send_ItemLock(static_cast<int32_t>(itemNode->tbl->dwID), state, response);
    }
}

void InterInventory::Send_ItemLock(int32_t nItemID, int32_t nLockState, Callback<> response) {
    const auto store = [](const auto& reply) { StoreLock(Player().nLockList, reply.nItemID, reply.nLockState); };
    // StoreReply updates the lock list before the callback runs, so `response` can redraw from the
    // new state.
    Packets().Send_ItemLock(StoreReply(store, BehindWait(response)), nItemID, nLockState);
}

void InterInventory::Send_FigureLock(int32_t nSlotID, int32_t nLockState, Callback<> response) {
    const auto store = StorePieceLock(&_USER_DATA::nFigureLockList);
    Packets().Send_FigureLock(StoreReply(store, BehindWait(response)), nSlotID, nLockState);
}

void InterInventory::Send_GoldcardLock(int32_t nSlotID, int32_t nLockState, Callback<> response) {
    const auto store = StorePieceLock(&_USER_DATA::nGoldCardLockList);
    Packets().Send_GoldcardLock(StoreReply(store, BehindWait(response)), nSlotID, nLockState);
}

void InterInventory::Send_TrophyLock(int32_t nSlotID, int32_t nLockState, Callback<> response) {
    const auto store = StorePieceLock(&_USER_DATA::nTrophyLockList);
    Packets().Send_TrophyLock(StoreReply(store, BehindWait(response)), nSlotID, nLockState);
}

void InterInventory::Send_GuardiancardLock(int32_t nSlotID, int32_t nLockState, Callback<> response) {
    const auto store = StorePieceLock(&_USER_DATA::nGuardianCardLockList);
    // Uses IfSucceeded where the other locks use BehindWait, so no overlay is shown while this one
    // is under way.
    Packets().Send_GuardiancardLock(StoreReply(store, IfSucceeded(response)), nSlotID, nLockState);
}

void InterInventory::Send_Reddot(int32_t nItemID, int32_t nRedDot, Callback<> response) {
    // An id of 0 sends nothing, so there is no reply and `response` does not run.
    if (nItemID != 0)
        Packets().Send_Reddot(StoreReply(&StoreItemReddot, Always(response)), nItemID, nRedDot);
}

void InterInventory::Send_FigureReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response) {
    // The pair of members names where the pieces are stored and which field of the reply holds the
    // one just marked; the two must be of the same kind.
    const auto store = StorePieceReddot(&_USER_DATA::FigureData, &_PACKET_RESPONSE_FIGURE_REDDOT::FigureData);
    Packets().Send_FigureReddot(StoreReply(store, Always(response)), nSlotID, nRedDot);
}

void InterInventory::Send_GoldcardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response) {
    const auto store = StorePieceReddot(&_USER_DATA::GoldCardData, &_PACKET_RESPONSE_GOLDCARD_REDDOT::GoldCardData);
    Packets().Send_GoldcardReddot(StoreReply(store, Always(response)), nSlotID, nRedDot);
}

void InterInventory::Send_TrophyReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response) {
    const auto store = StorePieceReddot(&_USER_DATA::TrophyData, &_PACKET_RESPONSE_TROPHY_REDDOT::TrophyData);
    Packets().Send_TrophyReddot(StoreReply(store, Always(response)), nSlotID, nRedDot);
}

void InterInventory::Send_GuardiancardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response) {
    const auto store =
        StorePieceReddot(&_USER_DATA::GuardianCardData, &_PACKET_RESPONSE_GUARDIANCARD_REDDOT::GuardianCardData);
    Packets().Send_GuardiancardReddot(StoreReply(store, Always(response)), nSlotID, nRedDot);
}

void InterInventory::Send_FigureReddotSet(int32_t nRedDot) {
    // No callback is given: the stored pieces are marked at the reply, and badges are not asked
    // again from here.
    Packets().Send_FigureReddotSet(StoreReply(StoreReddotSet(&_USER_DATA::FigureData, nRedDot)), nRedDot);
}

void InterInventory::Send_GoldcardReddotSet(int32_t nRedDot) {
    Packets().Send_GoldcardReddotSet(StoreReply(StoreReddotSet(&_USER_DATA::GoldCardData, nRedDot)), nRedDot);
}

void InterInventory::Send_TrophyReddotSet(int32_t nRedDot) {
    Packets().Send_TrophyReddotSet(StoreReply(StoreReddotSet(&_USER_DATA::TrophyData, nRedDot)), nRedDot);
}

void InterInventory::Send_GuardiancardReddotSet(int32_t nRedDot) {
    const auto store = StoreReddotSet(&_USER_DATA::GuardianCardData, nRedDot);
    // The badges are checked after the pieces have been marked, since the check reads their
    // red-dot words. Checking earlier would bring the old dots back.
    Packets().Send_GuardiancardReddotSet(StoreReply(store, IfSucceeded(&CheckGuardianCardBadges)), nRedDot);
}

// One deserving item on one of the tabs is enough, and the remaining tabs are then skipped. An
// argument that is not a number is passed over, and an empty list gives false.
bool InterInventory::BadgeCheckInven(const BadgeManager::Arguments& arguments) {
    bool found = false;
    for (size_t i = 0; i < arguments.size() && !found; ++i)
        if (const std::optional<int32_t> tabType = BadgeManager::IntArgument(arguments, i))
            InventoryData::GetItemNode(*tabType, [&](const auto& node) { found = found || DeservesAttention(*node); });
    return found;
}

void InterInventory::BadgeAllCheck(int32_t tabType) {
    if (tabType == 0)
        BadgeManager::InstanceCheckMethodName(kBadgeKey);
    else
        BadgeManager::InstanceCheck(Format("{0}.{1}", kBadgeKey, tabType));
}
