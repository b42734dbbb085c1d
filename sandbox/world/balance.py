"""The curves that set the pace of the game. `depth` counts field stages from 0, across chapters."""

CHAPTERS = 9
STAGES = 50
MAX_LEVEL = 500
STAT_POINTS_PER_LEVEL = 3

CERTAIN = 10000  # Chances and rates are written per 10000.


def percent(value):
    return round(value * 100)


def zone_id(chapter, stage):
    return chapter * 100000 + stage * 100 + 1


def depth_of(chapter, stage):
    return (chapter - 1) * STAGES + stage - 1


def strength(depth):
    """How many times tougher than in the first stage monsters are."""
    return (1 + depth / 6) ** 2.2 * 1.02**depth


def monster_factors(depth):
    """A zone's factors on monster hit points and attack."""
    return [round(strength(depth), 3), round(strength(depth) ** 0.8, 3)]


def recommendations(depth):
    """A zone's recommended penetration, hit and awakening level. A new hero's suffice for the first chapter."""
    needed = 100 + max(0, depth - STAGES) * 2
    return [needed, needed, 0]


def stage_gold(depth):
    return round(120 * strength(depth) ** 0.9)


def stage_experience(depth):
    return round(80 * strength(depth) ** 0.95)


def level_experience(level):
    """The experience between the start of a level and its end."""
    return round(50 * (1 + (level - 1) / 5) ** 2.2 * 1.02**level)


def growth_gold(level):
    return round(10 * (1 + level / 6) ** 2 * 1.025**level)
