#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"

class Inventory;
class ItemSlot;
class Toggle;
struct _TABLE_ITEM;

/// The inventory's page of mercenaries: one tab for each company, whose stages are rescued one after the other. Its
/// static rules serve the windows that train mercenaries and change their option lines.
class UIInventoryMercenary : public Component {
public:
    /// The companies, by equip slot, in the order of their tabs.
    static constexpr std::array<int32_t, 5> arMercenary{14, 15, 16, 36, 37};

    /// The first stage of a company; 0 for a slot that is none.
    static int32_t GetMercenaryItemID(int32_t slot);
    /// The stage of the company that its rescue stands at: the first until the player has it, then the one that the
    /// record's level names. It can be rescued only while the player lacks it (`CheckEnableRescue`). 0 once every stage
    /// is had, and for a slot that is none.
    static int32_t GetNextRescueID(int32_t slot);
    /// Whether the company's next stage can be rescued now; with `enableTrain`, also whether it has any to train.
    static bool CheckEnableRescue(int32_t slot, bool enableTrain);
    /// Whether the company has an option line open that holds nothing.
    static bool CheckEnableOptionChange(int32_t slot);
    /// Every mercenary row in table order for 0, else those of that equip slot.
    static SharedList<Shared<_TABLE_ITEM>> GetMercenaryList(int32_t type);
    /// What the grid selects first on the company's tab; (0, 0) for none.
    static InvenKey GetSelectMercenary(int32_t slot);
    /// What keeps a stage that the player lacks from being rescued yet: the field not cleared far enough, or the stage
    /// before it not trained in full. Empty when neither does.
    static std::string WhyNotYet(const _TABLE_ITEM& row);
    /// The company that an item belongs to, by the ranges of their item ids.
    static int32_t GetEquipSlot(int32_t itemID);

    /// Drops the list of rows, which the next tables may change.
    static void ForgetTables() { listMercenary = {}; }

    static bool BadgeCheckMercenaryRescue(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckMercenaryOptionChange(const BadgeManager::Arguments& arguments);

    /// Rebuilds the grid, scrolled to its selection, and marks the companies that have something to do.
    void UpdateData();
    /// Whether the company can be rescued now or has been begun.
    static bool CheckActivateTab(int32_t slot);
    /// View 0 goes to the furthest company that has been begun or can be; the other view has nothing to go to.
    void UpdateRevealTab(int32_t index);
    void OnToggleRevealTab0(bool isOn);
    void OnToggleRevealTab1(bool isOn);

    Ref<Inventory> inventory;
    /// One for each company, in the order of `arMercenary`; some may be absent.
    std::vector<Ref<SceneObject>> goMarkNew;
    Ref<SceneObject> goReveal;
    std::vector<Ref<Toggle>> tglElite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Says why a stage that the player lacks can't be had yet.
    void OnClickItem(const Ref<ItemSlot>& slot);

    static SharedList<Shared<_TABLE_ITEM>> listMercenary;

    REFLECT(UIInventoryMercenary, Component, FIELDS(inventory), OPTIONAL_FIELDS(goMarkNew, goReveal, tglElite),
            OPERATIONS(BadgeCheckMercenaryRescue, BadgeCheckMercenaryOptionChange, OnToggleRevealTab0,
                       OnToggleRevealTab1));
};
