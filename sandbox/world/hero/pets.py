"""Pets and the soul stones that hatch them and give them stars."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE, eITEMTYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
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


def number_of(family, grade):
    return family * 10 + grade


def souls_of_grade(grade):
    return [SOUL_BASE + number_of(family, grade) for family in range(len(FAMILIES))]


def _add_pet(world, family, grade, name, set_buff):
    species, number, ability = FAMILIES[family][0], number_of(family, grade), ABILITIES[family]
    kind = {"dwEquipItemType": eEQUIPSLOT.EQUIPSLOT_PET1_1 + family, "dwGradeMain": grade}
    soul = items.add(
        world,
        SOUL_BASE + number,
        f"{name} Soul",
        f"Calls the {name}, or gives it another star.",
        f"{species.lower()}_soul",
        dwItemType=eITEMTYPE.ITEMTYPE_PET_SOULSTONE,
        **kind,
    )
    base = items.add(
        world,
        PET_BASE + number,
        name,
        "Follows you into battle.",
        species.lower(),
        body_mesh=f"Pet_PF/Pet_{species}",
        dwItemGroup=PET_BASE + number,
        dwItemIntensiontype=eITEMENCHANTTYPE.ITEMENCHANTTYPE_PET,
        dwItemIntensionMax=MAX_ENCHANT,
        **kind,
    )

    # The rows of the enchant levels follow those of the stars.
    for rank in range(MAX_STARS + MAX_ENCHANT + 1):
        item = items.add_starred(world, base, base + rank * 1000, rank) if rank else base
        enchant = rank - MAX_STARS
        kept = items.add_buff(world, item, {trio("SUPER_PET")[family]: percent(grade * enchant)}) if enchant > 0 else 0
        abilities = {ability: percent(grade**2 * (3 + rank))}
        lines = options.lines((2, 4, 6))
        items.add_abilities(world, item, abilities, dwKeepAbilityID=kept, dwEquipconditionbuff=[set_buff], **lines)
    for stars in range(1, MAX_STARS + 1):
        item = base + stars * 1000
        step = {"dwUpgradeType": 2, "dwitem_id": soul, "dwvalue1": 5 * stars, "dwstaritemID": item}
        world.add("IG_item_stargrade", item * 100 + stars, Material=items.costs((Currency.GOLD, 1000 * stars)), **step)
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
        set_buff = items.add_buff(world, SOUL_BASE + grade, bonus, dwNeedEquip=len(members), dwEquipcondition=members)
        for family, (_, names) in enumerate(FAMILIES):
            _add_pet(world, family, grade, names[rank], set_buff)
        if grade + 1 in GRADES:
            souls = souls_of_grade(grade + 1)
            chances = [CERTAIN // len(souls)] * len(souls)
            world.add(
                "IG_item_mix", SOUL_BASE + grade, dwGradeMain=grade, dwvalue1=5, dwreward=souls, dwrewardRate=chances
            )
