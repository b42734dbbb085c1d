#pragma once

#include "ui/panels/InterBase.h"

class Toggle;
class UIGrowthAdvance;
class UIGrowthEXP;
class UIGrowthEmblem;
class UIGrowthGold;
class UIGrowthPattern;

/// The growth window. It only switches its tabs, each of which is a view of its own, and owns their red dots.
class InterGrowth : public InterBase {
public:
    /// The positions of the tabs' toggles.
    enum Tab : int32_t { kLevel, kGold, kAdvancement, kMercenaryTrial, kEmblem, kPattern };

    void OnOpen() override { OnOpen(kLevel); }
    /// An index that is no Tab leaves the tabs as they were.
    void OnOpen(int32_t index);
    void OnClose() override;

    const Ref<UIGrowthEmblem>& GetEmblemTab() const { return uiGrowthEmblem; }
    const Ref<UIGrowthPattern>& GetPatternTab() const { return uiGrowthPattern; }

    /// Gives `ret` the gold for the HUD to show: less what a hidden gold tab has spent and not heard back about.
    void UpdateGrowthGold(int64_t gold, const Callback<int64_t>& ret) const;
    /// The advancement tab, while it is showing.
    Ref<UIGrowthAdvance> ShownAdvance() const;

    // Red dots, in InterGrowthBadges.cpp.

    static bool BadgeCheckExp();
    /// Also shows the answer over the hero's head.
    static bool BadgeCheckLevelup();
    static bool BadgeCheckGold();
    /// Also redraws the advancement tab, if it is showing.
    static bool BadgeCheckAdvance();
    static bool BadgeCheckEmblem();
    static bool BadgeCheckGetBless();
    static bool BadgeCheckBlessEnchant();
    static bool BadgeCheckBlessOptionChange();
    static bool BadgeCheckPatternEnchant();
    static bool BadgeCheckPatternCombine();

private:
    std::vector<Ref<Toggle>> toggles;
    Ref<UIGrowthEXP> uiGrowthEXP;
    Ref<UIGrowthGold> uiGrowthGold;
    Ref<UIGrowthAdvance> uiGrowthAdvance;
    Ref<UIGrowthEmblem> uiGrowthEmblem;
    Ref<UIGrowthPattern> uiGrowthPattern;

    REFLECT(InterGrowth, InterBase,
            FIELDS(toggles, uiGrowthEXP, uiGrowthGold, uiGrowthAdvance, uiGrowthEmblem, uiGrowthPattern),
            OPERATIONS(BadgeCheckExp, BadgeCheckLevelup, BadgeCheckGold, BadgeCheckAdvance, BadgeCheckEmblem,
                       BadgeCheckGetBless, BadgeCheckBlessEnchant, BadgeCheckBlessOptionChange,
                       BadgeCheckPatternEnchant, BadgeCheckPatternCombine));
};
