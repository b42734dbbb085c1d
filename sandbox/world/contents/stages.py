"""What the stage map, the rush and the Dungeon Master contest need beyond the field, the dungeons and the contests:
the rush's last step, which ends where a run can go no further, and its share of the stage rewards, the reward rows of
its stage brackets, the contest's floors and its team rule's brackets."""

from sandbox.wire.enums import eZONETYPE
from sandbox.world.balance import CHAPTERS, percent, zone_id
from sandbox.world.contents import zones
from sandbox.world.contents.contests import MASTER_ZONE, SEASON_DAYS
from sandbox.world.contents.monsters import BRUTE, DRAGON, monster_id
from sandbox.world.balance import depth_of
from sandbox.world.currencies import Currency

# The floors of the contest after its first, one a zone.
MASTER_FLOORS = 5
BRACKET_STAGES = (25, 50)


def rush_monsters(tables, zone):
    """How many monsters the waves of a zone hold."""
    roots = tables["IG_zone"][zone]["dwSummonsGroupRoot"]
    sets = [key for root in roots for key in tables["IG_ZoneGroupRoot"][root]["dwSummonMonster"] if key]
    return sum(sum(tables["IG_ZoneMonster"][key]["dwValue"]) for key in sets)


def most_rush_kills(tables):
    """The most kills that a run can count: from the start of any step, every monster of that step and those after."""
    steps = sorted(tables["IG_ZoneBreakthroughStep"].values(), key=lambda step: step["dwStep"])
    left = [rush_monsters(tables, step["dwStageZone_ID"]) for step in steps]
    return max(step["dwStartKillCount"] + sum(left[place:]) for place, step in enumerate(steps))


def _rush(world):
    steps = world.tables["IG_ZoneBreakthroughStep"]
    for step in steps.values():
        step["dwBigReward_Num"] = step["dwStep"]
        step["dwAccReward_Num"] = step["dwStep"]
    # The last step holds every kill that a run can reach, and no more: its goal is to clear the rush.
    steps[max(steps)]["dwKillcountMax"] = most_rush_kills(world.tables)


def _brackets(world):
    """The reward rows of the rush's brackets carry two items, which its steps multiply."""
    rewards = world.tables["IG_ZoneReward"]
    keys = [zone_id(1, 1)] + [zone_id(chapter, stage) for chapter in range(1, CHAPTERS + 1) for stage in BRACKET_STAGES]
    for key in keys:
        row = rewards[key]
        entries = list(row["dwReward"])
        while len(entries) < 2:
            entries.append({"ItemId": Currency.ENCHANT_STONE, "count": 5 * (key // 100_000), "rate": percent(5)})
        row["dwReward"] = entries


def _master(world):
    """Floors after the first, each a zone of its own, reached one after the other."""
    first = world.tables["IG_zone"][MASTER_ZONE]
    previous = first
    for floor in range(2, MASTER_FLOORS + 2):
        zone = MASTER_ZONE + floor - 1
        zones.add(
            world,
            zone,
            depth_of(floor, 10),
            waves=[zones.ring_wave(turn, (monster_id(7, BRUTE), 6 + floor)) for turn in range(3)],
            boss=zones.boss_wave(monster_id(7, DRAGON)),
            dwZoneType=eZONETYPE.ZONETYPE_DUNGEONMASTER,
            dwZoneChapter=floor,
            dwZoneStage=1,
            szZoneName=first["szZoneName"],
            szScene=first["szScene"],
            dwPlayTime=first["dwPlayTime"],
        )
        previous["dwNextStage"] = zone
        previous = world.tables["IG_zone"][zone]
    essence = Currency.DUNGEON_MASTER_ESSENCE
    for season in range(1, len(SEASON_DAYS) + 1):
        for floor in range(2, MASTER_FLOORS + 2):
            zone = MASTER_ZONE + floor - 1
            rewards = [(essence, 50 * floor), (Currency.DUNGEON_MASTER_COIN, 1)]
            world.add("IG_Raid2_DungeonReward", zone * 1000 + season, dwReward=rewards)
    # Three brackets: the winner, the next two, and the rest, who win little and lose nothing. Each reward shows two
    # items, as the reward table has two slots for each.
    team = world.tables["IG_Raid2_TeamCreate"][1]
    first_rank = world.tables["IG_Raid2_Reward"][1]["dwItemID"]
    both = [essence, Currency.DUNGEON_MASTER_COIN]
    world.tables["IG_Raid2_Reward"][1].update(dwRank=[1, 1], dwItemID=first_rank[:2], dwValue=[1, 1])
    world.tables["IG_Raid2_Reward"][2].update(dwRank=[1, 1], dwItemID=both, dwValue=[30, 2])
    seconds = world.add("IG_Raid2_Reward", 3, dwRank=[2, 3], dwItemID=first_rank[1:3], dwValue=[1, 1])
    seconds_fall = world.add("IG_Raid2_Reward", 4, dwRank=[2, 3], dwItemID=both, dwValue=[20, 1])
    rest = world.add("IG_Raid2_Reward", 5, dwRank=[4, 4], dwItemID=both, dwValue=[10, 1])
    team["dwRankReward"] = [1, seconds, rest]
    team["dwFallReward"] = [2, seconds_fall, 0]


def build(world):
    _rush(world)
    _brackets(world)
    _master(world)
