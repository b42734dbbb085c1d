"""The player's base: its three mines, the condition that opens it, the sweep tickets and the soul-stone combine of the
exchange building. The workshops and the barracks have modules of their own.

A mine's row has the key nGrade + nIndex + nLevel x 100, its nIndex being the site x 10000. The rows are chained by
dwUpgradeCondition, the key of the row each is reached from; the first mine expands once, to grade 2, on the way.
"""

from sandbox.world.balance import percent, zone_id
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency
from sandbox.world.gear import items

LEVELS = range(1, 6)
OPENING = 20019
OPENING_STAGE = (1, 15)
STAGE_CLEARED = 1
LEVEL_UP, EXPANSION = 1, 2
EXPANSION_AFTER = 3  # The first mine's level at which it expands.
CYCLE_MINUTES = 30
TICKET_MINUTES = 60
SOUL_STONES = 40101  # Recipe 1 of the fourth workshop, level 1: outside the three workshops' books.

# Ore, rare ore, what fills the mine at once, and its workshop's name and product
SITES = (
    (Currency.MINE1_BASIC, Currency.MINE1_RARE, Currency.MINE_1_SKIP_TICKET, "Smithy", (Currency.ENCHANT_STONE, 500)),
    (Currency.MINE2_BAISC, Currency.MINE2_RARE, Currency.MINE_2_SKIP_TICKET, "Kitchen", (Currency.EGO_FOOD_2, 5)),
    (Currency.MINE3_BAISC, Currency.MINE3_RARE, Currency.MINE_3_SKIP_TICKET, "Laboratory", (Currency.SPIRITSTONE, 10)),
)

TEXTS = texts(
    {
        "Smithy": ("대장간", "鍛冶場"),
        "Kitchen": ("주방", "調理場"),
        "Laboratory": ("연구소", "研究所"),
        "Spearman": ("창병", "槍兵"),
        "Duellist": ("결투가", "決闘士"),
        "Scout": ("정찰병", "斥候"),
    }
)


def index_of(site):
    return site * 10000


def key_of(site, grade, level):
    return grade + index_of(site) + level * 100


def steps(site):
    """(grade, level, kind) of each row of a mine, in the order it climbs them."""
    if site != 1:
        return [(1, level, LEVEL_UP) for level in LEVELS]
    before = [(1, level, LEVEL_UP) for level in LEVELS if level <= EXPANSION_AFTER]
    after = [(2, level, LEVEL_UP) for level in LEVELS if level > EXPANSION_AFTER]
    return [*before, (2, EXPANSION_AFTER, EXPANSION), *after]


def _add_mine(world, site, ore, rare_ore, ticket):
    previous = 0
    for grade, level, kind in steps(site):
        key = key_of(site, grade, level)
        cost = 100 * level**2 * (3 if kind == EXPANSION else 1)
        world.add(
            "IG_Mine",
            key,
            dwMineType=site,
            dwMineLevel=level,
            dwUpgradeType=kind,
            dwUpgradeCondition=previous,
            Material=items.costs((ore, cost), (Currency.GOLD, 1000 * level)),
            dwOreCycleTime=CYCLE_MINUTES,
            dwMaxStorage=500 * level * grade,
            dwNormalOre=ore,
            dwNormalOreGain=5 * level * grade,
            dwRareOreChance=percent(5),
            dwRareOre=rare_ore,
            dwRareOreGain=level,
            dwSweep=ticket,
        )
        previous = key


def first_key(site):
    grade, level, _ = steps(site)[0]
    return key_of(site, grade, level)


def build(world):
    world.add(
        "IG_Condition",
        OPENING,
        dwCondition_Type=STAGE_CLEARED,
        dwCondition_Value=zone_id(*OPENING_STAGE),
        szStringID=world.tables["IG_Condition"][20001]["szStringID"],
    )
    for site, (ore, rare_ore, ticket, _, _) in enumerate(SITES, 1):
        _add_mine(world, site, ore, rare_ore, ticket)
        # A ticket's worth in minutes of the mine's production.
        world.tables["IG_item"][ticket]["dwEquipItemType"] = TICKET_MINUTES
    ores = [(ore, 50) for ore, *_ in SITES]
    world.add(
        "IG_CraftRecipe",
        SOUL_STONES,
        dwFactoryType=4,
        dwRecipeType=1,
        szFormulaName=world.tables["IG_item"][Currency.SPIRITSTONE]["szItemName"],
        dwIcon=items.ICON_BASE + Currency.SPIRITSTONE,
        dwOpen=1,
        dwResult=(Currency.SPIRITSTONE, 1),
        dwMaterial=[*ores, (Currency.GOLD, 1000)],
        nMakingTime=0,
    )
