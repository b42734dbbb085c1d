#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The attendance boards, a tab for each kind: default, new player, two events (the first never shown) and the time
/// attendance. The server says which day of each the player has reached; opening the window claims the default's.
class InterAttend : public InterBase {
public:
    /// The record of the player's attendance that each tab shows; it is its own inverse, so it also gives the tab that
    /// shows a record.
    static constexpr std::array<int32_t, 5> tableToTab = {1, 0, 3, 2, 4};
    /// The tab that is never shown.
    static constexpr int32_t kNeverShownTab = 3;
    /// The tab of the second event, which hides by a rule of its own.
    static constexpr int32_t kSecondEventTab = 2;

    /// The second event's tab hides on its first day until that is claimed, and from a day after its last was claimed.
    static bool IsHideTab2();
    /// A tab that is shown has a day to claim.
    static bool BadgeCheckAttend(const BadgeManager::Arguments& arguments);
    /// The preference that remembers, per player and tab, the hour of the last claim.
    static std::string RewardPrefKey(int32_t tab);

private:
    REFLECT(InterAttend, InterBase, OPERATIONS(BadgeCheckAttend));
};
