#include "battle/stage/GuildBossSteps.h"

#include "core/GameUtils.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"

std::vector<double> GuildBossSteps::Thresholds() {
    std::vector<double> thresholds{0};
    for (const auto& step : TableManager::instance().mTableGuildBossStepReward.Values())
        thresholds.push_back(step->Damage());
    return thresholds;
}

GuildBossSteps::Progress GuildBossSteps::ProgressOf(double damage) {
    const auto [step, low, high] = GameUtils::GetIndex(Thresholds(), damage);
    if (step < 0)
        return {};
    return {step, high > low ? static_cast<float>((damage - low) / (high - low)) : 1};
}
