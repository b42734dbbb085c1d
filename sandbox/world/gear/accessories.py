"""Combs, rings and necklaces. Each gains up to six stars, and one of each kind and grade make a set."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

KINDS = {
    eEQUIPSLOT.EQUIPSLOT_COMB1: ("Comb", Ability.ACCESSORY_DEFENCE_PERCENT),
    eEQUIPSLOT.EQUIPSLOT_RING1: ("Ring", Ability.ACCESSORY_ATTACK_PERCENT),
    eEQUIPSLOT.EQUIPSLOT_NEKLACE1: ("Necklace", Ability.ACCESSORY_HP_PERCENT),
}
STONES = dict(zip(items.GRADES, ("Pebble", "Jade", "Azure", "Amethyst", "Topaz", "Garnet", "Opal", "Comet")))
MAX_STARS = 6
MIX_BASE = 50000
# A conjurant is trained with spare accessories of this grade, without stars.
TRAINING_GRADE, TRAINING_EXPERIENCE = 7, 150
# The experience of each star of a miracle accessory, times the star; the blue-green ones give TRAINING_EXPERIENCE.
MIRACLE_GRADE, MIRACLE_EXPERIENCE = 8, 600

NAME = Text("{0} {1}", "{0} {1}", "{0}の{1}")  # Stone, kind
COMMENT = Text("Part of the {0} set.", "{0} 세트의 장신구입니다.", "{0}セットのひとつです。")
TEXTS = texts(
    {
        "Pebble": ("조약돌", "小石"),
        "Jade": ("비취", "翡翠"),
        "Azure": ("청금석", "瑠璃"),
        "Amethyst": ("자수정", "紫水晶"),
        "Topaz": ("황옥", "トパーズ"),
        "Garnet": ("석류석", "ガーネット"),
        "Opal": ("오팔", "オパール"),
        "Comet": ("혜성", "彗星"),
        "Comb": ("머리 장식", "髪飾り"),
        "Ring": ("반지", "指輪"),
        "Necklace": ("목걸이", "首飾り"),
    }
)


def item_id(slot, grade):
    return slot * 10000 + grade * 10 + 1


def of_grade(grade):
    return [item_id(slot, grade) for slot in KINDS]


def set_group(grade):
    """The comb, ring and necklace of a grade, at any number of stars."""
    return MIX_BASE + grade


def _add_accessory(world, slot, grade, set_buff):
    kind, ability = KINDS[slot]
    base = items.add(
        world,
        item_id(slot, grade),
        NAME.format(TEXTS[STONES[grade]], TEXTS[kind]),
        COMMENT.format(TEXTS[STONES[grade]]),
        f"{kind.lower()}_{grade}",
        dwEquipItemType=slot,
        dwGradeMain=grade,
        # The set of the grade, which its star rows share too.
        dwItemGroup=set_group(grade),
        dwItemIntensiontype=eITEMENCHANTTYPE.ITEMENCHANTTYPE_ACC,
        dwItemIntensionMax=MAX_STARS,
        dwItemMix=int(grade + 1 in items.GRADES),
        dwegoexp=TRAINING_EXPERIENCE if grade == TRAINING_GRADE else 0,
    )
    for stars in range(MAX_STARS + 1):
        item = items.add_starred(world, base, base + stars, stars) if stars else base
        abilities = {ability: percent(grade**2 * (4 + stars))}
        items.add_abilities(world, item, abilities, dwEquipconditionbuff=[set_buff], **options.lines((2, 4, 6)))
    for level in range(1, MAX_STARS + 1):
        # A miracle accessory grows on the experience of blue-green items instead of copies and stones.
        miracle = grade == MIRACLE_GRADE
        stones = items.costs() if miracle else items.costs((Currency.ENCHANT_STONE, 50 * grade * level))
        world.add(
            "IG_item_stargrade",
            items.star_row_id(base, level),
            dwUpgradeType=1,
            dwitem_id=base,
            dwvalue1=MIRACLE_EXPERIENCE * level if miracle else level + 1,
            Material=stones,
            dwstaritemID=base + level,
        )
        world.add(
            "IG_item_intension_acc",
            (base + level) * 1000 + level,
            dwitemID=base + level,
            dwcondition1count=level,
            Material=items.costs((Currency.MOON_STONE, grade * level)),
            **items.columns({ability: percent(grade**2 * level)}),
        )


def build(world):
    for grade in items.GRADES:
        bonus = {Ability.SUPER_ACCESSORY_ATTACK_PERCENT: percent(5 * grade)}
        set_buff = items.add_buff(
            world,
            MIX_BASE + grade,
            bonus,
            dwNeedEquip=len(KINDS),
            dwEquipcondition=of_grade(grade),
            dwConditionGroup=set_group(grade),
        )
        for slot in KINDS:
            _add_accessory(world, slot, grade, set_buff)
        if grade + 1 in items.GRADES:
            world.add(
                "IG_item_mix",
                MIX_BASE + grade,
                dwGradeMain=grade,
                dwvalue1=5,
                dwreward=of_grade(grade + 1),
                dwrewardRate=[CERTAIN // len(KINDS)] * len(KINDS),
            )
