#pragma once

#include "protocol/enums/MineEnums.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"

#include <cstdint>

class Toggle;
class UIFactoryAchievement;
class UIFactoryExchange;
class UIFactoryVision;

/// The workshop window: one workshop's crafting, recipe book and quests, each a tab with its red dot. It is made when
/// it loads, with its tabs hidden.
class InterMineFactory : public InterBase, public IOldLoad {
public:
    static constexpr int32_t TabCount = 3;

    /// The open window, or null.
    static Ref<InterMineFactory> Opened();

    /// Opens on workshop `type`, with its three tabs set up and their red dots drawn.
    void OnOpen(Zelqor::Enum::eARCANAWORKSHOP type);
    /// Redraws the tab that shows; the base's load reply calls it.
    void UpdateData();
    /// The quest tab again, when it shows.
    void UpdateAchievement();
    /// Closes, redraws the hub's building of this workshop, and asks its red dot again.
    void OnClose() override;

    // The tabs' red dots, from the base's predicates for this workshop.

    void BadgeCheckWorkShopReward();
    void BadgeCheckWorkShopRecipe();
    void BadgeCheckAchievementReward();
    /// Shows or hides the mark of tab `index` (0 crafting, 1 recipe book, 2 quests).
    void UpdateNew(int32_t index, bool bNew);

    /// Never lit.
    static bool BadgeExchange(const BadgeManager::Arguments& arguments);
    /// Never lit.
    static bool BadgeVision(const BadgeManager::Arguments& arguments);

    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    /// Reloads the base, unless this window did so less than 2 s ago; which tab plays no part.
    void SetTab(int32_t tab);

    Zelqor::Enum::eARCANAWORKSHOP WorkShop() const { return workShop; }
    const Ref<UIFactoryExchange>& Exchange() const { return uiFactoryExchange; }
    const Ref<UIFactoryVision>& Vision() const { return uiFactoryVision; }
    const Ref<UIFactoryAchievement>& Achievement() const { return uiFactoryAchievement; }

private:
    void OnCreate() override;
    void OnDisable() override;

    std::vector<Ref<Toggle>> tabs;
    Ref<UIFactoryExchange> uiFactoryExchange;
    Ref<UIFactoryVision> uiFactoryVision;
    Ref<UIFactoryAchievement> uiFactoryAchievement;
    std::vector<Ref<SceneObject>> goNew;
    Zelqor::Enum::eARCANAWORKSHOP workShop{};
    /// Seconds since the start at this window's last reload of the base; none yet is long ago.
    float lastLoadArcana = -1e9f;

    REFLECT(InterMineFactory, InterBase, FIELDS(tabs, uiFactoryExchange, uiFactoryVision, uiFactoryAchievement, goNew),
            OPERATIONS(BadgeExchange, BadgeVision, OnTab0, OnTab1, OnTab2));
};
