/*
 * Declares one typed cache for each table of game data, and the calls that fill them. A
 * declaration fixes the key type, the row type and the table's name, and AddTables() passes the
 * caches to JSONManager. Data arrives in two steps: TempLoads() gives the early screens their
 * texts and banned words, then DownloadAndLoad() brings the full set while Update() is called
 * every frame. After that, callers find rows by key, directly or through the queries of
 * TableHelper. The key type is mostly uint32_t, with int64_t or text for a few tables, so check it
 * before passing an id.
 */
#pragma once

#include "tables/JSONManager.h"
#include "tables/rows/RowsFwd.h"

/// All of the game's data: `TableManager::instance().mTableItem.Find(id)`. To look into a row, include the header of
/// its family, named below. Main thread only.
class TableManager final : public JSONManager {
public:
    /// What the patch screen shows: a state, a progress from 0 to 1 and an elapsed time or a remark.
    using StateCallback = Callback<std::string, float, std::string>;

    // The raw string keeps both backslashes, which mark the colon and the dot as literal
    // characters. Read as a .NET-style pattern, 83.45 seconds becomes 01:23.45. It has no field
    // for hours.
    static constexpr std::string_view timeFormat = R"(mm\:ss\.ff)";

    // Creates the manager on the first call and returns the same object afterwards. Getting it
    // does not load anything, so a lookup made before the tables are filled has no rows to find.
    static TableManager& instance();

    /// The file name of this version's archive, and the preference that holds its validators.
    static std::string versionKey();
    /// Deletes the archives of this version's earlier patches.
    static void DeletePastFile();

    /// Fills the string table and the banned words from the built-in copies, for the screens before the download.
    void TempLoads();

    /// Brings the archive up to date and loads it. From `actionLoadStart` on, call Update() every frame. `actionDone`
    /// follows even if the download failed: the player was told, and the load makes do with what there is.
    void DownloadAndLoad(Ref<Component> go, StateCallback actionState, Callback<> actionLoadStart,
                         Callback<bool> actionDone);

    // Cannot usefully be called from the base constructor: at that point the caches below do not
    // exist yet, and the call would not reach this override.
    void AddTables() override;

    // rows/AbilityRows.h
    TableCache<uint32_t, _TABLE_ABILITY_ORDER> mTableAbilityOrder{"IG_Ability_Order"};
    // Keyed by int64_t, as are the creature abilities, the creatures and the zone monsters.
    // Storing such a key in a 32-bit variable could cut it short.
    TableCache<int64_t, _TABLE_ABILITY> mTablePlayerAbility{"IG_player_ability"};
    TableCache<int64_t, _TABLE_CREATURE_ABILITY> mTableCreatureAbility{"IG_creature_ability"};

    // rows/InterfaceRows.h
    TableCache<std::string, _TABLE_TOTAL_STRIING> mTableTotalString{"IG_total_table_string"};
    TableCache<uint32_t, _TABLE_UIFIX> mTableUIFix{"IG_UIFix"};
    // Filled by TempLoads() as well as registered for the full load, like the string table. These
    // two are the only ones with an early copy.
    TableCache<uint32_t, _TABLE_BANNED_WORD> mTableBannedWord{"IG_banned_word"};
    TableCache<uint32_t, _TABLE_ICON> mTableIcon{"IG_icon"};
    TableCache<uint32_t, _TABLE_PROFILE> mTableProfile{"IG_Profile"};
    TableCache<uint32_t, _TABLE_POST> mTablePost{"IG_Post"};
    TableCache<uint32_t, _TABLE_OPEN_NOTICE> mTableOpenNotice{"IG_open_notice"};

    // rows/ItemRows.h
    TableCache<uint32_t, _TABLE_ITEM_STARGRADE> mTableItemStargrade{"IG_item_stargrade"};
    TableCache<uint32_t, _TABLE_AUCTION> mTableAuction{"IG_Auction"};
    TableCache<uint32_t, _TABLE_ELEMENTAL_TABLET> mTableElementalTablet{"IG_elemental_tablet"};
    TableCache<uint32_t, _TABLE_ITEM> mTableItem{"IG_item"};
    // TableHelper hands out rows of this type for weapons, accessories, figures, gold cards,
    // trophies and pets. Guardian cards have a row type of their own,
    // _TABLE_ITEM_SENTINEL_ABILITY, and seals use _TABLE_SEAL.
    TableCache<uint32_t, _TABLE_ITEM_ABILITY> mTableItemAbility{"IG_item_ability"};
    TableCache<uint32_t, _TABLE_ITEM_ANTIQUITY> mTableItemAntiquity{"IG_item_antiquity"};
    // Set effects are looked up here by the keys that GetAccessorySetBuff() and GetPetSetBuff() of
    // TableHelper give, not by item id.
    TableCache<uint32_t, _TABLE_ITEM_BUFF> mTableItemBuff{"IG_item_buff"};
    TableCache<uint32_t, _TABLE_RANDOM_ABILITY> mTableRandomAbility{"IG_Random_ability"};
    TableCache<uint32_t, _TABLE_RANDOM_ABILITY_GROUP> mTableRandomAbilityGroup{"IG_Random_ability_group"};
    TableCache<uint32_t, _TABLE_GOODSLIST> mTableGoodsList{"IG_GoodsList"};

    // rows/LootRows.h
    TableCache<uint32_t, _TABLE_DROPOBJECT> mTableDropObject{"IG_DropObject"};
    TableCache<uint32_t, _TABLE_ITEM_COLLECTION> mTableItemCollection{"IG_item_Collection"};
    // The key comes from TableHelper::GetMixID(), which takes both the item id and a grade, so an
    // item id alone is not enough to find a row.
    TableCache<uint32_t, _TABLE_ITEM_MIX> mTableItemMix{"IG_item_mix"};
    TableCache<uint32_t, _TABLE_ITEM_PACK_LEV> mTableItemPackLev{"IG_item_pack_lev"};
    TableCache<uint32_t, _TABLE_ITEM_PACK_LEV_ALTER> mTableItemPackLevAlter{"IG_item_pack_lev_alter"};
    TableCache<uint32_t, _TABLE_ITEM_PACK_NORM> mTableItemPackNorm{"IG_item_pack_norm"};
    // Has a different row type from mTableItemPackNorm despite the similar name, so rows of the
    // two cannot be exchanged. TableHelper::GetGetPackTable() reports rows of this type.
    TableCache<uint32_t, _TABLE_ITEM_PACK_NORM_01> mTableItemPackNorm01{"IG_item_pack_norm_01"};
    TableCache<uint32_t, _TABLE_ITEM_REWARDGROUP> mTableItemRewardgroup{"IG_item_Rewardgroup"};
    TableCache<uint32_t, _TABLE_ITEMGROUP_DROP> mTableItemGroupDrop{"IG_ItemGroup_drop"};

    // rows/EnhanceRows.h
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_ACC> mTableItemIntensionAcc{"IG_item_intension_acc"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_PET> mTableItemIntensionPet{"IG_item_intension_pet"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_POTENTIAL> mTableItemIntensionPotential{"IG_item_intension_potential"};
    // Shares its row type with the figure and gold card tables below. A row of one therefore fits
    // a variable meant for another, and only the choice of table tells them apart.
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_FIGURE> mTableItemIntensionSentinel{"IG_item_intension_sentinel"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_FIGURE> mTableItemIntensionFigure{"IG_item_intension_figure"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_FIGURE> mTableItemIntensionGoldCard{"IG_item_intension_GC"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_WEP> mTableItemIntensionWep{"IG_item_intension_wep"};
    TableCache<uint32_t, _TABLE_ITEM_INTENSION_TROPHY> mTableItemIntensionTrophy{"IG_item_intension_trophy"};
    TableCache<uint32_t, _TABLE_GOLENCARD_CONDITION> mTableGolencardCondition{"IG_GolenCard_Condition"};
    TableCache<uint32_t, _TABLE_GOLENCARD_COST> mTableGolencardCost{"IG_GolenCard_Cost"};
    TableCache<uint32_t, _TABLE_RELIC> mTableRelic{"IG_relic"};
    // The words of the table's name stand in the other order here than in its neighbours:
    // IG_intension_relic, not IG_item_intension_ and a suffix. Copying the neighbours' pattern
    // would name a different table.
    TableCache<uint32_t, _TABLE_RELIC_INTENSION> mTableRelicIntension{"IG_intension_relic"};
    TableCache<uint32_t, _TABLE_SEAL> mTableSeal{"IG_seal"};
    TableCache<uint32_t, _TABLE_ITEM_SENTINEL_ABILITY> mTableItemSentinelAbility{"IG_item_sentinel_ability"};
    TableCache<uint32_t, _TABLE_RELICS02_INTENSION> mTableRelics02Intension{"IG_Relics02_intension"};
    TableCache<uint32_t, _TABLE_RELICS02_CORRECT> mTableRelics02Correct{"IG_Relics02_correct"};
    TableCache<uint32_t, _TABLE_RELICS02_MISSION> mTableRelics02Mission{"IG_Relics02_mission"};
    TableCache<uint32_t, _TABLE_RELICS02_ICON> mTableRelics02Icon{"IG_Relics02_icon"};
    // The field says Bless where the table's name says emblem. It is separate from mTableEmblem,
    // which has other rows and reads IG_emblem.
    TableCache<uint32_t, _TABLE_BLESS_INTENSION> mTableBlessIntension{"IG_item_intension_emblem"};

    // rows/GrowthRows.h
    TableCache<uint32_t, _TABLE_STEP_MONEY> mTableStepMoney{"IG_step_money"};
    TableCache<uint32_t, _TABLE_STEP_EXP> mTableStepExp{"IG_step_exp"};
    // Same row type as mTableStepExp but separate data, so a key found in one need not exist in
    // the other. The same holds for mTableExp and mTableExp2.
    TableCache<uint32_t, _TABLE_STEP_EXP> mTableStepExp2{"IG_step_exp2"};
    TableCache<uint32_t, _TABLE_CHARACTER_START_SET> mTableCharacterStartSet{"IG_character_start_set"};
    TableCache<uint32_t, _TABLE_EXP> mTableExp{"IG_exp"};
    TableCache<uint32_t, _TABLE_EXP> mTableExp2{"IG_exp2"};
    TableCache<uint32_t, _TABLE_EMBLEM> mTableEmblem{"IG_emblem"};
    TableCache<uint32_t, _TABLE_STEP_ORDER> mTableStepOrder{"IG_step_order"};
    TableCache<uint32_t, _TABLE_PATTERN> mTablePattern{"IG_pattern"};
    TableCache<uint32_t, _TABLE_PATTERN_COMBINE> mTablePatternCombine{"IG_pattern_combine"};
    TableCache<uint32_t, _TABLE_MERCENARY_ABILITY> mTableMercenaryAbility{"IG_mercenary_ability"};
    TableCache<uint32_t, _TABLE_CONJURANT_ABILITY> mTableConjurantAbility{"IG_BattleConjurant_ability"};

    // rows/SkillRows.h
    TableCache<uint32_t, _TABLE_AURA> mTableAura{"IG_aura"};
    TableCache<uint32_t, _TABLE_PASSIVE> mTablePassive{"IG_passive"};
    TableCache<uint32_t, _TABLE_SKILL> mTableSkill{"IG_skill"};
    TableCache<uint32_t, _TABLE_SKILL_ENCHANT> mTableSkillEnchant{"IG_skill_enchant"};
    TableCache<uint32_t, _TABLE_SKILL_ENCHANTRS> mTableSkillEnchantRS{"IG_skill_enchantRS"};
    TableCache<uint32_t, _TABLE_SKILL_TRANSCEND> mTableSkillTranscend{"IG_skill_transcendence"};
    TableCache<uint32_t, _TABLE_SKILL_EXCEEDLIMITS> mTableSkillExceedLimit{"IG_skill_exceedlimits"};
    TableCache<uint32_t, _TABLE_SKILL_EXCEEDENCHANT> mTableSkillExceedEnchant{"IG_skill_exceedlimits_ench"};

    // rows/ZoneRows.h
    TableCache<int64_t, _TABLE_ZONEMONSTER> mTableZoneMonster{"IG_ZoneMonster"};
    TableCache<uint32_t, _TABLE_ZONEGROUPROOT> mTableZoneGroupRoot{"IG_ZoneGroupRoot"};
    TableCache<uint32_t, _TABLE_AI> mTableAI{"IG_AI"};
    // TableHelper::CheckContentLimit() answers with a number that must be compared with zero. Used
    // as a bool, kContentNeedsLevel, which is -1, would count as true although the content is
    // closed.
    TableCache<uint32_t, _TABLE_CONTENT_LIMIT> mTableContentLimit{"IG_Content_limit"};
    TableCache<int64_t, _TABLE_CREATURE> mTableCreature{"IG_creature"};
    // TableHelper::GetZoneID() packs chapter and stage into one zone id: chapter 3, stage 7 gives
    // 3 * 100000 + 7 * 100 + 1 = 300701. GetChapterStage() goes the other way.
    TableCache<uint32_t, _TABLE_ZONE> mTableZone{"IG_zone"};
    TableCache<uint32_t, _TABLE_ZONEBREAKTHROUGHSTEP> mTableZonebreakthroughstep{"IG_ZoneBreakthroughStep"};
    TableCache<uint32_t, _TABLE_ZONEGROUP> mTableZoneGroup{"IG_ZoneGroup"};
    TableCache<uint32_t, _TABLE_ZONEREWARD> mTableZoneReward{"IG_ZoneReward"};
    TableCache<uint32_t, _TABLE_GAMEMODE> mTableGameMode{"IG_GameMode"};
    // TableHelper::CheckCondition() is documented to treat a condition without a row as met, so a
    // row that goes missing opens a gate instead of closing it.
    TableCache<uint32_t, _TABLE_CONDITION> mTableCondition{"IG_Condition"};
    TableCache<uint32_t, _TABLE_PENALTY> mTablePenalty{"IG_Penalty"};

    // rows/ContestRows.h
    TableCache<uint32_t, _TABLE_PVP> mTablePvp{"IG_PVP"};
    TableCache<uint32_t, _TABLE_PVP_REWARD> mTablePvpReward{"IG_PVP_Reward"};
    TableCache<uint32_t, _TABLE_PVP_PLAYER> mTablePvpPlayer{"IG_PvpPlayer"};
    TableCache<uint32_t, _TABLE_RAID_PLAYER> mTableRaidPlayer{"IG_Raid_Player"};
    TableCache<uint32_t, _TABLE_RAID2_DUNGEONREWARD> mTableRaid2DungeonReward{"IG_Raid2_DungeonReward"};
    TableCache<uint32_t, _TABLE_RAID2_PLAYER> mTableRaid2Player{"IG_Raid2_Player"};
    TableCache<uint32_t, _TABLE_RAID2_PLAYERABILLITY> mTableRaid2PlayerAbillity{"IG_Raid2_PlayerAbillity"};
    TableCache<uint32_t, _TABLE_RAID2_REWARD> mTableRaid2Reward{"IG_Raid2_Reward"};
    // TableHelper::FindRaid2Schedule() returns two rows of this type, the running season and the
    // next. Check each for null separately, since either may be absent.
    TableCache<uint32_t, _TABLE_RAID2_SCHEDULE> mTableRaid2Schedule{"IG_Raid2_schedule"};
    TableCache<uint32_t, _TABLE_RAID2_TEAMCREATE> mTableRaid2TeamCreate{"IG_Raid2_TeamCreate"};

    // rows/GuildRows.h
    TableCache<uint32_t, _TABLE_GUILD> mTableGuild{"IG_Guild"};
    TableCache<uint32_t, _TABLE_GUILD_DIAMONDPICK> mTableGuildDiamondpick{"IG_Guild_DiamondPick"};
    TableCache<uint32_t, _TABLE_GUILD_PP_REWARD> mTableGuildPPReward{"IG_Guild_PP_Reward"};
    TableCache<uint32_t, _TABLE_GUILD_RANK_REWARD> mTableGuildRankReward{"IG_Guild_Rank_Reward"};
    TableCache<uint32_t, _TABLE_GUILDBOSS_STEP_REWARD> mTableGuildBossStepReward{"IG_GuildBossStepReward"};
    TableCache<uint32_t, _TABLE_RANKING> mTableRanking{"IG_ranking"};

    // rows/ShopRows.h
    TableCache<uint32_t, _TABLE_SHOP> mTableShop{"IG_shop"};
    // Has its own rows and keys, apart from mTableShopPackage. A package id means something only
    // together with its table, which is why TableHelper has a separate query for each.
    TableCache<uint32_t, _TABLE_SHOP_DAILY_PACKAGE> mTableShopDailyPackage{"IG_shop_daily_package"};
    TableCache<uint32_t, _TABLE_SHOP_PACKAGE> mTableShopPackage{"IG_shop_package"};
    TableCache<uint32_t, _TABLE_SHOP_PASS> mTableShopPass{"IG_shop_pass"};
    TableCache<uint32_t, _TABLE_SUMMONSTORE> mTableSummonstore{"IG_summonstore"};

    // rows/QuestRows.h
    TableCache<uint32_t, _TABLE_ATTENDANCE> mTableAttendacne{"IG_Attendance"};
    // The field and the table's name are spelled differently, so a text search for one does not
    // find the other.
    TableCache<uint32_t, _TABLE_ATTENDANCECALL> mTableAttendacneCall{"IG_AttendanceCall"};
    TableCache<uint32_t, _TABLE_CONTENTS_GUIDE> mTableContentsGuide{"IG_Contents_guide"};
    TableCache<uint32_t, _TABLE_CONTENTS_GUIDE_FILTER> mTableContentsGuideFilter{"IG_Contents_guide_filter"};
    TableCache<uint32_t, _TABLE_SPECIALMISSION_REWARD> mTableSpecialMissionReward{"IG_SpecialMission_Reward"};
    TableCache<uint32_t, _TABLE_TITLE> mTableTitle{"IG_title"};
    TableCache<uint32_t, _TABLE_CRAFTQUEST> mTableCraftQuest{"IG_CraftQuest"};
    TableCache<uint32_t, _TABLE_QUEST> mTableQuest{"IG_Quest"};
    TableCache<uint32_t, _TABLE_EVENT_SCHEDULE> mTableEventSchedule{"IG_event_schedule"};
    TableCache<uint32_t, _TABLE_EVENT_ITEM> mTableEventItem{"IG_event_item"};

    // rows/MineRows.h
    TableCache<uint32_t, _TABLE_MINE> mTableMine{"IG_Mine"};
    TableCache<uint32_t, _TABLE_BARRACK> mTableBarrack{"IG_Barrack"};
    TableCache<uint32_t, _TABLE_RECRUIT> mTableRecruit{"IG_Recruit"};
    TableCache<uint32_t, _TABLE_ARMY_ABILITY> mTableArmyAbility{"IG_ArmyAbility"};
    TableCache<uint32_t, _TABLE_ARMY_APPEARANCE> mTableArmyAppearance{"IG_Army_Appearance"};
    TableCache<uint32_t, _TABLE_CRAFTFACTORY> mTableCraftFactory{"IG_CraftFactory"};
    TableCache<uint32_t, _TABLE_CRAFTRECIPE> mTableCraftRecipe{"IG_CraftRecipe"};
    TableCache<uint32_t, _TABLE_PLUNDER_ABILITY> mTablePlunderAbility{"IG_Plunder_Ability"};
    TableCache<uint32_t, _TABLE_PLUNDER_REWARD> mTablePlunderReward{"IG_Plunder_Reward"};

private:
    // Private, so that code elsewhere has to go through instance() and cannot make a second set of
    // tables.
    TableManager();
    // Can be private because the instance is deleted through the base class, whose virtual
    // destructor leads here.
    ~TableManager() override;
};
