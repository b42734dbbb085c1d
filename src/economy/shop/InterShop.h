#pragma once

#include "flow/startup/StartupServices.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class DropDown;
class Image;
class Text;
class UIBuyQuantity;
class UIShopPackageDetail;
class UIShopView2;

/// The shop: nine pages of products, one for each kind, under a header that counts the currencies their prices use.
/// It is made at each opening and destroyed at each closing; what it shares with the other windows that sell (the
/// price items last shown, the store chosen, the free and the video products) lasts the run.
class InterShop : public InterBase {
public:
    /// One counter of the header: a currency's icon, perhaps its name, and what the player holds.
    struct PointData {
        /// Shows what the player holds of `itemid`; hides the counter for an item without a row or an amount.
        void Set(int32_t itemid) const;
        void Clear() const;

        Ref<SceneObject> go;
        Ref<Image> icon;
        Ref<Text> textName;
        Ref<Text> textValue;
        RECORD(PointData, FIELDS(go, icon, textValue), OPTIONAL_FIELDS(textName));
    };

    void OnOpen() override;
    void OnClose() override;

    void OnToggle1(bool on);
    void OnToggle2(bool on);
    void OnToggle3(bool on);
    void OnToggle4(bool on);
    void OnToggle5(bool on);
    void OnToggle6(bool on);
    void OnToggle7(bool on);
    void OnToggle8(bool on);
    void OnToggle9(bool on);
    void ToggleTab(int32_t index, int32_t shopType);
    /// The page of the chosen tab; null before one is chosen.
    Ref<UIShopView2> GetShopView() const;
    /// Redraws the header and the page, and hides the quantity popup: after purchases, the day's reset, the partner
    /// tokens' arrival. With `lineup` the page works out again which product of each chain it shows.
    void UpdateData(bool lineup, bool keepPosition);
    void UpdatePoint();
    void OnStoreChanged(int32_t index);
    void OnProbabilityInfo();
    void OnADAllReward();

    /// Whether the client's market sells the product today. `service` is the market's entry of the start-up file;
    /// `today` is yyyyMMdd, or 0 for the pass shop's red dot. Reads the product and the player's buffs, and nothing
    /// else.
    static bool ConditionShopItem(const StartupServices::Service* service, const Shared<_TABLE_SHOP>& tbl,
                                  int32_t today);
    /// The purchase of every product in the game. Shows the wait overlay until the reply, stores a success and then
    /// runs `response`. False, and nothing sent, while a purchase is on its way.
    static bool Send_BuyShop(int32_t nShopID, int32_t nPaymentSelect, int32_t nCount, Callback<> response);
    /// Takes every video product's rewards at once, for a player who bought the removal of videos.
    static bool Send_ShopADAllReward(Callback<> response);

    /// A product of the shop kind named by the first argument (the second being 0) is free and not yet taken.
    static bool BadgeFreeGoods(const BadgeManager::Arguments& arguments);
    /// A video product has a reward left today.
    static bool BadgeADGoods(const BadgeManager::Arguments& arguments);

    /// The price items of the page shown last, for the header; the page fills it.
    static inline std::vector<int32_t> priceItems;
    /// The store that the drop-down shows, counted from 1. The products listed are always those of the build's
    /// market.
    static inline int32_t testStore = 2;

    Ref<UIBuyQuantity> uiBuyQuantity;

private:
    void OnCreate() override;
    void UpdateADAllRewardButton();
    void OpenPackageDetail(const Shared<_TABLE_SHOP>& tbl);

    std::vector<PointData> pointDatas;
    std::vector<Ref<UIShopView2>> uiShopViews;
    Ref<SceneObject> btnProbabilityInfo;
    Ref<DropDown> dropdownStore;
    Ref<UIShopPackageDetail> uiShopPackageDetail;
    int32_t shopTypeIndex = -1;

    REFLECT(InterShop, InterBase, FIELDS(pointDatas, uiShopViews, uiBuyQuantity, btnProbabilityInfo, dropdownStore),
            OPERATIONS(OnToggle1, OnToggle2, OnToggle3, OnToggle4, OnToggle5, OnToggle6, OnToggle7, OnToggle8,
                       OnToggle9, OnStoreChanged, OnProbabilityInfo, OnADAllReward, BadgeFreeGoods, BadgeADGoods));
};
