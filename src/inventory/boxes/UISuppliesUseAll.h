#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "ui/panels/IClose.h"

class Button;
class InterReward2;
class ItemSlot;
class ScrollView;
class Toggle;

/// Opens every stack that the player ticks, one kind after another and each to its end, gathering what they give
/// into one long reward list. Loaded below the inventory.
class UISuppliesUseAll : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Inventory/UISuppliesUseAll";
    /// How long a reply may take before the run gives up.
    static constexpr double kPatience = 3;

    /// One slot for each stack, none of them ticked.
    void OnOpen(const SharedList<Shared<ItemNode>>& list);
    void OnClickItem(const Ref<ItemSlot>& itemSlot);
    void OnToggleAll(bool bToggle);
    void UpdateButton();
    void UpdateToggle();
    void OnButton();
    void OnClose() override;

    /// The slots shown, by item id.
    std::map<int32_t, Ref<ItemSlot>> items;

private:
    /// What a run keeps across its items.
    struct Run {
        bool bExitAll = false;
        Ref<InterReward2> interReward;
    };
    /// What it keeps of the item being opened.
    struct Opening {
        int32_t itemID = 0;
        Shared<Zelqor::Struct::_ITEM_DATA> itemData;
        /// What is left to open: the owned count, but for a figure box no more than there is room for.
        int64_t remainCount = 0;
        bool bFigureBox = false;
        double startTime = 0;
        bool bExit = false;
    };

    void OnDisable() override;
    Task UseAll(std::shared_ptr<Run> run);
    void OnStep(const std::shared_ptr<Run>& run, const std::shared_ptr<Opening>& opening, Callback<bool> answer);
    /// Shows the item's present stack in its slot, if it has one.
    Ref<ItemSlot> ShowStack(int32_t itemID);
    /// The same after the item's series; gives false once there is nothing left of it, and the slot is gone.
    bool RefreshSlot(const Opening& opening);
    void RemoveSlot(int32_t itemID);

    Ref<ScrollView> scrollRect;
    Ref<ItemSlot> baseItem;
    Ref<Toggle> toggleAll;
    Ref<Button> button;

    REFLECT(UISuppliesUseAll, Component, FIELDS(scrollRect, baseItem, toggleAll, button),
            OPERATIONS(OnToggleAll, UpdateToggle, OnButton, OnClose));
};
