#pragma once

#include "tables/rows/items/ShopRows.h"

class ScrollView;
class ShopItem;
class Toggle;

/// The older page of products, which makes one cell for each product in a plain scroll view and shows and hides the
/// cells themselves. Cells are made once and kept for the page's life; a product that is no longer listed keeps its
/// cell, hidden. The guild's shop holds one.
class UIShopView : public Component {
public:
    /// Sets the kind of product, and lists again at the end of the frame.
    void SetTable(int32_t type);
    void SetTable();
    /// Redraws every cell after a purchase.
    void UpdateData();
    void ToggleTab(int32_t shopGroupIndex);
    void OnToggle1(bool on);
    void OnToggle2(bool on);
    void OnToggle3(bool on);
    void OnToggle4(bool on);
    void OnToggle5(bool on);
    void GetShopItems(const Callback<Ref<ShopItem>>& action) const;
    /// Forgets the cells, which stay in the scroll view.
    void ClearShopItem();

    int32_t shopType = 0;
    Ref<SceneObject> goButton;

    /// With the last product listed, or null.
    Callback<Shared<_TABLE_SHOP>> onTable;
    Callback<Shared<_TABLE_SHOP>> onDetail;
    Callback<int32_t> onBuyShopResponse;

private:
    void OnLateUpdate() override;
    void Lineup();
    void UpdateNextShop();
    /// Whether the cell belongs on the page as it stands: listed, and in the chosen group tab when there is one.
    bool OnPage(const ShopItem& cell) const;

    Ref<ScrollView> scrollRect;
    Ref<ShopItem> baseShopItem;
    Ref<SceneObject> goTabs2;
    std::vector<Ref<Toggle>> tabs2;
    Ref<SceneObject> goNoContent;

    /// Product id to its cell, in the order made.
    std::map<uint32_t, Ref<ShopItem>> dicShopItem;
    /// The first cells of the chains.
    std::vector<Ref<ShopItem>> tops;
    /// The listed products that a zone or a level locks.
    std::vector<uint32_t> listLockItems;
    bool bDirty = false;
    /// The group tab chosen, or -1 while the page shows every group.
    int32_t shownGroup = -1;

    REFLECT(UIShopView, Component, FIELDS(scrollRect, shopType),
            OPTIONAL_FIELDS(baseShopItem, goTabs2, tabs2, goButton, goNoContent),
            OPERATIONS(OnToggle1, OnToggle2, OnToggle3, OnToggle4, OnToggle5));
};
