#pragma once

#include "economy/shop/InterShop.h"
#include "engine/Prelude.h"

#include <vector>

class ShopItem;
class UIShopView;
class UIShopView2;

/// The home window's guild buff shop tab.
class UIGuildMemberShop : public Component {
public:
    /// Draws the tab.
    void UpdateData();
    /// Redraws the currency counters.
    void UpdatePoint();
    void OnHelpBuff();

    /// Tells the guild of a purchase, if the good is a guild buff.
    static void CheckAndBuffApply(int32_t shopid, Callback<> response = {});
    /// Registers a guild buff bought with the player's guild. Nothing outside a guild, or while one is on its way.
    static void Send_GuildBuffApply(int32_t shopID, Callback<> response = {});
    /// The good is sold as a guild buff.
    static bool IsGuildBuffGood(const Shared<_TABLE_SHOP>& tbl);

    /// The guild shop's kind of product.
    static constexpr int32_t shopType = 13;
    /// A guild buff request is on its way.
    static inline bool sendRequest = false;

    const Ref<UIShopView2>& ShopView() const { return uiShopView2; }
    const Ref<ShopItem>& Detail() const { return shopItemDetail; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowDetail(const Shared<_TABLE_SHOP>& tbl);
    void OnPurchased();
    Task UpdatePointLater();

    std::vector<InterShop::PointData> pointDatas;
    Ref<UIShopView2> uiShopView2;
    Ref<UIShopView> uiShopView;
    Ref<ShopItem> shopItemDetail;

    REFLECT(UIGuildMemberShop, Component, FIELDS(pointDatas, uiShopView2, uiShopView, shopItemDetail),
            OPERATIONS(OnHelpBuff));
};
