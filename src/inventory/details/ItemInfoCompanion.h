#pragma once

#include "inventory/details/UIItemInfo.h"

class AbilityScroll;
class Button;
class Toggle;

/// What the details of a mercenary and of a conjurant share: who it is, a row of buttons to rescue, equip, change the
/// options of and train it, and tabs of its stats and its company's or kind's option lines. They hide the head of
/// the UIItemInfo above them, and read the item from it.
class ItemInfoCompanion : public Component {
public:
    enum Button : size_t { kRescue, kEquip, kOption, kTrain };

    /// How far the player is with a companion, for the buttons.
    struct Standing {
        enum State : int32_t {
            /// Not to be rescued, for any other reason.
            kCantRescue = 0,
            kCanRescue = 1,
            /// Waits for a zone or a trained forerunner.
            kWaits = 2,
            kOwned = 3,
            kEquipped = 4,
        };
        State state = kCantRescue;
        bool trainable = false;
    };

    /// For UIItemInfo::Init().
    void Init();
    /// Shows the item of the UIItemInfo above it, on the tab chosen last.
    void SetItemData();
    void SetButton();
    /// Draws a tab: the stats, or the options.
    virtual void UpdateAbility(int32_t type) = 0;

    void OnClickRescue();
    void OnClickEquip();
    void OnClickOption();
    void OnClickEnchant();

    const UIItemInfo::Row& tbl() const { return uiItemInfo->tblItem; }
    const UIItemInfo::Item& itemData() const { return uiItemInfo->itemData; }

protected:
    void OnCreate() override;
    /// A toggle of tab `tab` changed; it is drawn either way.
    void OnToggle(int32_t tab, bool isOn);
    /// The option lines of a company or kind, of which `opened` are open; the others name the companion that opens
    /// them, with `opensWith`.
    void AddOptionLines(const SharedList<Shared<_TABLE_ITEM>>& companions, const UIItemInfo::Item& options,
                        std::string_view opensWith);
    /// After an equip: the grid's marks, and this panel again.
    void OnEquipped();

    /// None leaves the text as it was.
    virtual std::optional<std::string> CompanyName() const = 0;
    virtual Standing GetStanding() const = 0;
    virtual bool HasEmptyOption() const = 0;
    /// Sends the equip request; the caller has made sure that none is out.
    virtual void SendEquip() = 0;
    virtual bool IsEquipping() const = 0;

    Ref<Text> txtID;
    Ref<ItemSlot> itemMercenary;
    Ref<Text> txtCompanyName;
    Ref<Text> txtMercenaryName;
    Ref<Text> txtTier;
    std::vector<Ref<::Button>> buttons;
    std::vector<Ref<Toggle>> toggles;
    Ref<AbilityScroll> abilityScroll;
    Ref<UIItemInfo> uiItemInfo;
    Ref<SceneObject> goMarkNewRescue;
    Ref<SceneObject> goMarkNewOption;
    int32_t selectedTab = 0;

    REFLECT(ItemInfoCompanion, Component,
            FIELDS(itemMercenary, txtCompanyName, txtMercenaryName, txtTier, buttons, toggles, abilityScroll),
            OPTIONAL_FIELDS(txtID, goMarkNewRescue, goMarkNewOption),
            OPERATIONS(OnClickRescue, OnClickEquip, OnClickOption, OnClickEnchant));
};
