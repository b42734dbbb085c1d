"""Shop goods, passes and the summon store."""

from sandbox.wire.enums import eEQUIPSLOT, ePASSTYPE, ePOINT, eSHOPBUYTYPE, eSHOPLIMITTYPE, eSHOPPRICETYPE, eSHOPTYPE
from sandbox.world.gear import accessories, cards, equipment, looks, relics, slates, supplies
from sandbox.world.hero import auras
from sandbox.world.balance import zone_id
from sandbox.world.builder import Text, texts
from sandbox.world.currencies import Currency

GUILD_FOUNDING = 50001
ICON_BASE = 6000000
SUMMON_LEVELS = 5
# The packages' page has a group tab for the starter packages and one for those on sale for a while, which the popup of
# new goods names too; the general page one for the everyday goods and one for the others.
STARTER_PACKAGES, LIMITED_PACKAGES = 11, 12
EVERYDAY_GOODS, OTHER_GOODS = 1, 2

TEXTS = texts(
    {
        "Daily Gift": ("일일 선물", "デイリーギフト"),
        "50 diamonds, free every day.": ("매일 무료로 다이아 50개.", "毎日無料でダイヤ50個。"),
        "Enchant Stones": ("강화석", "強化石"),
        "500 enchant stones.": ("강화석 500개.", "強化石500個。"),
        "Bundles of Books": ("책 꾸러미", "本の束"),
        "Five skill books.": ("스킬북 5권.", "スキル書5冊。"),
        "Rune Chest": ("룬 상자", "ルーンの宝箱"),
        "One rune stone.": ("룬석 1개.", "ルーン石1個。"),
        "A new look, and 10% more attack.": ("새로운 외형과 공격력 10% 증가.", "新しい見た目と攻撃力10%アップ。"),
        "Guild Charter": ("길드 창설권", "ギルド設立証"),
        "Founds a guild.": ("길드를 창설합니다.", "ギルドを設立します。"),
        "Helps the whole guild for a day.": ("하루 동안 모든 길드원에게 효과가 있습니다.", "1日の間、ギルド全員に効果があります。"),
        "Starter Pack": ("스타터 팩", "スターターパック"),
        "Adventurer Pack": ("모험가 팩", "冒険者パック"),
        "Veteran Pack": ("베테랑 팩", "ベテランパック"),
        "Chests of gear and stones to enchant it.": ("장비 상자와 강화석 묶음.", "装備の宝箱と強化石のセット。"),
        "Weekly Supplies": ("주간 보급품", "週間補給パック"),
        "A delivery every day for a week.": ("일주일 동안 매일 배달됩니다.", "1週間、毎日届きます。"),
        "Level Pass": ("레벨 패스", "レベルパス"),
        "Stage Pass": ("스테이지 패스", "ステージパス"),
        "Unlocks the premium rewards.": ("프리미엄 보상을 해금합니다.", "プレミアム報酬を解放します。"),
    }
)


def _diamonds(count):
    return (eSHOPPRICETYPE.SHOPPRICETYPE_DIA, Currency.DIAMOND, count)


def _paid_with(item, count):
    return (eSHOPPRICETYPE.SHOPPRICETYPE_ITEM, item, count)


def _goods(item, count=1):
    return (eSHOPBUYTYPE.SHOPBUYTYPE_INVENTORY, item, count)


def _limit(period, count):
    return {"dwTimeLimitType": period, "dwTimeLimit_Count": count}


def _text(text):
    return text if isinstance(text, Text) else TEXTS[text]


def _row(world, product, shop_type, name, description, sprite, prices, purchases, **fields):
    """Adds a row of goods with two prices and two ways of receiving, blank where fewer are given. `name` and
    `description` are Texts. Goods are in no group unless given one: only pages whose goods have groups show group
    tabs."""
    name_key = world.text(f"shop_{product}", name)
    description_key = world.text(f"shop_{product}_description", description)
    return world.add(
        "IG_shop",
        product,
        dwShopType=shop_type,
        szShopName=name_key,
        szDescription=description_key,
        szMailShopName=name_key,
        szMailDescription=description_key,
        dwIcon=world.icon(ICON_BASE + product, sprite),
        Price=[*prices, (), ()][:2],
        Buy=[*purchases, (), ()][:2],
        dwVisible=1,
        **{"dwBuff": [0], "dwShopGroup": 0} | fields,
    )


def _add(world, product, shop_type, name, description, sprite, price, purchase, **fields):
    """`name` and `description` are Texts, or the English of one of TEXTS; no price makes the goods free."""
    purchases = [purchase] if purchase else []
    prices = [price] if price else []
    return _row(
        world,
        product,
        shop_type,
        _text(name),
        _text(description),
        sprite,
        prices,
        purchases,
        dwFreeType=int(not price),
        **fields,
    )


def _add_goods(world):
    basic, daily = eSHOPTYPE.SHOPTYPE_BASIC, eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY
    _add(
        world,
        6001,
        basic,
        "Daily Gift",
        "50 diamonds, free every day.",
        "gift",
        None,
        _goods(Currency.DIAMOND, 50),
        dwShopGroup=EVERYDAY_GOODS,
        **_limit(daily, 1),
    )
    _add(
        world,
        6002,
        basic,
        "Enchant Stones",
        "500 enchant stones.",
        "enchant_stone",
        _diamonds(100),
        _goods(Currency.ENCHANT_STONE, 500),
        dwShopGroup=EVERYDAY_GOODS,
    )
    _add(
        world,
        6003,
        basic,
        "Bundles of Books",
        "Five skill books.",
        "books",
        _diamonds(150),
        _goods(supplies.BOOK_BOX, 5),
        dwEventLineUp=1,
        dwShopGroup=EVERYDAY_GOODS,
        **_limit(daily, 3),
    )
    _add(
        world,
        6004,
        basic,
        "Rune Chest",
        "One rune stone.",
        "chest_runes",
        _diamonds(300),
        _goods(supplies.RUNE_BOX),
        dwLimit=zone_id(2, 1),
        dwShopGroup=EVERYDAY_GOODS,
    )
    # The costumes' page has a group tab for outfits, one for hair and one for accessories. A costume is had once, and
    # shows sold out when owned.
    groups = {eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES: 41, eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR: 42}
    for product, (item, name, sprite, slot, _) in enumerate(looks.COSTUMES, 4001):
        _add(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_COSTUME,
            looks.TEXTS[name],
            "A new look, and 10% more attack.",
            sprite,
            _diamonds(1000),
            _goods(item),
            dwShopGroup=groups.get(slot, 43),
            **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, 1),
        )
    for index, (name, description, sprite, *_) in enumerate(auras.AD_BUFFS):
        watched = (eSHOPPRICETYPE.SHOPPRICETYPE_AD, 0, 0)
        _add(
            world,
            3001 + index,
            eSHOPTYPE.SHOPTYPE_AD,
            auras.TEXTS[name],
            auras.TEXTS[description],
            sprite,
            watched,
            (),
            dwBuff=[auras.FIRST_AD_BUFF + index],
            **_limit(daily, 5),
        )


def _add_guild_goods(world):
    _add(
        world,
        GUILD_FOUNDING,
        eSHOPTYPE.SHOPTYPE_NONE,
        "Guild Charter",
        "Founds a guild.",
        "castle",
        _diamonds(1000),
        (),
    )
    for product, (aura, name, sprite) in enumerate(
        ((auras.GUILD_MIGHT, "Guild Might", "banner"), (auras.GUILD_FORTUNE, "Guild Fortune", "sack")), 13001
    ):
        price, buff = _paid_with(Currency.GUILD_COIN, 200), (eSHOPBUYTYPE.SHOPBUYTYPE_GUILD_BUFF, aura, 1)
        _add(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_GUILD,
            auras.TEXTS[name],
            "Helps the whole guild for a day.",
            sprite,
            price,
            buff,
            dwBuff=[aura, *auras.GUILD_RUBY_AURAS[aura]],
            **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_GUILDBUFF, 1),
        )


def _add_packages(world):
    once = _limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, 1)
    names = ("Starter Pack", "Adventurer Pack", "Veteran Pack")
    for size, name in enumerate(names, 1):
        product = 1000 + size
        contents = [
            (supplies.WEAPON_BOX, 5 * size),
            (supplies.ARMOUR_BOX, 5 * size),
            (Currency.ENCHANT_STONE, 1000 * size),
        ]
        package = (
            eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_INVENTORY,
            world.add("IG_shop_package", product, dwItem=contents),
            1,
        )
        following = product + 1 if size < len(names) else 0
        _add(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_PACKAGE,
            name,
            "Chests of gear and stones to enchant it.",
            "backpack",
            _diamonds(300 * size),
            package,
            dwNextShopID=following,
            dwShopGroup=STARTER_PACKAGES,
            **once,
        )

    weekly = 1101
    purchase = (eSHOPBUYTYPE.SHOPBUYTYPE_DAILY_PACKAGE, weekly, 1)
    _add(
        world,
        weekly,
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        "Weekly Supplies",
        "A delivery every day for a week.",
        "chest_plain",
        _diamonds(500),
        purchase,
        dwShopGroup=LIMITED_PACKAGES,
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK, 1),
    )
    contents = [(Currency.DIAMOND, 100), (supplies.GOLD_POUCH, 1)]
    world.add(
        "IG_shop_daily_package",
        weekly,
        dwperiod=7,
        szMailName=f"shop_{weekly}",
        szMailComment=f"shop_{weekly}_description",
        dwmailperiod=7,
        dwItem=contents,
    )


# The passes, the special offers, the buff list and the packages that a zone unlocks.

OFFER_TEXTS = texts(
    {
        "Veteran Level Pass": ("베테랑 레벨 패스", "ベテランレベルパス"),
        "Moonlit Bundle": ("달빛 꾸러미", "月明かりの詰め合わせ"),
        "Enchant stones, for a short while only.": (
            "짧은 기간만 판매하는 강화석.",
            "期間限定の強化石。",
        ),
        "Festival Chest": ("축제 상자", "祭りの宝箱"),
        "Gear chests while the festival lasts.": ("축제 기간 동안의 장비 상자.", "祭りの間だけの装備の宝箱。"),
        "Pathfinder Pack": ("개척자 팩", "開拓者パック"),
        "For those who crossed the first meadow.": ("첫 초원을 건넌 이들을 위한 팩.", "最初の草原を越えた者へ。"),
        "Climber Support": ("등반가 지원", "登攀者サポート"),
        "Stones to climb on faster.": ("더 빨리 오르기 위한 강화석.", "より速く進むための強化石。"),
        "Pathfinder Pack II": ("개척자 팩 II", "開拓者パックII"),
        "The next step after the Pathfinder Pack.": ("개척자 팩 다음 단계.", "開拓者パックの次の段階。"),
    }
)
PASSES = (
    (8001, eSHOPTYPE.SHOPTYPE_LEVEL_PASS, ePASSTYPE.PASSTYPE_LEVEL, 1, "Level Pass", (1, 2, 10, 20, 30, 40)),
    (8002, eSHOPTYPE.SHOPTYPE_LEVEL_PASS, ePASSTYPE.PASSTYPE_LEVEL, 2, "Veteran Level Pass", (50, 60, 70, 80)),
    (
        9001,
        eSHOPTYPE.SHOPTYPE_STAGE_PASS,
        ePASSTYPE.PASSTYPE_STAGE,
        1,
        "Stage Pass",
        tuple(zone_id(1, stage) for stage in (5, 10, 15, 20, 30, 40)),
    ),
)
SPECIAL_OPEN = zone_id(1, 2)  # The zone that unlocks the special offers and the explorer's packages.
SPECIAL_PERIOD = {"dwSpecialgroup": 1, "dwStartperiod": 20240101}
SOLD_BUFF, GRANTED_BUFF = auras.FIRST_AD_BUFF + 1, auras.FIRST_AD_BUFF


def _offer(world, product, shop_type, name, description, sprite, price, purchase, group=0, **fields):
    """`name` and `description` are the English of OFFER_TEXTS or of TEXTS."""
    words = OFFER_TEXTS | TEXTS
    _add(world, product, shop_type, words[name], words[description], sprite, price, purchase, **fields)
    world.tables["IG_shop"][product]["dwShopGroup"] = group


def _add_passes(world):
    for product, shop_type, pass_type, group, name, goals in PASSES:
        ticket = (eSHOPBUYTYPE.SHOPBUYTYPE_PASSTICKET, product, 1)
        _offer(
            world,
            product,
            shop_type,
            name,
            "Unlocks the premium rewards.",
            "ticket_gold",
            _diamonds(800),
            ticket,
            **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, 1),
        )
        for step, goal in enumerate(goals, 1):
            rewards = {
                "dwnormal": Currency.ENCHANT_STONE,
                "dwnormalcount": 200 * step,
                "dwpremium": Currency.DIAMOND,
                "dwpremiumcount": 150 * step,
            }
            world.add(
                "IG_shop_pass",
                product * 100 + step,
                dwpasstype=pass_type,
                dwpassgroup=group,
                dwopen=product,
                dwtrigger=goal,
                **rewards,
            )


def _add_offers(world):
    special = eSHOPTYPE.SHOPTYPE_SPECIAL
    # The first ends on the fifth of March, the second at the end of the year.
    _offer(
        world,
        12001,
        special,
        "Moonlit Bundle",
        "Enchant stones, for a short while only.",
        "moon",
        _diamonds(200),
        _goods(Currency.ENCHANT_STONE, 2000),
        dwLimit=SPECIAL_OPEN,
        dwEndperiod=20990305,
        **SPECIAL_PERIOD,
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, 1),
    )
    _offer(
        world,
        12002,
        special,
        "Festival Chest",
        "Gear chests while the festival lasts.",
        "chest_weapons",
        _diamonds(400),
        _goods(supplies.WEAPON_BOX, 10),
        dwLimit=SPECIAL_OPEN,
        dwEndperiod=20991231,
        **SPECIAL_PERIOD,
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY, 2),
    )

    # The buff list: one sold, one given while an ad's buff lasts.
    sold, granted = auras.AD_BUFFS[1], auras.AD_BUFFS[0]
    _add(
        world,
        17001,
        eSHOPTYPE.SHOPTYPE_NONE,
        auras.TEXTS[sold[0]],
        auras.TEXTS[sold[1]],
        sold[2],
        _diamonds(100),
        (),
        dwBuff=[SOLD_BUFF],
        dwList=1,
        # A cell shows a buff's days left beside its limit, and not without one.
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY, 3),
    )
    _add(
        world,
        17002,
        eSHOPTYPE.SHOPTYPE_NONE,
        auras.TEXTS[granted[0]],
        auras.TEXTS[granted[1]],
        granted[2],
        None,
        (),
        dwBuff=[GRANTED_BUFF],
        dwList=1,
    )
    # Given, not sold: no price, and not free to take.
    world.tables["IG_shop"][17002]["dwFreeType"] = 0

    # Packages that the zone unlocks, which the popup offers once; the second follows the first.
    once = _limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, 1)
    _offer(
        world,
        1301,
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        "Pathfinder Pack",
        "For those who crossed the first meadow.",
        "backpack",
        _diamonds(300),
        _goods(supplies.ARMOUR_BOX, 10),
        group=STARTER_PACKAGES,
        dwLimit=SPECIAL_OPEN,
        dwNextShopID=1302,
        **once,
    )
    _offer(
        world,
        1302,
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        "Pathfinder Pack II",
        "The next step after the Pathfinder Pack.",
        "backpack",
        _diamonds(600),
        _goods(supplies.ARMOUR_BOX, 20),
        group=STARTER_PACKAGES,
        dwLimit=SPECIAL_OPEN,
        **once,
    )
    _offer(
        world,
        2101,
        eSHOPTYPE.SHOPTYPE_GROWTH_PACKAGE,
        "Climber Support",
        "Stones to climb on faster.",
        "enchant_stone",
        _diamonds(500),
        _goods(Currency.ENCHANT_STONE, 5000),
        dwLimit=SPECIAL_OPEN,
        **once,
    )


# The summon store's kinds of summon, by summon type: what pays (the first cost, the second), the price of each, the
# pool of a grade, whether a video pays for it too and the reward of each level. The store puts a kind in a tab by its
# costs: diamonds or pick power in the first, a scroll as the second cost in the scrolls' tab, moonstones in the
# slates' tab and golden keys in the gold cards' tab.
SUMMON_RATE_WHOLE = 1_000_000  # Summon rates are written per million.
SUMMON_EXPERIENCE = 20  # The experience of level 2; a level needs the square of its number times this.
SUMMON_OPTIONS = 4  # The skip switch and the buttons of 100, 300 and 600 summons, which the levels open in turn.
SUMMON_GRADE_ITEMS = 2  # How many items of each grade a level of a summon may yield.
JACKPOT_RUBIES = 20
GUARDIAN_SUMMON = 37  # In the exchange building of the mine, and in no tab of the store.
LUCKY_SLATES = ((50_000, 2), (10_000, 5))  # Rate and count of a lucky and of a very lucky slate summon.


def _pool_of(summon_type):
    """Gives the items of a grade that a summon type yields."""
    kinds = {
        1: lambda grade: equipment.of_grade(equipment.WEAPON, grade),
        2: supplies.armour_of_grade,
        5: accessories.of_grade,
        13: lambda grade: list(relics.RELIC_ITEMS)[grade - 1 : grade] if grade <= len(relics.RELIC_ITEMS) else [],
        14: lambda grade: [cards.card_id(block, grade + 1) for block, *_ in cards.FIGURES],
        41: lambda grade: [Currency.RED_DIAMOND] if grade == 1 else [],
    }
    if summon_type in kinds:
        return kinds[summon_type]
    if summon_type == GUARDIAN_SUMMON:
        return lambda grade: [cards.guardian_id(kind, grade + 1) for kind in range(2)] if grade < 6 else []
    if 20 <= summon_type <= 26:
        return lambda grade: slates.of_element(summon_type - 20)[grade - 1 : grade]
    block = cards.GOLD_CARDS[summon_type - 31][0]
    return lambda grade: [cards.card_id(block, grade + 1)]


def summon_pool(summon_type, level):
    """Gives the items that a summon level yields, each with its weight: a higher level makes the next grade likelier
    and offers one more."""
    pool = _pool_of(summon_type)
    weights = {}
    for grade in range(1, level + 2):
        for item in pool(grade)[:SUMMON_GRADE_ITEMS]:
            weights[item] = (level + 1) ** grade * 8 ** (level + 1 - grade)
    return weights


def _summon_rates(weights):
    scaled = [SUMMON_RATE_WHOLE * weight // sum(weights) for weight in weights]
    scaled[0] += SUMMON_RATE_WHOLE - sum(scaled)
    return scaled


def _level_reward(summon_type, level):
    """The piece of equipment that reaching the next level gives: armour for the armour summon, a weapon for others."""
    slot = equipment.ARMOUR if summon_type == 2 else equipment.WEAPON
    return equipment.of_grade(slot, level + 1)[0]


def _options_opened(level):
    """How many of the result's options a level opens: one more a level, and all of them at the top. A card's last
    row only ends the experience of the level before it, which is the top that a player reaches."""
    return SUMMON_OPTIONS if level >= SUMMON_LEVELS - 1 else level - 1


def _add_summon(world, summon_type, costs, video=False, level_rewards=True, reward_points=None, **more):
    """reward_points: a point item that the levels give instead of equipment, as many as the level reached."""
    (first, first_price), (second, second_price) = costs
    for level in range(1, SUMMON_LEVELS + 1):
        weights = summon_pool(summon_type, level)
        level_reward = _level_reward(summon_type, level) if level_rewards and level < SUMMON_LEVELS else 0
        if level_reward and reward_points:
            level_reward = reward_points
        world.add(
            "IG_summonstore",
            summon_type * 10000 + level,
            dwsummontype=summon_type,
            dwsummonLv=level,
            dwsummonexp=SUMMON_EXPERIENCE * (level - 1) ** 2,
            dwitemID=[first, second],
            dwitemcount=[first_price, second_price],
            dwvalue1=level - 1,
            dwADtype=int(video),
            # The reward of reaching the next level, and how many of the result's options this level opens.
            dwlvreward=[level_reward, _options_opened(level)],
            dwlvrewardcount=(level + 1 if reward_points else 1) if level_reward else 0,
            dwreward=list(weights),
            dwrewardRate=_summon_rates(list(weights.values())),
            **more,
        )


def _add_summons(world):
    diamonds = Currency.DIAMOND
    _add_summon(world, 1, ((diamonds, 20), (Currency.WEAPON_SUMMON_TICKET, 1)), video=True)
    _add_summon(world, 2, ((diamonds, 20), (Currency.AMOR_SUMMON_TICKET, 1)), video=True)
    _add_summon(world, 13, ((diamonds, 100), (Currency.RELIC_SUMMON_TICKET, 1)))
    _add_summon(world, 5, ((diamonds, 40), (Currency.ACC_SUMMON_TICKET, 1)), video=True)
    (lucky, lucky_count), (very_lucky, very_lucky_count) = LUCKY_SLATES
    for summon_type in range(20, 27):
        _add_summon(
            world,
            summon_type,
            ((Currency.MOON_STONE, 60), (diamonds, 120)),
            video=summon_type == 20,
            dwSummonCount=1,
            dwSummonCRITCount1=lucky_count,
            dwSummonCRITRate1=lucky,
            dwSummonCRITCount2=very_lucky_count,
            dwSummonCRITRate2=very_lucky,
            dwSummonBonus=1,
        )
    _add_summon(world, 14, ((diamonds, 200), (diamonds, 200)))
    for summon_type in range(31, 34):
        _add_summon(world, summon_type, ((Currency.GOLD_KEY_SUMMON_TICKET, 1), (diamonds, 200)))
    # The guardian cards of the mine's exchange building, whose levels give spirit stones.
    _add_summon(
        world,
        GUARDIAN_SUMMON,
        ((Currency.SPIRITSTONE, 10), (diamonds, 300)),
        reward_points=Currency.SPIRITSTONE,
    )
    _add_summon(
        world,
        41,
        ((Currency.GUILD_POINT, 100), (Currency.GUILD_POINT, 100)),
        level_rewards=False,
        dwSummonCount=JACKPOT_RUBIES,
    )


# The goods that the shop window's pages show beside those above: each page's kind, a row locked by zone and one by
# level, prices in mileage and in an item, and a tick limit. Each has two ways of receiving and two prices.

PAGE_TEXTS = texts(
    {
        "Explorer's Bundle": ("탐험가 꾸러미", "探検家の詰め合わせ"),
        "Chests and diamonds for the road ahead.": ("앞길을 위한 상자와 다이아.", "旅路のための宝箱とダイヤ。"),
        "Growth Pack I": ("성장 패키지 I", "成長パックI"),
        "Growth Pack II": ("성장 패키지 II", "成長パックII"),
        "Growth Pack III": ("성장 패키지 III", "成長パックIII"),
        "Stones and books for a growing hero.": ("성장하는 영웅을 위한 강화석과 책.", "成長する英雄のための強化石と本。"),
        "Pouch of Diamonds": ("다이아 주머니", "ダイヤの小袋"),
        "Chest of Diamonds": ("다이아 상자", "ダイヤの宝箱"),
        "Diamonds, with mileage on top.": ("다이아와 추가 마일리지.", "ダイヤとおまけのマイレージ。"),
        "Wanderer's Stones": ("방랑자의 강화석", "放浪者の強化石"),
        "Enchant stones for Wanderer's Coins.": ("방랑자의 주화로 사는 강화석.", "放浪者のコインで買える強化石。"),
        "Quick Stones": ("즉시 강화석", "即席強化石"),
        "Up to ten at a time.": ("한 번에 최대 10개.", "一度に最大10個まで。"),
        "Mileage Scroll": ("마일리지 스크롤", "マイレージの巻物"),
        "Mileage Key": ("마일리지 열쇠", "マイレージの鍵"),
        "Paid for with mileage.": ("마일리지로 구매합니다.", "マイレージで購入します。"),
        "Welcome Chest": ("환영 상자", "歓迎の宝箱"),
        "For new adventurers only.": ("새로운 모험가 전용.", "新しい冒険者専用。"),
        "Master's Chest": ("마스터 상자", "マスターの宝箱"),
        "Festival Set": ("축제 세트", "祭りセット"),
        "Two costumes for the festival.": ("축제를 위한 코스튬 두 벌.", "祭りのためのコスチューム2着。"),
        "For heroes of level 100 and more.": ("레벨 100 이상의 영웅 전용.", "レベル100以上の英雄専用。"),
    }
)


def _add_page_row(world, product, shop_type, name, description, sprite, prices, purchases, **fields):
    """Like `_add`, with both prices and both ways of receiving given; the names are the English of PAGE_TEXTS."""
    return _row(
        world, product, shop_type, PAGE_TEXTS[name], PAGE_TEXTS[description], sprite, prices, purchases, **fields
    )


def _mileage(count):
    return (ePOINT.MILEAGE, Currency.MILEAGE, count)


def _gold(count):
    return (ePOINT.GOLD, Currency.GOLD, count)


def _add_page_goods(world):
    account, daily = eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT, eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY
    bundle = world.add(
        "IG_shop_package", 1201, dwItem=[(supplies.WEAPON_BOX, 10), (supplies.ARMOUR_BOX, 10), (Currency.DIAMOND, 500)]
    )
    _add_page_row(
        world,
        1201,
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        "Explorer's Bundle",
        "Chests and diamonds for the road ahead.",
        "chest_jewels",
        [_diamonds(1200), _mileage(600)],
        [(eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_INVENTORY, bundle, 1), _goods(Currency.ENCHANT_STONE, 1000)],
        dwShopGroup=LIMITED_PACKAGES,
        dwLimit=zone_id(3, 1),
        dwMileage=120,
        **_limit(account, 1),
    )
    for step, (name, zone, level) in enumerate(
        (("Growth Pack I", zone_id(1, 10), 0), ("Growth Pack II", zone_id(2, 1), 0), ("Growth Pack III", 0, 60)), 1
    ):
        _add_page_row(
            world,
            2000 + step,
            eSHOPTYPE.SHOPTYPE_GROWTH_PACKAGE,
            name,
            "Stones and books for a growing hero.",
            "books",
            [_diamonds(400 * step)],
            [_goods(Currency.ENCHANT_STONE, 2000 * step), _goods(supplies.BOOK_BOX, 2 * step)],
            dwLimit=zone,
            dwLimitlevel=level,
            dwhide=int(step == 3),
            dwEventLineUp=step,
            **_limit(account, 1),
        )
    for product, (name, amount, gold) in enumerate(
        (("Pouch of Diamonds", 300, 300_000), ("Chest of Diamonds", 1500, 1_200_000)), 5001
    ):
        _add_page_row(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_DIAMOND,
            name,
            "Diamonds, with mileage on top.",
            "diamond",
            [_gold(gold)],
            [_goods(Currency.DIAMOND, amount)],
            dwMileage=amount // 10,
        )
    _add_page_row(
        world,
        6101,
        eSHOPTYPE.SHOPTYPE_BASIC,
        "Wanderer's Stones",
        "Enchant stones for Wanderer's Coins.",
        "purse",
        [_paid_with(Currency.FREE_COIN, 5)],
        [_goods(Currency.ENCHANT_STONE, 200)],
        dwShopGroup=OTHER_GOODS,
    )
    _add_page_row(
        world,
        6102,
        eSHOPTYPE.SHOPTYPE_BASIC,
        "Quick Stones",
        "Up to ten at a time.",
        "enchant_stone",
        [_diamonds(20), _gold(20_000)],
        [_goods(Currency.ENCHANT_STONE, 50)],
        dwShopGroup=OTHER_GOODS,
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_TICK, 10),
    )
    # Each good wears the picture of what it gives.
    for product, (name, item, icon, cost) in enumerate(
        (
            ("Mileage Scroll", Currency.WEAPON_SUMMON_TICKET, "scroll", 50),
            ("Mileage Key", Currency.GOLD_KEY_SUMMON_TICKET, "key", 300),
        ),
        7001,
    ):
        _add_page_row(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_MILIAGE,
            name,
            "Paid for with mileage.",
            icon,
            [_mileage(cost)],
            [_goods(item, 1)],
            **_limit(daily, 5),
        )
    festival = world.add("IG_shop_package", 4101, dwItem=[(looks.COSTUMES[0][0], 1), (looks.COSTUMES[3][0], 1)])
    # A package of costumes sells among the packages: the costumes' page describes a single costume by its abilities.
    _add_page_row(
        world,
        4101,
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        "Festival Set",
        "Two costumes for the festival.",
        "kimono",
        [_diamonds(1800)],
        [(eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_MAIL, festival, 1)],
        dwinfo=1,
        dwEventLineUp=2,
        dwShopGroup=LIMITED_PACKAGES,
        **_limit(account, 1),
    )
    _add_page_row(
        world,
        14001,
        eSHOPTYPE.SHOPTYPE_NEWBIE,
        "Welcome Chest",
        "For new adventurers only.",
        "chest_plain",
        [_diamonds(100)],
        [_goods(supplies.WEAPON_BOX, 3), _goods(Currency.GOLD, 100_000)],
        **_limit(account, 1),
    )
    _add_page_row(
        world,
        15001,
        eSHOPTYPE.SHOPTYPE_MASTER,
        "Master's Chest",
        "For heroes of level 100 and more.",
        "chest_seals",
        [_diamonds(3000)],
        [_goods(supplies.SEAL_BOX, 5)],
        dwLimitlevel=100,
        **_limit(eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK, 1),
    )


# The festival market: goods traded for the festival's candy, each within a limit.
TRADE_GOODS = (
    (20001, "Candy Diamonds", "diamond", Currency.DIAMOND, 100, 10, eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY, 5),
    (20002, "Candy Stones", "enchant_stone", Currency.ENCHANT_STONE, 1000, 20, eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY, 3),
    (
        20003,
        "Festival Weapon Chest",
        "chest_weapons",
        supplies.WEAPON_BOX,
        1,
        50,
        eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT,
        2,
    ),
    (20004, "Festival Book Bundle", "book_metal", supplies.BOOK_BOX, 3, 30, eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK, 2),
)
TRADE_TEXTS = texts(
    {
        "Candy Diamonds": ("사탕 다이아", "キャンディダイヤ"),
        "Candy Stones": ("사탕 강화석", "キャンディ強化石"),
        "Festival Weapon Chest": ("축제 무기 상자", "お祭り武器の宝箱"),
        "Festival Book Bundle": ("축제 책 꾸러미", "お祭り本の束"),
        "Traded for festival candy.": ("축제 사탕으로 교환합니다.", "お祭りキャンディと交換します。"),
    }
)


def _add_trade_goods(world):
    for product, name, sprite, item, count, candy, period, allowed in TRADE_GOODS:
        _add(
            world,
            product,
            eSHOPTYPE.SHOPTYPE_TRADE,
            TRADE_TEXTS[name],
            TRADE_TEXTS["Traded for festival candy."],
            sprite,
            _paid_with(Currency.EVENT_COIN_1, candy),
            _goods(item, count),
            **_limit(period, allowed),
        )


def build(world):
    _add_goods(world)
    _add_guild_goods(world)
    _add_packages(world)
    _add_page_goods(world)
    _add_passes(world)
    _add_offers(world)
    _add_summons(world)
    _add_trade_goods(world)
