#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The daily and repeat quests, a tab each, with their progress and claims.
class InterQuestPopup : public InterBase {
public:
    /// Whether a quest of one of the given types (daily 1, repeat 2) waits to be claimed. The type goes by the
    /// quest's id: 1-100 daily, 101-1000 repeat.
    static bool BadgeCheckReward(const BadgeManager::Arguments& arguments);

private:
    REFLECT(InterQuestPopup, InterBase, OPERATIONS(BadgeCheckReward));
};
