#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The treasure window: relics of both kinds, seals and the loot table, each in a tab, and the way to the relic
/// conversion. The HUD's treasure toggle opens and closes it.
class InterTreasure : public InterBase {
public:
    /// A relic of the first kind has the copies its next level asks for.
    static bool BadgeCheckRelic1(const BadgeManager::Arguments& arguments);
    /// The same for the second kind, once those are open to the player, leaving out those that have no levels.
    static bool BadgeCheckRelic2(const BadgeManager::Arguments& arguments);
    /// A seal can be levelled or can open an option place, once seals are open to the player.
    static bool BadgeCheckSeal(const BadgeManager::Arguments& arguments);
    /// Has every red dot of relics and seals asked again, after supplies are used or the daily dungeon rewards.
    static void BadgeTreasureUpdate();

private:
    REFLECT(InterTreasure, InterBase, OPERATIONS(BadgeCheckRelic1, BadgeCheckRelic2, BadgeCheckSeal));
};
