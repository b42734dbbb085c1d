#pragma once

#include "protocol/enums/MineEnums.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <cstdint>

/// The workshop window: one workshop's crafting, recipe book and quests, each a tab with its red dot.
class InterMineFactory : public InterBase {
public:
    /// The open window, or null.
    static Ref<InterMineFactory> Opened();

    /// Opens on workshop `type`, with its three tabs set up and their red dots drawn.
    void OnOpen(Zelqor::Enum::eARCANAWORKSHOP type);
    /// Redraws the tab that shows; the base's load reply calls it.
    void UpdateData();
    /// The quest tab again, when it shows.
    void UpdateAchievement();
    void OnClose() override;

    // The tabs' red dots, from the base's predicates for this workshop.

    void BadgeCheckWorkShopReward();
    void BadgeCheckWorkShopRecipe();
    void BadgeCheckAchievementReward();

    /// Never lit.
    static bool BadgeExchange(const BadgeManager::Arguments& arguments);
    /// Never lit.
    static bool BadgeVision(const BadgeManager::Arguments& arguments);

    REFLECT(InterMineFactory, InterBase, OPERATIONS(BadgeExchange, BadgeVision));
};
