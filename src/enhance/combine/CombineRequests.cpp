// The combine requests of every item family, and what their replies write into the client state.

#include "enhance/combine/UICombineBase.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"

using namespace Zelqor;
using ItemList = Extensions_Struct::ItemList;
using Player = Struct::_USER_DATA;
using Rewards = UICombineBase::Rewards;
using Response = UICombineBase::Response;

namespace {

// Looked up at each call and not kept, so a store that runs when its reply arrives writes into the
// user data current at that moment. The user data must exist.
Player& CurrentPlayer() {
    return *GameData::Inst()->UserData();
}

// An item without a table row counts as grade 0.
int32_t GradeOf(int32_t itemID) {
    const auto row = TableManager::instance().mTableItem.Find(itemID);
    return row ? row->dwGradeMain : 0;
}

/// Counts a refusal and changes nothing; stores a success and gathers its rewards. `response` hears either, and a
/// reply to a connection that was lost meanwhile is not heard at all.
auto Answer(auto store, Response response) {
    // Store and response are held by value, because the reply arrives after the sending function
    // has returned.
    return HandleReply([store, response](const auto& reply) {
        auto rewards = Rewards::Make();
        // Only a code above 0 is a success; 0 and negative codes are refusals.
        if (reply.nReturnCode > 0)
            store(reply, rewards);
        else
            UIPlayerInfo::ErrorSign(1);
        // Called after the store, so the listener already finds the merged inventory. On a refusal
        // it gets an empty reward list, not a null one.
        response(reply.nReturnCode, rewards);
    });
}

/// The units that went into the combine, one each, before the reply's new totals come in.
void TakeUnits(ItemList& list, const SharedList<int32_t>& units) {
    // Works on a sorted copy, which puts equal ids side by side and leaves the sent list in its
    // order. Units 7, 3, 7 become 3, 7, 7, and the record of 7 is looked up once for both.
    std::vector<int32_t> sent = units.ToVector();
    std::ranges::sort(sent);
    Shared<Struct::_ITEM_DATA> record;
    int32_t recordID = 0;
    for (const int32_t itemID : sent) {
        if (itemID != recordID || !record) {
            recordID = itemID;
            record = Extensions_Struct::Find(list, itemID);
        }
        // A unit the player has no record of is skipped, and the rest still go.
        if (!record)
            continue;
        // Stops at 0, so a stack that holds fewer units than were sent does not go negative.
        record->nCount = std::max<int64_t>(record->nCount - 1, 0);
        InventoryData::UpdateItemData(record);
    }
}

/// Merges the reply's records of stacks; what rose is the gain.
void StoreStacks(ItemList& list, const SharedList<int32_t>& sent, const ItemList& received, Rewards& rewards) {
    // Has to come before the merge, or gains would be hidden by what was spent. With 5 of an item,
    // 3 sent and a new total of 4, the count drops to 2 here and the rise is 2; measured from 5
    // there would be none.
    TakeUnits(list, sent);
    Extensions_Struct::Safety(received);
    Extensions_Struct::UpdateItemData(list, received, [&](int32_t, const auto& before, const auto& after) {
        const int64_t rise = after->nCount - before->nCount;
        // A stack that was only used up, or did not change, is merged but is no reward.
        if (rise < 1)
            return;
        const auto reward = MakeShared<Packet::_REWARD_ITEM>();
        reward->nItemID = after->nItemID;
        reward->nCount = rise;
        reward->gradeMain = GradeOf(after->nItemID);
        rewards.Add(reward);
    });
}

/// Merges the reply's pieces; each that it holds is a gain.
void StorePieces(ItemList& list, const ItemList& received, Rewards& rewards, bool withStars) {
    // Unlike stacks, pieces need no subtraction beforehand: each valid record in the reply is
    // itself a reward.
    Extensions_Struct::Safety(received);
    Extensions_Struct::UpdateItemData(list, received);
    for (const auto& piece : received) {
        // The merge above has taken the whole list; this only keeps null records, and those
        // without an id or a count, out of the rewards.
        if (!piece || piece->nItemID <= 0 || piece->nCount <= 0)
            continue;
        const auto reward = MakeShared<Packet::_REWARD_ITEM>();
        reward->nItemID = piece->nItemID;
        reward->nSlotID = piece->nSlotID;
        reward->nCount = piece->nCount;
        reward->nExpansionLevel = piece->nExpansionLevel;
        // Set for guardian cards alone; the other piece families leave these two reward fields
        // untouched.
        if (withStars) {
            reward->nStarGradeLevel = piece->nStarGradeLevel;
            reward->nCost = piece->nCost;
        }
        reward->gradeMain = GradeOf(piece->nItemID);
        rewards.Add(reward);
    }
}

// Accessories and ordinary items go out in the same packet, so a combine of one holds back the
// other until its reply is in.
bool IsMixingStacks() {
    return Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_MIX_ACC_ITEM>();
}

/// A copy, which the caller's later changes leave alone.
SharedList<int32_t> Present(const SharedList<int32_t>& items) {
    // A null list becomes an empty one, so the packet and TakeUnits() get a list either way.
    return items ? items.Clone() : SharedList<int32_t>::Make();
}

} // namespace

bool UICombineBase::Send_MixAccItem(const SharedList<int32_t>& items, int32_t nMixType, int32_t nGradeSlots,
                                    Response response) {
    // False means that nothing was sent and the response will not be called; the other senders
    // keep the same rule.
    if (IsMixingStacks())
        return false;
    // One copy serves both the packet and the store, so the units taken off on success are exactly
    // those requested.
    const auto sent = Present(items);
    const auto store = [sent](const Packet::_PACKET_RESPONSE_MIX_ACC_ITEM& reply, Rewards& rewards) {
        // The player may have no accessory list yet. It is made before StoreStacks(), which works
        // on it by reference.
        if (!CurrentPlayer().AccData)
            CurrentPlayer().AccData = ItemList::Make();
        StoreStacks(CurrentPlayer().AccData, sent, reply.AccData, rewards);
    };
    Network::Packets().Send_MixAccItem(Answer(store, std::move(response)), sent, nMixType, nGradeSlots);
    return true;
}

bool UICombineBase::Send_MixItem(const SharedList<int32_t>& items, int32_t nMixType, int32_t nGradeSlots,
                                 Response response) {
    if (IsMixingStacks())
        return false;
    const auto sent = Present(items);
    // The reply type is the accessories' one; what differs is that its ItemData is read and
    // merged, not its AccData.
    const auto store = [sent](const Packet::_PACKET_RESPONSE_MIX_ACC_ITEM& reply, Rewards& rewards) {
        StoreStacks(CurrentPlayer().ItemData, sent, reply.ItemData, rewards);
    };
    Network::Packets().Send_MixAccItem(Answer(store, std::move(response)), sent, nMixType, nGradeSlots);
    return true;
}

bool UICombineBase::Send_MixFigure(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response) {
    // Waits on its own packet type, so a figure combine may be out together with one of another
    // family.
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_MIX_FIGURE>())
        return false;
    // Captures nothing: for pieces the reply alone tells what to merge, and the sent ids are not
    // needed again.
    const auto store = [](const Packet::_PACKET_RESPONSE_MIX_FIGURE& reply, Rewards& rewards) {
        StorePieces(CurrentPlayer().FigureData, reply.FigureData, rewards, false);
    };
    Network::Packets().Send_MixFigure(Answer(store, std::move(response)), Present(items), nGradeSlots);
    return true;
}

bool UICombineBase::Send_MixGoldcard(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_MIX_GOLDCARD>())
        return false;
    const auto store = [](const Packet::_PACKET_RESPONSE_MIX_GOLDCARD& reply, Rewards& rewards) {
        StorePieces(CurrentPlayer().GoldCardData, reply.GoldCardData, rewards, false);
    };
    Network::Packets().Send_MixGoldcard(Answer(store, std::move(response)), Present(items), nGradeSlots);
    return true;
}

bool UICombineBase::Send_MixGuardiancard(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_MIX_GUARDIANCARD>())
        return false;
    const auto store = [](const Packet::_PACKET_RESPONSE_MIX_GUARDIANCARD& reply, Rewards& rewards) {
        // The only family that passes true, which copies star grade and cost into the rewards.
        StorePieces(CurrentPlayer().GuardianCardData, reply.GuardianCardData, rewards, true);
    };
    Network::Packets().Send_MixGuardiancard(Answer(store, std::move(response)), Present(items), nGradeSlots);
    return true;
}

bool UICombineBase::Send_MixTrophy(const SharedList<int32_t>& items, int32_t nGradeSlots, Response response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_MIX_TROPHY>())
        return false;
    // Trophies are stored as figures are, into their own list and without stars.
    const auto store = [](const Packet::_PACKET_RESPONSE_MIX_TROPHY& reply, Rewards& rewards) {
        StorePieces(CurrentPlayer().TrophyData, reply.TrophyData, rewards, false);
    };
    Network::Packets().Send_MixTrophy(Answer(store, std::move(response)), Present(items), nGradeSlots);
    return true;
}
