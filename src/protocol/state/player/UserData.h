#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/SkillData.h"
#include "protocol/state/player/TimedData.h"

namespace Zelqor::Struct {

/// The player joined or left a guild. Parsing a record never raises it.
inline Hook<void(bool inGuild)> guildMembershipChanged{"guildMembershipChanged"};

/// A player whose chat is blocked.
struct BlockData {
    int32_t blockid = 0;
    std::string nickname;
    RECORD(BlockData, FIELDS(blockid, nickname));
};

struct _GUILD_ID {
    int32_t nGuildID = 0;

    std::string ToString() const;

    RECORD(_GUILD_ID, FIELDS(nGuildID));
};

/// All that the server knows of the player. It arrives at log-in; replies and pushes then patch it in place.
/// Many members are only carried along: the client never looks at them.
struct _USER_DATA {
    int32_t dwPlayerID = 0;
    std::string szNickName;
    std::string uuid;                ///< Shown in the settings and given to the support page.
    Enum::ePERMISSION ePermission{}; ///< Game masters and developers get the developer tools.
    Enum::eSTATE eState{};
    int32_t eAuthType = 0;
    std::string szAppVersion;
    int32_t nProfileID = 0;
    int32_t nRaidPartyID = 0;
    SharedList<int64_t> llPoint;                      ///< Currencies, tickets and levels, by `ePOINT`.
    SharedList<int64_t> llAbility;                    ///< By `eABILITY`; 10000 is 100 %.
    SharedList<std::string> LastAbility;              ///< Final stats as number texts, by `eLASTABILITY`.
    SharedList<std::string> DungeonMasterLastAbility; ///< The same for the dungeon-master contest.
    float fPenetRate = 0;                             ///< Penetration against the current zone.
    float fHitRate = 0;                               ///< Accuracy against the current zone.
    int32_t nPenalty = 0;
    SharedList<Shared<BlockData>> chatblockid;
    int32_t nSaveZone = 0; ///< The field zone to come back to from a dungeon or a new log-in.
    int32_t nZone = 0;
    int32_t nMaxZone = 0; ///< The furthest zone; contents unlock by it.
    float nMaxZonePlayTime = 0;
    int32_t nMaxZoneClearCount = 0;
    int32_t nRanking = 0;
    int32_t nDailyMaxZone = 0;
    int32_t nDailyStageReward = 0;
    int32_t nDailyTokenCount = 0;
    int32_t nDailyRushDungeonReward = 0;
    int32_t nDailyGuildDungeonReward = 0;
    int32_t nWeekGuildPointRankingReward = 0;
    int32_t nWeeklySummonCount = 0;
    int32_t nReapeat = 0;       ///< 1: stay in the field zone after a win.
    int32_t nCheckADDelete = 0; ///< 1: adverts were bought off, so their buffs are permanent.
    int32_t nFastCount = 0;
    int32_t nDailyLowTimeCount = 0;
    int32_t nPvpTicketCount = 0;
    int32_t nRaidTicketCount = 0;
    double dbGuildBossDamage = 0; ///< See `GuildBossDamage`.
    int32_t nGuildBossUnit = 0;
    SharedList<Shared<_BOSSDAMAGE_REWARD>> BossDamageReward = SharedList<Shared<_BOSSDAMAGE_REWARD>>::Make();
    int32_t nResetFunction = 0;
    int32_t nStartSetting = 0;
    int32_t nEditSetting = 0;
    int32_t nStartRewardSetting = 0;
    int32_t nSkillPreset = 0; ///< This and the presets below index their decks.
    int32_t nSaveSkillPreset = 0;
    int32_t nCombPreset = 0;
    int32_t nRingPreset = 0;
    int32_t nNeklacePreset = 0;
    int32_t nPetPreset = 0;
    int32_t nCharacterPreset = 0;
    int32_t nAccGradeSlots = 0; ///< This and the five below: the grades ticked in each combine window.
    int32_t nPetGradeSlots = 0;
    int32_t nFigureGradeSlots = 0;
    int32_t nGoldCardGradeSlots = 0;
    int32_t nTrophyGradeSlots = 0;
    int32_t nGuardianCardGradeSlots = 0;
    int32_t nPlayTime = 0;
    int32_t nShopResetID = 0;
    SharedList<Shared<_DATETIME>> DateTime; ///< Next resets and the end of a chat ban, by `eDATETIME`.
    Shared<_DATETIME> LastTime;
    Shared<_DATETIME> LastGuildTime; ///< When the player may join a guild again.
    int32_t guildIDOld = 0;
    int32_t applyGuildListCount = 0;
    int32_t guildID = 0; ///< 0 without a guild. Change it through `SetnGuildID`.
    SharedList<Shared<_GUILD_ID>> ApplyGuildList;
    SharedList<Shared<_ATTEND_DATA>> AttendData;
    SharedList<Shared<_LIMIT_COUNT>> LimitCount;
    SharedList<int32_t> SummonADReward; ///< By summon type; 1 once today's advert summon is spent.
    SharedList<Shared<_PASS_DATA>> Pass;
    SharedList<Shared<_SHOP_DATA>> LimitShopData; ///< Purchases of limited goods.
    SharedList<Shared<_SHOP_DATA>> DailyPackage;
    SharedList<int32_t> NextShopData; ///< Goods that the shop shows next.
    SharedList<Shared<_SKILL_DECK>> SkillDeck;
    SharedList<Shared<_SKILL_DATA>> SkillData;
    SharedList<int32_t> nEquipItem;          ///< Item ids by `eEQUIPSLOT`; 0 is empty.
    SharedList<Shared<_ITEM_DATA>> ItemData; ///< Items held by count.
    SharedList<Shared<_ITEM_DATA>> AccData;
    SharedList<Shared<_ITEM_DATA>> Inventory; ///< Boxes and packs.
    SharedList<Shared<_COMB_DECK>> CombDeck;
    SharedList<Shared<_RING_DECK>> RingDeck;
    SharedList<Shared<_NEKLACE_DECK>> NeklaceDeck;
    SharedList<Shared<_PET_DECK>> PetDeck;
    Shared<_SLATE_DATA> SlateData;
    SharedList<Shared<_FIGURE_TAB>> FigureTab; ///< Monster, master, costume.
    SharedList<Shared<_ITEM_DATA>> FigureData;
    SharedList<int32_t> nFigureLockList;           ///< Slot ids, as in the other lock lists of pieces.
    SharedList<Shared<_GOLDCARD_TAB>> GoldCardTab; ///< Wing, shield, crown.
    SharedList<Shared<_ITEM_DATA>> GoldCardData;
    SharedList<int32_t> nGoldCardLockList;
    SharedList<Shared<_COLLECTION_DATA>> GoldCardCollection;
    SharedList<uint32_t> FavoriteCollectionList;
    SharedList<int32_t> nTotalEnchant; ///< By equipment type.
    SharedList<int32_t> nSummonExp;    ///< By summon type.
    SharedList<int32_t> nSummonLev;    ///< By summon type.
    Shared<_GROWTH_DATA> GrowthData;
    SharedList<Shared<_BUFF_DATA>> BuffData;
    SharedList<Shared<_QUEST_DATA>> QuestData;
    SharedList<int32_t> nLockList; ///< Item ids.
    Shared<_RELIC_DATA> RelicData;
    SharedList<uint32_t> EquipTitle; ///< Title ids by title slot.
    SharedList<Shared<_TITLE_DATA>> TitleData;
    SharedList<Shared<_TITLE_QUEST_DATA>> TitleQuestData;
    Shared<_EventData> EventData;
    Shared<_PVP_DATA> PvpData;
    SharedList<Shared<_MERCENARY_DATA>> EquipMercenary;
    SharedList<Shared<_DUNGEON_DATA>> DungeonData;
    SharedList<Shared<_GUIDE_QUEST_DATA>> GuideQuestData;
    SharedList<Shared<_ARCANA_QUEST_DATA>> ArcanaQuestData;
    SharedList<int32_t> nSpecialMissionLevel;
    SharedList<Shared<_SPECIAL_MISSION_DATA>> SpecialMissionData;
    SharedList<Shared<_RELICS2_MISSION>> Relic2MissionData;
    int32_t nAuctionBuyCount = 0;  ///< Today's.
    int32_t nAuctionSellCount = 0; ///< Today's.
    int32_t nDunGeonMasterPartyID = 0;
    int32_t nDunGeonMasterPartyGroupID = 0;
    int32_t nDunGeonMasterRewardTicket_Flag = 0;
    int32_t nDunGeonMasterRegistTicket_Flag = 0;
    int32_t bDungeonMasterMaxZoneFlag = 0;
    int32_t nSeeznID = 0;                                           ///< The dungeon-master season.
    SharedList<Shared<_BATTLE_CONJURANT_DATA>> BattleConjurantData; ///< Rage, nature, dark.
    int32_t BattleConjurantEquip = 0;                               ///< Item id.
    SharedList<Shared<_GUARDIANCARD_TAB>> GuardianCardTab;
    SharedList<Shared<_ITEM_DATA>> GuardianCardData = SharedList<Shared<_ITEM_DATA>>::Make();
    SharedList<int32_t> nGuardianCardLockList = SharedList<int32_t>::Make();
    SharedList<int32_t> nEquipTrophy; ///< Slot ids.
    SharedList<Shared<_ITEM_DATA>> TrophyData = SharedList<Shared<_ITEM_DATA>>::Make();
    SharedList<int32_t> nTrophyLockList = SharedList<int32_t>::Make();
    Shared<_RELICS2_DATA> Relics2Data;
    int32_t nGainRuby = 0; ///< Rubies collected so far, of `nMaxRuby`.
    int32_t nMaxRuby = 0;
    SharedList<int32_t> GuildBuff;
    int32_t nGuildBuffTotalRuby = 0;
    Shared<_ARCANA_DATA> Arcana;

    int32_t nGuildID() const { return guildID; }
    /// Main thread only. The hook runs while the old id is still stored.
    void SetnGuildID(int32_t value);
    double GuildBossDamage() const;

    RECORD(_USER_DATA,
           FIELDS(dwPlayerID, szNickName, uuid, ePermission, eState, eAuthType, szAppVersion, nProfileID, nRaidPartyID,
                  llPoint, llAbility, LastAbility, DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty,
                  chatblockid, nSaveZone, nZone, nMaxZone, nMaxZonePlayTime, nMaxZoneClearCount, nRanking,
                  nDailyMaxZone, nDailyStageReward, nDailyTokenCount, nDailyRushDungeonReward, nDailyGuildDungeonReward,
                  nWeekGuildPointRankingReward, nWeeklySummonCount, nReapeat, nCheckADDelete, nFastCount,
                  nDailyLowTimeCount, nPvpTicketCount, nRaidTicketCount, dbGuildBossDamage, nGuildBossUnit,
                  BossDamageReward, nResetFunction, nStartSetting, nEditSetting, nStartRewardSetting, nSkillPreset,
                  nSaveSkillPreset, nCombPreset, nRingPreset, nNeklacePreset, nPetPreset, nCharacterPreset,
                  nAccGradeSlots, nPetGradeSlots, nFigureGradeSlots, nGoldCardGradeSlots, nTrophyGradeSlots,
                  nGuardianCardGradeSlots, nPlayTime, nShopResetID, DateTime, LastTime, LastGuildTime, guildIDOld,
                  applyGuildListCount),
           FIELD_AS(guildID, "nGuildID"),
           FIELDS(ApplyGuildList, AttendData, LimitCount, SummonADReward, Pass, LimitShopData, DailyPackage,
                  NextShopData, SkillDeck, SkillData, nEquipItem, ItemData, AccData, Inventory, CombDeck, RingDeck,
                  NeklaceDeck, PetDeck, SlateData, FigureTab, FigureData, nFigureLockList, GoldCardTab, GoldCardData,
                  nGoldCardLockList, GoldCardCollection, FavoriteCollectionList, nTotalEnchant, nSummonExp, nSummonLev,
                  GrowthData, BuffData, QuestData, nLockList, RelicData, EquipTitle, TitleData, TitleQuestData,
                  EventData, PvpData, EquipMercenary, DungeonData, GuideQuestData, ArcanaQuestData,
                  nSpecialMissionLevel, SpecialMissionData, Relic2MissionData, nAuctionBuyCount, nAuctionSellCount,
                  nDunGeonMasterPartyID, nDunGeonMasterPartyGroupID, nDunGeonMasterRewardTicket_Flag,
                  nDunGeonMasterRegistTicket_Flag, bDungeonMasterMaxZoneFlag, nSeeznID, BattleConjurantData,
                  BattleConjurantEquip, GuardianCardTab, GuardianCardData, nGuardianCardLockList, nEquipTrophy,
                  TrophyData, nTrophyLockList, Relics2Data, nGainRuby, nMaxRuby, GuildBuff, nGuildBuffTotalRuby,
                  Arcana));
};

} // namespace Zelqor::Struct
