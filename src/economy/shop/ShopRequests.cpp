// What the shop asks of the server, and the rule of what it sells; the windows that sell share both.

#include "battle/hud/ADBuff.h"
#include "economy/shop/InterShop.h"
#include "engine/base/StableSort.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/startup/Purchase.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/StoreReply.h"
#include "ui/UIHooks.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;

namespace {

constexpr int32_t kMileage = 9;
constexpr int32_t kPartnerTokens = 42;

// Store types 0 and 5 are this client's; the rest belong to other builds.
bool IsOwnStore(int32_t storeType) {
    return storeType == 0 || storeType == 5;
}

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

void StorePurchase(const _PACKET_RESPONSE_BUY_SHOP& reply, int32_t nShopID) {
    if (const auto analytics = Analytics::Analytics::Get())
        analytics->LogEvent(Analytics::Event::BUY_ITEM, Analytics::Param::SHOP_ID, nShopID);
    Struct::_USER_DATA& player = Player();
    player.LimitShopData = reply.LimitShopData;
    player.DailyPackage = reply.DailyPackage;
    player.NextShopData = reply.NextShopData;
    // A pass that the reply left empty is no pass.
    player.Pass = SharedList<Shared<Struct::_PASS_DATA>>::Make();
    for (const auto& pass : reply.Pass)
        if (pass)
            player.Pass.Add(pass);
    StableSort(player.Pass, [](const auto& a, const auto& b) { return a->nShopID < b->nShopID; });
    if (reply.nCheckADDelete != player.nCheckADDelete) {
        player.nCheckADDelete = reply.nCheckADDelete;
        ADBuff::ADBuffUpdate();
    }
    const Shared<Struct::_USER_DATA>& record = GameData::Inst()->UserData();
    Extensions_Packet::UpdatePoint(record, kMileage, reply.nMileage);
    // The partner tokens are the wallet's balance, which the reply does not carry; the points that follow overwrite
    // it with the server's own count.
    Extensions_Packet::UpdatePoint(record, kPartnerTokens, UIHooks::partnerTokensHeld());
    Extensions_Packet::UpdatePoint(record, reply.llPoint);
    Extensions_Packet::UpdateObtainableRuby(record, reply.nMaxRuby, reply.nGainRuby);
    player.GuildBuff = reply.GuildBuff;
    BadgeManager::InstanceCheck("InterMail.BadgeCheckMail");
}

void StoreAdRewards(const _PACKET_RESPONSE_SHOP_AD_ALL_REWARD& reply) {
    Player().LimitShopData = reply.LimitShopData;
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
}

} // namespace

bool InterShop::Send_BuyShop(int32_t nShopID, int32_t nPaymentSelect, int32_t nCount, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_BUY_SHOP>())
        return false;
    const auto store = [nShopID](const auto& reply) { StorePurchase(reply, nShopID); };
    Packets().Send_BuyShop(Waiting<_PACKET_RESPONSE_BUY_SHOP>(StoreReply(store, IfSucceeded(response))), nShopID,
                           nPaymentSelect, nCount);
    return true;
}

bool InterShop::Send_ShopADAllReward(Callback<> response) {
    if (Player().nCheckADDelete == 0 || Packets().IsAwaiting<_PACKET_REQUEST_SHOP_AD_ALL_REWARD>())
        return false;
    Packets().Send_ShopADAllReward(
        Waiting<_PACKET_RESPONSE_SHOP_AD_ALL_REWARD>(StoreReply(&StoreAdRewards, IfSucceeded(response))));
    return true;
}

bool InterShop::ConditionShopItem(const StartupServices::Service* service, const Shared<_TABLE_SHOP>& tbl,
                                  int32_t today) {
    if (!service || !tbl || !IsOwnStore(tbl->dwStoreType))
        return false;
    if ((service->IsFlag(StartupFlag::STORE) ? tbl->dwOSType : tbl->dwVisible) == 0)
        return false;
    if (tbl->dwSpecialgroup != 0 && (today < tbl->dwStartperiod || today > tbl->dwEndperiod))
        return false;
    const int32_t buffID = tbl->dwBuff.At(0);
    if (buffID == 0)
        return true;
    if (tbl->Price.At(0).dwPriceType != 0 || tbl->Price.At(1).dwPriceType != 0)
        return true;
    // A buff that is given, not sold, is listed while the player has it.
    const auto buff = Extensions_Struct::Find(Player().BuffData, buffID);
    return buff && buff->GetRemainTime() > TimeSpan{};
}
