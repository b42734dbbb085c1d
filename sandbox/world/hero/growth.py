"""Levels, the growth steps bought with gold and stat points, emblems, blessings and patterns."""

from itertools import accumulate
from typing import NamedTuple

from sandbox.wire.enums import eEQUIPSLOT, eGROWTHTYPE, eITEMTYPE, ePOINT
from sandbox.world import abilities, balance, unlocks
from sandbox.world.gear import equipment, items, options
from sandbox.world.hero import skills
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

AWAKENING_LEVELS = 100


class Step(NamedTuple):
    ability: str
    gain: int  # For each level.
    max_level: int
    price: int = 1  # Stat points, or a factor on the gold curve.
    limit: int = 0
    is_advanced: bool = False


GOLD_STEPS = (
    Step("ATTACK", 30, 500),
    Step("HP", 90, 500),
    Step("DEFENCE", 10, 500),
    Step("CRITIAL_RATE", percent(0.25), 200, 5, unlocks.LIMIT_LEVEL_5),
    Step("CRITICAL_DAMAGE", percent(2), 300, 5, unlocks.LIMIT_LEVEL_5),
    Step("PENETRATION", 3, 400, 2, unlocks.LIMIT_CHAPTER_1),
    Step("HIT", 3, 400, 2, unlocks.LIMIT_CHAPTER_1),
    Step("GOLD_ATTACK_PERCENT", percent(2), 400, 50, unlocks.LIMIT_ATTACK_100, True),
    Step("GOLD_HP_PERCENT", percent(2), 400, 50, unlocks.LIMIT_ATTACK_100, True),
    Step("SUPER_CRITICAL_RATE", percent(0.25), 200, 500, unlocks.LIMIT_CHAPTER_3, True),
    Step("SUPER_CRITICAL_DAMAGE", percent(2), 300, 500, unlocks.LIMIT_CHAPTER_3, True),
)
LEVEL_STEPS = (
    Step("LEVEL_ATTACK_PERCENT", percent(3), 500),
    Step("LEVEL_HP_PERCENT", percent(3), 500),
    Step("LEVEL_DEFENCE_PERCENT", percent(3), 500),
    Step("ATTACK_SPEED", percent(1), 100, 2, unlocks.LIMIT_LEVEL_5),
    Step("MOVE_SPEED", percent(1), 50, 2, unlocks.LIMIT_LEVEL_5),
    Step("GOLD_DROP_INCREASE", percent(1), 100, 2, unlocks.LIMIT_CHAPTER_1),
    Step("EXP_INCREASE", percent(1), 100, 2, unlocks.LIMIT_CHAPTER_1),
)
AWAKENING_STEPS = (
    Step("AWAKE_ATTACK_PERCENT", percent(5), 100),
    Step("AWAKE_HP_PERCNET", percent(5), 100),
    Step("AWAKE_DEFENCE_PERCENT", percent(5), 100),
    Step("HIPER_CRITICAL_RATE", percent(0.5), 50, 2, unlocks.LIMIT_AWAKENING_10),
)

FIRST_EMBLEM, FIRST_BLESSING = 110001, 1110001
EMBLEM_BEASTS = (
    ("Wolf", "wolf"),
    ("Boar", "boar"),
    ("Bear", "bear"),
    ("Eagle", "eagle"),
    ("Lion", "lion"),
    ("Dragon", "dragon"),
)
EMBLEM_METALS = ("Wooden", "Copper", "Bronze", "Iron", "Silver", "Golden", "Platinum", "Crystal")
BLESSINGS = (("Dawn", "sun"), ("the Tide", "wave"), ("the Stars", "bright_star"))
MAX_BLESSING_LEVEL = 30
BLESSING_LEVELS_PER_STAR = 5

FIRST_PATTERN_ITEM, FIRST_ANCIENT_PATTERN_ITEM = 120001, 120010
PATTERNS = (
    ("Flame", "flame"),
    ("Wave", "wave"),
    ("Stone", "mountain"),
    ("Gale", "tornado"),
    ("Bloom", "blossom"),
    ("Moon", "moon"),
    ("Sun", "sun"),
)
TEXTS = texts(
    {
        "Wolf": ("늑대", "狼"),
        "Boar": ("멧돼지", "猪"),
        "Bear": ("곰", "熊"),
        "Eagle": ("독수리", "鷲"),
        "Lion": ("사자", "獅子"),
        "Dragon": ("용", "竜"),
        "Wooden": ("나무", "木"),
        "Copper": ("구리", "銅"),
        "Bronze": ("청동", "青銅"),
        "Iron": ("철", "鉄"),
        "Silver": ("은", "銀"),
        "Golden": ("황금", "黄金"),
        "Platinum": ("백금", "白金"),
        "Crystal": ("수정", "水晶"),
        "Dawn": ("새벽", "暁"),
        "the Tide": ("물결", "潮"),
        "the Stars": ("별", "星"),
        "Flame": ("불꽃", "炎"),
        "Wave": ("파도", "波"),
        "Stone": ("바위", "岩"),
        "Gale": ("돌풍", "疾風"),
        "Bloom": ("꽃", "花"),
        "Moon": ("달", "月"),
        "Sun": ("태양", "太陽"),
        "Drawn with sigil pieces.": ("각인 조각으로 그립니다.", "刻印のかけらで描きます。"),
    }
)
EMBLEM = Text("{0} {1}", "{0} {1}", "{0}の{1}")  # Metal, beast
BLESSING = Text("Blessing of {0}", "{0}의 축복", "{0}の祝福")
PATTERN = Text("{0} Pattern", "{0} 문양", "{0}の紋様")
ANCIENT_PATTERN = Text("Ancient {0} Pattern", "고대 {0} 문양", "古代の{0}の紋様")
PATTERN_SEASON_LEVELS = 200
PATTERN_COMBINE_RATE = CERTAIN * 6 // 10
PATTERN_PIECES = range(Currency.PATTERN_PIECE_1, Currency.PATTERN_PIECE_5 + 1)


def _add_levels(world, table, first_level, costs):
    last_level = first_level + len(costs) - 1
    for level, total in enumerate(accumulate(costs), first_level):
        world.add(
            table,
            level,
            dwExp_max=total,
            dwLevelOpen=int(level < last_level),
            dwLevelability=balance.STAT_POINTS_PER_LEVEL,
        )


def _add_steps(world, table, growth_type, point, steps, base_price):
    for order, step in enumerate(steps):
        key = (growth_type + 1) * 100 + order + 1
        name = world.text(f"step_{key}", abilities.text_of(step.ability))
        world.add(
            "IG_step_order",
            key,
            szstepName=name,
            dwsteptype=growth_type,
            dworder=order,
            dwability=getattr(Ability, step.ability),
            dwabilitygroup=2 if step.is_advanced else 1,
            dwlimit=step.limit,
            dwPriceType=point,
            dwmaxlevel=step.max_level,
        )
    for level in range(1, max(step.max_level for step in steps) + 1):
        world.add(table, level, Growth=[(step.gain * level, step.price * base_price(level)) for step in steps])


def _add_emblems(world):
    emblems = [
        (EMBLEM.format(TEXTS[metal], TEXTS[beast]), sprite)
        for metal in EMBLEM_METALS
        for beast, sprite in EMBLEM_BEASTS
    ]
    for order, (name, sprite) in enumerate(emblems):
        key = FIRST_EMBLEM + order
        world.add(
            "IG_emblem",
            key,
            dwopen=1,
            szItemName=world.text(f"emblem_{key}", name),
            dwIcon=world.icon(key, sprite),
            dworder=order,
            dwitem_id=Currency.EMBLEM,
            dwvalue1=10 * (order + 1),
            dwcondition=key - 1 if order else 0,
            **items.columns({Ability.EMBLEM_ATTACK_PERCENT: percent(5 + order)}),
        )


def _add_blessings(world):
    # Each cap opens an option line, which needs the stars that the cap brings: one for every five levels.
    caps = (10, 20, MAX_BLESSING_LEVEL)
    stars = tuple(cap // BLESSING_LEVELS_PER_STAR for cap in caps)
    for order, ((name, sprite), ability) in enumerate(zip(BLESSINGS, trio("BLESS"))):
        key = FIRST_BLESSING + order
        world.add(
            "IG_emblem",
            key,
            dwopen=1,
            szItemName=world.text(f"emblem_{key}", BLESSING.format(TEXTS[name])),
            dwGrade=order + 1,
            dwIcon=world.icon(key, sprite),
            dworder=order,
            dwitem_id=Currency.EMBLEM,
            dwvalue1=1000 * (order + 1),
            dwcondition=key - 1 if order else 0,
            dwitemability=world.add("IG_item_ability", key, dwEquipconditionbuff=[0], **options.lines(stars)),
            **items.columns({ability: percent(50)}),
        )
        for level in range(MAX_BLESSING_LEVEL + 1):
            world.add(
                "IG_item_intension_emblem",
                key * 100 + level,
                dwNextLevel=key * 100 + level + 1 if level < MAX_BLESSING_LEVEL else 0,
                dwRate=CERTAIN - percent(2) * level,
                Ability=[(ability, percent(5 * level))],
                dwexpansion=int(level in caps),
                condition=items.costs((Currency.EMBLEM, 50 * (level + 1))),
            )


def _add_patterns(world):
    kind = {"dwItemType": eITEMTYPE.ITEMTYPE_ABILITY_ITEM, "dwEquipItemType": eEQUIPSLOT.EQUIPSLOT_PATTERN}
    last_level = 2 * PATTERN_SEASON_LEVELS
    for index, (name, sprite) in enumerate(PATTERNS):
        name, comment = TEXTS[name], TEXTS["Drawn with sigil pieces."]
        item = items.add(
            world, FIRST_PATTERN_ITEM + index, PATTERN.format(name), comment, sprite, dwGradeMain=4, **kind
        )
        ancient = ANCIENT_PATTERN.format(name)
        items.add(world, FIRST_ANCIENT_PATTERN_ITEM + index, ancient, comment, sprite, dwGradeMain=7, **kind)
        plain, ancient = trio("PATTERN")[index % 3], trio("ANCIENT_PATTERN")[index % 3]
        centre = index == len(PATTERNS) - 1
        for level in range(last_level + 1):
            ancient_levels = max(0, level - PATTERN_SEASON_LEVELS)
            if centre:
                # The centre's rows each add their own share, and it is paid only in the pieces that combining makes.
                first, second = (0, percent(1)) if ancient_levels else (percent(1) if level else 0, 0)
                piece, count = PATTERN_PIECES[-1], 1 + level // 20
            else:
                first, second = percent(level - ancient_levels), percent(ancient_levels)
                piece, count = PATTERN_PIECES[min(level // 50, len(PATTERN_PIECES) - 2)], 5 + level
            world.add(
                "IG_pattern",
                item * 1000 + level,
                dwSeason=2 if ancient_levels else 1,
                dwlevel=level,
                dwCondition=[0] * len(PATTERNS),
                dwItem_id=piece,
                dwValue1=count,
                dwAbility=[(plain, first), (ancient, second)],
                dwNextpattern=item * 1000 + level + 1 if level < last_level else 0,
            )
    # The last pattern changes its icon twice as it grows.
    for offset, sprite in enumerate(("bright_star", "comet"), len(PATTERNS)):
        world.icon(items.ICON_BASE + FIRST_PATTERN_ITEM + offset, sprite)
    # By the centre's next level: how many pieces one combine takes, and how often it succeeds.
    for key in range(1, last_level + 1):
        world.add("IG_pattern_combine", key, dwvalue=5 + key // 20, dwrate=PATTERN_COMBINE_RATE)


def build(world):
    # Each track ends on a closed level, which is what stops the level-up button.
    _add_levels(world, "IG_exp", 1, [balance.level_experience(level) for level in range(1, balance.MAX_LEVEL + 2)])
    _add_levels(world, "IG_exp2", 0, [1000 * (level + 1) ** 2 for level in range(AWAKENING_LEVELS + 2)])
    _add_steps(world, "IG_step_money", eGROWTHTYPE.GROWTHTYPE_GOLD, ePOINT.GOLD, GOLD_STEPS, balance.growth_gold)
    _add_steps(world, "IG_step_exp", eGROWTHTYPE.GROWTHTYPE_EXP, ePOINT.STAT_POINT, LEVEL_STEPS, lambda _: 1)
    _add_steps(world, "IG_step_exp2", eGROWTHTYPE.GROWTHTYPE_EXP2, ePOINT.STAT_POINT2, AWAKENING_STEPS, lambda _: 1)
    _add_emblems(world)
    _add_blessings(world)
    _add_patterns(world)
    world.add(
        "IG_character_start_set",
        1,
        dwEquipSlot_1=equipment.item_id(equipment.WEAPON, 1),
        dwEquipSlot_2=equipment.item_id(equipment.ARMOUR, 1),
        dwzone=balance.zone_id(1, 1),
        dwSkill=skills.ACTIVES[0].id,
    )
