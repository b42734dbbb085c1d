#include "net/PushHooks.h"
#include "social/ranking/InterRank.h"

namespace {

void ResetStageReward() {
    BadgeManager::InstanceCheck("InterRank.BadgeCheckStageReward");
    if (const auto window = UGUIManager::GetOpened<InterRank>())
        window->OnStageRewardReset();
}

} // namespace

/// The ranking window's answer to the daily reset.
void ConnectRanking() {
    PushHooks::stageRewardReset.Connect(&ResetStageReward);
}
