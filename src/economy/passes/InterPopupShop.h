#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class ShopItem;
class Text;

/// Offers the packages that the player's zone or level has just unlocked, once each, a page for each, with where the
/// shop keeps them. The check runs at every battle start; the popup pages together what checks found while it is open.
class InterPopupShop : public InterBase {
public:
    /// Finds the packages newly on offer and opens the popup a second later if there are any.
    static void CheckAndShow();
    /// The last check listed the product as a limited package on sale.
    static bool IsLimitGoods(uint32_t id);
    /// Forgets the last check's list and checks again.
    static void ResetLimitGoods();

    /// The packages on offer that the player has not been offered yet, which are now remembered as offered; the
    /// remembering is stored at once.
    static std::vector<uint32_t> FindNewGoods();
    /// The preference key of the offered products, for the player logged in.
    static std::string SeenGoodsKey();
    /// Forgets what was read from the preference, so that the next check reads it again.
    static void ForgetSeenGoods();
    /// The shop's tab (and group) where a product is found, as text keys: the shop, the tab, perhaps the group. Empty
    /// for a kind of product that none holds.
    static std::vector<std::string_view> TabPath(const _TABLE_SHOP& tbl);
    /// The shop's tabs, as text keys, by kind × 1000 + group, and by kind × 1000 for the other groups.
    static const std::map<int32_t, std::vector<std::string_view>> dicTabName;

    using InterBase::OnOpen;
    void OnOpen(const std::vector<uint32_t>& ids);
    void OnClose() override;
    /// Shows the current page: also when the partner tokens arrive.
    void UpdateShopItem();
    void OnPre();
    void OnNext();

    const std::vector<uint32_t>& List() const { return list; }
    int32_t Index() const { return index; }

private:
    Ref<Text> textTitle;
    Ref<Text> textPosition;
    Ref<Text> textPage;
    Ref<ShopItem> shopItem;
    Ref<SceneObject> preBtn;
    Ref<SceneObject> nextBtn;

    std::vector<uint32_t> list;
    int32_t index = 0;

    /// The products that the player has been offered, read from the preference at the first check of the run (or of
    /// the player).
    static inline std::optional<std::vector<uint32_t>> listSeenGoods;
    /// The preference key that listSeenGoods was read under.
    static inline std::string seenGoodsKey;
    static inline std::vector<uint32_t> listLimitGoods;

    REFLECT(InterPopupShop, InterBase, FIELDS(textTitle, textPosition, textPage, shopItem, preBtn, nextBtn),
            OPERATIONS(OnPre, OnNext, OnClose));
};
