/*
 * Takes in a reward push: it updates the points, works out what the items mean for the inventory,
 * shows the rewards in the manner that eUI asks for, puts skins and companions to use, and finally
 * has the inventory reloaded if needed. Points are applied at once, but item stacks arrive only
 * with the reload, so the item badges are checked in its callback. Null entries go first, because
 * the later steps use the entries unchecked. A push before the log-in is logged and dropped.
 */
#include "engine/base/StableSort.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "net/pushes/PushSupport.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/badges/BadgeManager.h"

#include <set>

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

using PushHooks::Rewards;
using RewardPush = _PACKET_BROADCAST_PLAYER_REWARD;

// The limit itself still fits: 16 entries open the narrow popup, 17 the wide one.
constexpr int32_t kMostInNarrowPopup = 16;

/// What the rewarded items mean for the inventory, whose stacks the push does not carry.
struct InventoryNeeds {
    // Set along with `costume` or `skills`, and on its own for mercenaries and pack items. The
    // tabs do not set it.
    bool reload = false;
    bool costume = false;
    /// Skill books or rune stones, which the skill window's red dots count.
    bool skills = false;
    /// The tabs of the items, whose red dots can only be asked once the new stacks are in.
    std::set<int32_t> tabs;
};

void ApplyPoints(const Shared<Struct::_USER_DATA>& player, const RewardPush& push) {
    Extensions_Packet::UpdatePoint(player, push.llPoint, [](const SharedList<int64_t>& changes) {
        // Only a gain is announced: an entry of 5 raises the hook, while 0 or -3 does not.
        if (changes.At(TITLE_COIN) > 0)
            PushHooks::titleCoinsGained();
    });
    Extensions_Packet::UpdateObtainableRuby(player, push.nMaxRuby, push.nGainRuby);
    player->GuildBuff = push.GuildBuff;
    // The hooks and badge checks follow all three updates, so that none of them reads a
    // half-updated player.
    PushHooks::pointsChanged();
    PushHooks::obtainableRubyChanged();
    BadgeManager::InstanceCheckMethodName("InterSkill");
    BadgeManager::InstanceCheck("InterTreasure.BadgeCheckSeal");
}

/// Marks the items' kinds as changed, and fills in the grades that they are sorted by.
InventoryNeeds NoteItems(const Rewards& items) {
    InventoryNeeds needs;
    for (const auto& reward : items) {
        const auto row = TableManager::instance().mTableItem.Find(reward->nItemID);
        // An item that the table lacks adds nothing to the needs and gets no grade here, but it
        // stays in the list and goes on to the later steps.
        if (!row)
            continue;
        InventoryData::AddDirty(row->dwEquipItemType);
        reward->gradeMain = row->dwGradeMain;
        // A set, so ten items of the same tab lead to one badge check.
        needs.tabs.insert(row->TabType());
        const int32_t type = row->dwItemType;
        if (type == ITEMTYPE_SKILLBOOK || type == ITEMTYPE_RUNE_STONE)
            needs.reload = needs.skills = true;
        else if (type == ITEMTYPE_MERCENARY || type == ITEMTYPE_ELITE_MERCENARY || Extensions_Struct::IsPackItem(type))
            needs.reload = true;
        else if (type == ITEMTYPE_EQUIP_ITEM && EquipSlotTool::IsCostume(row->dwEquipItemType))
            needs.reload = needs.costume = true;
    }
    return needs;
}

/// The red dots that wait for the new stacks.
void CheckBadgesAfterReload(const InventoryNeeds& needs) {
    for (const int32_t tab : needs.tabs)
        BadgeManager::InstanceCheck(Format("InterInventory.BadgeCheckInven.{0}", tab));
    // A costume has these three tabs checked besides the tab that its own row names.
    if (needs.costume)
        for (const char* tab : {"1030", "1031", "1032"})
            BadgeManager::InstanceCheck(Format("InterInventory.BadgeCheckInven.{0}", tab));
    if (needs.skills)
        BadgeManager::InstanceCheckMethodName("InterSkill");
}

/// The points, and then the items that `keeps` accepts.
Rewards Joined(const RewardPush& push, bool (*keeps)(const _REWARD_ITEM&)) {
    // Starts from a copy of the points, so that adding the items leaves the push's own two lists
    // apart for the steps that follow.
    Rewards all = push.RewardPoint.ToVector();
    for (const auto& item : push.RewardItem)
        if (keeps(*item))
            all.Add(item);
    return all;
}

// Leaves out items with a count of zero or less, but keeps all points. The offline popup filters
// nothing.
void ShowInPopup(const RewardPush& push) {
    const Rewards shown = Joined(push, [](const _REWARD_ITEM& item) { return item.nCount > 0; });
    if (shown.Count() <= kMostInNarrowPopup)
        PushHooks::openRewardPopup(push.eUI, shown, 0);
    else
        PushHooks::openWideRewardPopup(shown);
}

// Power saving changes who is told. A zone end reaches battleRewarded either way, a repeat reaches
// repeatRewarded only outside power saving, and the tally gets both kinds in both modes.
void ShowAfterBattle(const RewardPush& push) {
    // Calls the hook twice, with the points and then with the items, so a listener must cope with
    // two calls for one push.
    const auto tell = [&push](const auto& hook) {
        hook(push.RewardPoint);
        hook(push.RewardItem);
    };
    const bool powerSaving = GameData::Inst()->isPowerSaving;
    if (powerSaving)
        PushHooks::rewardedWhilePowerSaving(push.RewardPoint, push.RewardItem);
    if (push.eUI == eUI_ZONE_END)
        tell(PushHooks::battleRewarded);
    else if (!powerSaving)
        tell(PushHooks::repeatRewarded);
    tell(PushHooks::rewardsTallied);
}

void Show(const RewardPush& push) {
    switch (push.eUI) {
    case eUI_NONE:
    case eUI_ATTEND:
    case eUI_SHOP: return ShowInPopup(push);
    case eUI_OFFLINE:
        return PushHooks::openRewardPopup(push.eUI, Joined(push, [](const _REWARD_ITEM&) { return true; }),
                                          push.nGapSecond);
    case eUI_ZONE_END:
    case eIU_ZONE_REAPEAT: return ShowAfterBattle(push);
    // Any other kind shows nothing, yet its points, items and reload are handled all the same.
    default: return;
    }
}

/// Skins and companions go into service as soon as they are won.
void PutToUse(int32_t itemID) {
    const int32_t slot = TableHelper::GetItemEquipSlot(itemID);
    if (EquipSlotTool::IsSkin(slot)) {
        PushHooks::skinReceived(itemID, slot);
    } else if (EquipSlotTool::IsMercenary(slot)) {
        PushHooks::mercenaryReceived(itemID);
        BadgeManager::InstanceCheck("UIInventoryMercenary.BadgeCheckMercenaryRescue");
    } else if (EquipSlotTool::IsConjurant(slot)) {
        PushHooks::conjurantReceived(itemID, slot);
        BadgeManager::InstanceCheck("UIInventoryConjurant.BadgeCheckConjurantRescue");
    }
}

} // namespace

int32_t PacketManager::Recv_PLAYER_REWARD(RewardPush& data) {
    WithoutNulls(data.RewardPoint);
    WithoutNulls(data.RewardItem);
    // This kind is a developer's trial of a loot table, and grants nothing.
    if (data.eUI == eUI_SHOW_RESULT) {
        if (PushHooks::isDeveloperMenuShown())
            PushHooks::openDeveloperRewardPopup(data.RewardItem);
        return kHandled;
    }
    const auto player = Player();
    if (!player) {
        Log::Error("Recv_PLAYER_REWARD GameData.Inst.UserData is null");
        return kHandled;
    }
    ApplyPoints(player, data);
    PushHooks::rewardPushBegan(data.eUI);

    const InventoryNeeds needs = NoteItems(data.RewardItem);
    // Sorts the push's list in place, so the popups, the hooks and PutToUse all meet the items in
    // this order. Items that compare as equal keep the order in which they came.
    StableSort(data.RewardItem, [](const auto& a, const auto& b) { return Extensions_Packet::CompareTo(a, b) < 0; });
    // A push without points and items shows nothing, but the hooks before and after this step
    // still run.
    if (!data.RewardPoint.empty() || !data.RewardItem.empty())
        Show(data);
    for (const auto& item : data.RewardItem)
        PutToUse(item->nItemID);
    PushHooks::rewardsDelivered();
    // The callback holds its own copy of the needs, since it may run after this function has
    // returned.
    if (needs.reload || InventoryData::IsDirtyInventory())
        PushHooks::reloadInventory([needs] { CheckBadgesAfterReload(needs); });
    return kHandled;
}

} // namespace Network
