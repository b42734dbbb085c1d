#include "battle/stage/GuildBossSteps.h"

#include "core/GameUtils.h"
#include "social/guild/boss/UIGuildMemberBoss.h"

std::vector<double> GuildBossSteps::Thresholds() {
    // The guild window's boss tab fills the list; a battle begun before it was ever shown finds no steps.
    return UIGuildMemberBoss::listDamage;
}

GuildBossSteps::Progress GuildBossSteps::ProgressOf(double damage) {
    const auto [step, low, high] = GameUtils::GetIndex(UIGuildMemberBoss::listDamage, damage);
    if (step < 0)
        return {};
    return {step, high > low ? static_cast<float>((damage - low) / (high - low)) : 1};
}
