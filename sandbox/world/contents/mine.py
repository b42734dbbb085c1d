"""The player's base: its three mines. The workshops and the barracks have modules of their own."""

from sandbox.world.gear import items
from sandbox.world.balance import percent
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency

LEVELS = range(1, 6)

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


def _add_mine(world, site, ore, rare_ore, filler):
    for level in LEVELS:
        world.add(
            "IG_Mine",
            site * 100000 + 1 + level * 100,
            dwMineType=site,
            dwMineLevel=level,
            dwUpgradeType=1,
            Material=items.costs((ore, 100 * level**2)),
            dwOreCycleTime=60,
            dwMaxStorage=500 * level,
            dwNormalOre=ore,
            dwNormalOreGain=5 * level,
            dwRareOreChance=percent(5),
            dwRareOre=rare_ore,
            dwRareOreGain=level,
            dwSweep=filler,
        )


def build(world):
    for site, (ore, rare_ore, filler, _, _) in enumerate(SITES, 1):
        _add_mine(world, site, ore, rare_ore, filler)
