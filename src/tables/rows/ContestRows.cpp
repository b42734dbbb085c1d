/*
 * Works out the stats and texts of arena and raid rows. Raid stats come in two forms: ready-made
 * numbers turned into text, and values computed from a base, a bonus that depends on the zone
 * reached, and the player's equipment factors. Both are laid out by the `eLASTABILITY` positions,
 * so a change to that enum affects them together.
 */
#include "tables/rows/ContestRows.h"

#include "core/GameUtils.h"
#include "protocol/Enums.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/ScheduleTime.h"

using enum Zelqor::Enum::eLASTABILITY;

namespace {

using FinalStats = std::array<int64_t, TOTAL_LASTABILITY>;

void StoreFinalStats(const FinalStats& stats, SharedList<std::string>& texts) {
    // Only ever grows the list; texts past the last stat stay as they were.
    texts.Resize(std::max(texts.size(), stats.size()));
    for (size_t i = 0; i < stats.size(); ++i)
        texts[i] = std::to_string(stats[i]);
}

// Goes through the sorted-out `low` key that `GetIndex` picks for the zone, so the zone itself
// need not be a key. The result may be empty.
Shared<_TABLE_RAID2_PLAYERABILLITY> FindZoneBonus(int32_t maxZone) {
    auto& bonuses = TableManager::instance().mTableRaid2PlayerAbillity;
    return bonuses.TryGetValue(GameUtils::GetIndex(bonuses.Keys().ToVector(), maxZone).low);
}

} // namespace

std::string _TABLE_PVP::LeagueName() const {
    return TableHelper::GetLocalization(szLeagueName);
}

std::string _TABLE_RAID2_SCHEDULE::Title() const {
    return TableHelper::GetLocalization(szTitle);
}

bool _TABLE_RAID_PLAYER::GetLastAbility(SharedList<std::string>& ability) const {
    constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();
    // Values are placed by position, and any stat not listed here becomes 0.
    StoreFinalStats({dwCalc_ATK, dwCalc_Critical1_DMG, dwCalc_Critical2_DMG, dwCalc_Critical3_DMG, kEndless, kEndless},
                    ability);
    return true;
}

void _TABLE_RAID2_SCHEDULE::UpdateDateTime() {
    FillScheduleTime(startTime, dwStartDate, dwStartTime);
    FillScheduleTime(endTime, dwEndDate, dwEndTime);
}

void _TABLE_RAID2_DUNGEONREWARD::GetRewards(const Callback<int32_t, int32_t, int64_t>& action) const {
    // The callback gets the slot's own index, so gaps remain: with slots 0 and 2 filled it sees 0
    // and 2.
    for (int32_t i = 0; i < dwReward.Count(); ++i)
        if (dwReward[i].ItemId != 0)
            action(i, dwReward[i].ItemId, dwReward[i].count);
}

void _TABLE_RAID2_PLAYER::UpdateAbility(int32_t maxZone, double equipAttack, double equipHp, double equipDef) {
    const auto bonus = FindZoneBonus(maxZone);
    // Without a bonus row the abilities keep their former values.
    if (!bonus)
        return;
    // Base and extra are added first, then scaled and cut to a whole number: 100 and 50 at 1.25
    // give 187.
    const auto stat = [](int32_t base, int32_t extra, double factor) {
        return BigNumber(TruncateToInt64(WrappingAdd(base, extra) * factor));
    };
    abilitys[LASTABILITY_ATTACK] = stat(dwCalc_Damage, bonus->dwDamage, equipAttack);
    abilitys[LASTABILITY_HP] = stat(dwCalc_Hp, bonus->dwHp, equipHp);
    abilitys[LASTABILITY_DEFENCE] = stat(dwCalc_Def, bonus->dwDef, equipDef);

    // Each critical damage builds on the stat before it, the first on attack.
    size_t place = LASTABILITY_CRITICAL_DAMAGE;
    // Attack has to be stored by now. An attack of 1000 with factors 1.5, 2 and 2 gives 1500, 3000
    // and 6000.
    for (const float factor : {fCalc_Critical1_Damage, fCalc_Critical2_Damage, fCalc_Critical3_Damage}) {
        abilitys[place] = abilitys[place - 1] * factor;
        ++place;
    }
}
