"""Pets and the soul stones that hatch them and give them stars."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE, eITEMTYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

SOUL_BASE = 100000
PET_BASE = 101000
MAX_STARS = 6
MAX_ENCHANT = 6

# One family for each inventory tab: attack, health, defence. Its pets are of grade 2, 3 and so on.
FAMILIES = (
    ("Fox", ("Ember Kit", "Russet Fox", "Moon Fox", "Nine-Tailed Fox")),
    ("Turtle", ("Pond Turtle", "Moss Turtle", "Coral Turtle", "Island Turtle")),
    ("Owl", ("Owlet", "Barn Owl", "Snow Owl", "Oracle Owl")),
)
ABILITIES = (Ability.PET_ATTACK_PERCENT, Ability.SUPER_PET_HP_PERCENT, Ability.PET_DEFENCE_PERCENT)
GRADES = range(2, 6)

TEXTS = texts(
    {
        "Ember Kit": ("불씨 여우", "火の子ギツネ"),
        "Russet Fox": ("붉은 여우", "赤毛のキツネ"),
        "Moon Fox": ("달 여우", "月のキツネ"),
        "Nine-Tailed Fox": ("구미호", "九尾の狐"),
        "Pond Turtle": ("연못 거북", "池のカメ"),
        "Moss Turtle": ("이끼 거북", "苔ガメ"),
        "Coral Turtle": ("산호 거북", "珊瑚ガメ"),
        "Island Turtle": ("섬 거북", "島ガメ"),
        "Owlet": ("아기 올빼미", "子フクロウ"),
        "Barn Owl": ("가면올빼미", "メンフクロウ"),
        "Snow Owl": ("흰올빼미", "シロフクロウ"),
        "Oracle Owl": ("예언 올빼미", "神託フクロウ"),
        "Follows you into battle.": ("전투에 함께 나섭니다.", "戦いについてきます。"),
    }
)
SOUL = Text("{0} Soul", "{0} 영혼석", "{0}の魂石")
SOUL_COMMENT = Text("Calls the {0}, or gives it another star.", "{0}의 소환과 승급에 쓰입니다.", "{0}を呼び出すか、昇級させます。")


def set_group(grade):
    """The pets of one grade, one of each family, at any number of stars."""
    return SOUL_BASE + grade


def number_of(family, grade):
    return family * 10 + grade


def souls_of_grade(grade):
    return [SOUL_BASE + number_of(family, grade) for family in range(len(FAMILIES))]


def _add_pet(world, family, grade, name, set_buff):
    species, number, ability = FAMILIES[family][0], number_of(family, grade), ABILITIES[family]
    kind = {"dwEquipItemType": eEQUIPSLOT.EQUIPSLOT_PET1_1 + family, "dwGradeMain": grade}
    name = TEXTS[name]
    soul = items.add(
        world,
        SOUL_BASE + number,
        SOUL.format(name),
        SOUL_COMMENT.format(name),
        f"{species.lower()}_soul",
        dwItemType=eITEMTYPE.ITEMTYPE_PET_SOULSTONE,
        **kind,
    )
    base = items.add(
        world,
        PET_BASE + number,
        name,
        TEXTS["Follows you into battle."],
        species.lower(),
        body_mesh=f"Pet_PF/Pet_{species}",
        dwItemGroup=set_group(grade),
        dwItemIntensiontype=eITEMENCHANTTYPE.ITEMENCHANTTYPE_PET,
        dwItemIntensionMax=MAX_ENCHANT,
        **kind,
    )

    # The rows of the enchant levels follow those of the stars.
    for rank in range(MAX_STARS + MAX_ENCHANT + 1):
        item = items.add_starred(world, base, base + rank * 1000, rank) if rank else base
        enchant = rank - MAX_STARS
        kept = items.add_buff(world, item, {trio("SUPER_PET")[family]: percent(grade * enchant)}) if enchant > 0 else 0
        # What the deck gains stops at six stars; an enchant level adds what the pet keeps outside it.
        abilities = {ability: percent(grade**2 * (3 + min(rank, MAX_STARS)))}
        lines = options.lines((2, 4, 6))
        items.add_abilities(world, item, abilities, dwKeepAbilityID=kept, dwEquipconditionbuff=[set_buff], **lines)
    for stars in range(1, MAX_STARS + 1):
        item = base + stars * 1000
        step = {"dwUpgradeType": 2, "dwitem_id": soul, "dwvalue1": 5 * stars, "dwstaritemID": item}
        world.add("IG_item_stargrade", item * 100 + stars, Material=items.costs(), **step)
    for level in range(1, MAX_ENCHANT + 1):
        world.add(
            "IG_item_intension_pet",
            base * 1000 + level,
            dwitemID=base,
            dwcondition1count=MAX_STARS,
            Material=items.costs((Currency.PET_SPIRIT, 10 * grade * level)),
            **items.columns({ability: percent(grade**2 * level)}),
        )


def build(world):
    for rank, grade in enumerate(GRADES):
        members = [PET_BASE + number_of(family, grade) for family in range(len(FAMILIES))]
        bonus = {Ability.HIPER_PET_ATTACK_PERCENT: percent(5 * grade)}
        set_buff = items.add_buff(
            world,
            SOUL_BASE + grade,
            bonus,
            dwNeedEquip=len(members),
            dwEquipcondition=members,
            dwConditionGroup=set_group(grade),
        )
        for family, (_, names) in enumerate(FAMILIES):
            _add_pet(world, family, grade, names[rank], set_buff)
        if grade + 1 in GRADES:
            souls = souls_of_grade(grade + 1)
            chances = [CERTAIN // len(souls)] * len(souls)
            world.add(
                "IG_item_mix", SOUL_BASE + grade, dwGradeMain=grade, dwvalue1=5, dwreward=souls, dwrewardRate=chances
            )
