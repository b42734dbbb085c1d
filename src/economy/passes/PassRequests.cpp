// The claims of pass rewards, and the pass red dot, which need no window.

#include "economy/passes/InterPassShop.h"
#include "economy/shop/InterShop.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;

namespace {

// Requires a player whose data is loaded: neither pointer is tested before it is dereferenced.
Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Overwrites both reward states with the reply's values instead of advancing them, so storing the
// same reply twice changes nothing.
void StoreReward(const _PACKET_RESPONSE_PASS_REWARD& reply) {
    // A step that the player has no record of takes nothing.
    if (const auto step = Extensions_Packet::Find(Player().Pass, reply.nPassID)) {
        step->nPassID = reply.nPassID;
        step->nNormal = reply.nNormal;
        step->nPremium = reply.nPremium;
    }
}

// Matches by the pass's shop ID, where StoreReward matches by step ID, because one reply covers a
// whole pass. An entry that holds no steps yet is passed over.
void StoreRewardAll(const _PACKET_RESPONSE_PASS_REWARD_ALL& reply) {
    // A reply that leaves the steps out keeps those the player has.
    for (const auto& pass : Player().Pass)
        if (pass && !pass->PassReward.empty() && pass->nShopID == reply.nShopID)
            StoreIfSent(pass->PassReward, reply.PassReward);
}

} // namespace

// True means that the claim was sent, not that it succeeded. On false nothing was sent and
// `response` is dropped, so a caller can't count on it to run.
bool InterPassShop::Send_PassReward(int32_t nShopID, int32_t nPassID, int32_t nPremium, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_PASS_REWARD>())
        return false;
    // StoreReward goes in ahead of the caller's callback because PassReward::OnPassReward reads
    // the player's record again at once and must find the new states there.
    Packets().Send_PassReward(Waiting<_PACKET_RESPONSE_PASS_REWARD>(StoreReply(&StoreReward, IfSucceeded(response))),
                              nShopID, nPassID, nPremium);
    return true;
}

// Waits only for an earlier claim of its own kind; a single claim on its way does not hold it
// back.
bool InterPassShop::Send_PassRewardAll(int32_t nShopID, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_PASS_REWARD_ALL>())
        return false;
    Packets().Send_PassRewardAll(
        Waiting<_PACKET_RESPONSE_PASS_REWARD_ALL>(StoreReply(&StoreRewardAll, IfSucceeded(response))), nShopID);
    return true;
}

// Any record of the product counts as bought, whatever its count; null records are skipped.
bool InterPassShop::IsBought(int32_t nShopID) {
    const auto& purchases = Player().LimitShopData;
    return std::ranges::any_of(purchases, [&](const auto& record) { return record && record->nShopID == nShopID; });
}

// Each argument is the shop ID of a pass, as text. The first pass that meets the conditions lights
// the dot and ends the search; with no arguments it stays dark.
bool InterPassShop::BadgePassReward(const BadgeManager::Arguments& arguments) {
    const StartupServices::Service* service = StartupServices::Current();
    for (const std::string& argument : arguments) {
        int32_t shopID = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), shopID);
        // The whole text must be a number: "12" is read as 12, while "12a" stops before its end
        // and is skipped without affecting the other arguments.
        if (error != std::errc{} || end != argument.data() + argument.size())
            continue;
        const Shared<_TABLE_SHOP> tbl = TableManager::instance().mTableShop.Find(shopID);
        // Day 0 is outside every period: a pass sold for a period never lights the dot.
        if (tbl && InterShop::ConditionShopItem(service, tbl, 0) &&
            Extensions_Packet::IsPassReward(Player().Pass, shopID, IsBought(shopID)))
            return true;
    }
    return false;
}

// Asks by the method's name alone, with no shop ID, whereas PassReward asks for the dot of its own
// pass.
void InterPassShop::LateRefresh() {
    BadgeManager::InstanceCheckMethodName("InterPassShop.BadgePassReward");
}
