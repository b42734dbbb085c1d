#pragma once

#include "ui/badges/BadgeManager.h"

/// The relic crystal's two ladders of missions, inside the crystal window: a mission that is met is claimed here.
class UIRelics02Mission : public Component {
public:
    /// Some mission is met and not claimed yet.
    static bool BadgeCheckRelics02MissionReward(const BadgeManager::Arguments& arguments);

private:
    REFLECT(UIRelics02Mission, Component, OPERATIONS(BadgeCheckRelics02MissionReward));
};
