"""The base's barracks: its levels, the soldiers and their recruiting, and what a raid brings."""

from sandbox.wire.enums import eSOLDIERGRADE
from sandbox.world.abilities import Ability
from sandbox.world.balance import percent
from sandbox.world.contents.mine import LEVELS, TEXTS
from sandbox.world.currencies import Currency
from sandbox.world.gear import items, options, relics, supplies

SOLDIER_ICON_BASE = 3700000
SOLDIERS = (("Spearman", "guard"), ("Duellist", "fencer"), ("Scout", "elf"))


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
    _add_soldiers(world)
    _add_barracks(world)
