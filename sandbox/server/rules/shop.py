"""Buying shop goods, the video goods' rewards at once, and what a new day gives back."""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import require, rule
from sandbox.server.registry import new_day
from sandbox.wire.enums import eEQUIPSLOT, eSHOPBUYTYPE, eSHOPLIMITTYPE, eSHOPPRICETYPE, eSHOPTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

MAIL_LIFE = timedelta(days=30)
DAY = 86400
GUILD_BUFF_SECONDS = DAY
# What the buff list sells lasts days, as its cells count them; the same buff from a video lasts its aura's time.
BUFF_LIST_SECONDS = 3 * DAY
IN_BUFF_LIST = 1
GUILD_WIDE_OWNER = 2
# The limits that each kind of new period gives back.
RESETS = {
    "day": {eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY},
    "week": {eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY, eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK},
    "month": {
        eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY,
        eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK,
        eSHOPLIMITTYPE.SHOPLIMITTYPE_MONTH,
    },
}
# These count what was bought in their period; a tick limit caps one purchase and keeps no record.
COUNTED = {
    eSHOPLIMITTYPE.SHOPLIMITTYPE_ACCOUNT,
    eSHOPLIMITTYPE.SHOPLIMITTYPE_MONTH,
    eSHOPLIMITTYPE.SHOPLIMITTYPE_WEEK,
    eSHOPLIMITTYPE.SHOPLIMITTYPE_DAILY,
    eSHOPLIMITTYPE.SHOPLIMITTYPE_GUILDBUFF,
}
COSTUME_SLOTS = (
    eEQUIPSLOT.EQUIPSLOT_COSTUME,
    eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES,
    eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR,
    eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC,
)


def _record_of(player, shop_id, key="LimitShopData"):
    return next((each for each in player.record[key] if each["nShopID"] == shop_id), None)


def _mail(player, product, items):
    if not items:
        return
    mail = {
        "playerid": player.id,
        "mailid": player.next_number("mail_ids"),
        "state": 0,
        "itemData": [records.make("_ITEM_DATA", nItemID=item, nCount=count) for item, count in items],
        "title": product["szMailShopName"] or product["szShopName"],
        "description": product["szMailDescription"] or product["szDescription"],
        "expiretime": clock.to_web(clock.now() + MAIL_LIFE),
    }
    player.notes.setdefault("mails", []).append(mail)


def _contents(table, key):
    rows = tables.table(table)
    require(key in rows, ErrorCode.ERROR_TABLE)
    items = []
    for entry in rows[key]["dwItem"]:
        if not entry["Index"]:
            break
        items.append((entry["Index"], entry["count"]))
    return items


def _buff_seconds(buff_id):
    """A buff lasts as long as its row says, and a day when it says nothing."""
    return tables.row("IG_aura", buff_id)["fExpireTime"] or DAY


def _grant_buff(player, buff_id, seconds):
    """Starts the buff, or makes a running one last that much longer."""
    if not buff_id:
        return
    running = next((buff for buff in player.record["BuffData"] if buff["nBuffID"] == buff_id), None)
    start = (
        clock.from_wire(running) if running and running["nDate"] and clock.from_wire(running) > clock.now() else None
    )
    end = clock.to_wire((start or clock.now()) + timedelta(seconds=seconds))
    others = [buff for buff in player.record["BuffData"] if buff["nBuffID"] != buff_id]
    player.record["BuffData"] = [*others, records.make("_BUFF_DATA", nBuffID=buff_id, **end)]


def _tell_buffs(player, before):
    """The purchase replies carry no buffs: a push tells the client of those that began or grew, before the reply."""
    if player.record["BuffData"] != before:
        player.push("AURA_INFO", BuffData=player.record["BuffData"])


def _buff_running(player, buff_id):
    buff = next((each for each in player.record["BuffData"] if each["nBuffID"] == buff_id), None)
    return bool(buff and buff["nDate"] and clock.from_wire(buff) > clock.now())


def _limit_ended(player, product):
    """A guild buff's limit counts while the buff that it bought runs, and ends with it."""
    if product["dwTimeLimitType"] != eSHOPLIMITTYPE.SHOPLIMITTYPE_GUILDBUFF:
        return False
    buff_id = product["dwBuff"][0] if product["dwBuff"] else 0
    return not buff_id or not _buff_running(player, buff_id)


def _owns_costume(player, items):
    for item, _ in items:
        row = tables.table("IG_item").get(item)
        if row and row["dwEquipItemType"] in COSTUME_SLOTS and player.count(item):
            return True
    return False


def _buy_entry(product, index):
    entries = product["Buy"]
    return entries[index] if index < len(entries) else {"dwBuyType": 0, "dwBuyValue": 0, "dwValueCount": 0}


def _deliver(player, product, buy, count, gains):
    kind, value, amount = buy["dwBuyType"], buy["dwBuyValue"], buy["dwValueCount"]
    if kind == eSHOPBUYTYPE.SHOPBUYTYPE_MAIL:
        _mail(player, product, [(value, amount * count)])
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_INVENTORY:
        gains[value] = gains.get(value, 0) + amount * count
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_MAIL:
        _mail(player, product, [(item, each * count) for item, each in _contents("IG_shop_package", value)])
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_INVENTORY:
        for item, each in _contents("IG_shop_package", value):
            gains[item] = gains.get(item, 0) + each * count
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_DAILY_PACKAGE:
        package = tables.row("IG_shop_daily_package", value)
        record = _record_of(player, product["dwID"], "DailyPackage")
        if record is None:
            record = records.make("_SHOP_DATA", nShopID=product["dwID"])
            player.record["DailyPackage"].append(record)
        record["nCount"] += package["dwperiod"] * count
        record.update(clock.to_wire(clock.now()))
        # The first day's share comes at once; a new day brings each of the others.
        _deliver_daily(player, record)
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_PASSTICKET:
        pass_data = _record_of(player, value, "Pass")
        if pass_data is None:
            pass_data = records.make("_PASS_DATA", nShopID=value)
            player.record["Pass"].append(pass_data)
        pass_data["nTicket"] = 1
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_AD_DELETE:
        player.record["nCheckADDelete"] = 1
    elif kind == eSHOPBUYTYPE.SHOPBUYTYPE_GUILD_BUFF:
        require(player.record["nGuildID"], ErrorCode.ERROR_CONDITION)
        for buff_id in product["dwBuff"]:
            if not buff_id:
                break
            # The guild-wide share runs through the guild (rules/guild.py), not as the buyer's own buff.
            if tables.row("IG_aura", buff_id)["dwOwner"] == GUILD_WIDE_OWNER:
                continue
            _grant_buff(player, buff_id, GUILD_BUFF_SECONDS * count)
            if buff_id not in player.record["GuildBuff"]:
                player.record["GuildBuff"].append(buff_id)


def _deliver_daily(player, record):
    product = tables.row("IG_shop", record["nShopID"])
    buy = next(
        (entry for entry in product["Buy"] if entry["dwBuyType"] == eSHOPBUYTYPE.SHOPBUYTYPE_DAILY_PACKAGE), None
    )
    if not buy or record["nCount"] <= 0:
        return
    record["nCount"] -= 1
    _mail(player, product, _contents("IG_shop_daily_package", buy["dwBuyValue"]))


def _check_lock(player, product):
    if product["dwLimit"]:
        require(player.record["nMaxZone"] >= product["dwLimit"], ErrorCode.ERROR_LIMIT_ZONELEVEL)
    if product["dwLimitlevel"]:
        require(player.points[ePOINT.LEVEL] >= product["dwLimitlevel"], ErrorCode.ERROR_LEVEL_CONDITION)


def _pay(player, product, select, count):
    if product["dwFreeType"] == 1:
        require(count == 1, ErrorCode.ERROR_CONDITION)
        return
    prices = product["Price"]
    require(select < len(prices), ErrorCode.ERROR_CONDITION)
    kind, item, value = prices[select]["dwPriceType"], prices[select]["dwPriceItemID"], prices[select]["dwPriceValue"]
    require(kind != eSHOPPRICETYPE.SHOPPRICETYPE_NONE, ErrorCode.ERROR_CONDITION)
    if kind == eSHOPPRICETYPE.SHOPPRICETYPE_AD:
        require(count == 1, ErrorCode.ERROR_CONDITION)
    elif kind == eSHOPPRICETYPE.SHOPPRICETYPE_ITEM:
        player.take(item, value * count)
    else:
        require(kind < len(player.points), ErrorCode.ERROR_TABLE)
        player.spend(kind, value * count)


def _limited(player, product, count):
    kind, allowed = product["dwTimeLimitType"], product["dwTimeLimit_Count"]
    if kind == eSHOPLIMITTYPE.SHOPLIMITTYPE_TICK:
        require(count <= allowed, ErrorCode.ERROR_MAX_ADD_COUNT)
    if kind not in COUNTED:
        return
    record = _record_of(player, product["dwID"])
    if record and _limit_ended(player, product):
        record["nCount"] = 0
    require((record["nCount"] if record else 0) + count <= allowed, ErrorCode.ERROR_MAX_ADD_COUNT)
    if record is None:
        record = records.make("_SHOP_DATA", nShopID=product["dwID"])
        player.record["LimitShopData"].append(record)
    record["nCount"] += count
    record.update(clock.to_wire(clock.now()))


@rule("BUY_SHOP")
def buy(player, request):
    product = tables.row("IG_shop", request.nShopID)
    count, select = request.nCount, request.nPaymentSelect
    require(count >= 1 and select in (0, 1), ErrorCode.ERROR_CONDITION)
    require(product["dwFreeType"] != 1 or count == 1, ErrorCode.ERROR_CONDITION)
    _check_lock(player, product)
    first = _buy_entry(product, 0)
    if product["dwShopType"] in (
        eSHOPTYPE.SHOPTYPE_PACKAGE,
        eSHOPTYPE.SHOPTYPE_GROWTH_PACKAGE,
        eSHOPTYPE.SHOPTYPE_COSTUME,
        eSHOPTYPE.SHOPTYPE_SPECIAL,
    ):
        if first["dwBuyType"] in (eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_MAIL, eSHOPBUYTYPE.SHOPBUYTYPE_PACKAGE_INVENTORY):
            held = _contents("IG_shop_package", first["dwBuyValue"])
        elif first["dwBuyType"] == eSHOPBUYTYPE.SHOPBUYTYPE_DAILY_PACKAGE:
            held = _contents("IG_shop_daily_package", first["dwBuyValue"])
        else:
            held = [(first["dwBuyValue"], first["dwValueCount"])]
        require(not _owns_costume(player, held), ErrorCode.ERROR_OWN)
    _limited(player, product, count)
    _pay(player, product, select, count)

    buffs_before = list(player.record["BuffData"])
    gains = {}
    for index in range(len(product["Buy"])):
        _deliver(player, product, _buy_entry(product, index), count, gains)
    # Guild buffs were started with their package.
    buff_id = product["dwBuff"][0] if product["dwBuff"] else 0
    if buff_id and first["dwBuyType"] != eSHOPBUYTYPE.SHOPBUYTYPE_GUILD_BUFF:
        seconds = BUFF_LIST_SECONDS if product["dwList"] == IN_BUFF_LIST else _buff_seconds(buff_id)
        _grant_buff(player, buff_id, seconds * count)
    _tell_buffs(player, buffs_before)
    if product["dwMileage"]:
        gains[tables.point_items()[ePOINT.MILEAGE]] = product["dwMileage"] * count
    if product["dwNextShopID"] and product["dwID"] not in player.record["NextShopData"]:
        player.record["NextShopData"].append(product["dwID"])
    if gains:
        player.reward(gains)
    record = player.record
    return {
        "LimitShopData": record["LimitShopData"],
        "DailyPackage": record["DailyPackage"],
        "NextShopData": record["NextShopData"],
        "Pass": record["Pass"],
        "nCheckADDelete": record["nCheckADDelete"],
        "nMileage": player.points[ePOINT.MILEAGE],
        "nGainRuby": record["nGainRuby"],
        "nMaxRuby": record["nMaxRuby"],
        "GuildBuff": record["GuildBuff"],
    }


@rule("SHOP_AD_ALL_REWARD")
def take_every_video_reward(player, request):
    """For a player who bought the videos off: every video product's purchases left, at once."""
    require(player.record["nCheckADDelete"] == 1, ErrorCode.ERROR_CONDITION)
    gains, taken = {}, 0
    buffs_before = list(player.record["BuffData"])
    for product in tables.table("IG_shop").values():
        if product["dwShopType"] != eSHOPTYPE.SHOPTYPE_AD:
            continue
        if (product["dwLimit"] and player.record["nMaxZone"] < product["dwLimit"]) or (
            product["dwLimitlevel"] and player.points[ePOINT.LEVEL] < product["dwLimitlevel"]
        ):
            continue
        record = _record_of(player, product["dwID"])
        left = product["dwTimeLimit_Count"] - (record["nCount"] if record else 0)
        if left <= 0:
            continue
        _limited(player, product, left)
        for index in range(len(product["Buy"])):
            _deliver(player, product, _buy_entry(product, index), left, gains)
        if buff_id := product["dwBuff"][0] if product["dwBuff"] else 0:
            _grant_buff(player, buff_id, _buff_seconds(buff_id) * left)
        taken += 1
    require(taken, ErrorCode.ERROR_CONDITION)
    if gains:
        player.reward(gains)
    _tell_buffs(player, buffs_before)
    return {"LimitShopData": player.record["LimitShopData"]}


@new_day
def begin_period(player, period):
    """What a new day (week, month) gives back: the purchases of its limits, those of guild buffs that have ended, and
    the next share of daily packages. The daily-information push carries them."""
    resets = RESETS[period]
    shop = tables.table("IG_shop")
    player.record["LimitShopData"] = [
        each
        for each in player.record["LimitShopData"]
        if each["nShopID"] not in shop
        or (shop[each["nShopID"]]["dwTimeLimitType"] not in resets and not _limit_ended(player, shop[each["nShopID"]]))
    ]
    for record in player.record["DailyPackage"]:
        _deliver_daily(player, record)
    player.record["DailyPackage"] = [each for each in player.record["DailyPackage"] if each["nCount"] > 0]
