"""What the server sends unasked, by name."""

from .packet import Packet
from .records import ABILITY_BLOCK

_ALL = [
    # Daily state, chat and quests
    Packet("DATETIME_UPDATE", 10201, dict(DateTime="_DATETIME[]")),
    Packet(
        "DAILY_INFO",
        10301,
        dict(
            nDailyMaxZone="int32",
            nDailyStageReward="int32",
            nDailyRushDungeonReward="int32",
            nDailyGuildDungeonReward="int32",
            nWeekGuildPointRankingReward="int32",
            nDailyTokenCount="int32",
            AttendData="_ATTEND_DATA[]",
            DateTime="_DATETIME[]",
            LimitCount="_LIMIT_COUNT[]",
            SummonADReward="int32[]",
            LimitShopData="_SHOP_DATA[]",
            DailyPackage="_SHOP_DATA[]",
            nAuctionBuyCount="int32",
            nAuctionSellCount="int32",
            nSpecialMissionLevel="int32[]",
            SpecialMissionData="_SPECIAL_MISSION_DATA[]",
            PlunderTicket="int64",
            nWeeklySummonCount="int32",
        ),
    ),
    Packet("ATTEND_INFO", 10400, dict(nAttendType="int32", nAttendID="int32", eAttendState="int32")),
    Packet(
        "CHAT",
        10602,
        dict(
            nReturnCode="int32",
            playerid="int32",
            nickname="string",
            nServerID="int32",
            chattype="int32",
            language="int32",
            contents="string",
            date="int32",
            time="int32",
            profile="int32",
            GuildID="int32",
            guildFlag="int32",
            guildEmblem="int32",
            guildname="string",
            rank="int32",
            title_1="int32",
            title_2="int32",
        ),
    ),
    Packet("PREVIOUS_CHAT", 10611, dict(nReturnCode="int32", chat="CHAT_LINE[]")),
    Packet("CHATBLOCK_PERMISSION", 10616, dict(ePermission="ePERMISSION")),
    Packet("QUEST_UPDATE", 10702, dict(nQuestID="uint32", nQuestState="eQUESTSTATE", nMission="int32[]")),
    Packet("QUEST_REWARD", 10703, dict(nQuestID="int32", questState="eQUESTSTATE", mission="int32[]")),
    # PvP, raids and zones
    Packet(
        "RAID_PARTY_ZONE_START",
        10908,
        dict(nPartyID="uint32", eState="eRAID_PARTY_STATE", MemberData="_RAID_PLAYER_INFO[]"),
    ),
    Packet("RAID_PARTY_ATTACK_START", 10910, dict(nPartyID="uint32", nZoneID="uint32", eState="eRAID_PARTY_STATE")),
    Packet("RAID_PARTY_UPDATE_INFO", 10916, dict(nPartyID="uint32", eState="eRAID_PARTY_STATE", nMemberCount="int32")),
    Packet(
        "RAID_PARTY_BATTLE_INFO",
        10919,
        dict(nPartyID="uint32", eState="eRAID_PARTY_STATE", fPlayTime="float32", MemberData="_RAID_BATTLE_INFO[]"),
    ),
    Packet(
        "RAID_PARTY_ZONE_END",
        10914,
        dict(
            nPartyID="uint32",
            eState="eRAID_PARTY_STATE",
            RaidTicket="int64",
            nNextZoneID="uint32",
            MemberData="_RAID_REWARD_INFO[]",
        ),
    ),
    # Shop, skills, titles and growth
    Packet("PASS_UPDATE", 60003, dict(nShopID="int32", nPassID="int32", nNormal="int32", nPremium="int32")),
    Packet("TITLE_QUEST_UPDATE", 17103, dict(nTitleID="uint32", nTitleState="eTITLESTATE", nMission="int32")),
    Packet("TITLE_REWARD", 17104, dict(nTitleID="uint32", nQuestState="int32", nMission="int32")),
    # Player, mail, sweeps and locks
    Packet(
        "PLAYER_REWARD",
        500001,
        dict(
            eUI="eUI",
            llPoint="int64[]",
            RewardPoint="_REWARD_ITEM[]",
            RewardItem="_REWARD_ITEM[]",
            nGapSecond="int32",
            nGainRuby="int32",
            nMaxRuby="int32",
            GuildBuff="int32[]",
        ),
    ),
    Packet("ATTEND_UPDATE", 500101, dict(AttendData="_ATTEND_DATA[]")),
    Packet("PVP_INFO", 500501, dict(PvpData="_PVP_DATA")),
    Packet("AURA_INFO", 5010001, dict(BuffData="_BUFF_DATA[]", **ABILITY_BLOCK)),
    Packet("CLOSE", 900001, dict(nReturnCode="int32")),
    Packet("NOTICE", 900002, dict(nType="int32", szMessage="string")),
    # Mines, workshops and barracks
    Packet("ACTIVE_ARCANA", 3111001, dict(nReturnCode="int32")),
    # Auction, missions, dungeon master, relics and events
    Packet("GUIDE_QUEST_UPDATE", 4010702, dict(nQuestID="uint32", nQuestState="eGUIDEQUESTSTATE", nCount="int32")),
    Packet(
        "ARCANA_QUEST_UPDATE", 4010800, dict(nQuestID="uint32", nQuestState="eARCANAQUESTSTATE", nMission="int32[]")
    ),
    Packet(
        "DUNGEON_MASTER_PARTY_END",
        4010914,
        dict(
            nDungeonMasterPartyID="int32",
            eState="eDUNGEON_MASTER_PARTY_STATE",
            nSeeznID="int32",
            TrophyData="_ITEM_DATA",
            llPoint="int64[]",
            nNextZoneID="int32",
            MemberData="any",
        ),
    ),
    Packet(
        "DUNGEON_MASTER_PARTY_UPDATE_INFO",
        4010916,
        dict(
            nDungeonMasterPartyID="int32", eState="eDUNGEON_MASTER_PARTY_STATE", nSeeznID="int32", nMemberCount="int32"
        ),
    ),
    Packet(
        "DUNGEON_MASTER_PARTY_BATTLE_INFO",
        4010919,
        dict(nDungeonMasterPartyID="int32", eState="eDUNGEON_MASTER_PARTY_STATE", fPlayTime="float32"),
    ),
    Packet(
        "DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO",
        4010920,
        dict(nDungeonMasterPartyID="int32", nOldSeeznID="int32", nSeeznID="int32"),
    ),
    # Guild
    Packet("APPLY_GUILD_LIST", 200531, dict(ApplyGuildList="_GUILD_ID[]")),
    Packet("GUILD_INFO", 200512, dict(GuildData="_GUILD_DATA")),
    Packet(
        "GUILD_PLAYER_INFO",
        200554,
        dict(
            nReturnCode="int32",
            nType="int32",
            nGuildID="int32",
            LastGuildTime="_DATETIME",
            ApplyGuildList="_GUILD_ID[]",
        ),
    ),
    # Wallet, relic crystal and final stats
    Packet("RELIC2_MISSION_UPDATE", 4010925, dict(nMissionID="uint32", nMissionState="int32", nCount="int32")),
]

PUSHES = {push.name: push for push in _ALL}
