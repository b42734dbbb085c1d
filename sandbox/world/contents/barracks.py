"""The base's barracks: its levels, the soldiers and their recruiting, and what a raid brings."""

from sandbox.wire.enums import ePOINT
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent
from sandbox.world.builder import texts
from sandbox.world.currencies import POINT_TYPE_BASE, Currency
from sandbox.world.gear import relics, supplies

LEVELS = range(0, 6)  # Level 0 stands for barracks not built yet; its row is what the first level-up costs from.
TOP_LEVEL = LEVELS[-1]
ENCHANTS = range(0, 6)
GRADES = range(1, 9)
RECRUIT_SLOTS = 3  # As many as the recruiting tab shows.

BASIC_RECRUIT, RARE_RECRUIT = 10000, 20000
SOLO, PARTY, RAIDER = 2, 3, 4  # The type of a soldier's first special ability.
SELL_ROW_BASE = 201  # Auction rows: a soldier's grade + 201.

SOLDIER_ICON_BASE = 3700000
BARRACKS_ICON = 3700100

# Each type of soldier has its look, and the special abilities that it rolls: its own stats for the solo and the
# raider, the whole team's for the party.
TYPES = {
    SOLO: (
        "Duellist",
        "fencer",
        (Ability.SOLDIER_SPECIAL_1_1, Ability.SOLDIER_SPECIAL_1_2, Ability.SOLDIER_SPECIAL_1_3),
    ),
    PARTY: (
        "Spearman",
        "guard",
        (Ability.SOLDIER_SPECIAL_2_1, Ability.SOLDIER_SPECIAL_2_2, Ability.SOLDIER_SPECIAL_2_3),
    ),
    RAIDER: ("Scout", "elf", (Ability.SOLDIER_SPECIAL_1_1, Ability.SOLDIER_SPECIAL_1_2, Ability.SOLDIER_SPECIAL_1_3)),
}

TEXTS = texts(
    {
        "Spearman": ("창병", "槍兵"),
        "Duellist": ("결투가", "決闘士"),
        "Scout": ("정찰병", "斥候"),
    }
)

# What each barracks level gives: more looting, and a stronger attack team.
LEVEL_ABILITIES = (
    Ability.MINEATTACK_INCREASE,
    Ability.SOLDIER_ATTACK_TEAM_ATTACK,
    Ability.SOLDIER_ATTACK_TEAM_DEFENCE,
    Ability.SOLDIER_ATTACK_TEAM_HP,
)
LEVEL_COSTS = (Currency.MINE1_BASIC, Currency.MINE2_BAISC, Currency.MINE3_BAISC, Currency.GOLD)


def soldier_id(grade):
    """The soldier of a grade, 1 to 8, at enchant 0: its grade is (id / 10) mod 100 + 1."""
    return 1000 + (grade - 1) * 10


def grade_of(soldier):
    return soldier // 10 % 100 + 1


def barracks_id(level):
    return 400001 + level * 10000


def level_of(barracks):
    return barracks // 10000 - 40


def recruit_slots(level):
    return min(level, RECRUIT_SLOTS)


def level_ability(level, ability):
    """A level's line: looting yield adds per cent, the team factors add to 100 %."""
    if ability == Ability.MINEATTACK_INCREASE:
        return percent(5 * level)
    return percent(2 * level)


def _add_soldiers(world):
    for soldier_type, (name, sprite, _) in TYPES.items():
        name_key = world.text(f"soldier_{soldier_type}", TEXTS[name])
        icon = world.icon(SOLDIER_ICON_BASE + soldier_type, sprite)
        for grade in GRADES:
            world.add(
                "IG_Army_Appearance",
                soldier_id(grade) * 10 + soldier_type,
                szItemName=name_key,
                Army_mesh=f"Soldier_{name}",
                dwIconIndex=icon,
                fUnitsize=1,
                fHeight=2,
                fRadius=0.5,
            )
    for grade in GRADES:
        for enchant in ENCHANTS:
            power = grade * (10 + 3 * enchant)
            world.add(
                "IG_ArmyAbility",
                soldier_id(grade) + enchant,
                dwGradeMain=grade,
                dwGradeSub=1,
                dwIntension=enchant,
                # What reaching this level costs; level 0 costs nothing.
                Material=[(Currency.MINE2_BAISC, 20 * grade * enchant)],
                dwNextLevel=soldier_id(grade) + enchant + 1 if enchant + 1 in ENCHANTS else 0,
                dwArmyAbility=[
                    (Ability.SOLDIER_ATTACK, 10 * power),
                    (Ability.SOLDIER_DEFENCE, 3 * power),
                    (Ability.SOLDIER_HP, 100 * power),
                ],
            )
        world.add(
            "IG_Auction",
            grade + SELL_ROW_BASE,
            dwPrice=100 * 2**grade,
            dwQuickPricetype=POINT_TYPE_BASE + ePOINT.GOLD,
            dwQuickPrice=50 * 2**grade,
            dwRandomPrice=0,
            dwabilitycount=[0] * 8,
            dwunderprice=50,
        )


def _add_barracks(world):
    icon = world.icon(BARRACKS_ICON, "castle")
    for level in LEVELS:
        barracks = world.add(
            "IG_Barrack",
            barracks_id(level),
            dwBuildIndex=icon,
            Material=[(item, 100 * level**2 * (4 - n)) if level else (0, 0) for n, item in enumerate(LEVEL_COSTS)],
            Ability=[(ability, level_ability(level, ability)) for ability in LEVEL_ABILITIES],
            dwRecruitSlot=recruit_slots(level),
            dwNextLv=barracks_id(level + 1) if level + 1 in LEVELS else 0,
            dwRecruitLv=max(level, 1),
        )
        if level == 0:
            continue
        # The chances of grade 1 and up: each grade a quarter as likely as the one below, up to the level's own.
        grades = [grade for grade in GRADES if grade <= level + 1]
        basic = supplies.chances([4 ** (len(grades) - n) for n in range(len(grades))])
        rare = supplies.chances([2**n for n in range(len(grades))])
        for key, materials, chances, minutes in (
            (BASIC_RECRUIT, [(Currency.MINE1_BASIC, 100 * level)], basic, 10),
            (RARE_RECRUIT, [(Currency.MINE1_RARE, 10 * level), (Currency.MINE2_RARE, 5 * level)], rare, 30),
        ):
            world.add(
                "IG_Recruit",
                level + key,
                dwBarrack=barracks,
                Material=materials,
                dwRecruitTime=minutes * 60,
                dwFinMaterial=Currency.DIAMOND,
                dwFinCost=5 * minutes,
                dwArmy=[(soldier_id(grade), chance) for grade, chance in zip(grades, chances)],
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
    _add_soldiers(world)
    _add_barracks(world)
