#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/lists/StepCellView.h"

class StepScroller;
class Toggle;

/// A step of a page's list. Its template holds one cell, which each step copies until it has one for each column: a
/// window of many pages is made faster so.
class ShopCellView : public StepCellView {
protected:
    void OnCreate() override;

private:
    REFLECT(ShopCellView, StepCellView);
};

/// A page of the shop, of the special shop or of a guild's shop: the products of one kind that are on sale, in group
/// tabs by the last digit of their group, each chain of products that follow one another showing its current member.
/// It keeps the products as data and draws them on a recycling list, several cells to a step.
class UIShopView2 : public Component {
public:
    /// Lists the products again, and the items that their prices use. The argument is not read.
    void SetTable(int32_t notuse = 0);
    /// Works out the products shown under the current group tab.
    void LineupShopGroup();
    /// Sorts the products shown, if asked, and draws them again, keeping the scroll position if asked.
    void ReloadData(bool sort, bool keepPosition);
    void ToggleTab(int32_t groupIndex);
    void OnToggle0(bool on);
    void OnToggle1(bool on);
    void OnToggle2(bool on);
    void OnToggle3(bool on);
    void OnToggle4(bool on);
    void OnToggle5(bool on);
    const std::vector<int32_t>& GetPriceItems() const { return priceItems; }
    /// For developers: the products listed, those shown boxed.
    void DrawUI();

    const std::vector<Shared<_TABLE_SHOP>>& ShownItems() const { return showItems; }

    /// The kind of product of the page, from its template.
    int32_t shopType = 0;
    bool bNameSort = true;
    /// The product drawn as chosen.
    uint32_t SelectID = 0;
    /// An extra button of the page, hidden at first; the shop uses the one of its video page.
    Ref<SceneObject> goButton;

    /// After listing, with the first product listed or null.
    Callback<Shared<_TABLE_SHOP>> onTable;
    Callback<Shared<_TABLE_SHOP>> onDetail;
    Callback<int32_t> onBuyShopResponse;
    /// After a change of group tab, with the first product shown or null.
    Callback<int32_t, Shared<_TABLE_SHOP>> onTab;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DrawColumn(const Ref<StepCellView>& cellView, int32_t step, int32_t column, int32_t index);

    Ref<StepScroller> stepScroller;
    /// One list for each group tab, if the page has them.
    std::vector<Ref<StepScroller>> scrollers;
    Ref<SceneObject> goTabs2;
    std::vector<Ref<Toggle>> tabs2;
    Ref<Toggle> toggleClear;

    std::vector<Shared<_TABLE_SHOP>> Items;
    std::vector<Shared<_TABLE_SHOP>> showItems;
    std::vector<int32_t> priceItems;
    int32_t shopGroupIndex = 0;

    // A page whose goods have no groups has no group tabs.
    REFLECT(UIShopView2, Component, FIELDS(stepScroller, goTabs2, toggleClear, shopType),
            OPTIONAL_FIELDS(tabs2, scrollers, goButton),
            OPERATIONS(OnToggle0, OnToggle1, OnToggle2, OnToggle3, OnToggle4, OnToggle5, DrawUI));
};
