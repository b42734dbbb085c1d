#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class ItemSlot;
class ScrollView;
class Text;
class UIItemInfo;

/// The spoils of one barrack level in a row of slots; those that the player owns are uncovered.
class UILootRewardItem : public Component {
public:
    void SetStage(const Shared<_TABLE_PLUNDER_ABILITY>& tblPlunderReward, Callback<Ref<ItemSlot>> onClickItem);
    void UpdateItemData();
    void ClearSelect();

    std::vector<Ref<ItemSlot>> slots;

private:
    Ref<Text> textStage;

    REFLECT(UILootRewardItem, Component, FIELDS(textStage, slots));
};

/// The loot table, a tab of the treasure window: every spoil that looting can bring home, by the barrack level that
/// yields it, beside the details of the one selected, and the stats that the spoils owned give together.
class UILootReward : public Component {
public:
    /// Makes the rows, once.
    void SetTable();
    void UpdateData();
    void OnClickItem(const Ref<ItemSlot>& itemSlot);
    void OnClickGetAbility();

    /// The slot selected last, which the details' red dot redraws.
    static inline Ref<ItemSlot> SelectSlot;

    Ref<UIItemInfo> uiItemInfo;

    // Developer rows that grant spoils by server command. Nothing in the loot table draws them.

    /// Any item by id and a count above 0.
    void DrawGetItem();
    /// Every spoil of the table, each of which grants its most.
    void DrawTable();

private:
    void OnCreate() override;

    Ref<UILootRewardItem> uiItemGroup;
    Ref<ScrollView> scrollRect;
    std::map<int32_t, Ref<UILootRewardItem>> dicItemGroup;
    /// In the order of building, for the first slot.
    std::vector<Ref<UILootRewardItem>> rows;
    std::string getItemID;
    std::string getItemCount = "1";

    REFLECT(UILootReward, Component, FIELDS(uiItemInfo, uiItemGroup, scrollRect),
            OPERATIONS(OnClickItem, OnClickGetAbility));
};
