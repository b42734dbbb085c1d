/*
 * Turns rows of base numbers into the final stats of PvP, party-raid and dungeon-master fighters,
 * and answers schedule, trophy and reward queries. PvP and party-raid fighters write their stats
 * as decimal strings through `StoreFinalStats`, while the dungeon-master fighter keeps them as
 * `BigNumber` in its own `abilitys`. That fighter also needs a bonus row, which `FindZoneBonus`
 * picks by zone; without one nothing is calculated. A schedule's `UpdateDateTime` has to run
 * before its `ToString`, which prints the times filled in there.
 */
#include "tables/rows/world/ContestRows.h"

#include "core/GameUtils.h"
#include "engine/base/Random.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/ScheduleTime.h"
#include "ui/UICommon.h"

using enum Zelqor::Enum::eLASTABILITY;

namespace {

// Red marks the row's own numbers in the developer text, blue the zone bonus, and green a stat
// that was worked out from them.
constexpr Color kRed = Color::FromRgb(0xFF2020);
constexpr Color kGreen = Color::FromRgb(0x20FF20);
constexpr Color kBlue = Color::FromRgb(0x6060FF);

using FinalStats = std::array<int64_t, TOTAL_LASTABILITY>;

void StoreFinalStats(const FinalStats& stats, SharedList<std::string>& texts) {
    // Grows a short list so that the indexing below is valid, but never shrinks a longer one: of
    // eight entries, the last two would stay as they were.
    texts.Resize(std::max(texts.size(), stats.size()));
    for (size_t i = 0; i < stats.size(); ++i)
        texts[i] = std::to_string(stats[i]);
}

// The `low` result of `GetIndex` serves as the key for the lookup. The result is empty if no row
// has that key, so callers test it before use.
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

bool _TABLE_PVP_PLAYER::GetLastAbility(SharedList<std::string>& ability, bool enemy) const {
    const float low = enemy ? fEnemy_StateRate_Min : fPlayer_StateRate_Min;
    const float high = enemy ? fEnemy_StateRate_Max : fPlayer_StateRate_Max;
    // Draws a new rate on each call, so the stats vary independently. With rates from 0.5 to 1.5,
    // a base of 1000 ends up between 500 and 1500.
    const auto roll = [&](uint32_t base) {
        return TruncateToInt64(Random::Range(low, high) * static_cast<float>(base));
    };

    // The order has to match the `LASTABILITY_` indices, since the stats are read back by
    // position.
    FinalStats stats{roll(dwCalc_Damage),
                     roll(fCalc_Critical1_Damage),
                     roll(fCalc_Critical2_Damage),
                     roll(fCalc_Critical3_Damage),
                     roll(dwCalc_Hp),
                     roll(dwCalc_Def)};
    if (!enemy) {
        int64_t& attack = stats[LASTABILITY_ATTACK];
        // The ability counts in ten-thousandths and replaces the attack rather than adding to it:
        // 10000 leaves 1000 as it is, 12000 makes it 1200, and 0 makes it 0. The critical stats
        // keep their own rolls.
        const int64_t per10000 = CurrentPlayer().llAbility.At(Zelqor::Enum::eABILITY::PVP_ATTACK);
        attack = TruncateToInt64(static_cast<double>(attack) * static_cast<double>(per10000) * 0.0001);
    }
    StoreFinalStats(stats, ability);
    return true;
}

bool _TABLE_RAID_PLAYER::GetLastAbility(SharedList<std::string>& ability) const {
    constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();
    // The last two places are hit points and defence, which therefore read 9223372036854775807.
    StoreFinalStats({dwCalc_ATK, dwCalc_Critical1_DMG, dwCalc_Critical2_DMG, dwCalc_Critical3_DMG, kEndless, kEndless},
                    ability);
    return true;
}

void _TABLE_RAID2_SCHEDULE::UpdateDateTime() {
    FillScheduleTime(startTime, dwStartDate, dwStartTime);
    FillScheduleTime(endTime, dwEndDate, dwEndTime);
}

bool _TABLE_RAID2_SCHEDULE::CheckTrophy() const {
    // Zeros are skipped before the search, so an unused entry cannot count as owned. A season with
    // an empty list gives false.
    return std::ranges::any_of(dwTrophy, [](int32_t trophy) {
        return trophy != 0 && Zelqor::Extensions_Struct::Find(CurrentPlayer().TrophyData, trophy);
    });
}

std::string _TABLE_RAID2_SCHEDULE::ToString() const {
    return Format("{0}\n{1} - {2}", UICommon::RemoveTags(Title()), startTime, endTime);
}

void _TABLE_RAID2_DUNGEONREWARD::GetRewards(const Callback<int32_t, int32_t, int64_t>& action) const {
    // Positions are those in the full list, gaps included: item ids 5, 0, 7 are reported at
    // positions 0 and 2.
    for (int32_t i = 0; i < dwReward.Count(); ++i)
        if (dwReward[i].ItemId != 0)
            action(i, dwReward[i].ItemId, dwReward[i].count);
}

void _TABLE_RAID2_PLAYER::UpdateAbility(int32_t maxZone, double equipAttack, double equipHp, double equipDef) {
    const auto bonus = FindZoneBonus(maxZone);
    // Without a bonus row, `abilitys` keeps whatever it held before.
    if (!bonus)
        return;
    const auto stat = [](int32_t base, int32_t extra, double factor) {
        // The sum is formed in 32 bits and wraps on overflow; only then is it scaled and cut to a
        // whole number. A base of 100, an extra of 20 and a factor of 1.5 give 180.
        return BigNumber(TruncateToInt64(WrappingAdd(base, extra) * factor));
    };
    abilitys[LASTABILITY_ATTACK] = stat(dwCalc_Damage, bonus->dwDamage, equipAttack);
    abilitys[LASTABILITY_HP] = stat(dwCalc_Hp, bonus->dwHp, equipHp);
    abilitys[LASTABILITY_DEFENCE] = stat(dwCalc_Def, bonus->dwDef, equipDef);

    // Each critical damage builds on the stat before it, the first on attack.
    size_t place = LASTABILITY_CRITICAL_DAMAGE;
    for (const float factor : {fCalc_Critical1_Damage, fCalc_Critical2_Damage, fCalc_Critical3_Damage}) {
        // Needs the attack stored above. An attack of 180 with factors 2, 1.5 and 1.5 gives 360,
        // 540 and 810.
        abilitys[place] = abilitys[place - 1] * factor;
        ++place;
    }
}

std::string _TABLE_RAID2_PLAYER::ToString(int32_t maxZone, double equipAttack, double equipHp, double equipDef) const {
    const auto bonus = FindZoneBonus(maxZone);
    if (!bonus)
        return {};
    // Calculates on a copy, so that printing leaves this row's own `abilitys` untouched.
    _TABLE_RAID2_PLAYER fighter = *this;
    fighter.UpdateAbility(maxZone, equipAttack, equipHp, equipDef);
    const auto& stats = fighter.abilitys;

    const auto stat = [&](int32_t base, int32_t extra, double factor, size_t place) {
        return Format("({0} + {1}) * {2:f3} = {3}\n", CSn(base, kRed), CSn(extra, kBlue), factor,
                      CSbn(stats[place], kGreen));
    };
    // Shows the stat one place earlier as the input, mirroring the chain in `UpdateAbility`; the
    // two have to change together.
    const auto critical = [&](float factor, size_t place) {
        return Format("({0} * {1}) = {2}\n", CSf(factor, kRed), CSbn(stats[place - 1], kGreen),
                      CSbn(stats[place], Color::White()));
    };
    return Format("zoneID:{0}  equip:[{1:f3}, {2:f3}, {3:f3}]\n", maxZone, equipAttack, equipHp, equipDef) +
           stat(dwCalc_Damage, bonus->dwDamage, equipAttack, LASTABILITY_ATTACK) +
           stat(dwCalc_Hp, bonus->dwHp, equipHp, LASTABILITY_HP) +
           stat(dwCalc_Def, bonus->dwDef, equipDef, LASTABILITY_DEFENCE) +
           critical(fCalc_Critical1_Damage, LASTABILITY_CRITICAL_DAMAGE) +
           critical(fCalc_Critical2_Damage, LASTABILITY_SUPER_CRITICAL_DAMAGE) +
           critical(fCalc_Critical3_Damage, LASTABILITY_HIPER_CRITICAL_DAMAGE);
}

std::string _TABLE_RAID2_PLAYER::CSn(int32_t value, Color color) {
    return UICommon::ColorString(GameUtils::GetDigitNumber(value), color);
}

std::string _TABLE_RAID2_PLAYER::CSf(float value, Color color) {
    return UICommon::ColorString(GameUtils::GetDigitNumber(static_cast<double>(value)), color);
}

std::string _TABLE_RAID2_PLAYER::CSbn(const BigNumber& value, Color color) {
    return UICommon::ColorString(value.ToString(), color);
}
