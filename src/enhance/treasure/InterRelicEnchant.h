#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The relic conversion: relics of the second kind that have reached their top level feed conversion items, whose
/// experience gives them levels and abilities. Each conversion item is a page, locked until the one before is full.
class InterRelicEnchant : public InterBase {
public:
    /// A conversion item can still rise, and a relic at its top level has copies to feed it.
    static bool BadgeRelicMaterial(const BadgeManager::Arguments& arguments);

private:
    REFLECT(InterRelicEnchant, InterBase, OPERATIONS(BadgeRelicMaterial));
};
