"""The player's base: three mines, three workshops, and the barracks whose soldiers go looting."""

from sandbox.wire.enums import eQUESTTRIGGER, eQUESTTYPE, eSOLDIERGRADE
from sandbox.world.gear import items, options, relics, supplies
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

LEVELS = range(1, 6)
SOLDIER_ICON_BASE = 3700000

# Ore, rare ore, what fills the mine at once, and its workshop's name and product
SITES = (
    (Currency.MINE1_BASIC, Currency.MINE1_RARE, Currency.MINE_1_SKIP_TICKET, "Smithy", (Currency.ENCHANT_STONE, 500)),
    (Currency.MINE2_BAISC, Currency.MINE2_RARE, Currency.MINE_2_SKIP_TICKET, "Kitchen", (Currency.EGO_FOOD_2, 5)),
    (Currency.MINE3_BAISC, Currency.MINE3_RARE, Currency.MINE_3_SKIP_TICKET, "Laboratory", (Currency.SPIRITSTONE, 10)),
)
SOLDIERS = (("Spearman", "guard"), ("Duellist", "fencer"), ("Scout", "elf"))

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
GOAL = Text("Finish 5 orders in the {0}", "{0}에서 주문 5건 완료", "{0}で注文を5件完了")  # A workshop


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


def _soldier_id(grade, level):
    return (grade + 1) * 1000 + level


def _add_soldiers(world):
    for look, (name, sprite) in enumerate(SOLDIERS, 1):
        name_key, icon = world.text(f"soldier_{look}", TEXTS[name]), world.icon(SOLDIER_ICON_BASE + look, sprite)
        for grade in eSOLDIERGRADE:
            world.add(
                "IG_Army_Appearance",
                _soldier_id(grade, 0) * 10 + look,  # The look is the type of the soldier's first special ability.
                szItemName=name_key,
                Army_mesh=f"Soldier_{name}",
                dwIconIndex=icon,
                fUnitsize=1,
                fHeight=2,
                fRadius=0.5,
            )
    for grade in eSOLDIERGRADE:
        for level in range(LEVELS.stop):
            power = (grade + 1) * (10 + level)
            world.add(
                "IG_ArmyAbility",
                _soldier_id(grade, level),
                dwGradeMain=grade,
                dwGradeSub=1,
                dwIntension=level,
                Material=items.costs((Currency.MINE2_BAISC, 5 * power)),
                dwNextLevel=_soldier_id(grade, level + 1) if level + 1 in LEVELS else 0,
                dwArmyAbility=[
                    (Ability.SOLDIER_ATTACK, 10 * power),
                    (Ability.SOLDIER_DEFENCE, 3 * power),
                    (Ability.SOLDIER_HP, 100 * power),
                ],
                dwSpeAbilityGroup=options.SOLDIER,
            )


def _barracks_id(level):
    return (40 + level) * 10000


def _add_barracks(world):
    for level in LEVELS:
        barracks = world.add(
            "IG_Barrack",
            _barracks_id(level),
            dwBuildIndex=4,
            Material=items.costs((Currency.MINE1_BASIC, 500 * level), (Currency.MINE1_RARE, 10 * level)),
            Ability=[(Ability.MINEATTACK_INCREASE, percent(2 * level))],
            dwRecruitSlot=min(level, 3),
            dwNextLv=_barracks_id(level + 1) if level + 1 in LEVELS else 0,
            dwRecruitLv=level,
        )
        chances = supplies.chances([4 ** (level - grade) for grade in range(level + 1)])
        world.add(
            "IG_Recruit",
            level,
            dwBarrack=barracks,
            Material=items.costs((Currency.MINE1_BASIC, 100 * level)),
            dwRecruitTime=600,
            dwFinMaterial=Currency.DIAMOND,
            dwFinCost=50,
            dwArmy=[(_soldier_id(grade, 0), chance) for grade, chance in enumerate(chances)],
        )
        for is_won in (0, 1):
            world.add(
                "IG_Plunder_Reward",
                level * 10 + is_won,
                dwBarrackID=barracks,
                dwResult=is_won,
                dwRewardIndex=[Currency.MINE1_BASIC, relics.FIRST_SPOIL],
                dwRewardCount=[50 * level * (1 + 3 * is_won), is_won],
            )


def build(world):
    for site, (ore, rare_ore, filler, workshop, product) in enumerate(SITES, 1):
        _add_mine(world, site, ore, rare_ore, filler)
        _add_workshop(world, site, ore, workshop, product)
    _add_soldiers(world)
    _add_barracks(world)
