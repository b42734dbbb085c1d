#pragma once

#include "engine/Prelude.h"

class Button;
class Inventory;
class ItemSlot;
class Toggle;
class UICombineSlate;
class UISlateExchange;
class UISlateInfo;

/// The inventory's page of slates, one element at a time, in three groups: the base elements, their revealed
/// counterparts and the fusions. What it keeps statically (the group shown, the elements' tables) is read by every
/// slate window and by the summons.
class UIInventorySlate : public Component {
public:
    enum Group : int32_t { kBase = 0, kRevealed = 1, kFusion = 2 };

    /// The tabs that the slate trade offers. The last two name no element.
    static constexpr std::array<int32_t, 14> baseTabType{1071, 1072, 1073, 1074, 1075, 1076, 1077,
                                                         1085, 1086, 1087, 1088, 1089, 1090, 1091};
    /// A revealed element's tab to its base element's.
    static const std::map<int32_t, int32_t> pairTabType;

    /// What an element's row of `dicItemID` holds.
    enum ElementValue : size_t { kKeyItem = 0, kSummonType = 1, kCompleteLevel = 2, kMarkStyle = 3 };
    /// By the element's equip slot: the first slate, whose record carries the element's option lines; the summon type
    /// that the summons mark; the number of open lines at which they mark it; and how (0 a frame, 1 a flame).
    static const std::map<int32_t, std::array<int32_t, 4>> dicItemID;

    /// The group shown, a Group.
    static int32_t GroupTabIndex;

    /// How many elements have all of their nine slates at the top grade.
    static int32_t CompleteElements();
    /// The revealed group opens once more than six elements are complete.
    static bool RevealedOpen() { return CompleteElements() > 6; }
    /// The fusions open by a condition.
    static bool FusionOpen();

    /// Rebuilds the grid and scrolls to its selection. The window calls it when the page comes to the front.
    void UpdateData();
    /// Shows the element of a slate's equip slot, in its group.
    void ShowElement(int32_t equipSlot);
    void OnToggleRevealTab0(bool isOn);
    void OnToggleRevealTab1(bool isOn);
    void OnToggleRevealTab2(bool isOn);
    /// The options of the element's first slate, which a player without it is told of outside the revealed group.
    void OnOption();
    /// Opens the combine screen on the grid's tab, once the grid shows an owned slate.
    void OnCombine();
    /// Opens the slate trade on the grid's tab.
    void OnExchange();

    /// The slate grade-up popup, loaded on first use below the window.
    Ref<UISlateInfo> uiSlateInfo();

    Ref<Inventory> inventory;

private:
    void OnCreate() override;
    void UpdateRevealTab(int32_t index);
    /// Has the group's first tab chosen, unless one of its tabs was chosen meanwhile.
    void ChooseGroupTab();
    bool GroupShowsTab(int32_t group, const Ref<Toggle>& tab) const;
    void UpdateButtons();
    void ShowRevealed(const Ref<ItemSlot>& slot) const;
    void OnClickItem(const Ref<ItemSlot>& slot);

    /// The three groups' toggles, and their strips of tabs.
    std::vector<Ref<Toggle>> revealTab;
    std::vector<Ref<SceneObject>> tabGroup;
    /// Holds the grid's group of tabs on while a group changes, so that the next choice of a tab rebuilds the grid.
    Ref<Toggle> inventoryTempTab;
    Ref<Button> btnOption;
    Ref<Button> btnMix;
    Ref<UISlateInfo> _uiSlateInfo;
    Ref<UICombineSlate> uiCombineSlate;
    Ref<UISlateExchange> uiSlateExchange;

    REFLECT(UIInventorySlate, Component, FIELDS(revealTab, tabGroup, inventoryTempTab, inventory),
            OPTIONAL_FIELDS(btnOption, btnMix),
            OPERATIONS(OnToggleRevealTab0, OnToggleRevealTab1, OnToggleRevealTab2, OnOption, OnCombine, OnExchange));
};
