#pragma once

#include "ui/panels/InterBase.h"

class DropDown;
class ScrollView;
class ShopItem;
class Text;
class UIRefund;

/// The buffs of the shop in one list: those on sale, and those that are given while the player has them.
class InterBuffList : public InterBase {
public:
    void OnOpen() override;
    /// Lists the buffs again: at the opening, after a change of store and when the partner tokens arrive.
    void UpdateTable();
    void OnRefund();
    void OnStoreChanged(int32_t index);

    /// The products of the buff list, in the order of the table; made at the first opening of the run.
    static inline std::optional<std::vector<uint32_t>> listBuffShopID;

private:
    void OnBought(const Ref<ShopItem>& cell);

    Ref<DropDown> dropdownStore;
    Ref<ScrollView> scrollRect;
    Ref<ShopItem> baseShopItem;
    Ref<SceneObject> textNoContent;
    Ref<UIRefund> uiRefund;

    REFLECT(InterBuffList, InterBase, FIELDS(dropdownStore, scrollRect, baseShopItem, textNoContent),
            OPERATIONS(OnRefund, OnStoreChanged));
};
