"""Boxes, and the groups of items that zones drop."""

from sandbox.wire.enums import eITEMTYPE
from sandbox.world.gear import accessories, cards, equipment, items, relics
from sandbox.world.hero import auras, pets, skills
from sandbox.world.balance import CERTAIN
from sandbox.world.builder import texts
from sandbox.world.currencies import Currency

WEAPON_BOX, ARMOUR_BOX, ACCESSORY_BOX, BOOK_BOX, RUNE_BOX, SEAL_BOX, CHOICE_BOX, MIXED_BOX = range(500001, 500009)
LEVEL_BOX, FIGURE_BOX, EXPERIENCE_POUCH, GOLD_POUCH = 510001, 520001, 530001, 540001
TONIC = 550001

BOOK_DROPS = 1
# The type of a group whose entries are other groups; the drop rows of the group drawn name its items.
GROUPS_OF_GROUPS = 2
# The kinds of groups.
BOOK_GROUP, GEAR_GROUP, PET_GROUP = range(3)
# The count type of a group from which the player picks one item, in place of a draw.
CHOICE_GROUP = 3
MIXED_BOX_STONES = 100
# The round of prizes that the check-in days and the festival's boards hand out in turn: (item, count).
PRIZES = (
    (Currency.DIAMOND, 100),
    (WEAPON_BOX, 3),
    (Currency.ENCHANT_STONE, 500),
    (ARMOUR_BOX, 3),
    (BOOK_BOX, 5),
    (GOLD_POUCH, 2),
    (Currency.DIAMOND, 500),
)

TEXTS = texts(
    {
        "Weapon Chest": ("무기 상자", "武器の宝箱"),
        "Holds one weapon.": ("무기가 1개 들어 있습니다.", "武器が1つ入っています。"),
        "Armour Chest": ("방어구 상자", "防具の宝箱"),
        "Holds one piece of armour.": ("방어구가 1개 들어 있습니다.", "防具が1つ入っています。"),
        "Jewellery Box": ("보석함", "宝石箱"),
        "Holds one accessory.": ("장신구가 1개 들어 있습니다.", "アクセサリーが1つ入っています。"),
        "Bundle of Books": ("책 꾸러미", "本の束"),
        "Holds one skill book.": ("스킬북이 1권 들어 있습니다.", "スキル書が1冊入っています。"),
        "Rune Chest": ("룬 상자", "ルーンの宝箱"),
        "Holds one rune stone.": ("룬석이 1개 들어 있습니다.", "ルーン石が1つ入っています。"),
        "Seal Chest": ("인장 상자", "印章の宝箱"),
        "Holds one seal.": ("인장이 1개 들어 있습니다.", "印章が1つ入っています。"),
        "Figure Capsule": ("피규어 캡슐", "フィギュアカプセル"),
        "Holds one figure.": ("피규어가 1개 들어 있습니다.", "フィギュアが1つ入っています。"),
        "Adventurer's Pack": ("모험가의 배낭", "冒険者のリュック"),
        "Holds enchant stones.": ("강화석이 들어 있습니다.", "強化石が入っています。"),
        "Experience Potion": ("경험치 물약", "経験値ポーション"),
        "Gives experience by your best stage.": (
            "최고 스테이지에 따라 경험치를 줍니다.",
            "最高到達ステージに応じた経験値を得ます。",
        ),
        "Sack of Gold": ("골드 자루", "ゴールド袋"),
        "Gives gold by your best stage.": ("최고 스테이지에 따라 골드를 줍니다.", "最高到達ステージに応じたゴールドを得ます。"),
        "Jeweller's Choice": ("보석 세공사의 선택", "宝石職人の選択"),
        "Pick one accessory.": ("장신구를 하나 골라 가지세요.", "アクセサリーを1つ選べます。"),
        "Explorer's Bundle": ("탐험가의 꾸러미", "探検家の包み"),
        "Holds enchant stones, and an accessory of your choice.": (
            "강화석과 원하는 장신구 하나가 들어 있습니다.",
            "強化石と、好きなアクセサリーが1つ入っています。",
        ),
        "Battle Tonic": ("전투 강장제", "戦闘の秘薬"),
        "Raises your attack for a short while.": ("잠시 동안 공격력을 올려 줍니다.", "しばらくの間、攻撃力を上げます。"),
    }
)


# The raid's steps have the groups 101 + step and 201 + step: the zones' drops lie above them.
def gear_drops(grade):
    return 1000 + grade


def pet_drops(grade):
    return 1100 + grade


def pet_den_drops(grade):
    """The group of groups of the pet den's zones, which draws the pet group of the grade."""
    return 1200 + grade


def armour_of_grade(grade):
    return [item for slot in equipment.SLOTS[1:] for item in equipment.of_grade(slot, grade)]


def chances(weights):
    """Scales weights to chances that add up to certainty."""
    scaled = [CERTAIN * weight // sum(weights) for weight in weights]
    scaled[0] += CERTAIN - sum(scaled)
    return scaled


def even_chances(choices):
    return chances([1] * len(choices))


def _add_box(world, item, name, comment, sprite, groups, item_type=eITEMTYPE.ITEMTYPE_PACK_NORM_ITEM):
    """Adds a box that gives one item of one of `groups`, each group a third as likely as the one before."""
    items.add(
        world, item, TEXTS[name], TEXTS[comment], sprite, dwItemType=item_type, dwGradeMain=3, dwItemDropIndex=item
    )
    keys = [
        world.add(
            "IG_item_pack_norm_01",
            key,
            dwCountType=1,
            dwCount=1,
            dwItemIndex=group,
            dwItemrate=even_chances(group),
            dwItemcount=[1] * len(group),
        )
        for key, group in enumerate(groups, item * 10)
    ]
    world.add(
        "IG_item_pack_norm",
        item,
        dwItemGroupIndex=keys,
        dwItemGroupRate=chances([3**n for n in range(len(keys))][::-1]),
    )


def _add_choice_box(world, item, name, comment, sprite, choices, drawn=()):
    """Adds a box whose last group is the player's to pick from. The groups before it are each given in full."""
    items.add(
        world,
        item,
        TEXTS[name],
        TEXTS[comment],
        sprite,
        dwItemType=eITEMTYPE.ITEMTYPE_PACK_NORM_ITEM,
        dwGradeMain=4,
        dwItemDropIndex=item,
    )
    groups = [*((1, [reward], [count]) for reward, count in drawn), (CHOICE_GROUP, choices, [1] * len(choices))]
    keys = [
        world.add(
            "IG_item_pack_norm_01",
            key,
            dwCountType=count_type,
            dwCount=1,
            dwItemIndex=rewards,
            dwItemrate=even_chances(rewards),
            dwItemcount=counts,
        )
        for key, (count_type, rewards, counts) in enumerate(groups, item * 10)
    ]
    world.add("IG_item_pack_norm", item, dwItemGroupIndex=keys, dwItemGroupRate=[CERTAIN] * len(keys))


def _add_boxes(world):
    grades = range(1, 5)
    weapons = [equipment.of_grade(equipment.WEAPON, grade) for grade in grades]
    seals = range(relics.FIRST_SEAL, relics.FIRST_SEAL + len(relics.SEALS))
    figures = [[cards.card_id(block, grade) for block, *_ in cards.FIGURES] for grade in cards.GRADES]
    _add_box(world, WEAPON_BOX, "Weapon Chest", "Holds one weapon.", "chest_weapons", weapons)
    _add_box(
        world,
        ARMOUR_BOX,
        "Armour Chest",
        "Holds one piece of armour.",
        "chest_armour",
        list(map(armour_of_grade, grades)),
    )
    _add_box(
        world,
        ACCESSORY_BOX,
        "Jewellery Box",
        "Holds one accessory.",
        "chest_jewels",
        list(map(accessories.of_grade, grades)),
    )
    _add_box(world, BOOK_BOX, "Bundle of Books", "Holds one skill book.", "books", [skills.BOOK_ITEMS])
    _add_box(world, RUNE_BOX, "Rune Chest", "Holds one rune stone.", "chest_runes", [skills.RUNE_STONES])
    _add_box(world, SEAL_BOX, "Seal Chest", "Holds one seal.", "chest_seals", [seals])
    _add_box(
        world, FIGURE_BOX, "Figure Capsule", "Holds one figure.", "gift", figures, eITEMTYPE.ITEMTYPE_PACK_FIGURE_ITEM
    )
    _add_choice_box(
        world, CHOICE_BOX, "Jeweller's Choice", "Pick one accessory.", "chest_plain", accessories.of_grade(2)
    )
    _add_choice_box(
        world,
        MIXED_BOX,
        "Explorer's Bundle",
        "Holds enchant stones, and an accessory of your choice.",
        "purse",
        accessories.of_grade(3),
        drawn=[(Currency.ENCHANT_STONE, MIXED_BOX_STONES)],
    )

    for item, item_type, name, comment, sprite in (
        (LEVEL_BOX, eITEMTYPE.ITEMTYPE_PACK_LEVEL_ITEM, "Adventurer's Pack", "Holds enchant stones.", "backpack"),
        (
            EXPERIENCE_POUCH,
            eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_EXP,
            "Experience Potion",
            "Gives experience by your best stage.",
            "flask",
        ),
        (GOLD_POUCH, eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_GOLD, "Sack of Gold", "Gives gold by your best stage.", "sack"),
    ):
        items.add(world, item, TEXTS[name], TEXTS[comment], sprite, dwItemType=item_type, dwGradeMain=2, dwMultiple=10)
    world.add("IG_item_pack_lev", LEVEL_BOX, dwleveltype=1, dwLevel=[1], dwLinkGroup=[LEVEL_BOX])
    world.add(
        "IG_item_pack_lev_alter",
        LEVEL_BOX,
        dwItemIndex=Currency.ENCHANT_STONE,
        dwItemCountRange=[50, 100],
        dwRate=[7000, 3000],
    )


def add_drops(world, group, kind, grade, drops, weights=None):
    """A group that draws one of the items, and the drop rows that list them."""
    rates = chances(weights) if weights else even_chances(drops)
    world.add(
        "IG_item_Rewardgroup",
        group,
        dwtype=1,
        dwGrouptype=kind,
        dwGradeMain=grade,
        dwreward=drops,
        dwrewardrate=rates,
    )
    for key, (item, rate) in enumerate(zip(drops, rates), group * 100):
        world.add("IG_ItemGroup_drop", key, dwRewardgroup=group, dwItem=item, dwRate=rate)


def _add_group_of_groups(world, group, kind, grade, groups):
    world.add(
        "IG_item_Rewardgroup",
        group,
        dwtype=GROUPS_OF_GROUPS,
        dwGrouptype=kind,
        dwGradeMain=grade,
        dwreward=groups,
        dwrewardrate=even_chances(groups),
    )


def build(world):
    _add_boxes(world)
    items.add(
        world,
        TONIC,
        TEXTS["Battle Tonic"],
        TEXTS["Raises your attack for a short while."],
        "flask",
        dwItemType=eITEMTYPE.ITEMTYPE_USE_ITEM,
        dwaura=auras.BATTLE_CRY,
    )
    add_drops(world, BOOK_DROPS, BOOK_GROUP, 3, skills.BOOK_ITEMS)
    for grade in items.GRADES:
        gear = equipment.of_grade(equipment.WEAPON, grade) + armour_of_grade(grade)
        add_drops(world, gear_drops(grade), GEAR_GROUP, grade, gear, [8, 4, 2, 1] * len(equipment.SLOTS))
    for grade in pets.GRADES:
        add_drops(world, pet_drops(grade), PET_GROUP, grade, pets.souls_of_grade(grade))
        _add_group_of_groups(world, pet_den_drops(grade), PET_GROUP, grade, [pet_drops(grade)])
