"""Slates: nine for each element, each of which gains up to seven stars."""

from sandbox.wire.enums import eEQUIPSLOT
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

TEXTS = texts(
    {
        "Fire": ("화염", "炎"),
        "Water": ("물", "水"),
        "Earth": ("대지", "大地"),
        "Lightning": ("번개", "雷"),
        "Wind": ("바람", "風"),
        "Light": ("빛", "光"),
        "Dark": ("암흑", "闇"),
        "Iron": ("철", "鉄"),
        "Ice": ("얼음", "氷"),
        "Poison": ("독", "毒"),
        "Twilight": ("황혼", "黄昏"),
        "Storm": ("폭풍", "嵐"),
    }
)
REVEALED = Text("Revealed {0}", "깨어난 {0}", "目覚めし{0}")
NAME = Text("{0} Slate {1}", "{0}의 석판 {1}", "{0}の石板 {1}")  # Element, numeral
COMMENT = Text("One of the nine {0} slates.", "{0}의 석판 아홉 장 중 하나입니다.", "{0}の石板9枚のうちの1枚です。")

BASIC = ("Fire", "Water", "Earth", "Lightning", "Wind", "Light", "Dark")
FUSED = ("Iron", "Ice", "Poison", "Twilight", "Storm")
ELEMENTS = (*map(TEXTS.get, BASIC), *(REVEALED.format(TEXTS[name]) for name in BASIC), *map(TEXTS.get, FUSED))
NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX")
MAX_STARS = 7
# A slate's tier is T8 without stars and T1 at the top, or T15 and T8 for a fusion, whose brackets of set effects
# begin at T14. The client reads the element's progress from the tier of its first slate.
FIRST_TIER = MAX_STARS + 1
FIRST_FUSED_TIER = 15
ATLAS = "Icon_Elemental_Tablet_01"
# The tiers at which an element's weakest slate opens one more option line of the element and a better set effect.
TIERS = (7, 5, 3, 1)
FUSED_TIERS = (14, 10, 6, 3, 1)
MIX_BASE = 200000
SLATES_PER_COMBINE = 4


def of_element(element):
    return [200101 + element * 1000 + place * 100 for place in range(len(NUMERALS))]


def is_fused(element):
    return element >= 2 * len(BASIC)


def tiers_of(element):
    return FUSED_TIERS if is_fused(element) else TIERS


def _add_slate(world, element, place, base):
    is_revealed = len(BASIC) <= element < 2 * len(BASIC)
    ability = trio("TABLET" if element < len(BASIC) else "SUPER_SLATE")[place % 3]
    # The first slate of an element holds the element's option lines.
    option_lines = len(tiers_of(element)) if place == 0 else 0
    name = ELEMENTS[element]
    items.add(
        world,
        base,
        NAME.format(name, NUMERALS[place]),
        COMMENT.format(name._replace(en=name.en.lower())),
        str(base),
        atlas=ATLAS,
        dwEquipItemType=eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE + element,
        dwslotIndex=len(NUMERALS) - place,  # Shown as 10 minus this.
    )
    # A revealed slate grows on spare copies of its basic counterpart.
    food = base - len(BASIC) * 1000 if is_revealed else base
    for stars in range(MAX_STARS + 1):
        item = items.add_starred(world, base, base + stars, stars) if stars else base
        first_tier = FIRST_FUSED_TIER if is_fused(element) else FIRST_TIER
        world.tables["IG_item"][item].update(dwGradeMain=stars + 1, dwGradeSub=first_tier - stars)
        items.add_abilities(
            world,
            item,
            {ability: percent((1 + stars) / 4)},
            **(options.lines((0,) * option_lines) if option_lines else {}),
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
        if element < len(BASIC):
            # Spare slates of a basic element combine into any one of its nine.
            slates = of_element(element)
            world.add(
                "IG_item_mix",
                MIX_BASE + element * 1000 + 1,
                dwtype=eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE + element,
                dwGradeMain=1,
                dwvalue1=SLATES_PER_COMBINE,
                dwreward=slates,
                dwrewardRate=[CERTAIN // len(slates)] * len(slates),
            )
        # A set effect for each bracket of the weakest slate's tier, in the order of the brackets.
        tiers = tiers_of(element)
        for bracket, tier in enumerate(tiers):
            world.add(
                "IG_elemental_tablet",
                (element + 1) * 100 + bracket,
                dwTablet=element + 1,
                dwNeedGrade=tier,
                dwAbilityIndex=[Ability.ELEMENTAL_ATTACK_PERCENT],
                dwAbilityCount=[percent(bracket + 1)],
            )
