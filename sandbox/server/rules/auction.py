"""The auction, where players trade figures for rubies, and the shop's purchase of figures, gold cards and trophies.

The market holds the listings of a few sample sellers, the same for every player, beside the player's own. What a
player bought of the sample listings, the player's own listings and the trades are kept in `player.notes["auction"]`.
A listing of the player's own sells or expires by the remote command `auction_settle`.
"""

import random
import struct
from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import new_day, require, rule
from sandbox.server.rules.combine import PIECES
from sandbox.server.rules.inventory import owned_piece
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import eAUCTIONHISTORY, eAUCTIONSTATE, eITEMSELLTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

MAX_BUYS = 10  # A day's purchases, and a day's listings.
MAX_LISTINGS = 10
MAX_FIGURES = 400
LISTING_HOURS = 24
FEE_PERCENT = 5
LOWEST_PRICE = 100
LOWEST_GRADE = 4  # Figures below Heroic are not traded.
TROPHY_PRICES = 100  # Trophies have the price rows of their grade plus this.
SERVER_ID = 1
OPTION_LINES = 5

FIGURE_BLOCKS = (160000, 170000, 180000)
SELLERS = range(900001, 900007)  # Sample players who have no account here.
SAMPLE_LISTINGS = 36
SPECIAL_GROUP = 2  # As the sample world gives figures.
SPECIAL_GRADES = (4, 5, 6)
FIRST_OWN_LISTING = 100000

FIGURES, _, FIGURE_KIND = PIECES["MIX_FIGURE"]
SALE_KINDS = {
    eITEMSELLTYPE.ITEMSELL_TYPE_FIGURE: PIECES["MIX_FIGURE"],
    eITEMSELLTYPE.ITEMSELL_TYPE_GOLDCARD: PIECES["MIX_GOLDCARD"],
    eITEMSELLTYPE.ITEMSELL_TYPE_TROPHY: PIECES["MIX_TROPHY"],
}


def _float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def _int32(value):
    return (value + 2**31) % 2**32 - 2**31


# The market


def _state(player):
    return player.notes.setdefault("auction", {"bought": [], "listings": [], "history": [], "next": 0})


def _special_abilities(rolls):
    group = tables.row("IG_Random_ability_group", SPECIAL_GROUP)
    lines = []
    for _ in range(2):
        entry = tables.row("IG_Random_ability", rolls.choice([key for key in group["dwGroup"] if key]))
        grade = rolls.choice(SPECIAL_GRADES)
        lines.append(
            records.make(
                "_RANDOM_ABILITY",
                nIndex=entry["dwabilityIndex"],
                nPoint=entry["dwabilitycount"][grade - 1],
                nGrade=grade,
                nGroup=entry["dwID"],
            )
        )
    return lines


def _sample_listings():
    """The sample sellers' listings: figures of grade 4 to 8 with 1 to 4 options opened. Their time left is counted
    from now, so that they never run out."""
    rolls = random.Random(22)
    now = clock.now()
    listings = []
    for number in range(1, SAMPLE_LISTINGS + 1):
        grade = LOWEST_GRADE + (number - 1) % 5
        item_id = rolls.choice(FIGURE_BLOCKS) + grade * 10 + 1
        expansion = 1 + (number - 1) // 5 % 4
        figure = records.make(
            "_ITEM_DATA",
            nItemID=item_id,
            nCount=1,
            nSlotID=number,
            nExpansionLevel=expansion,
            nEnchant=rolls.choice((0, 0, 5)),
            RandomAbility=[records.make("_RANDOM_ABILITY") for _ in range(5)],
            SpecialAbility=_special_abilities(rolls),
        )
        highest = upper_price(figure)
        listings.append(
            _listing(
                number,
                rolls.choice(SELLERS),
                rolls.randint(floor_price(figure, highest), highest),
                figure,
                # Listed at some time within the last day, as long as any listing stays on sale: each runs out
                # within the day, the later ones later.
                now + timedelta(minutes=30 + (number - 1) * (LISTING_HOURS - 1) * 60 // SAMPLE_LISTINGS),
                highest,
            )
        )
    return listings


def _listing(auction_id, seller, price, figure, expires, last_price=0):
    row = tables.row("IG_item", figure["nItemID"])
    return records.make(
        "_AUCTION_DATA",
        auctionid=auction_id,
        serverid=SERVER_ID,
        playerid=seller,
        price=price,
        itemtype=row["dwEquipItemType"],
        itemgrade=row["dwGradeMain"],
        figuredata=figure,
        expiretime=clock.to_web(expires),
        state=eAUCTIONSTATE.AUCTIONSTATE_REGIST,
        lastprice=last_price,
    )


def _expired(listing):
    return clock.from_web(listing["expiretime"]) <= clock.now()


def _own_listings(player):
    """The player's listings, those whose time has run out marked so."""
    listings = _state(player)["listings"]
    for listing in listings:
        if listing["state"] == eAUCTIONSTATE.AUCTIONSTATE_REGIST and _expired(listing):
            listing["state"] = eAUCTIONSTATE.AUCTIONSTATE_TIMEOVER
    return listings


def _on_sale(player):
    bought = set(_state(player)["bought"])
    others = [listing for listing in _sample_listings() if listing["auctionid"] not in bought]
    own = [listing for listing in _own_listings(player) if listing["state"] == eAUCTIONSTATE.AUCTIONSTATE_REGIST]
    return others + own


def _prices(item_id):
    row = tables.row("IG_item", item_id)
    trophy = list_of(item_id) == "TrophyData"
    return tables.table("IG_Auction").get(row["dwGradeMain"] + (TROPHY_PRICES if trophy else 0))


def list_of(item_id):
    return next((kind[0] for kind in SALE_KINDS.values() if item_id // 10000 in _blocks(kind)), None)


def _blocks(kind):
    _, _, piece_kind = kind
    return {piece_kind.mix_key(slot, 1) // 10000 for slot in piece_kind.slots}


def upper_price(figure):
    """The most that a figure may be listed for, as the client works it out."""
    prices = _prices(figure["nItemID"])
    if not prices:
        return 0
    # The client gives every piece its five option lines before it prices one.
    price = prices["dwPrice"] + prices["dwRandomPrice"] * min(OPTION_LINES, figure["nExpansionLevel"])
    for line in figure["SpecialAbility"]:
        if line["nIndex"]:
            per_grade = prices["dwabilitycount"]
            price += per_grade[line["nGrade"] - 1] if 0 < line["nGrade"] <= len(per_grade) else 0
    return _int32(price)


def floor_price(figure, highest):
    """The least, which the price table gives as a share of the most; never below 100 unless the most is."""
    under = _prices(figure["nItemID"])["dwunderprice"]
    floor = max(LOWEST_PRICE, int(_float32(_float32(_int32(highest * under)) * _float32(0.01))))
    return min(floor, highest)


def _trade(listing, side):
    return listing | {"historytype": side, "state": eAUCTIONSTATE.AUCTIONSTATE_SELL}


# The game server's requests


@rule("AUCTION_SELL")
def sell(player, request):
    record = player.record
    require(record["nAuctionSellCount"] < MAX_LISTINGS, ErrorCode.ERROR_DONT_SELL_AUCTION)
    figure = owned_piece(player, FIGURES, request.nSlot)
    row = tables.row("IG_item", figure["nItemID"])
    require(row["dwGradeMain"] >= LOWEST_GRADE, ErrorCode.ERROR_DONT_SELL_AUCTION)
    require(figure["nEnchant"] == 0, ErrorCode.ERROR_DONT_SELL_AUCTION)
    require(request.nSlot not in record[FIGURE_KIND.lock_list], ErrorCode.ERROR_DONT_SELL_AUCTION)
    require(request.nSlot not in FIGURE_KIND.worn(player), ErrorCode.ERROR_DONT_SELL_AUCTION)
    highest = upper_price(figure)
    require(
        highest > 0 and floor_price(figure, highest) <= request.nPrice <= highest, ErrorCode.ERROR_DONT_SELL_AUCTION
    )
    record[FIGURES].remove(figure)
    state = _state(player)
    state["next"] += 1
    expires = clock.now() + timedelta(hours=LISTING_HOURS)
    state["listings"].append(
        _listing(FIRST_OWN_LISTING + state["next"], player.id, request.nPrice, figure, expires, highest)
    )
    record["nAuctionSellCount"] += 1
    return {"nSlot": request.nSlot, "nAuctionSellCount": record["nAuctionSellCount"]}


@rule("AUCTION_BUY")
def buy(player, request):
    record = player.record
    require(record["nAuctionBuyCount"] < MAX_BUYS, ErrorCode.ERROR_DONT_BUY_AUCTION)
    own = next((each for each in _own_listings(player) if each["auctionid"] == request.nAuctionID), None)
    require(own is None, ErrorCode.ERROR_DO_NOT_BUY_AUCTION)
    listing = next((each for each in _on_sale(player) if each["auctionid"] == request.nAuctionID), None)
    require(listing, ErrorCode.ERROR_NOT_FOUND_AUCTION)
    require(len(record[FIGURES]) < MAX_FIGURES, ErrorCode.ERROR_AUCTION_INVENTORY_OVER)
    player.spend(ePOINT.RED_DIAMOND, listing["price"])
    bought = {key: value for key, value in listing["figuredata"].items() if key not in ("nSlotID", "nRedDot")}
    figure = player.add_piece(**bought)
    state = _state(player)
    state["bought"].append(listing["auctionid"])
    state["history"].append(_trade(listing | {"figuredata": figure}, eAUCTIONHISTORY.AUCTIONHISTORY_BUY))
    record["nAuctionBuyCount"] += 1
    return {
        "llRedDiamond": player.points[ePOINT.RED_DIAMOND],
        "FigureData": figure,
        "nAuctionBuyCount": record["nAuctionBuyCount"],
    }


def _own_listing(player, auction_id, *states):
    listing = next((each for each in _own_listings(player) if each["auctionid"] == auction_id), None)
    require(listing, ErrorCode.ERROR_NOT_FOUND_AUCTION)
    require(listing["state"] in states, ErrorCode.ERROR_DONT_USE_AUCTION)
    return listing


@rule("AUCTION_SELL_CANCLE")
def cancel(player, request):
    """Takes back a listing on sale or one that has expired."""
    listing = _own_listing(
        player, request.nAuctionID, eAUCTIONSTATE.AUCTIONSTATE_REGIST, eAUCTIONSTATE.AUCTIONSTATE_TIMEOVER
    )
    require(len(player.record[FIGURES]) < MAX_FIGURES, ErrorCode.ERROR_AUCTION_INVENTORY_OVER)
    _state(player)["listings"].remove(listing)
    figure = player.add_piece(
        **{key: value for key, value in listing["figuredata"].items() if key not in ("nSlotID", "nRedDot")}
    )
    return {"FigureData": figure}


@rule("AUCTION_SELL_REWARD")
def collect(player, request):
    """Pays a sold listing's price, less the auction's charge."""
    listing = _own_listing(player, request.nAuctionID, eAUCTIONSTATE.AUCTIONSTATE_SELL)
    _state(player)["listings"].remove(listing)
    price = listing["price"]
    player.points[ePOINT.RED_DIAMOND] += int(_float32(price - _float32(price * FEE_PERCENT * _float32(0.01))))
    return {"llRedDiamond": player.points[ePOINT.RED_DIAMOND]}


@rule("EXCHANGE_DIA_TO_REDDIA")
def exchange(player, request):
    """One ruby a diamond."""
    require(request.nCount > 0, ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.DIAMOND, request.nCount)
    player.points[ePOINT.RED_DIAMOND] += request.nCount
    return {"llDiamond": player.points[ePOINT.DIAMOND], "llRedDiamond": player.points[ePOINT.RED_DIAMOND]}


@rule("FIGURE_SELL")
def sell_to_shop(player, request):
    """Buys pieces at the quick price of their grade, and gives back what a trophy's enchants consumed."""
    require(request.nType in SALE_KINDS, ErrorCode.ERROR_CONDITION)
    require(0 < len(request.nSlots) <= 30, ErrorCode.ERROR_CONDITION)
    pieces, _, kind = SALE_KINDS[request.nType]
    worn, locked = kind.worn(player), set(player.record[kind.lock_list])
    gains = {}
    for slot in request.nSlots:
        piece = owned_piece(player, pieces, slot)
        require(slot not in worn and slot not in locked, ErrorCode.ERROR_CONDITION)
        prices = _prices(piece["nItemID"])
        require(prices, ErrorCode.ERROR_TABLE)
        # The price row names the point, as the item type of its item.
        paid = tables.point_items()[prices["dwQuickPricetype"] - tables.FIRST_POINT_ITEM_TYPE]
        gains[paid] = gains.get(paid, 0) + prices["dwQuickPrice"]
        for level in range(1, piece["nEnchant"] + 1):
            if step := tables.table("IG_item_intension_trophy").get(piece["nItemID"] * 100 + level):
                item = step["dwConsumeItem"]
                gains[item] = gains.get(item, 0) + step["dwConsumeCount"]
        player.record[pieces].remove(piece)
    for item_id, count in gains.items():
        player.give(item_id, count)
    return {
        "nSlots": list(request.nSlots),
        "reward": [{"rewardtype": item_id, "rewardvalue": count} for item_id, count in gains.items()],
    }


@new_day
def begin_auction_day(player, period):
    """The day's purchases and listings start again; the daily-information push carries both."""
    player.record["nAuctionBuyCount"] = 0
    player.record["nAuctionSellCount"] = 0


def settle(player, state, auction_id=None):
    """Sells or expires the player's listing (the oldest on sale unless one is named). Gives its id."""
    on_sale = [each for each in _own_listings(player) if each["state"] == eAUCTIONSTATE.AUCTIONSTATE_REGIST]
    listing = next((each for each in on_sale if auction_id in (None, each["auctionid"])), None)
    if listing is None:
        raise ValueError("the player has no such listing on sale")
    if state == "sold":
        listing["state"] = eAUCTIONSTATE.AUCTIONSTATE_SELL
        _state(player)["history"].append(_trade(listing, eAUCTIONHISTORY.AUCTIONHISTORY_SELL))
    else:
        listing["state"] = eAUCTIONSTATE.AUCTIONSTATE_TIMEOVER
        listing["expiretime"] = clock.to_web(clock.now() - timedelta(minutes=1))
    return listing["auctionid"]


# The web API


@web_rule("getauctionlist", playerid=int)
def market(call, body):
    return {"AuctionList": _on_sale(call.own_player(body.playerid))}


@web_rule("getmyauctionlist", playerid=int)
def own_listings(call, body):
    player = call.own_player(body.playerid)
    listings = _own_listings(player)
    call.store.save(player)
    return {"MyAuctionList": listings}


@web_rule("getmyauctionhistory", playerid=int)
def history(call, body):
    return {"MyAuctionTradeHistory": _state(call.own_player(body.playerid))["history"]}


@web_rule(
    "getauctionavgprice",
    playerid=int,
    itemid=int,
    itemtype=int,
    itemgrade=int,
    randomcount=int,
    white=int,
    green=int,
    blue=int,
    purple=int,
    yellow=int,
    red=int,
    bluegreen=int,
    miracle=int,
)
def average_price(call, body):
    """What listings of the same figure with as many options opened ask, on average; 0 without any."""
    call.own_player(body.playerid)
    like = [
        each["price"]
        for each in _sample_listings()
        if each["figuredata"]["nItemID"] == body.itemid and each["figuredata"]["nExpansionLevel"] == body.randomcount
    ]
    return {"price": sum(like) // len(like) if like else 0}
