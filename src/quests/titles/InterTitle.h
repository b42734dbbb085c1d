#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The player's titles of one type, to activate, level up with title coins and wear.
class InterTitle : public InterBase {
public:
    /// A title of one of the given types waits to be activated.
    static bool BadgeCheckTitleActive(const BadgeManager::Arguments& arguments);
    /// A title of one of the given types has a level reward to claim.
    static bool BadgeCheckMissionReward(const BadgeManager::Arguments& arguments);

private:
    REFLECT(InterTitle, InterBase, OPERATIONS(BadgeCheckTitleActive, BadgeCheckMissionReward));
};
