#include "net/PushHooks.h"
#include "social/ranking/InterRank.h"

namespace {

// The new day checks the ranking's red dot itself.
void ResetStageReward() {
    if (const auto window = UGUIManager::GetOpened<InterRank>())
        window->OnStageRewardReset();
}

} // namespace

/// The ranking window's answer to the daily reset.
void ConnectRanking() {
    PushHooks::stageRewardReset.Connect(&ResetStageReward);
}
