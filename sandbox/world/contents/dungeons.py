"""The zones that a hero enters alone beside the main road. They borrow the field's lands and monsters."""

from sandbox.wire.enums import eZONETYPE
from sandbox.world import balance
from sandbox.world.contents import zones
from sandbox.world.gear import looks, supplies
from sandbox.world.hero import companions, pets
from sandbox.world.balance import CERTAIN, depth_of, zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency
from sandbox.world.contents.monsters import BEAST, BRUTE, CHIEF, FIRST_WILD_PET, FLYER, LANDS, SLIME, monster_id

FLOORS = 10
DEPTH_PER_FLOOR = 12
RUSH_KILLS_PER_STEP = 30
RUSH_STEP_SECONDS = 8
RUSH_OPENS = (2, 20)
RUSH_STAGES_PER_STEP = 4
FIRST_TRIAL = 7001
PET_STAGES = 9


def _drop(item, count):
    return {"dwReward": [(item, count, CERTAIN)]}


# First zone, type, name, the chapter whose land it borrows, the stage that it starts as hard as, reward of a floor
TOWERS = (
    (
        1001,
        eZONETYPE.ZONETYPE_ENCHANT_DUNGEON,
        "Crystal Quarry",
        4,
        (2, 35),
        lambda floor: {"dwRewardEnchant": 1000 * floor} | _drop(Currency.OPTION_SMITHING_STONE, 20 * floor),
    ),
    (
        3001,
        eZONETYPE.ZONETYPE_TREASURE_DUNGEON,
        "Sunken Treasury",
        3,
        (3, 15),
        lambda floor: _drop(supplies.ACCESSORY_BOX, floor),
    ),
    (
        4001,
        eZONETYPE.ZONETYPE_EMBLEM_DUNGEON,
        "Hall of Blessings",
        8,
        (4, 5),
        lambda floor: _drop(Currency.EMBLEM, 30 * floor),
    ),
    (
        5001,
        eZONETYPE.ZONETYPE_PATTERN_DUNGEON,
        "Sigil Maze",
        7,
        (5, 45),
        lambda floor: _drop(Currency.PATTERN_PIECE_1, 50 * floor),
    ),
    (
        21001,
        eZONETYPE.ZONETYPE_GUILD_DUNGEON,
        "Guild Expedition",
        5,
        (2, 20),
        lambda floor: _drop(Currency.GUILD_COIN, 20 * floor),
    ),
    (
        23001,
        eZONETYPE.ZONETYPE_NEW_TREASURE_DUNGEON,
        "Dragon's Hoard",
        6,
        (6, 20),
        lambda floor: _drop(Currency.GOLD_KEY_SUMMON_TICKET, floor),
    ),
)

TEXTS = texts(
    {
        "Crystal Quarry": ("수정 채석장", "水晶の採石場"),
        "Sunken Treasury": ("가라앉은 보물고", "沈んだ宝物庫"),
        "Hall of Blessings": ("축복의 전당", "祝福の殿堂"),
        "Sigil Maze": ("각인의 미궁", "刻印の迷宮"),
        "Guild Expedition": ("길드 원정", "ギルド遠征"),
        "Dragon's Hoard": ("용의 보물더미", "竜の財宝"),
        "Wild Den": ("야생의 소굴", "野生の巣窟"),
        "Endless Rush": ("끝없는 습격", "果てなき襲撃"),
        "Trial of Advancement": ("전직의 시련", "転職の試練"),
    }
)
RESCUE = Text("Rescue of {0}", "{0} 구출", "{0}の救出")  # A companion
# The field chapter whose first stage the first rank of a company waits for; each later rank waits for the next.
RESCUE_CHAPTER = 3


def _setting(land):
    return {"szScene": f"Zone_{LANDS[land - 1].theme}"}


def _waves(land, count=3):
    pairs = ((SLIME, BEAST), (FLYER, BRUTE))
    return [
        zones.ring_wave(turn, *((monster_id(land, role), count) for role in pair)) for turn, pair in enumerate(pairs)
    ]


def _chief(land):
    return zones.boss_wave(monster_id(land, CHIEF))


def _add_towers(world):
    """Dungeons in which each floor is a chapter of its own."""
    for first, zone_type, name, land, start, reward in TOWERS:
        name_key = world.text(f"zone_{first}", TEXTS[name])
        # A floor of the guild's or the quarry's waits for the one before it.
        is_chained = zone_type in (eZONETYPE.ZONETYPE_GUILD_DUNGEON, eZONETYPE.ZONETYPE_ENCHANT_DUNGEON)
        for floor, zone in enumerate(range(first, first + FLOORS), 1):
            zones.add(
                world,
                zone,
                depth_of(*start) + DEPTH_PER_FLOOR * (floor - 1),
                waves=_waves(land),
                boss=_chief(land),
                reward=reward(floor),
                order=zones.ONE_AFTER_ANOTHER,
                dwZoneType=zone_type,
                dwZoneChapter=floor,
                szZoneName=name_key,
                dw_Condition=zone - 1 if is_chained and floor > 1 else 0,
                dwNextStage=zone + 1 if floor < FLOORS else 0,
                **_setting(land),
            )


def pet_zone(chapter, stage):
    return chapter * 10 + stage + 1990


def _add_pet_den(world):
    """Nine stages to a chapter, and a chapter for each grade of pet. A stage's id is chapter * 10 + stage + 1990."""
    name = world.text("zone_2001", TEXTS["Wild Den"])
    count = PET_STAGES * len(pets.GRADES)
    for index in range(count):
        chapter, stage = divmod(index, PET_STAGES)
        zone = pet_zone(chapter + 1, stage + 1)
        zones.add(
            world,
            zone,
            depth_of(4, 30) + 5 * index,
            waves=[zones.ring_wave(family, (FIRST_WILD_PET + family, 5)) for family in range(len(pets.FAMILIES))],
            # As many pet spirits as pets, so that a sweep's preview counts both alike.
            reward={
                "dwRewardGroup": [(supplies.pet_den_drops(pets.GRADES[chapter]), 1 + stage // 3, CERTAIN)],
                **_drop(Currency.PET_SPIRIT, 1 + stage // 3),
            },
            dwZoneType=eZONETYPE.ZONETYPE_PET_DUNGEON,
            dwZoneChapter=chapter + 1,
            dwZoneStage=stage + 1,
            szZoneName=name,
            dwNextStage=pet_zone(*(part + 1 for part in divmod(index + 1, PET_STAGES))) if index + 1 < count else 0,
            **_setting(2),
        )


def _add_rush(world):
    name = world.text("zone_6001", TEXTS["Endless Rush"])
    land = len(LANDS)
    for step, zone in enumerate(range(6001, 6001 + FLOORS), 1):
        # As hard as the stages around the rush's opening (2-20) at first, and each step a few stages further.
        depth = depth_of(*RUSH_OPENS) + RUSH_STAGES_PER_STEP * (step - 1)
        waves = _waves(land, 5) + _waves(land, 5)[:1]
        zones.add(
            world,
            zone,
            depth,
            waves=waves,
            dwZoneType=eZONETYPE.ZONETYPE_RUSH_DUNGEON,
            dwZoneStage=step,
            fMonsterSpawnTime=RUSH_STEP_SECONDS,
            szZoneName=name,
            dwNextStage=zone + 1 if step < FLOORS else 0,
            **_setting(land),
        )
        kills = RUSH_KILLS_PER_STEP * (step - 1)
        world.add(
            "IG_ZoneBreakthroughStep",
            step,
            dwStep=step,
            dwKillcountMin=kills,
            dwKillcountMax=kills + RUSH_KILLS_PER_STEP - 1,
            dwGold_Multiple=10 * balance.stage_gold(depth),
            dwCharacterEXP_Multiple=10 * balance.stage_experience(depth),
            dwRewardEnchant=2000 * step,
            dwRewardID=Currency.MOON_STONE,
            dwRewardCount=5 * step,
            dwRewardID2=Currency.CHALLENGE_ESSENCE,
            dwRewardCount2=10 * step,
            dwStageZone_ID=zone,
            dwStartKillCount=kills,
        )


def _add_trials(world):
    """One duel for each skin, against the chief of the chapter that opens it."""
    name = world.text("zone_7001", TEXTS["Trial of Advancement"])
    for rank in range(len(looks.SKINS)):
        chapter = rank + 1
        zones.add(
            world,
            FIRST_TRIAL + rank,
            depth_of(chapter, 20),
            boss=_chief(chapter),
            reward=_drop(looks.FIRST_SKIN + rank, 1),
            dwZoneType=eZONETYPE.ZONETYPE_PROMOTE_DUNGEON,
            dwZoneStage=chapter,
            szZoneName=name,
            szScene="Zone_Arena",
            dw_Condition=zone_id(chapter, 15),
        )


def _add_rescues(world):
    for index, company in enumerate(companions.MERCENARIES + companions.CONJURANTS):
        land = index + 2
        for rank, name in enumerate(company.names):
            zone = company.rescue_zone(rank)
            zones.add(
                world,
                zone,
                depth_of(3, 1) + 30 * index + 20 * rank,
                waves=_waves(land)[:1],
                boss=_chief(land),
                reward=_drop(company.first_item + rank, 1),
                dwZoneType=company.zone_type,
                dwZoneStage=rank + 1,
                szZoneName=world.text(f"zone_{zone}", RESCUE.format(companions.TEXTS[name])),
                # A mercenary's later stages wait for the field to be cleared further, too.
                dw_Condition=zone_id(RESCUE_CHAPTER + rank, 1) if company in companions.MERCENARIES else 0,
                **_setting(land),
            )


def build(world):
    _add_towers(world)
    _add_pet_den(world)
    _add_rush(world)
    _add_trials(world)
    _add_rescues(world)
