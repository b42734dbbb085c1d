"""The partner wallet: the game server's own settings for it, and the partner itself, whose answers the game server
relays and which this server plays.

The partner keeps one wallet for each player, in the player's notes under "vornex": the log-ins through its page, the
trades that its pages pay or mint, and the player's NFTs. Its token balance is the point ANCIENT_ESSENCE, which the
client mirrors. A visit to one of its pages is a dialog of the desktop, whose choice comes here as "vornexpage"; the
check of a visit finds what was chosen. The remote control can make the partner fail its next answers.

Its answers carry "status", "message" and, on success, "data"; success is "status" true and the message "성공", which
some callers read and others not. The game server's own methods (settings, e-mail, region) answer with "returncode".
"""

import asyncio
import hashlib
import json
from urllib.parse import unquote, urlsplit

from sandbox.server import game, tables
from sandbox.server.registry import Refusal, after, new_day, require, rule
from sandbox.server.rules.combine import PIECES
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

GAME_CODE = "00000000-0000-4000-8000-000000000000"
TOKEN = "vxt"
SUCCESS_MESSAGE = "성공"
SERVICE_NAME = "Zelqor"
NFT_HOST = "https://nft.wallet.invalid"
EMAIL_DOMAIN = "wallet.invalid"

# Red diamonds to tokens: each token costs so many, and a charge on top; a day allows so many red diamonds' worth.
RED_DIAMONDS_PER_TOKEN = 100
CHARGE_PERCENT = 5
DAILY_TOKEN_RED_DIAMONDS = 2000
# Tokens to red diamonds, at the rate that the client sends.
EXCHANGE_RATE = "100"
# What can be minted, by item id // 100000: guardian cards and trophies, with their lists and how they are kept.
MINTABLE = {
    4: (
        "GuardianCardData",
        "MIX_GUARDIANCARD",
        ErrorCode.ERROR_ALREADY_EQUIP_GUARDIANCARD,
        ErrorCode.ERROR_ALREADY_LOCK_GUARDIANCARD,
    ),
    6: ("TrophyData", "MIX_TROPHY", ErrorCode.ERROR_ALREADY_EQUIP_TROPHY, ErrorCode.ERROR_ALREADY_LOCK_TROPHY),
}
MINT_TYPES = (0, 1)  # A trophy asks with 0, a guardian card with 1.
# Token ids count up from here, for every wallet alike, so that none looks like a slot id or an item id.
FIRST_TOKEN_ID = 7001
_tasks = set()  # The event loop holds its tasks only weakly.
# The methods that the remote control can make fail.
FALLIBLE = {"getvornexdata", "checkregion", "getemail"}


class PartnerFailure(Exception):
    """The partner says no: nothing has changed."""


def wallet(player):
    """Gives the player's wallet at the partner, making it on first use."""
    return player.notes.setdefault(
        "vornex", {"logins": {}, "trades": {}, "purchases": {}, "serials": {}, "mints": {}, "nfts": [], "burns": {}}
    )


def linked_email(player):
    return player.notes.get("wallet_email")


def _balance(player):
    return player.points[ePOINT.ANCIENT_ESSENCE]


def _hash(*parts):
    return hashlib.sha256("/".join(map(str, parts)).encode()).hexdigest()


# How the partner's methods answer


def take_failure(server, method):
    """Whether the remote control has made this method fail now."""
    failures = server.script.partner_failures
    if failures.get(method, 0) <= 0:
        return False
    failures[method] -= 1
    return True


def partner_method(name, **keys):
    """A method of the partner, relayed by the game server: function(call, body) gives the reply's "data", or raises
    PartnerFailure. A refusal of the game server itself (a body that names another player) stays a refusal."""

    FALLIBLE.add(name)

    def register(function):
        def answer(call, body):
            if take_failure(call.server, name):
                return {"status": False, "message": "The partner could not answer now"}
            try:
                return {"status": True, "message": SUCCESS_MESSAGE, "data": function(call, body) or {}}
            except PartnerFailure as failure:
                return {"status": False, "message": str(failure)}

        return web_rule(name, **keys)(answer)

    return register


def _refuse_when_failing(call, name):
    if take_failure(call.server, name):
        raise Refusal(0)


def expect(condition, reason):
    if not condition:
        raise PartnerFailure(reason)


def _signed_in(call):
    player = call.store.load(call.store.player_of(call.account))
    require(player, ErrorCode.ERROR_INVALID_USERID)
    return player


def _player(call, body):
    """The signed-in player, whom "playerid" must name where the body has it, and its wallet's e-mail, "email" or
    "uid", too."""
    player = call.own_player(body.playerid) if hasattr(body, "playerid") else _signed_in(call)
    email = getattr(body, "email", getattr(body, "uid", None))
    if email is not None:
        require(email and email == linked_email(player), ErrorCode.ERROR_INVALID_USERID)
    return player


def _game_code(body):
    expect(body.gcd == GAME_CODE, "No such game")


def _tell(call, player):
    """Sends what the rule pushed over the player's game connection, soon after the answer."""
    messages = game.pushes_of(player)
    player.pushes.clear()

    async def send():
        for connection in call.server.game.logged_in(player.id):
            for message in messages:
                await connection.send(message)

    task = asyncio.get_running_loop().create_task(send())
    _tasks.add(task)
    task.add_done_callback(_tasks.discard)


# The game server's settings of the partner


@web_rule("getvornexdata")
def partner_settings(call, body):
    _refuse_when_failing(call, "getvornexdata")
    return {"gcd": GAME_CODE, "currency": TOKEN}


@web_rule("checkregion")
def check_region(call, body):
    """The sandbox serves every region, unless the remote control says otherwise."""
    _refuse_when_failing(call, "checkregion")


@web_rule("getemail", playerid=int)
def wallet_email(call, body):
    _refuse_when_failing(call, "getemail")
    email = linked_email(call.own_player(body.playerid))
    require(email, ErrorCode.ERROR_NOT_EXIST)
    return {"email": email}


# The log-in: an id from the partner, its page, and the check


@partner_method("getqid", gcd=str)
def login_id(call, body):
    _game_code(body)
    player = _signed_in(call)
    qid = f"{player.id:06x}{player.next_number('vornex.logins'):06x}"
    wallet(player)["logins"][qid] = {"state": "open"}
    call.store.save(player)
    return {"qid": qid}


@partner_method("loginqrcheck", qid=str, gcd=str, playerid=int)
def login_check(call, body):
    _game_code(body)
    player = _player(call, body)
    login = wallet(player)["logins"].get(body.qid)
    expect(login, "No such log-in")
    expect(login["state"] == "confirmed", "The log-in was not confirmed")
    login["state"] = "checked"
    if not linked_email(player):
        player.notes["wallet_email"] = f"player{player.id}@{EMAIL_DOMAIN}"
    call.store.save(player)
    return {"email": linked_email(player), "nickname": player.record["szNickName"]}


@partner_method("gettoken", gcd=str, email=str, currency=str)
def token_balance(call, body):
    _game_code(body)
    player = _player(call, body)
    expect(body.currency == TOKEN, "No such token")
    return {"balance": str(_balance(player))}


# Tokens to red diamonds: a trade, its page, which pays the tokens, and the check, which credits the red diamonds


def exchanged_red_diamonds(tokens):
    gross = tokens * int(EXCHANGE_RATE)
    return gross - gross * CHARGE_PERCENT // 100


def _whole(text):
    """A count given as text; thousands may be grouped."""
    digits = text.replace(",", "")
    return int(digits) if digits.isdigit() else None


@partner_method("buygamepoint", gcd=str, email=str, amountIn=str, amountOut=str, rate=str)
def open_trade(call, body):
    _game_code(body)
    player = _player(call, body)
    tokens = _whole(body.amountIn)
    expect(tokens and body.rate == EXCHANGE_RATE, "No such trade")
    expect(_whole(body.amountOut) == exchanged_red_diamonds(tokens), "The amounts do not match the rate")
    expect(tokens <= _balance(player), "Not enough tokens")
    trade = f"T{player.id}-{player.next_number('vornex.trades')}"
    wallet(player)["trades"][trade] = {"tokens": tokens, "redDiamonds": exchanged_red_diamonds(tokens), "state": "open"}
    call.store.save(player)
    return {"tradeId": trade}


@partner_method("buypointqrcheck", playerid=int, point=str, gcd=str, email=str, tradeId=str)
def trade_check(call, body):
    """Credits the red diamonds of a paid trade, once: what the trade holds counts, not "point"."""
    _game_code(body)
    player = _player(call, body)
    trade = wallet(player)["trades"].get(body.tradeId)
    expect(trade, "No such trade")
    expect(trade["state"] == "paid", "The trade was not paid" if trade["state"] == "open" else "The trade is settled")
    trade["state"] = "credited"
    player.reward({tables.point_items()[ePOINT.RED_DIAMOND]: trade["redDiamonds"]})
    call.store.save(player)
    _tell(call, player)
    return {
        "tradeId": body.tradeId,
        "email": linked_email(player),
        "tokenBalance": str(_balance(player)),
        "usedToken": str(trade["tokens"]),
        "txHash": _hash("trade", player.id, body.tradeId),
    }


# Red diamonds to tokens: the game request takes the red diamonds, and the partner pays the tokens


@rule("BUY_TOKKEN")
def buy_tokens(player, request):
    tokens = request.nPoint // RED_DIAMONDS_PER_TOKEN
    require(request.nPoint > 0 and request.nPoint % RED_DIAMONDS_PER_TOKEN == 0, ErrorCode.ERROR_CONDITION)
    require(_whole(request.szNum) == tokens and request.szCurrency == TOKEN, ErrorCode.ERROR_CONDITION)
    require(linked_email(player), ErrorCode.ERROR_CONDITION)
    spent_today = player.record["nDailyTokenCount"] + request.nPoint
    require(spent_today <= DAILY_TOKEN_RED_DIAMONDS, ErrorCode.ERROR_DO_NOT_EXCHANGE_BUYTOKEN)
    player.spend(ePOINT.RED_DIAMOND, request.nPoint + request.nPoint * CHARGE_PERCENT // 100)
    player.record["nDailyTokenCount"] = spent_today
    wallet_id = player.next_number("vornex.purchases")
    wallet(player)["purchases"][str(wallet_id)] = {"tokens": tokens, "paid": False}
    return {"nWalletId": wallet_id, "nDailyTokenCount": spent_today}


@new_day
def allow_tokens_again(player, period):
    if period == "day":
        player.record["nDailyTokenCount"] = 0


@partner_method("buygametoken", playerid=int, walletid=int, gcd=str, email=str, currency=str, num=str)
def pay_tokens(call, body):
    """Pays the tokens of the player's accepted purchases, once each: what they hold counts, not "num". One whose
    answer never reached the client is paid with the next."""
    _game_code(body)
    player = _player(call, body)
    expect(body.currency == TOKEN, "No such token")
    purchases = wallet(player)["purchases"]
    named = purchases.get(str(body.walletid))
    expect(named, "No such purchase")
    expect(not named["paid"], "The purchase is paid")
    for purchase in purchases.values():
        if not purchase["paid"]:
            player.give(tables.point_items()[ePOINT.ANCIENT_ESSENCE], purchase["tokens"])
            purchase["paid"] = True
    call.store.save(player)
    return {
        "receiver": linked_email(player),
        "balance": str(_balance(player)),
        "txHash": _hash("purchase", player.id, body.walletid),
    }


# NFTs: the mint starts with a game request, which takes the item; the partner's page mints it


def _piece(player, slot_id):
    """Gives the list and the record of an owned piece that may be minted: neither worn nor locked."""
    for list_name, mix, worn_code, locked_code in MINTABLE.values():
        piece = next((item for item in player.record[list_name] if item["nSlotID"] == slot_id), None)
        if piece:
            kind = PIECES[mix][2]
            require(piece["nCount"] > 0, ErrorCode.ERROR_OWN)
            require(slot_id not in kind.worn(player), worn_code)
            require(slot_id not in player.record[kind.lock_list], locked_code)
            return list_name, piece
    raise Refusal(ErrorCode.ERROR_OWN)


@rule("CREATE_NFT")
def create_nft(player, request):
    """The item leaves the game and waits, under its serial, for the partner to mint it."""
    require(request.nType in MINT_TYPES, ErrorCode.ERROR_CONDITION)
    list_name, piece = _piece(player, request.nSlotID)
    player.record[list_name].remove(piece)
    serial = player.next_number("vornex.serials")
    lines = {"Equip": request.Equip, "DEquip": request.DEquip, "Extra": request.Extra}
    wallet(player)["serials"][str(serial)] = {"item": piece, "lines": lines}
    return {"nSerial": serial}


def item_name(item):
    """The item's English name, with its enchant."""
    key = tables.row("IG_item", item["nItemID"])["szItemName"]
    text = tables.table("IG_total_table_string").get(key)
    name = text["languages"][0] if text else key
    return f"{name} +{item['nEnchant']}" if item.get("nEnchant") else name


@partner_method("createnft", email=str, serial=str, playerid=int)
def open_mint(call, body):
    """A serial that waits may be minted again with a new trade, which replaces one that was never confirmed."""
    player = _player(call, body)
    waiting = wallet(player)["serials"].get(body.serial)
    expect(waiting, "No such serial")
    mints = wallet(player)["mints"]
    expect(all(mint["serial"] != body.serial or mint["state"] == "open" for mint in mints.values()), "It is minted")
    for trade in [trade for trade, mint in mints.items() if mint["serial"] == body.serial]:
        del mints[trade]
    trade = f"M{player.id}-{player.next_number('vornex.trades')}"
    mints[trade] = {"serial": body.serial, "state": "open"}
    call.store.save(player)
    item_json = json.dumps(waiting["item"], sort_keys=True)
    return {
        "imageHash": _hash("image", waiting["item"]["nItemID"]),
        "itemName": item_name(waiting["item"]),
        "metaHash": _hash("meta", item_json),
        "tradeId": trade,
    }


def _mint(player, trade):
    """What the mint page's confirmation does: the item becomes an NFT in the wallet."""
    mint = wallet(player)["mints"].get(trade)
    if not mint or mint["state"] != "open":
        return
    mint.update(state="minted", tokenId=give_nft(player, wallet(player)["serials"][mint["serial"]]["item"]))


def give_nft(player, item):
    """Puts an NFT of the item into the wallet, and gives its token id. "externalData" is the JSON text of the item's
    record; the owner is the wallet's e-mail when it is listed."""
    token_id = FIRST_TOKEN_ID + player.next_number("vornex.tokens") - 1
    wallet(player)["nfts"].append(
        {
            "tokenId": token_id,
            "name": item_name(item),
            "imageUrl": f"{NFT_HOST}/images/{token_id}.png",
            "tokenUrl": f"{NFT_HOST}/tokens/{token_id}",
            "serviceName": SERVICE_NAME,
            "externalData": json.dumps(item, ensure_ascii=False, separators=(",", ":")),
        }
    )
    return token_id


def give_back(player, serial):
    """An item whose mint was not confirmed comes back to the game as it left it, and its serial is used up; its trade,
    if any, can no longer be confirmed."""
    waiting = wallet(player)["serials"].pop(serial, None)
    if not waiting:
        return
    for mint in wallet(player)["mints"].values():
        if mint["serial"] == serial and mint["state"] == "open":
            mint["state"] = "returned"
    item = dict(waiting["item"])
    item.pop("nRedDot", None)
    player.add_piece(**item)


@partner_method("checkmintqr", email=str, serial=str, tradeId=str, playerid=int)
def mint_check(call, body):
    player = _player(call, body)
    mint = wallet(player)["mints"].get(body.tradeId)
    expect(mint and mint["serial"] == body.serial, "No such mint")
    expect(mint["state"] in ("minted", "finished"), "The mint was not confirmed")
    return {"tradeId": body.tradeId, "tokenId": str(mint["tokenId"])}


@after("LOGIN")
def give_back_unminted(player, request, reply):
    """A serial whose mint no page confirmed before the client went away is checked by no one: at the next log-in the
    item is back in the game. One that the partner minted is in the wallet's list."""
    from sandbox.server import abilities

    minted = {mint["serial"] for mint in wallet(player)["mints"].values() if mint["state"] in ("minted", "finished")}
    waiting = [serial for serial in wallet(player)["serials"] if serial not in minted]
    for serial in waiting:
        give_back(player, serial)
    if waiting:
        reply["UserData"] = abilities.user_data(player)


@partner_method("finishmintqr", email=str, serial=str, tradeId=str, tokenId=str, playerid=int)
def mint_finish(call, body):
    """The game server closes the mint: the serial is used up."""
    player = _player(call, body)
    mint = wallet(player)["mints"].get(body.tradeId)
    expect(mint and mint["serial"] == body.serial and mint["state"] == "minted", "No such mint")
    expect(str(mint["tokenId"]) == body.tokenId, "No such token")
    mint["state"] = "finished"
    wallet(player)["serials"].pop(body.serial, None)
    call.store.save(player)


@partner_method("getnftitems", uid=str, playerid=int)
def nft_list(call, body):
    player = _player(call, body)
    return {"items": [each | {"owner": linked_email(player)} for each in wallet(player)["nfts"]]}


# Giving an NFT back: the check of its owner, its page, which burns it, and the check that returns the item


def _held(player, tokenid):
    token_id = _whole(tokenid)
    return next((each for each in wallet(player)["nfts"] if each["tokenId"] == token_id), None)


@partner_method("itemowner", email=str, tokenid=str, playerid=int)
def nft_owner(call, body):
    expect(_held(_player(call, body), body.tokenid), "Not the owner")


def _burn(player, tokenid):
    """What the return page's confirmation does: the NFT leaves the wallet, to go back to the game."""
    held = _held(player, tokenid)
    if not held:
        return
    wallet(player)["nfts"].remove(held)
    tx_hash = _hash("burn", player.id, held["tokenId"])
    wallet(player)["burns"][str(held["tokenId"])] = {"nft": held, "txHash": tx_hash, "state": "burned"}


@partner_method("checkitemburn", email=str, tokenid=str, playerid=int)
def burn_check(call, body):
    player = _player(call, body)
    burn = wallet(player)["burns"].get(str(_whole(body.tokenid)))
    expect(burn, "The return was not confirmed")
    return {
        "myMintItemTotal": str(len(wallet(player)["nfts"])),
        "tokenId": str(burn["nft"]["tokenId"]),
        "txHash": burn["txHash"],
    }


@partner_method("finishitemburn", email=str, tokenid=str, serial=str, playerid=int)
def burn_finish(call, body):
    """The item comes back to the game once, with a slot id of its own; the client sees it at its next reload."""
    player = _player(call, body)
    burn = wallet(player)["burns"].get(str(_whole(body.tokenid)))
    expect(burn and burn["txHash"] == body.serial, "No such return")
    expect(burn["state"] == "burned", "The item is back")
    item = json.loads(burn["nft"]["externalData"])
    for fresh in ("nSlotID", "nRedDot"):
        item.pop(fresh, None)
    player.add_piece(**item)
    burn["state"] = "returned"
    call.store.save(player)


# The pages, as the desktop's dialogs answer them

PAGE_ACTIONS = {
    "login": (5, lambda player, parts: _confirm_login(player, *parts[3:5])),
    "buy-point": (6, lambda player, parts: _pay_trade(player, *parts[3:6])),
    "nft-minting": (7, lambda player, parts: _mint(player, parts[3])),
    "nft-burn": (4, lambda player, parts: _burn(player, parts[3])),
}
# What a page's cancel does: a refused mint gives the item back to the game, which took it for the partner.
PAGE_CANCELS = {"nft-minting": (7, lambda player, parts: _cancel_mint(player, parts[3]))}


def _cancel_mint(player, trade):
    mint = wallet(player)["mints"].get(trade)
    if mint and mint["state"] == "open":
        give_back(player, mint["serial"])


def _confirm_login(player, qid, device):
    """The device is the id that the game derives for the partner; nothing here needs the one that signs in."""
    login = wallet(player)["logins"].get(qid)
    if login and login["state"] == "open":
        login["state"] = "confirmed"
        login["device"] = device


def _pay_trade(player, token, tokens, trade_id):
    """Pays what the page showed, which must be what the trade holds."""
    trade = wallet(player)["trades"].get(trade_id)
    shown = token == TOKEN and trade and _whole(tokens) == trade["tokens"]
    if shown and trade["state"] == "open" and trade["tokens"] <= _balance(player):
        player.points[ePOINT.ANCIENT_ESSENCE] -= trade["tokens"]
        trade["state"] = "paid"


def page_parts(address):
    """The page's kind and its parameters, unescaped, from the path of its address."""
    kind, *parts = [unquote(part) for part in urlsplit(address).path.strip("/").split("/")]
    return kind, parts


@web_rule("vornexpage", address=str, confirmed=bool)
def page_answered(call, body):
    """The player's choice on a partner page. A page that is no longer open changes nothing, and so does one whose
    game code is another; one that was abandoned changes nothing but a mint, which is called off."""
    player = _signed_in(call)
    kind, parts = page_parts(body.address)
    count, action = (PAGE_ACTIONS if body.confirmed else PAGE_CANCELS).get(kind, (None, None))
    if action and len(parts) == count and parts[0] == GAME_CODE:
        action(player, parts)
        call.store.save(player)
