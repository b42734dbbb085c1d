"""The base's three workshops: their recipes and quests."""

from sandbox.wire.enums import eQUESTTRIGGER, eQUESTTYPE
from sandbox.world.contents.mine import SITES, TEXTS
from sandbox.world.currencies import Currency
from sandbox.world.builder import Text
from sandbox.world.gear import items

GOAL = Text("Finish 5 orders in the {0}", "{0}에서 주문 5건 완료", "{0}で注文を5件完了")  # A workshop


def _add_workshop(world, site, ore, name, product):
    item, count = product
    recipes = [
        world.add(
            "IG_CraftRecipe",
            site * 1000 + batch,
            dwFactoryType=site,
            dwRecipeType=batch,
            szFormulaName=world.tables["IG_item"][item]["szItemName"],
            dwIcon=items.ICON_BASE + item,
            dwOpen=1,
            dwResult=(item, count * batch),
            dwMaterial=items.costs((ore, 100 * batch)),
            nMakingTime=300 * batch,
        )
        for batch in (1, 2, 3)
    ]
    name_key = world.text(f"workshop_{site}", TEXTS[name])
    world.add("IG_CraftFactory", site, szFactoryName=name_key, dwFormula=recipes)
    goal = world.text(f"workshop_{site}_goal", GOAL.format(TEXTS[name]))
    world.add(
        "IG_CraftQuest",
        site,
        szAchieveName01=name_key,
        szAchieveName02=goal,
        dwQuestType=eQUESTTYPE.QUESTTYPE_ARCANA,
        szQuestName=goal,
        dwQuestClearType_1=eQUESTTRIGGER[f"QUESTTRIGGER_{site}_FORMULA_WORKSHOP_COUNT"],
        dwQuestClearCount_1=5,
        dwQuestReward_1=Currency.DIAMOND,
        dwQuestRewardCount_1=200,
        dwQuestGroup=site,
    )


def build(world):
    for site, (_, _, _, workshop, product) in enumerate(SITES, 1):
        _add_workshop(world, site, SITES[site - 1][0], workshop, product)
