/*
 * Makes item records and rewards for tests and can put records into the player's state directly.
 * Make fills a loose record from Fields; Give builds on it, places the record in one of the
 * player's lists and refreshes the inventory, so it needs the UserData of GameData to be there.
 * Reward and Equipment make reward entries without touching the player.
 */
#pragma once

#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/rewards/Rewards.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"

/// Items of the sample world, and ways to come by them without a server.
namespace SampleItems {

using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

inline constexpr int32_t kDiamond = 1;
inline constexpr int32_t kGold = 2;
inline constexpr int32_t kEnchantStone = 3;
inline constexpr int32_t kFirstSword = 10001;
inline constexpr int32_t kSetSword = 10025;
inline constexpr int32_t kMiracleSword = 10029;
inline constexpr int32_t kComb = 50031;
inline constexpr int32_t kPotential = 91001;
inline constexpr int32_t kPet = 101004;
inline constexpr int32_t kSkillBook = 140001;
inline constexpr int32_t kFigure = 160041;
inline constexpr int32_t kSlate = 200101;
inline constexpr int32_t kGoldCard = 310051;
inline constexpr int32_t kGuardianCard = 400054;
inline constexpr int32_t kBox = 500001;
inline constexpr int32_t kTrophy = 600041;

/// What tests care about in a record: `Give({.nItemID = kComb, .nEnchant = 2})`.
struct Fields {
    int32_t nItemID = 0;
    int64_t nCount = 1;
    int32_t nEnchant = 0;
    int32_t nExpansionLevel = 0;
    int32_t nStarGradeLevel = 0;
    int32_t nSlotID = 0;
    int32_t nCost = 0;
};

inline Item Make(const Fields& fields) {
    const Item item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = fields.nItemID;
    item->nCount = fields.nCount;
    item->nEnchant = fields.nEnchant;
    item->nExpansionLevel = fields.nExpansionLevel;
    item->nStarGradeLevel = fields.nStarGradeLevel;
    item->nSlotID = fields.nSlotID;
    item->nCost = fields.nCost;
    item->Safety();
    return item;
}

/// Puts the item into one of the player's lists, in place of any with the same key.
inline Item Give(const Fields& fields,
                 SharedList<Item> Zelqor::Struct::_USER_DATA::* list = &Zelqor::Struct::_USER_DATA::ItemData) {
    const Item item = Make(fields);
    // The list is chosen by a pointer to member, so a test can fill another of the player's lists
    // than ItemData.
    SharedList<Item>& items = (*GameData::Inst()->UserData()).*list;
    items.RemoveIf([&](const Item& other) { return other->InvenKey() == item->InvenKey(); });
    items.Add(item);
    // Both updates run after the list has changed, whichever list was chosen.
    InventoryData::UpdateItemData();
    InventoryData::UpdateAccessoryData();
    return item;
}

inline Shared<Zelqor::Packet::_REWARD_ITEM> Reward(int32_t itemID, int64_t count, bool special = false) {
    const auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
    reward->nItemID = itemID;
    reward->nCount = count;
    reward->nSpecialFlag = special;
    return reward;
}

/// That many different pieces of equipment, up to 128.
inline Rewards::List Equipment(int32_t count) {
    Rewards::List rewards;
    // Goes through four kinds of equipment before raising the number: 10001, 20001, 30001, 40001,
    // then 10002, with counts from 1 to 7 in turn. The last of 128 is 40032, so each kind uses 32
    // ids.
    for (int32_t i = 0; i < count; ++i)
        rewards.Add(Reward(kFirstSword + i % 4 * 10000 + i / 4, i % 7 + 1));
    return rewards;
}

} // namespace SampleItems
