#pragma once

#include "engine/Prelude.h"
#include "flow/state/inventory/ItemNode.h"
#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"

class Inventory;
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

    Ref<Inventory> inventory;
    /// The marks of the rage, nature and dark tabs.
    std::vector<Ref<SceneObject>> goMarkNew;

private:
    static SharedList<Shared<_TABLE_ITEM>> listConjurant;

    REFLECT(UIInventoryConjurant, Component, FIELDS(inventory, goMarkNew),
            OPERATIONS(BadgeCheckConjurantRescue, BadgeCheckConjurantOptionChange));
};
