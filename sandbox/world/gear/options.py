"""The random options that items roll."""

from sandbox.world.abilities import Ability
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.currencies import Currency

GEAR, CARD, SOLDIER = 1, 2, 3
# The chance of each grade, from white to red, in 10000.
GRADE_CHANCES = (3000, 2500, 2000, 1400, 700, 400)

# Group -> (ability, value at the lowest grade)
GROUPS = {
    GEAR: (
        (Ability.OPTION_ATTACK_PERCENT, percent(4)),
        (Ability.HP_PERCENT, percent(5)),
        (Ability.DEFENCE_PERCENT, percent(5)),
        (Ability.CRITICAL_DAMAGE, percent(3)),
        (Ability.GOLD_DROP_INCREASE, percent(2)),
    ),
    CARD: (
        (Ability.SUPER_OPTION_ATTACK_PERCENT, percent(2)),
        (Ability.SPECIAL_HP_PERCENT, percent(3)),
        (Ability.SPECIAL_DEFENCE_PERCENT, percent(3)),
        (Ability.EXP_INCREASE, percent(1)),
    ),
    SOLDIER: ((Ability.SOLDIER_SPECIAL_1_1, percent(2)), (Ability.SOLDIER_SPECIAL_2_1, percent(2))),
}


def lines(opening_levels, group=GEAR, cost=10, currency=Currency.OPTION_SMITHING_STONE):
    """The ability-row fields of an item with one option line for each of the levels."""
    return {
        "dwRanAbilityMaxCount": len(opening_levels),
        "dwRanAbilityconditionID": list(opening_levels),
        "dwRanAbilityGroup": group,
        "dwRanAbilitycostIndex": currency,
        "dwRanAbilitycostvalue": cost,
    }


def build(world):
    for group, options in GROUPS.items():
        keys = [
            world.add(
                "IG_Random_ability",
                group * 100 + number,
                dwabilityIndex=ability,
                dwabilitycount=[value * grade for grade in range(1, len(GRADE_CHANCES) + 1)],
                dwabilityrate=GRADE_CHANCES,
            )
            for number, (ability, value) in enumerate(options, 1)
        ]
        world.add("IG_Random_ability_group", group, dwGroup=keys, dwGrouprate=[CERTAIN // len(keys)] * len(keys))
