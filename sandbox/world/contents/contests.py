"""Fighting with and against other players: the arena, raids, the Dungeon Master contest and the ranking."""

from datetime import date, timedelta

from sandbox.wire.enums import eDUNGEON_MASTER_TEAM_TYPE, eZONETYPE
from sandbox.world.contents import zones
from sandbox.world.gear import cards, supplies
from sandbox.world.hero import pets
from sandbox.world.abilities import Ability
from sandbox.world.balance import CERTAIN, CHAPTERS, STAGES, depth_of, percent, zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency
from sandbox.world.contents.monsters import BRUTE, DRAGON, RAID_BOSS, monster_id

ARENA, WAITING_ROOM, MASTER_ZONE, FIRST_RAID = 9001, 9901, 24001, 31001
ARENA_POINTS = (190101, 190111)
RAID_START, RAID_BOSS_POINT = 200100, 200101
RAID_MEMBER_POINTS = (200102, 200103, 200104, 200105, 200107, 200108, 200109, 200110)
# Each raid step draws its rewards from these groups, by step from 0: chests, and souls of rising grade.
RAID_GEAR_GROUPS, RAID_PET_GROUPS = 101, 201
RAID_CHESTS = (supplies.WEAPON_BOX, supplies.ARMOUR_BOX, supplies.ACCESSORY_BOX)

LEAGUES = (
    ("Bronze", "medal_bronze"),
    ("Silver", "medal_silver"),
    ("Gold", "medal_gold"),
    ("Diamond", "diamond"),
    ("Champion", "crown"),
)
LEAGUE_ICON_BASE = 3600000

TEXTS = texts(
    {
        "Arena": ("아레나", "アリーナ"),
        "Waiting Room": ("대기실", "待機室"),
        "Bronze": ("브론즈", "ブロンズ"),
        "Silver": ("실버", "シルバー"),
        "Gold": ("골드", "ゴールド"),
        "Diamond": ("다이아몬드", "ダイヤモンド"),
        "Champion": ("챔피언", "チャンピオン"),
        "Cinderwing's Lair": ("신더윙의 둥지", "シンダーウィングの巣"),
        "The Master's Gauntlet": ("마스터의 시련장", "マスターの試練場"),
    }
)
LEAGUE = Text("{0} League", "{0} 리그", "{0}リーグ")
SEASON = Text("Season {0}", "시즌 {0}", "シーズン{0}")

# The seasons around a week, as their first and last days counted from its Monday: one that is over, one that began the
# week before and runs for one or two weeks more, and one to come. A season begins at the midnight of its first day and
# ends the second before the midnight after its last. Dated by the week, the schedule changes at a week's turn only.
SEASON_DAYS = ((-28, -8), (-7, 13), (14, 34))
# The day that the packed tables date the seasons around: the one that the client's tests play on. The local server
# dates them around its own day wherever it reads or serves the schedule, so that a season always runs.
SAMPLE_DAY = date(2026, 1, 15)


def season_dates(day):
    """Gives each season's first and last day, as yyyyMMdd, around the day's week."""
    monday = day - timedelta(days=day.weekday())

    def stamp(offset):
        return int(f"{monday + timedelta(days=offset):%Y%m%d}")

    return [(stamp(first), stamp(last)) for first, last in SEASON_DAYS]


def schedule_on(day, rows):
    """Gives the schedule's rows with their seasons dated around the day's week."""
    return {
        key: row | {"dwStartDate": start, "dwEndDate": end}
        for (key, row), (start, end) in zip(rows.items(), season_dates(day))
    }


def _league_reward(world, league):
    """A league's one-time reward is keyed one below it, as the lobby's marks expect; the first league has none."""
    if league == 1:
        return 0
    return world.add("IG_PVP_Reward", league - 1, Reward=[(Currency.DIAMOND, 100 * league)])


def _add_arena(world):
    for point, degrees in zip(ARENA_POINTS, (270, 90)):
        zones.add_point(world, point, degrees, 7)
    zones.add(
        world,
        ARENA,
        0,
        dwZoneType=eZONETYPE.ZONETYPE_1VS1_PVP,
        szZoneName=world.text(f"zone_{ARENA}", TEXTS["Arena"]),
        szScene="Zone_Arena",
    )
    zones.add(
        world,
        WAITING_ROOM,
        0,
        dwZoneType=eZONETYPE.ZONETYPE_EMPTY,
        szZoneName=world.text(f"zone_{WAITING_ROOM}", TEXTS["Waiting Room"]),
        szScene="Zone_Arena",
    )
    for league, (name, sprite) in enumerate(LEAGUES, 1):
        world.add(
            "IG_PVP",
            league,
            szLeagueName=world.text(f"league_{league}", LEAGUE.format(TEXTS[name])),
            dwSeason=1,
            dwIcon=world.icon(LEAGUE_ICON_BASE + league, sprite),
            dwLeague_Point=100 * (league - 1) ** 2,
            dwWin_RewardPoint=20,
            dwLose_RewardPoint=5,
            dwAbility=[(Ability.DUEL_ATTACK_PERCENT, percent(5 * league))],
            dwLeague_Add_Reward1=_league_reward(world, league),
        )
    for key, rival_factor in ((1, 1.0), (2, 1.15)):
        world.add(
            "IG_PvpPlayer",
            key,
            dwType=key,
            dwCalc_Damage=1000,
            dwCalc_Def=100,
            dwCalc_Hp=40000,
            fCalc_Critical1_Damage=1500,
            fCalc_Critical2_Damage=2000,
            fCalc_Critical3_Damage=3000,
            fEnemy_StateRate_Min=0.8,
            fEnemy_StateRate_Max=rival_factor,
            fPlayer_StateRate_Min=0.9,
            fPlayer_StateRate_Max=1.1,
            fSkillDownValue=0.5,
        )


def _add_raids(world):
    zones.add_point(world, RAID_START, 180, 9)
    zones.add_point(world, RAID_BOSS_POINT, 0, 0)
    for rank, point in enumerate(RAID_MEMBER_POINTS, 1):
        zones.add_point(world, point, 45 * rank - 22.5, 9)
        attack = 2100 - 100 * rank
        world.add(
            "IG_Raid_Player",
            rank,
            dwCalc_ATK=attack,
            dwCalc_Critical1_DMG=attack * 2,
            dwCalc_Critical2_DMG=attack * 3,
            dwCalc_Critical3_DMG=attack * 4,
            fSkillDownValue=0.5,
        )
    name = world.text(f"zone_{FIRST_RAID}", TEXTS["Cinderwing's Lair"])
    for tier in range(1, 4):
        zones.add(
            world,
            FIRST_RAID + tier - 1,
            tier,
            boss=zones.boss_wave(RAID_BOSS, RAID_BOSS_POINT),
            reward={"dwReward": [(Currency.MOON_STONE, 10 * tier, CERTAIN)]},
            dwZoneType=eZONETYPE.ZONETYPE_RAID,
            dwZoneStage=tier,
            szZoneName=name,
            szScene="Zone_Volcano",
            # A mid-game player can join the first step.
            dw_Condition=zone_id(tier + 1, 1),
        )
        step = tier - 1
        grade = pets.GRADES[min(tier, len(pets.GRADES) - 1)]
        supplies.add_drops(world, RAID_GEAR_GROUPS + step, supplies.GEAR_GROUP, tier, list(RAID_CHESTS))
        supplies.add_drops(world, RAID_PET_GROUPS + step, supplies.PET_GROUP, grade, pets.souls_of_grade(grade))


def _add_dungeon_master(world):
    zones.add(
        world,
        MASTER_ZONE,
        depth_of(1, 10),
        waves=[zones.ring_wave(turn, (monster_id(7, BRUTE), 6)) for turn in range(3)],
        boss=zones.boss_wave(monster_id(7, DRAGON)),
        dwZoneType=eZONETYPE.ZONETYPE_DUNGEONMASTER,
        szZoneName=world.text(f"zone_{MASTER_ZONE}", TEXTS["The Master's Gauntlet"]),
        szScene="Zone_Crypt",
        dwPlayTime=120,
    )
    essence = Currency.DUNGEON_MASTER_ESSENCE
    trophies = [cards.trophy_id(grade) for grade in cards.GRADES]
    fighter = world.add(
        "IG_Raid2_Player",
        1,
        # Trophies of other seasons keep half their contest abilities.
        fGameAbilityValue=0.5,
        fSkillDownValue=0.5,
        dwCalc_Damage=800,
        dwCalc_Def=50,
        dwCalc_Hp=20000,
        fCalc_Critical1_Damage=1.5,
        fCalc_Critical2_Damage=1.5,
        fCalc_Critical3_Damage=1.5,
    )
    for chapter in range(1, CHAPTERS + 1):
        world.add(
            "IG_Raid2_PlayerAbillity",
            zone_id(chapter, 1),
            dwDamage=50 * chapter,
            dwDef=5 * chapter,
            dwHp=1000 * chapter,
        )
    team = world.add(
        "IG_Raid2_TeamCreate",
        1,
        dwType=eDUNGEON_MASTER_TEAM_TYPE.eDUNGEON_MASTER_TEAM_TYPE_ONE_GROUP,
        dwTypeValue=[0, 0],
        dwRaidPlayerAbilityID=fighter,
        dwTeamMemberMin=2,
        dwTeamMemberMax=4,
        dwRankReward=[world.add("IG_Raid2_Reward", 1, dwRank=[1, 2, 3, 4], dwItemID=trophies[3::-1], dwValue=[1] * 4)],
        dwFallReward=[world.add("IG_Raid2_Reward", 2, dwRank=[1, 2, 3, 4], dwItemID=[essence] * 4, dwValue=[10] * 4)],
    )
    for season, (start, end) in enumerate(season_dates(SAMPLE_DAY), 1):
        world.add(
            "IG_Raid2_schedule",
            season,
            szTitle=world.text(f"master_season_{season}", SEASON.format(season)),
            dwStartDate=start,
            dwEndDate=end,
            dwEndTime=235959,
            dwMatch=[team, team],
            dwMatchTime=30,
            dwDungeonIndex=MASTER_ZONE,
            dwItemIndex=Currency.DUNGEON_MASTER_COIN,
            dwItemIndexValue=1,
            dwTicketItemIndex=Currency.DUNGEON_MASTER_COIN,
            dwTrophy=trophies,
        )
        world.add("IG_Raid2_DungeonReward", MASTER_ZONE * 1000 + season, dwReward=[(essence, 50), (trophies[0], 1)])


def build(world):
    _add_arena(world)
    _add_raids(world)
    _add_dungeon_master(world)
    for chapter in range(1, CHAPTERS + 1):
        world.add(
            "IG_ranking",
            chapter,
            dwServiceStep=1,
            dwRangkCondition1=zone_id(chapter, 1),
            dwRangkCondition2=zone_id(chapter, STAGES),
            dwCompensationReward=Currency.DIAMOND,
            dwCompensationCount=100 * chapter,
        )
