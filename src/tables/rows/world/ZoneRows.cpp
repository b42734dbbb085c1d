/*
 * Answers questions about table rows from their own columns: localized names, what a reward pays,
 * which interface setting goes with a zone type, whether an unlock condition is met, how many
 * monsters a wave has. Conditions also read the current player's highest zone, level and the store
 * flag, so the same row can answer differently from one call to the next. Apart from Copy, the
 * methods change nothing in their row.
 */
#include "tables/rows/world/ZoneRows.h"

#include "flow/startup/StartupServices.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"

namespace {

// These are the numbers that rows hold in dwCondition_Type, so they must keep step with the table.
// A row with another number is never met.
enum ConditionType : int32_t { kReachZone = 1, kReachLevel = 4, kReachZoneOrStoreFlag = 5 };

} // namespace

std::string _TABLE_ZONE::ZoneName() const {
    return TableHelper::GetLocalization(szZoneName);
}

std::string _TABLE_CREATURE::Name() const {
    return TableHelper::GetLocalization(szName);
}

void _TABLE_ZONEGROUP::Copy(const Shared<_TABLE_ZONEGROUP>& source) {
    *this = source ? *source : _TABLE_ZONEGROUP();
}

void _TABLE_ZONEREWARD::GetRewards(const Callback<int32_t, int64_t>& action) const {
    // Pairs each currency's item id with its column; the order here is the order in which action
    // hears them. With 500 in dwGold and 0 in the rest, only (2, 500) is reported.
    const std::pair<int32_t, int64_t> amountsByItem[] = {{1, dwDiamond}, {2, dwGold},          {99, dwExp},
                                                         {102, dwExp2},  {3, dwRewardEnchant}, {16, dwTitleCoin}};
    for (const auto& [item, amount] : amountsByItem)
        if (amount > 0)
            action(item, amount);
    // Entries are tested by id, not by amount, so one with an id and a count of 0 is still
    // reported. The rate is not passed on.
    for (const Reward& reward : dwReward)
        if (reward.ItemId != 0)
            action(reward.ItemId, reward.count);
}

uint32_t _TABLE_GAMEMODE::GetValue(int32_t zoneType) const {
    using enum Zelqor::Enum::eZONETYPE;
    switch (zoneType) {
    case ZONETYPE_FIELD: return dwMain_Stage;
    case ZONETYPE_ENCHANT_DUNGEON: return dwEnchant_Stage;
    case ZONETYPE_PET_DUNGEON: return dwPet_Stage;
    case ZONETYPE_TREASURE_DUNGEON:
    case ZONETYPE_NEW_TREASURE_DUNGEON: return dwTreasure_Stage;
    case ZONETYPE_EMBLEM_DUNGEON: return dwEmblem_Stage;
    case ZONETYPE_PATTERN_DUNGEON: return dwPattern_Stage;
    case ZONETYPE_RUSH_DUNGEON: return dwBreakthrough_Stage;
    case ZONETYPE_PROMOTE_DUNGEON: return dwUpGrade_Stage;
    case ZONETYPE_MERCENARY_DUNGEON_1:
    case ZONETYPE_MERCENARY_DUNGEON_2:
    case ZONETYPE_MERCENARY_DUNGEON_3: return dwMercenary_Stage;
    case ZONETYPE_1VS1_PVP: return dwPvp_Stage;
    case ZONETYPE_DUNGEONMASTER: return dwDungeon_Master;
    case ZONETYPE_BATTLE_CONJURANT_1:
    case ZONETYPE_BATTLE_CONJURANT_2:
    case ZONETYPE_BATTLE_CONJURANT_3: return dwConjurant_Stage;
    case ZONETYPE_RAID: return dwRaid_Stage;
    case ZONETYPE_GUILD_DUNGEON: return dwGuild_Dungeon;
    case ZONETYPE_GUILD_BOSS: return dwGuildBoss_Stage;
    // 0 is neither the 2 that hides an element nor the 3 that disables it.
    default: return 0;
    }
}

bool _TABLE_CONDITION::Enable() const {
    const bool reachedZone = CurrentPlayer().nMaxZone >= dwCondition_Value;
    switch (dwCondition_Type) {
    // Without the second test, a value of 0 would be met by a player whose nMaxZone is still 0.
    case kReachZone: return reachedZone && dwCondition_Value != 0;
    case kReachLevel: return CurrentPlayerLevel() >= dwCondition_Value;
    // The flag is enough by itself, however low the player's zone.
    case kReachZoneOrStoreFlag: return reachedZone || StartupServices::IsFlag(StartupFlag::STORE);
    default: return false;
    }
}

std::string _TABLE_CONDITION::Message() const {
    if (dwCondition_Type != kReachZone)
        return {};
    // The localized pattern gets the chapter as {0} and the stage as {1}.
    const auto [chapter, stage] = TableHelper::GetChapterStage(dwCondition_Value);
    return Format(TableHelper::GetLocalization(szStringID), chapter, stage);
}

std::string _TABLE_CONDITION::ToString() const {
    const auto [chapter, stage] = TableHelper::GetChapterStage(dwCondition_Value);
    switch (dwCondition_Type) {
    case kReachZone: return Format("Stage: {0}-{1}", chapter, stage);
    case kReachLevel: return Format("Level :{0} ", dwCondition_Value);
    case kReachZoneOrStoreFlag: return Format("Stage: {0}-{1} StartupFlag.STORE", chapter, stage);
    default: return "_TABLE_CONDITION";
    }
}

int32_t WaveData::GetQuantity() const {
    // Wraps on overflow, where a plain signed addition would be undefined. Groups of 3 and 5 give
    // 8, and a wave without groups gives 0.
    int32_t total = 0;
    for (const GroupData& group : groupDatas)
        total = WrappingAdd(total, group.quantity);
    return total;
}
