#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

/// The raid's overlay: the ready page while the party enters, the countdown, the fight page with a card per member
/// ranked by damage as the server reports it, and the result page with each member's rank, share and rewards.
class InterRaidToast : public InterBase {
public:
    /// The zone is set up: only the ready page.
    void Ready();
    /// Only the countdown, showing `count` (2, 1, 0).
    void CountDown(int32_t count);
    /// The raid begins.
    void Fight();
    /// Ranks the cards by the members' damage so far; writes the ranks into the entries.
    void UpdateBattleInfo(const SharedList<Shared<Zelqor::Struct::_RAID_BATTLE_INFO>>& battleInfo);
    /// Fills the result rows and the player's own.
    void UpdateRewardInfo(const SharedList<Shared<Zelqor::Struct::_RAID_REWARD_INFO>>& rewardInfo);
    /// The result page, shown two seconds later.
    void Result();

    REFLECT(InterRaidToast, InterBase);
};
