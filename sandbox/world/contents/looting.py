"""The other players whose mines a raid may hit: their names, how far their bases have come, the ore waiting in their
three mines and the soldiers on guard. The server offers them as targets; the soldiers are the barracks'."""

from collections import namedtuple

Target = namedtuple("Target", "player_id nickname profile level barrack ore guards protected")

# Ore held in each of the three mines as (ore, rare ore); guards as (rank, enchant) by position, None for an empty
# place, where rank 0 is the lowest grade of soldier. A protected target was raided a short while ago by someone else.
TARGETS = (
    Target(900001, "Brannoc", 1, 42, 2, ((900, 30), (400, 12), (0, 0)), ((0, 0), (0, 1), None, None, None), False),
    Target(
        900002, "Ilsevar", 2, 58, 3, ((1500, 60), (800, 25), (120, 4)), ((1, 0), (1, 2), (0, 3), (1, 1), (0, 0)), False
    ),
    Target(900003, "Quenna", 3, 35, 1, ((300, 8), (0, 0), (0, 0)), (None, None, None, None, None), False),
    Target(
        900004, "Torvald", 1, 71, 4, ((2400, 90), (1600, 48), (600, 20)), ((2, 2), (2, 1), (1, 4), (2, 0), (1, 3)), True
    ),
    Target(900005, "Maelis", 2, 50, 2, ((1100, 40), (500, 15), (60, 2)), ((0, 2), (1, 0), (0, 4), None, None), False),
)


def soldier_kinds_of(abilities, appearances):
    """Gives, lowest grade first, the first level's soldier table ids of each grade, with the types of look that each
    has."""
    looks = {}
    for key in appearances:
        looks.setdefault(key // 10, []).append(key % 10)
    kinds = {}
    for key, row in sorted(abilities.items()):
        if row["dwIntension"] == 0 and key in looks:
            kinds.setdefault(row["dwGradeMain"], []).append((key, sorted(looks[key])))
    return [kinds[grade] for grade in sorted(kinds)]


def guard_kind(kinds, rank):
    """The soldiers of the grade of that rank, or of the highest grade there is."""
    return kinds[min(rank, len(kinds) - 1)]


def build(world):
    """Every guard of a target is a soldier that the barracks' tables know, with the enchants that they have."""
    kinds = soldier_kinds_of(world.tables["IG_ArmyAbility"], world.tables["IG_Army_Appearance"])
    for target in TARGETS:
        for guard in target.guards:
            if guard is None:
                continue
            rank, enchant = guard
            if not kinds:
                raise KeyError(f"no soldier guards {target.nickname}'s mines")
            soldier = guard_kind(kinds, rank)[0][0]
            if soldier + enchant not in world.tables["IG_ArmyAbility"]:
                raise KeyError(f"{target.nickname}'s soldier {soldier} has no enchant {enchant}")
