"""The base's three workshops: their recipes and their quests. The exchange building's soul-stone combine, recipe 40101,
lies with the mines.

A recipe row is keyed workshop x 10000 + recipe x 100 + level, from 1. The row of a level says what making at that level
takes and gives, and what reaching it costs (`dwCondition`) and waits for (`dwOpen`, a zone). A workshop's quests are
keyed (workshop + 7) x 10000 + chain x 100 + step: the quests of a chain follow each other by id.
"""

from sandbox.wire.enums import eQUESTTRIGGER, eQUESTTYPE
from sandbox.world.abilities import Ability
from sandbox.world.builder import Text, texts
from sandbox.world.contents.mine import SITES, TEXTS
from sandbox.world.currencies import Currency
from sandbox.world.gear import items
from sandbox.world.schema import STRING_TABLE

LEVELS = range(1, 6)

# Each workshop's products, recipe 1 first, with what one making of level 1 gives.
PRODUCTS = (
    ((Currency.ENCHANT_STONE, 500), (Currency.OPTION_SMITHING_STONE, 20), (Currency.AWAKEN_STONE, 5)),
    ((Currency.EGO_FOOD_1, 10), (Currency.EGO_FOOD_2, 5), (Currency.EGO_FOOD_3, 2)),
    ((Currency.SPIRITSTONE, 10), (Currency.PET_SPIRIT, 5), (Currency.EMBLEM, 1)),
)
# The third recipe of each workshop is learned from the second chapter on.
LATE_RECIPE = 3


def recipe_key(site, recipe, level):
    return site * 10000 + recipe * 100 + level


def zone(chapter, stage=1):
    return chapter * 100000 + stage * 100 + 1


def _opens_at(recipe, level):
    """The zone that a recipe's level waits for: the first for the early recipes, then a chapter a level."""
    first = 2 if recipe == LATE_RECIPE else 1
    return zone(max(first, level))


def _add_recipes(world, site, ore, rare_ore):
    recipes = []
    for recipe, (product, count) in enumerate(PRODUCTS[site - 1], 1):
        name = world.tables["IG_item"][product]["szItemName"]
        for level in LEVELS:
            materials = [(ore, 40 * recipe * level)]
            if recipe > 1:
                materials.append((rare_ore, recipe * level))
            if recipe == LATE_RECIPE:
                materials.append((Currency.GOLD, 5000 * level))
            recipes.append(
                world.add(
                    "IG_CraftRecipe",
                    recipe_key(site, recipe, level),
                    dwFactoryType=site,
                    dwRecipeType=recipe,
                    szFormulaName=name,
                    dwIcon=items.ICON_BASE + product,
                    dwOpen=_opens_at(recipe, level),
                    dwCondition=[(Currency.GOLD, 2000 * recipe * level**2), (ore, 20 * recipe * level)],
                    dwResult=(product, count * level),
                    dwMaterial=materials,
                    nMakingTime=2 ** (recipe + level - 2),  # A minute for the first, doubling with each
                )
            )
    return recipes


QUEST_TEXTS = texts(
    {
        "Orders": ("주문", "注文"),
        "Specialty": ("특산품", "特産品"),
        "Recipes": ("레시피", "レシピ"),
        "Materials": ("재료", "素材"),
    }
)
ORDERS = Text("Finish {0} orders", "주문 {0}건 완료", "注文を{0}件完了")
SPECIALTY = Text("Make {0} {1} times", "{0} {1}회 제작", "{0}を{1}回製作")
RECIPES = Text("Raise every recipe to Lv. {0}", "모든 레시피 Lv.{0} 달성", "すべてのレシピをLv.{0}に")
ORE_SPENT = Text("Spend {0} {1}", "{0} {1}개 사용", "{0}を{1}個使用")

# The groups of the quest tab: orders made, recipes raised, materials spent.
ORDER_GROUP, RECIPE_GROUP, MATERIAL_GROUP = 1, 2, 9
# Each quest raises one of the base's bonuses, in 1/100 of a per cent.
BONUSES = (Ability.ALCHEMY_ATTACK_PERCENT, Ability.ALCHEMY_DEFENCE_PERCENT, Ability.ALCHEMY_HP_PERCENT)


def quest_key(site, chain, step):
    return (site + 6) * 10000 + chain * 100 + step


def _trigger(site, what):
    return eQUESTTRIGGER[f"QUESTTRIGGER_{site}_FORMULA_{what}"]


def _add_quest(world, site, chain, step, group, title, goal, conditions, rewards):
    key = quest_key(site, chain, step)
    fields = {}
    for n, (trigger, target, count) in enumerate(conditions, 1):
        fields.update(
            {f"dwQuestClearType_{n}": trigger, f"dwQuestCondition_{n}": target, f"dwQuestClearCount_{n}": count}
        )
    for n, (ability, amount) in enumerate(rewards, 1):
        fields.update({f"dwQuestReward_{n}": ability, f"dwQuestRewardCount_{n}": amount})
    world.add(
        "IG_CraftQuest",
        key,
        szAchieveName01=world.text(f"craft_quest_{key}", title),
        szAchieveName02=world.text(f"craft_quest_{key}_goal", goal),
        szQuestName=world.text(f"craft_quest_{key}_name", title),
        dwQuestType=eQUESTTYPE.QUESTTYPE_ARCANA,
        dwQuestGroup=group,
        **fields,
    )


def _text_of(world, key):
    return Text(*world.tables[STRING_TABLE][key]["languages"])


def _lines(first, second):
    return Text(*(f"{a}\n{b}" for a, b in zip(first, second)))


def _add_quests(world, site, ore):
    orders, specialty = QUEST_TEXTS["Orders"], QUEST_TEXTS["Specialty"]
    recipes, materials = QUEST_TEXTS["Recipes"], QUEST_TEXTS["Materials"]
    bonus = BONUSES[site - 1]
    first = world.tables["IG_item"][PRODUCTS[site - 1][0][0]]["szItemName"]
    ore_name = world.tables["IG_item"][ore]["szItemName"]
    for step, count in enumerate((1, 5, 20), 1):
        condition = [(_trigger(site, "WORKSHOP_COUNT"), 0, count)]
        _add_quest(world, site, 1, step, ORDER_GROUP, orders, ORDERS.format(count), condition, [(bonus, 100 * step)])
    for step, count in enumerate((3, 10), 1):
        condition = [(_trigger(site, "TARGET_RECIPE_COUNT"), 1, count)]
        goal = SPECIALTY.format(_text_of(world, first), count)
        _add_quest(world, site, 2, step, ORDER_GROUP, specialty, goal, condition, [(bonus, 150 * step)])
    for step, level in enumerate((1, 2, 3), 1):
        condition = [(_trigger(site, "ALL_RECIPE_LEVEL"), 0, level)]
        _add_quest(world, site, 3, step, RECIPE_GROUP, recipes, RECIPES.format(level), condition, [(bonus, 200 * step)])
    # Two conditions and two bonuses; the goal names each condition on a line of its own.
    for step, amount in enumerate((200, 1000), 1):
        conditions = [
            (_trigger(site, "TARGET_MINE_CONSUM"), ore, amount),
            (_trigger(site, "WORKSHOP_COUNT"), 0, 3 * step),
        ]
        goal = _lines(ORE_SPENT.format(_text_of(world, ore_name), amount), ORDERS.format(3 * step))
        rewards = [(bonus, 100 * step), (BONUSES[site % len(BONUSES)], 50 * step)]
        _add_quest(world, site, 9, step, MATERIAL_GROUP, materials, goal, conditions, rewards)


def build(world):
    for site, (ore, rare_ore, _, workshop, _) in enumerate(SITES, 1):
        recipes = _add_recipes(world, site, ore, rare_ore)
        name_key = world.text(f"workshop_{site}", TEXTS[workshop])
        world.add("IG_CraftFactory", site, szFactoryName=name_key, dwFormula=recipes)
        _add_quests(world, site, ore)
