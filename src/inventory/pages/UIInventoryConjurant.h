#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"

class AbilityScroll;
class Inventory;
class ItemSlot;
struct _TABLE_CONJURANT_ABILITY;
struct _TABLE_ITEM;

/// The inventory's page of battle conjurants: one tab for each kind (rage, nature, dark), whose conjurants are rescued
/// one after the other. Its static rules serve the windows that train conjurants and change their option lines.
class UIInventoryConjurant : public Component {
public:
    /// Whether the kind's next conjurant can be rescued now; with `enableTrain`, also whether it has any to train.
    static bool CheckEnableRescue(int32_t slot, bool enableTrain);
    /// Whether the kind has an option line open that holds nothing.
    static bool CheckEnableOptionChange(int32_t slot);
    /// Every conjurant row in table order for 0, else those of that equip slot.
    static SharedList<Shared<_TABLE_ITEM>> GetConjurantList(int32_t type);
    /// What the grid selects first on the kind's tab.
    static InvenKey GetSelectConjurant(int32_t slot);

    /// Drops the list of rows, which the next tables may change.
    static void ForgetTables() { listConjurant = {}; }

    static bool BadgeCheckConjurantRescue(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckConjurantOptionChange(const BadgeManager::Arguments& arguments);

    /// The effects of a conjurant as `tblAbility` has them: its bond effect (type 0), with the damage, duration and
    /// cooldown above it, or its owned effect (type 1). `tblAdd` counts `scale` times and `tblBonus` once, and both
    /// may be null. With `changeColor` the lines are green, and so are the figures that differ from those with
    /// `tblCurrent`.
    static void SetInfoToAbilityScroll(AbilityScroll& abilityScroll, int32_t type,
                                       const Shared<_TABLE_CONJURANT_ABILITY>& tblAbility,
                                       const Shared<_TABLE_CONJURANT_ABILITY>& tblAdd, int64_t scale,
                                       const Shared<_TABLE_CONJURANT_ABILITY>& tblBonus, bool changeColor,
                                       const Shared<_TABLE_CONJURANT_ABILITY>& tblCurrent);

    /// Rebuilds the grid, scrolled to its selection, and marks the kinds that have something to do.
    void UpdateData();

    Ref<Inventory> inventory;
    /// The marks of the rage, nature and dark tabs.
    std::vector<Ref<SceneObject>> goMarkNew;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Says which conjurant must be trained in full before this one.
    static void OnClickItem(const Ref<ItemSlot>& slot);

    static SharedList<Shared<_TABLE_ITEM>> listConjurant;

    REFLECT(UIInventoryConjurant, Component, FIELDS(inventory), OPTIONAL_FIELDS(goMarkNew),
            OPERATIONS(BadgeCheckConjurantRescue, BadgeCheckConjurantOptionChange));
};
