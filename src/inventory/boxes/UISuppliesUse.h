#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class Button;
class ItemSlot;
class MinMaxCount;
class ScrollView;
class Text;
class Toggle;
struct _TABLE_ITEM;

/// Opens one kind of box, pack or pouch, up to 200 at a time, with the player's pick of a choice box's reward. With
/// the automatic toggle it goes on, request after request, until the stack is used up. Loaded below the inventory.
class UISuppliesUse : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Inventory/UISuppliesUse";
    static constexpr int64_t kMostAtOnce = 200;
    static constexpr int32_t kFigurePlaces = 400;

    using Rewards = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;
    /// Hears the reply's code, and what it gave; nothing after a refusal.
    using Opened = Callback<int32_t /*retValue*/, const Rewards& /*rewardItems*/>;

    /// Shows the player's stack of that item, or refreshes it; hides the popup once the stack is used up.
    void SetData(int32_t nItemID);
    void OnUpdateCondition();
    void OnClickItem(const Ref<ItemSlot>& itemSlot);
    void OnBoxOpen();
    void OnClose() override;

    /// The one way in which boxes are opened. Sends nothing, and never calls back, for a count outside 1 to 200 or
    /// while another opening is unanswered; then it gives false.
    static bool Send_BoxOpen(int32_t nItemID, int64_t nCount, int32_t nReward, Opened callback);
    /// Whether an opening is unanswered, here or in the use-all popup.
    static bool IsSending();
    /// Says so when the figures fill their places: in a popup, or else in a notice.
    static void CheckFullFigure(bool bMessageBox);
    /// How many more figures there is room for.
    static int32_t FreeFigurePlaces();
    /// What may be opened of a stack now: all of it, but for a figure box no more than there is room for.
    static int64_t OpenableCount(const _TABLE_ITEM& row, int64_t owned);

    /// The box shown; 0 for none.
    int32_t nItemID = 0;
    /// The reward picked; 0 for none.
    int32_t selectID = 0;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowChoices(const _TABLE_ITEM& row);
    void AddChoice(const Shared<_TABLE_ITEM>& row);
    void ClearChoices();
    bool IsFigureBox() const;
    void OpenAutomatically();
    void OnStep(int32_t index, Callback<bool> answer);
    void OnOpened(int32_t retValue, const Rewards& rewardItems);
    void Refresh();
    Shared<Zelqor::Struct::_ITEM_DATA> Owned() const;

    Ref<Text> textName;
    Ref<Text> textName2;
    Ref<SceneObject> goType1;
    Ref<ItemSlot> itemSlot;
    Ref<Text> textMessage;
    Ref<SceneObject> goType2;
    Ref<ScrollView> scrollRect;
    Ref<ItemSlot> baseItem;
    Ref<Text> textMessageCount;
    Ref<MinMaxCount> minMaxCount;
    Ref<Toggle> toggleAuto;
    Ref<Button> buttonUse;
    std::vector<Ref<ItemSlot>> items;

    REFLECT(UISuppliesUse, Component,
            FIELDS(textName, textName2, goType1, itemSlot, textMessage, goType2, scrollRect, baseItem, textMessageCount,
                   minMaxCount, toggleAuto, buttonUse),
            OPERATIONS(OnBoxOpen, OnClose));
};
