#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class ItemSlot;
class Text;
class UIItemInfo;

/// The seals of one zone in a row of slots.
class UISealItemGroup : public Component {
public:
    void SetStage(const Shared<_TABLE_SEAL>& tblSeal);
    /// The slot that now shows the seal, or null when the row is full or the item table lacks it.
    Ref<ItemSlot> AddItem(const Shared<_TABLE_SEAL>& tblSeal);
    /// Shows the copies owned and the level of every seal of the row.
    void UpdateItemData();
    void ClearSelect();

    std::vector<Ref<ItemSlot>> slots;

private:
    Ref<Text> textStage;
    int32_t index = 0;

    REFLECT(UISealItemGroup, Component, FIELDS(textStage, slots));
};

/// The seals by the zone that yields them, a tab of the treasure window, beside the details of the one selected. The
/// rows are made on the first showing and kept; the slots are linked in list order, for the level-up panel's arrows.
class UISeal : public Component {
public:
    void UpdateData();
    void OnClickItem(const Ref<ItemSlot>& itemSlot);

    Ref<UIItemInfo> uiItemInfo;
    /// Every seal's slot, in list order.
    std::vector<Ref<ItemSlot>> itemSlots;

private:
    void OnCreate() override;
    void setData();

    Ref<UISealItemGroup> uiItemGroup;
    Ref<SceneObject> trSeal;
    std::map<int32_t, Ref<UISealItemGroup>> dicItemGroup;

    REFLECT(UISeal, Component, FIELDS(uiItemInfo, uiItemGroup, trSeal));
};
