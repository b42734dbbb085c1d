"""Slates: nine for each element, each of which gains up to seven stars."""

from sandbox.wire.enums import eEQUIPSLOT
from sandbox.world.gear import items
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import percent
from sandbox.world.currencies import Currency

BASIC = ("Fire", "Water", "Earth", "Lightning", "Wind", "Light", "Dark")
FUSED = ("Iron", "Ice", "Poison", "Twilight", "Storm")
ELEMENTS = (*BASIC, *(f"Revealed {name}" for name in BASIC), *FUSED)
NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX")
MAX_STARS = 7
ATLAS = "Icon_Elemental_Tablet_01"


def of_element(element):
    return [200101 + element * 1000 + place * 100 for place in range(len(NUMERALS))]


def _add_slate(world, element, place, base):
    is_revealed = len(BASIC) <= element < 2 * len(BASIC)
    ability = trio("TABLET" if element < len(BASIC) else "SUPER_SLATE")[place % 3]
    name = ELEMENTS[element]
    items.add(
        world,
        base,
        f"{name} Slate {NUMERALS[place]}",
        f"One of the nine {name.lower()} slates.",
        str(base),
        atlas=ATLAS,
        dwEquipItemType=eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE + element,
        dwslotIndex=len(NUMERALS) - place,  # Shown as 10 minus this.
    )
    # A revealed slate grows on spare copies of its basic counterpart.
    food = base - len(BASIC) * 1000 if is_revealed else base
    for stars in range(MAX_STARS + 1):
        item = items.add_starred(world, base, base + stars, stars) if stars else base
        world.tables["IG_item"][item]["dwGradeMain"] = stars + 1
        items.add_abilities(
            world, item, {ability: percent(1 + stars)}, dwRanAbilityMaxCount=2, dwRanAbilityconditionID=[0, 0]
        )
        if stars:
            stones = items.costs((Currency.ENCHANT_STONE, 100 * stars))
            world.add(
                "IG_item_stargrade",
                items.star_row_id(base, stars),
                dwUpgradeType=3,
                dwitem_id=food,
                dwvalue1=2 * stars,
                Material=stones,
                dwstaritemID=item,
            )


def build(world):
    for element in range(len(ELEMENTS)):
        for place, base in enumerate(of_element(element)):
            _add_slate(world, element, place, base)
        for grade in (2, 4, 6):
            world.add(
                "IG_elemental_tablet",
                (element + 1) * 100 + grade,
                dwTablet=element + 1,
                dwNeedGrade=grade,
                dwAbilityIndex=[Ability.ELEMENTAL_ATTACK_PERCENT],
                dwAbilityCount=[percent(3 * grade)],
            )
