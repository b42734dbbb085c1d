"""How zones, their waves and their rewards are added. Every scene is level ground around the origin."""

import math

from sandbox.world import balance

# The hero starts at the point whose id ends in 00. Waves come from a ring around it, and bosses from straight ahead.
START_POINT = 100100
BOSS_POINT = START_POINT + 1
RING_POINTS = range(START_POINT + 2, START_POINT + 8)
RING_RADIUS = 13
MAP_SIZE = 60

COIN_DROPS = 1

ALL_AT_ONCE, ONE_AFTER_ANOTHER = 0, 1


def add_point(world, point, degrees, distance, radius=0):
    """Adds a spawn point that faces the origin, `degrees` clockwise from straight ahead."""
    angle = math.radians(degrees)
    position = {
        "fCoordinateX": round(distance * math.sin(angle), 2),
        "fCoordinateZ": round(distance * math.cos(angle), 2),
    }
    world.add("IG_ZoneGroup", point, dwPointType=1, fradius=radius, DirectY=(degrees + 180) % 360, **position)


def add_shared_rows(world):
    add_point(world, START_POINT, 180, 0)
    add_point(world, BOSS_POINT, 0, RING_RADIUS)
    for index, point in enumerate(RING_POINTS):
        add_point(world, point, 30 + index * 360 / len(RING_POINTS), RING_RADIUS, radius=5)
    world.add("IG_DropObject", COIN_DROPS, dwMaxDropCount=3, szDropObject=["Drop_Coin", "Drop_Coin", "Drop_Gem", ""])


def ring_wave(turn, *packs):
    """Places packs of (creature, count) on neighbouring points of the ring; each `turn` comes from another side."""
    return [(RING_POINTS[(2 * turn + index) % len(RING_POINTS)], *pack) for index, pack in enumerate(packs)]


def boss_wave(creature, point=BOSS_POINT):
    return [(point, creature, 1)]


def _add_wave(world, key, wave, order):
    sets = []
    for _, creature, count in wave:
        sets.append(creature * 100 + count)
        if sets[-1] not in world.tables["IG_ZoneMonster"]:
            world.add("IG_ZoneMonster", sets[-1], dwWaveMonster=[creature], dwValue=[count])
    points = [point for point, *_ in wave]
    return world.add(
        "IG_ZoneGroupRoot", key, dwSummonType=order, fSummonTime=0.3, dwSummonGroup=points, dwSummonMonster=sets
    )


def add(world, zone, depth, *, waves=(), boss=None, reward=None, order=ALL_AT_ONCE, **fields):
    """Adds a zone as hard as the field stage at `depth`. A wave is a list of (spawn point, creature, count)."""
    roots = [_add_wave(world, zone * 10 + number, wave, order) for number, wave in enumerate(waves, 1)]
    reward_key = world.add("IG_ZoneReward", zone, **reward) if reward else 0
    defaults = {
        "dwServiceStep": 1,
        "dwZoneChapter": 1,
        "dwZoneStage": 1,
        "dwClearReward": reward_key,
        "dwSweepReward": reward_key,
        "dwPlayTime": 60,
        "dw_WaveMax": len(roots),
        "fWavedelayTime": 0.5,
        "fMonsterSpawnTime": 1,
        "dwSummonsGroupRoot": roots,
        "dwSummonsGroupRootBoss": _add_wave(world, zone * 10, boss, ALL_AT_ONCE) if boss else 0,
        "Recommendations": balance.recommendations(depth),
        "szBGM": "bgm_dungeon",
        "szBossBGM": "bgm_boss",
        "dwMapSize_X": MAP_SIZE,
        "dwMapSize_Y": MAP_SIZE,
        "fBalance": balance.monster_factors(depth),
        "dwDropObject": COIN_DROPS,
    }
    return world.add("IG_zone", zone, **defaults | fields)
