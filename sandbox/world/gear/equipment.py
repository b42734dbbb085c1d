"""Weapons, armour, gauntlets and helmets: four shapes in each of eight materials."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE
from sandbox.world.gear import items, mastery, options
from sandbox.world.abilities import Ability
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

WEAPON, ARMOUR, GAUNTLET, HELMET = SLOTS = range(eEQUIPSLOT.EQUIPSLOT_WEAPON, eEQUIPSLOT.EQUIPSLOT_HELMET + 1)
MATERIALS = ("Rookie", "Forest", "Frost", "Twilight", "Sunforged", "Dragon", "Elder", "Starborn")
WEAPON_FINISHES = ("",) * 2 + ("Fine",) * 3 + ("Mythic",) * 3  # The model for each material.
SHAPE_COUNT = 4
TIERS = range(1, len(MATERIALS) * SHAPE_COUNT + 1)

# Slot -> shapes from the weakest, description, (flat ability, its value in the first tier), rate ability
KINDS = {
    WEAPON: (
        ("Sword", "Axe", "Hammer", "Trident"),
        "Raises your attack.",
        (Ability.ATTACK, 100),
        Ability.ATTACK_PERCENT,
    ),
    ARMOUR: (("Tunic", "Vest", "Robe", "Plate"), "Raises your health.", (Ability.HP, 250), Ability.HP_PERCENT),
    GAUNTLET: (
        ("Gloves", "Wraps", "Knuckles", "Gauntlets"),
        "Helps you pierce armour.",
        (Ability.PENETRATION, 4),
        Ability.CRITICAL_DAMAGE,
    ),
    HELMET: (("Cap", "Hat", "Helm", "Crown"), "Raises your defence.", (Ability.DEFENCE, 40), Ability.DEFENCE_PERCENT),
}

NAME = Text("{0} {1}", "{0} {1}", "{0}{1}")  # Material, shape
TEXTS = texts(
    {
        "Rookie": ("수련생의", "新米の"),
        "Forest": ("숲의", "森の"),
        "Frost": ("서리의", "霜の"),
        "Twilight": ("황혼의", "黄昏の"),
        "Sunforged": ("태양의", "太陽の"),
        "Dragon": ("용의", "竜の"),
        "Elder": ("태고의", "太古の"),
        "Starborn": ("별빛의", "星辰の"),
        "Sword": ("검", "剣"),
        "Axe": ("도끼", "斧"),
        "Hammer": ("망치", "ハンマー"),
        "Trident": ("삼지창", "三叉槍"),
        "Tunic": ("튜닉", "チュニック"),
        "Vest": ("조끼", "ベスト"),
        "Robe": ("로브", "ローブ"),
        "Plate": ("판금 갑옷", "板金鎧"),
        "Gloves": ("장갑", "グローブ"),
        "Wraps": ("손 붕대", "バンテージ"),
        "Knuckles": ("너클", "ナックル"),
        "Gauntlets": ("건틀릿", "ガントレット"),
        "Cap": ("두건", "頭巾"),
        "Hat": ("모자", "帽子"),
        "Helm": ("투구", "兜"),
        "Crown": ("왕관", "王冠"),
        "Raises your attack.": ("공격력을 올려 줍니다.", "攻撃力を上げます。"),
        "Raises your health.": ("체력을 올려 줍니다.", "体力を上げます。"),
        "Helps you pierce armour.": ("적의 방어를 꿰뚫기 쉽게 해 줍니다.", "敵の防御を貫きやすくします。"),
        "Raises your defence.": ("방어력을 올려 줍니다.", "防御力を上げます。"),
    }
)

FIRST_OPTION_GRADE = 6
EXPANSION_CAPS = (50, 100, 150, 200)
PIECES_PER_COMBINE = 2

# What a spare piece gives a mercenary that is trained with it: the pieces of the two highest grades that drop, from
# the third tier of the lower one.
TRAINING_GRADES = {6: 3, 7: 4}


def training_experience(grade, sub_grade):
    if sub_grade > TRAINING_GRADES.get(grade, 0):
        return 0
    return 20 * (grade - 5) ** 2 * (5 - sub_grade)


# The hero always holds a weapon, so weapons carry the look that skins and costumes replace.
PLAIN_LOOK = {"body_mesh": "Body_Squire", "face_mesh": "Face_Hero", "hair_mesh": "Hair_Short"}


def item_id(slot, tier):
    return slot * 10000 + tier


def of_grade(slot, grade):
    return [item_id(slot, (grade - 1) * SHAPE_COUNT + shape + 1) for shape in range(SHAPE_COUNT)]


def _add_piece(world, slot, tier):
    shapes, comment, (flat, flat_value), rate = KINDS[slot]
    material, shape_index = divmod(tier - 1, SHAPE_COUNT)
    grade, shape, item = material + 1, shapes[shape_index], item_id(slot, tier)
    has_options = grade >= FIRST_OPTION_GRADE
    items.add(
        world,
        item,
        NAME.format(TEXTS[MATERIALS[material]], TEXTS[shape]),
        TEXTS[comment],
        f"{shape.lower()}_{grade}",
        **(PLAIN_LOOK | {"weapon_mesh": f"Weapon_{WEAPON_FINISHES[material]}{shape}"} if slot == WEAPON else {}),
        dwEquipItemType=slot,
        dwGradeMain=grade,
        dwGradeSub=SHAPE_COUNT - shape_index,
        dwItemIntensiontype=eITEMENCHANTTYPE.ITEMENCHANTTYPE_EQUIP,
        dwItemIntensionMax=250 if has_options else 20 * grade,
        dwItemMix=int(tier != TIERS[-1]),
        dwegoexp=training_experience(grade, SHAPE_COUNT - shape_index),
    )
    items.add_abilities(
        world,
        item,
        {flat: round(flat_value * tier**1.3), rate: percent(5 * tier**1.2)},
        dwKeepAbilityID=items.add_buff(world, item, {rate: percent(tier)}),
        dwEquipconditionbuff=mastery.set_buffs(grade, tier),
        **(options.lines(EXPANSION_CAPS, cost=5 * grade) if has_options else {}),
    )
    expansions = [(item, step, Currency.MOON_STONE, 10 * step) for step in range(1, len(EXPANSION_CAPS) + 1)]
    world.add(
        "IG_item_intension_wep",
        item,
        dwstartcost=grade**2,
        dwincreasecost=5,
        fequipvalue=[0.05, 0.05],
        dwexpansioncondition=EXPANSION_CAPS if has_options else (),
        condition=expansions if has_options else (),
    )
    if tier != TIERS[-1]:
        world.add(
            "IG_item_mix",
            item,
            dwtype=slot,
            dwGradeMain=grade,
            dwGradeSub=SHAPE_COUNT - shape_index,
            dwvalue1=PIECES_PER_COMBINE,
            dwreward=[item + 1],
            dwrewardRate=[CERTAIN],
        )


def build(world):
    mastery.build(world)
    for tier in TIERS:
        mastery.add_set(world, (tier - 1) // SHAPE_COUNT + 1, tier)
    for slot in SLOTS:
        for tier in TIERS:
            _add_piece(world, slot, tier)
