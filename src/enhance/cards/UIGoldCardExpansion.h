#pragma once

#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"

/// The gold-card titles, in three groups of ten, each fulfilled by reaching a zone: opening the window activates every
/// fulfilled one, and each then has a reward to claim. Opened by the gold-card page.
class UIGoldCardExpansion : public Component {
public:
    /// A title of a group and the zone that fulfils it.
    struct TitleCondition {
        uint32_t nTitleID = 0;
        int32_t nZone = 0;
    };
    /// The first title of each group, which is also the group's id.
    static constexpr std::array<uint32_t, 3> kGroups{51001, 52001, 53001};
    static constexpr size_t kTitlesPerGroup = 10;

    /// Reads the groups' titles from the table, once a run.
    static void InitCondition();
    /// Tells the server when the furthest zone has just become that of a title. Does nothing before InitCondition().
    static void QuestUpdate();
    static void Send_QuestUpdateGoldcard(Callback<> response);
    /// With a group's id as argument, that group alone: true when a title whose zone is reached waits for its
    /// activation or its reward.
    static bool BadgeCheckCondition(const BadgeManager::Arguments& arguments);
    /// Fulfilled and not yet active, or active with its reward unclaimed.
    static bool IsReward(const Shared<Zelqor::Struct::_TITLE_DATA>& titleData);

    /// Each group's titles in id order; empty until InitCondition().
    static inline std::map<uint32_t, std::vector<TitleCondition>> dicTitleCondition;

private:
    REFLECT(UIGoldCardExpansion, Component, OPERATIONS(BadgeCheckCondition));
};
