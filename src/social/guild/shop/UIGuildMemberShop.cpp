/*
 * Runs a guild shop tab made of a goods list, a detail panel and currency counters, and passes
 * guild buff purchases on to the guild. Creation wires the callbacks of the list and the panel:
 * choosing a good reloads the list and fills the panel, while a purchase reloads the list and then
 * goes through the static buff check. If the good qualifies, a request is sent and its reply
 * updates the guild, the player and the HUD. One static flag, shared by all callers, holds back a
 * second request while one is pending.
 */
#include "social/guild/shop/UIGuildMemberShop.h"

#include "battle/hud/InterInGame.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIShopView.h"
#include "economy/shop/UIShopView2.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberShop);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace {

constexpr int32_t kGroupWithDetail = 2;

} // namespace

// Either of the first two buy entries is enough to qualify. A null row gives false, so the result
// of a table lookup can be passed in unchecked.
bool UIGuildMemberShop::IsGuildBuffGood(const Shared<_TABLE_SHOP>& tbl) {
    return tbl &&
           (tbl->Buy.At(0).dwBuyType == SHOPBUYTYPE_GUILD_BUFF || tbl->Buy.At(1).dwBuyType == SHOPBUYTYPE_GUILD_BUFF);
}

void UIGuildMemberShop::OnCreate() {
    for (const InterShop::PointData& point : pointDatas)
        point.Clear();
    uiShopView2->Object()->SetActive(true);
    uiShopView2->bNameSort = false;
    uiShopView->Object()->SetActive(false);
    shopItemDetail->Object()->SetActive(false);
    shopItemDetail->Clear();

    // The callbacks test their captured reference before touching the tab, but the badge check and
    // the buff request are static and run even when the tab is gone.
    uiShopView->onBuyShopResponse = [self = Ref(this)](int32_t) {
        if (self)
            self->uiShopView->UpdateData();
        BadgeManager::InstanceCheck("InterGuildMember.BadgeShop");
    };
    // A guild buff bought from the list is the guild's as much as one bought from the detail panel.
    uiShopView2->onBuyShopResponse = [self = Ref(this)](int32_t shopID) {
        if (self)
            self->OnPurchased();
        CheckAndBuffApply(shopID);
    };
    shopItemDetail->onBuyShopResponse = [self = Ref(this)](int32_t shopID) {
        if (self)
            self->OnPurchased();
        CheckAndBuffApply(shopID);
    };
    uiShopView2->onDetail = Bind(this, &UIGuildMemberShop::ShowDetail);
    // Only group 2 opens its first good by itself; for another group, or one with no first good,
    // the detail panel stays as it was.
    uiShopView2->onTab = [self = Ref(this)](int32_t group, const Shared<_TABLE_SHOP>& first) {
        if (self && group == kGroupWithDetail && first)
            self->ShowDetail(first);
    };
}

void UIGuildMemberShop::OnPurchased() {
    uiShopView2->ReloadData(true, true);
    BadgeManager::InstanceCheck("InterGuildMember.BadgeShop");
}

void UIGuildMemberShop::ShowDetail(const Shared<_TABLE_SHOP>& tbl) {
    if (!tbl)
        return;
    // The selection is set before the reload, so that the reload already runs with the new ID.
    uiShopView2->SelectID = tbl->dwID;
    uiShopView2->ReloadData(true, true);
    shopItemDetail->Object()->SetActive(true);
    shopItemDetail->SetTable(tbl);
}

void UIGuildMemberShop::OnEnable() {
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &UIGuildMemberShop::UpdateData));
}

void UIGuildMemberShop::OnDisable() {
    sendRequest = false;
}

void UIGuildMemberShop::UpdateData() {
    InterShop::priceItems.clear();
    // Lists the goods again, as a purchase may have moved a chain on to its next good.
    uiShopView2->SetTable();
    uiShopView2->LineupShopGroup();
    uiShopView2->ReloadData(true, true);
    // Setting the same good again refreshes the panel after the reload; with no good shown yet
    // there is nothing to refresh.
    if (const auto& shown = shopItemDetail->Table())
        shopItemDetail->SetTable(shown);
    // The counters are refreshed by a task that waits one frame, and it is started only while the
    // tab is active in the hierarchy.
    if (Object()->ActiveInHierarchy())
        StartTask(UpdatePointLater());
}

Task UIGuildMemberShop::UpdatePointLater() {
    co_await NextFrame{};
    UpdatePoint();
}

void UIGuildMemberShop::UpdatePoint() {
    for (const InterShop::PointData& point : pointDatas)
        point.Clear();
    const std::vector<int32_t>& prices = uiShopView2->GetPriceItems();
    // The shorter list sets the limit: with 3 counters and 2 prices, two are filled and the third
    // stays cleared by the loop above.
    const size_t count = std::min(pointDatas.size(), prices.size());
    for (size_t i = 0; i < count; ++i)
        pointDatas[i].Set(prices[i]);
}

void UIGuildMemberShop::OnHelpBuff() {
    MessageBox::Set({.title = Localize("UI_Guild_Shop_Buff05"),
                     .message = Localize("UI_Guild_Shop_BuffGuide01"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left});
}

void UIGuildMemberShop::CheckAndBuffApply(int32_t shopid, Callback<> response) {
    // A negative ID is raised to 0 before the cast, as -1 would otherwise wrap to 4294967295.
    if (IsGuildBuffGood(TableManager::instance().mTableShop.Find(static_cast<uint32_t>(std::max(shopid, 0)))))
        Send_GuildBuffApply(shopid, std::move(response));
}

void UIGuildMemberShop::Send_GuildBuffApply(int32_t shopID, Callback<> response) {
    const auto& player = GameData::Inst()->UserData();
    // On this early return nothing is sent and `response` is not run, so callers can't count on
    // it.
    if (!player || player->nGuildID() == 0 || sendRequest)
        return;
    sendRequest = true;
    const auto store = [](const _PACKET_RESPONSE_GUILD_BUFF_APPLY& reply) {
        // The guild's data is stored before the player is checked, so it is kept even if the
        // player's data is gone by then.
        InterGuildMember::SetGuildData(reply.GuildData);
        const auto& own = GameData::Inst()->UserData();
        if (!own)
            return;
        Extensions_Packet::UpdatePoint(own, reply.llPoint);
        own->BuffData = reply.BuffData;
        GameData::Inst()->UpdateAbility(reply);
        // The hub marks its pick power while a guild buff runs.
        if (const Ref<InterInGame> hub = InterInGame::Find())
            hub->UpdatePickPower();
    };
    const auto listener = StoreReply(store, IfSucceeded(std::move(response)));
    Network::Packets().Send_GuildBuffApply(
        [listener](const _PACKET_RESPONSE_GUILD_BUFF_APPLY& reply) {
            // The flag is cleared before the listener runs, whatever the reply's result, so a
            // refused request doesn't block the next one.
            sendRequest = false;
            return listener(reply);
        },
        player->nGuildID(), shopID);
}
