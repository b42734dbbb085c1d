#pragma once

#include "tables/rows/items/ShopRows.h"
#include "ui/panels/IClose.h"

class InterBase;
class ItemSlot;
class ScrollView;
class Text;

/// A row of the package detail: a costume and what owning it grants.
class UIShopPackageItem : public Component {
public:
    Ref<ItemSlot> itemSlot;
    Ref<Text> textAbility;

private:
    REFLECT(UIShopPackageItem, Component, FIELDS(itemSlot), OPTIONAL_FIELDS(textAbility));
};

/// The costumes of a package with what each grants, opened from a product's detail button. It hides itself for a
/// product that holds no costume.
class UIShopPackageDetail : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIShopPackageDetail";

    /// Opens the package of a product in `popup`, which `owner` loads under itself on first use.
    static void OpenUnder(InterBase& owner, Ref<UIShopPackageDetail>& popup, const Shared<_TABLE_SHOP>& tbl);

    void OnOpen(const std::optional<_TABLE_SHOP::_Buy>& buy);
    void OnClose() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<UIShopPackageItem> basePackageItem;

    REFLECT(UIShopPackageDetail, Component, FIELDS(scrollRect, basePackageItem), OPERATIONS(OnClose));
};
