"""Items owned one by one: figures, gold cards, guardian cards and trophies. The tens digit of an id is its grade."""

from sandbox.wire.enums import eEQUIPSLOT, eITEMENCHANTTYPE, ePOINT
from sandbox.world.gear import items, options
from sandbox.world.abilities import Ability, trio
from sandbox.world.balance import CERTAIN, percent
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import POINT_TYPE_BASE, Currency

MAX_ENCHANT = 10
MAX_TROPHY_ENCHANT = 15
# Units of one kind and grade that make one of the next grade.
PIECES_PER_COMBINE = 3
TROPHIES_PER_COMBINE = 2
GRADES = range(2, 9)
GUARDIAN_GRADES = range(2, 7)
GUARDIAN_STARS = range(11)

# Id block, name, sprite; in the order of their equip slots
FIGURES = ((160000, "Slime Figure", "slime"), (170000, "Master Figure", "mage"), (180000, "Dancer Figure", "dancer"))
GOLD_CARDS = ((310000, "Wing Card", "feather"), (320000, "Shield Card", "shield"), (330000, "Crown Card", "crown"))
GUARDIANS = (
    ("Monarch", "prince"),
    ("Knight", "guard"),
    ("Assassin", "ninja"),
    ("Black Mage", "vampire"),
    ("Dragon Slayer", "dragon"),
    ("Rover", "compass"),
    ("Mage", "mage"),
    ("Archer", "bow"),
)
TEXTS = texts(
    {
        "Slime Figure": ("슬라임 피규어", "スライムフィギュア"),
        "Master Figure": ("마스터 피규어", "マスターフィギュア"),
        "Dancer Figure": ("무희 피규어", "踊り子フィギュア"),
        "A collector's piece that can be traded.": ("거래할 수 있는 수집품입니다.", "取引できるコレクション品です。"),
        "Wing Card": ("날개 카드", "翼のカード"),
        "Shield Card": ("방패 카드", "盾のカード"),
        "Crown Card": ("왕관 카드", "王冠のカード"),
        "A gilded card that can be traded.": ("거래할 수 있는 금박 카드입니다.", "取引できる金箔のカードです。"),
        "Monarch": ("군주", "君主"),
        "Knight": ("기사", "騎士"),
        "Assassin": ("암살자", "アサシン"),
        "Black Mage": ("흑마법사", "黒魔導士"),
        "Dragon Slayer": ("용 사냥꾼", "竜殺し"),
        "Rover": ("유랑자", "さすらい人"),
        "Mage": ("마법사", "魔導士"),
        "Archer": ("궁수", "弓使い"),
        "Watches over you.": ("당신을 지켜 줍니다.", "あなたを見守ります。"),
        "Trophy": ("트로피", "トロフィー"),
        "Won in the Dungeon Master contest.": ("던전 마스터 대전에서 얻습니다.", "ダンジョンマスター戦で獲得します。"),
        "Reach level 100": ("레벨 100 달성", "レベル100に到達"),
    }
)
COLLECTION = Text("{0} Regalia", "{0} 왕실 보물", "{0}宝具")  # A grade word


def card_id(block, grade):
    return block + grade * 10 + 1


def guardian_id(kind, grade):
    """The last digit gives the tier letter: 1 is C and 5 is SS."""
    return 400000 + kind * 1000 + grade * 10 + grade - 1


def trophy_id(grade):
    return card_id(600000, grade)


def _add_item(
    world, item, grade, name, comment, sprite, slot, enchant_type=eITEMENCHANTTYPE.ITEMENCHANTTYPE_FIGURE, **more
):
    name = items.GRADED.format(items.GRADE_WORDS[grade], TEXTS[name])
    fields = {
        "dwEquipItemType": slot,
        "dwGradeMain": grade,
        "dwItemIntensiontype": enchant_type,
        "dwegoexp": 10 * grade**2,
        "dwItemIntensionMax": MAX_ENCHANT,
    }
    items.add(world, item, name, TEXTS[comment], sprite, **fields | more)


def _add_mix(world, key, grade, result, count=PIECES_PER_COMBINE):
    world.add("IG_item_mix", key, dwGradeMain=grade, dwvalue1=count, dwreward=[result], dwrewardRate=[CERTAIN])


def cards_per_enchant(level):
    """Cards of the same grade that reaching the level consumes."""
    return 1 + level // 4


def _add_enchants(world, table, item, grade, ability, currency):
    """A level takes cards of the same grade, the first material, and an amount of the currency if there is one. Its
    chance is in whole percent."""
    for level in range(MAX_ENCHANT + 1):
        cards = (item, cards_per_enchant(level)) if level else (0, 0)
        world.add(
            table,
            item * 100 + level,
            Material=[cards, (currency, 10 * grade * level) if level and currency else (0, 0)],
            dwRate=100 - 7 * max(0, level - 1) if level else 0,
            Ability=[(ability, percent(grade * level))],
            dwNextLevel=item * 100 + level + 1 if level < MAX_ENCHANT else 0,
        )


def _add_family(world, kinds, first_slot, abilities, table, currency, comment):
    for index, (block, name, sprite) in enumerate(kinds):
        for grade in GRADES:
            item = card_id(block, grade)
            _add_item(world, item, grade, name, comment, sprite, first_slot + index)
            items.add_abilities(
                world, item, {abilities[index]: percent(2 * grade**2)}, **options.lines((0,) * 4, options.CARD)
            )
            _add_enchants(world, table, item, grade, abilities[index], currency)
            if grade + 1 in GRADES:
                _add_mix(world, block + grade, grade, card_id(block, grade + 1))


def _add_guardians(world):
    abilities = (Ability.GUARDIANCARD_ATTACK, Ability.GUARDIANCARD_HP, Ability.GUARDIANCARD_DEFENCE)
    for kind, (name, sprite) in enumerate(GUARDIANS):
        ability = abilities[kind % len(abilities)]
        for grade in GUARDIAN_GRADES:
            item = guardian_id(kind, grade)
            _add_item(
                world, item, grade, name, "Watches over you.", sprite, eEQUIPSLOT.EQUIPSLOT_GUARDIANCARD_MONARCH + kind
            )
            lines = options.lines((0,) * 5, options.CARD, currency=Currency.CHALLENGE_ESSENCE)
            items.add_abilities(world, item, {ability: percent(grade**2)}, **lines)
            _add_enchants(world, "IG_item_intension_sentinel", item, grade, ability, Currency.SPIRITSTONE)
            if grade + 1 in GUARDIAN_GRADES:
                _add_mix(world, 400000 + kind * 1000 + grade, grade, guardian_id(kind, grade + 1))
            for stars in GUARDIAN_STARS:
                world.add(
                    "IG_item_sentinel_ability",
                    item * 100 + stars,
                    dwRate=CERTAIN // len(GUARDIAN_STARS),
                    dwItemIndex=item,
                    dwItemTier=stars,
                    dwAbilityIndex=[ability],
                    dwAbilityCount=[percent(grade**2 + stars)],
                    dwSlotRate=[0, 0],
                    dwSlotBuff=[0, 0],
                )


def _add_trophies(world):
    for grade in GRADES:
        item = trophy_id(grade)
        slot, enchant_type = eEQUIPSLOT.EQUIPSLOT_TROPHY, eITEMENCHANTTYPE.ITEMENCHANTTYPE_TROPHY
        combines = grade + 1 in GRADES
        texts_of = ("Trophy", "Won in the Dungeon Master contest.", "trophy")
        _add_item(
            world,
            item,
            grade,
            *texts_of,
            slot,
            enchant_type,
            dwItemIntensionMax=MAX_TROPHY_ENCHANT,
            dwItemMix=int(combines),
        )
        if combines:
            _add_mix(world, 600000 + grade, grade, trophy_id(grade + 1), TROPHIES_PER_COMBINE)
        lines = options.lines((0,) * 4, options.CARD, currency=Currency.CHALLENGE_ESSENCE)
        items.add_abilities(world, item, {Ability.TROPHY_ATTACK_PERCENT: percent(5 * grade)}, **lines)
        for level in range(MAX_TROPHY_ENCHANT + 1):
            world.add(
                "IG_item_intension_trophy",
                item * 100 + level,
                dwConsumeItem=Currency.DUNGEON_MASTER_ESSENCE,
                dwConsumeCount=10 * grade * level,
                dwNextLevel=item * 100 + level + 1 if level < MAX_TROPHY_ENCHANT else 0,
                Ability=[(ability, percent(grade * (5 + level))) for ability in trio("TROPHY")],
                DGAbility=[(ability, percent(grade * (2 + level))) for ability in trio("RAID2_DUNGEON")],
            )


def _add_prices(world):
    # The soldiers' rows, from 201 on, are the barracks'.
    cards, trophies = 0, 100
    for kind in (cards, trophies):
        for grade in items.GRADES:
            price = 5 * 2**grade
            world.add(
                "IG_Auction",
                kind + grade,
                dwPrice=price,
                dwQuickPricetype=POINT_TYPE_BASE + ePOINT.DIAMOND,
                dwQuickPrice=price // 2,
                dwRandomPrice=price // 5,
                dwabilitycount=[price * option_grade // 10 for option_grade in range(1, 9)],
                # The lowest price of a listing, in per cent of the highest.
                dwunderprice=50,
            )


def _add_collections(world):
    for grade in GRADES:
        world.add(
            "IG_item_Collection",
            grade,
            szCollComment=world.text(f"collection_{grade}", COLLECTION.format(items.GRADE_WORDS[grade])),
            Coll=[(card_id(block, grade),) for block, *_ in GOLD_CARDS] + [(), ()],
            Ability=[(ability, percent(2 * grade)) for ability in trio("COLLECTION")],
        )
        world.add(
            "IG_GolenCard_Cost", grade, dwGrade=grade, dwCostMin=grade - 1, dwCostMax=grade, dwCostRate=[3000, 7000]
        )
    description = world.text("gold_card_condition_1", TEXTS["Reach level 100"])
    world.add(
        "IG_GolenCard_Condition",
        1,
        szDescription=description,
        dwGainConditionType=3,
        dwConditionCount=100,
        dwRewardCount=1,
    )


def build(world):
    _add_family(
        world,
        FIGURES,
        eEQUIPSLOT.EQUIPSLOT_MONSTER_FIGURE,
        trio("FIGURE"),
        "IG_item_intension_figure",
        # The figure's reply tells nothing of points, so its levels cost cards alone.
        None,
        "A collector's piece that can be traded.",
    )
    _add_family(
        world,
        GOLD_CARDS,
        eEQUIPSLOT.EQUIPSLOT_GOLDCARD_WING,
        trio("CARD"),
        "IG_item_intension_GC",
        Currency.GOLD_CARD,
        "A gilded card that can be traded.",
    )
    _add_guardians(world)
    _add_trophies(world)
    _add_prices(world)
    _add_collections(world)
