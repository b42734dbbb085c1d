"""What the hero wears: skins won by advancement, the potentials that follow them, and costumes."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import percent
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency

FIRST_SKIN, FIRST_POTENTIAL = 90001, 91001
MAX_POTENTIAL_LEVEL = 6

# Name, sprite, outfit
SKINS = (
    ("Squire", "fencer", "Squire"),
    ("Ranger", "elf", "Ranger"),
    ("Knight", "guard", "Knight"),
    ("Battle Mage", "mage", "Mage"),
    ("Nightblade", "ninja", "Nightblade"),
    ("Sovereign", "prince", "Sovereign"),
)
POTENTIALS = (
    ("Inner Flame", "potential_flame"),
    ("Deep Well", "potential_well"),
    ("Unmoving Mountain", "potential_mountain"),
)

# Item id, name, sprite, slot, model part
COSTUMES = (
    (300001, "Festival Kimono", "kimono", eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES, {"body_mesh": "Body_Festival"}),
    (300002, "Scholar's Robe", "robe_4", eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES, {"body_mesh": "Body_Mage"}),
    (301001, "Ribboned Ponytail", "ponytail", eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR, {"hair_mesh": "Hair_Ponytail"}),
    (302001, "Angel Wings", "wings", eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC, {"acc_mesh": "Accessory_Wings"}),
)

TEXTS = texts(
    {
        "Squire": ("견습 기사", "従騎士"),
        "Ranger": ("레인저", "レンジャー"),
        "Knight": ("기사", "騎士"),
        "Battle Mage": ("전투 마법사", "バトルメイジ"),
        "Nightblade": ("나이트블레이드", "ナイトブレード"),
        "Sovereign": ("제왕", "帝王"),
        "A rank won in the trials of advancement.": ("전직의 시련에서 얻는 직업입니다.", "転職の試練で得られる職業です。"),
        "Inner Flame": ("내면의 불꽃", "内なる炎"),
        "Deep Well": ("깊은 샘", "深き泉"),
        "Unmoving Mountain": ("부동의 산", "不動の山"),
        "A power that wakes once every rank is won.": (
            "전직을 모두 마치면 깨어나는 힘입니다.",
            "転職をすべて終えると目覚める力です。",
        ),
        "Festival Kimono": ("축제 기모노", "祭りの着物"),
        "Scholar's Robe": ("학자의 로브", "学者のローブ"),
        "Ribboned Ponytail": ("리본 포니테일", "リボンポニーテール"),
        "Angel Wings": ("천사의 날개", "天使の翼"),
        "Changes how you look. Its bonus counts even when not worn.": (
            "외형을 바꿉니다. 착용하지 않아도 보유 효과가 적용됩니다.",
            "見た目を変えます。着ていなくても所持効果があります。",
        ),
    }
)


def sample_outfit(equipment, portrait):
    """A sample player's gear as it shows: the rank that its portrait pictures, with no costume over it."""
    worn = list(equipment)
    worn[eEQUIPSLOT.EQUIPSLOT_SKIN] = FIRST_SKIN + portrait - 1 if 1 <= portrait <= len(SKINS) else 0
    for slot in (
        eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES,
        eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR,
        eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC,
    ):
        worn[slot] = 0
    return worn


def _add_skins(world):
    for rank, (name, sprite, outfit) in enumerate(SKINS):
        item = items.add(
            world,
            FIRST_SKIN + rank,
            TEXTS[name],
            TEXTS["A rank won in the trials of advancement."],
            sprite,
            body_mesh=f"Body_{outfit}",
            dwEquipItemType=eEQUIPSLOT.EQUIPSLOT_SKIN,
            dwGradeMain=rank + 1,
            dwUIframe=rank // 2,
        )
        world.icon(item, sprite)  # The advancement card shows a skin's look under the item's own id.
        abilities = {
            Ability.PROMOTE_ATTACK_PERCENT: percent(50 * (rank + 1) ** 2),
            Ability.PROMOTE_DEFENCE_PERCENT: percent(25 * (rank + 1)),
        }
        items.add_abilities(world, item, abilities, **options.lines((0,) * min(rank + 1, 5)))


def _add_potentials(world):
    for item, ((name, sprite), ability) in enumerate(zip(POTENTIALS, trio("POTENTIAL")), FIRST_POTENTIAL):
        items.add(
            world,
            item,
            TEXTS[name],
            TEXTS["A power that wakes once every rank is won."],
            sprite,
            dwEquipItemType=eEQUIPSLOT.EQUIPSLOT_POTENTIAL,
            dwGradeMain=6,
            dwItemIntensiontype=eITEMENCHANTTYPE.ITEMENCHANTTYPE_POTENTIAL,
            dwItemIntensionMax=MAX_POTENTIAL_LEVEL,
        )
        items.add_abilities(world, item, {ability: percent(20)}, **options.lines((2, 4, 6)))
        for level in range(MAX_POTENTIAL_LEVEL + 1):
            world.add(
                "IG_item_intension_potential",
                item * 100 + level,
                Material=items.costs((Currency.CHALLENGE_ESSENCE, 20 * (level + 1))),
                Ability=[(ability, percent(20 * (level + 1)))],
                dwNextPotential=item * 100 + level + 1 if level < MAX_POTENTIAL_LEVEL else 0,
            )


def _add_costumes(world):
    for item, name, sprite, slot, part in COSTUMES:
        items.add(
            world,
            item,
            TEXTS[name],
            TEXTS["Changes how you look. Its bonus counts even when not worn."],
            sprite,
            dwEquipItemType=slot,
            dwGradeMain=5,
            **part,
        )
        kept = items.add_buff(world, item, {Ability.SUPER_COSTUME_ATTACK_PERCENT: percent(10)})
        items.add_abilities(world, item, {}, dwKeepAbilityID=kept)


def build(world):
    _add_skins(world)
    _add_potentials(world)
    _add_costumes(world)
