"""The mailbox.

A player's mail is kept in `notes["mails"]`, as the web API lists it: coupons and purchases add to it, and every new
player finds a few sample letters there. A mail is received once, its items come by the reward push, and it stays
listed as received. One that has expired unclaimed is listed no more; the client may still hold it in a list loaded
before, and asking for it then is refused with ERROR_MAIL_OVERTIME, which drops it. One whose post row names a zone
beyond the player's best stays shut until that zone is won.
"""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import new_player, require, rule
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

# "infinite" values that never expire.
NEVER_EXPIRES = (1, 2)
RECEIVED = 1
# The post rows of the sample letters that wait for a zone (sandbox/world/interface.py): one a little beyond a new
# player, one a little beyond the mid-game player.
NEW_PLAYER_POST = 2
MID_GAME_POST = 3
# Sample letters: (title, text, items, days to expiry, infinite, post, priority). Items are item id -> count, with
# the currencies named by their point. The gift runs out first, within the hour.
GEM, GOLD = "gem", "gold"
SAMPLES = (
    ("UI_mail_welcome_title", "UI_mail_welcome_text", {GEM: 300, GOLD: 50_000, 500001: 5}, 30, 1, 0, 1),
    ("UI_mail_supply_title", "UI_mail_supply_text", {GOLD: 20_000}, 3, 0, 0, 2),
    ("UI_mail_event_title", "UI_mail_event_text", {GEM: 100}, 0.25, 0, 0, 2),
    ("UI_mail_expired_title", "UI_mail_expired_text", {GEM: 1_000}, 0.04, 0, 0, 2),
)
LOCKED_SAMPLE = ("UI_mail_frontier_title", "UI_mail_frontier_text", {GEM: 500, GOLD: 100_000}, 14, 0)


def _item_id(item):
    points = {GEM: ePOINT.DIAMOND, GOLD: ePOINT.GOLD}
    return tables.point_items()[points[item]] if item in points else item


def add_mail(player, title, description, items, expires_in_days, infinite=0, post=0, priority=0, zone=0):
    """Posts a letter to the player and gives it."""
    mail = {
        "playerid": player.id,
        "mailid": player.next_number("mail_ids"),
        "state": 0,
        "itemData": [records.make("_ITEM_DATA", nItemID=_item_id(item), nCount=count) for item, count in items.items()],
        "title": title,
        "description": description,
        "expiretime": clock.to_web(clock.now() + timedelta(days=expires_in_days)),
        "infinite": infinite,
        "stageid": post,
        "zoneid": zone,
        "priority": priority,
    }
    player.notes.setdefault("mails", []).append(mail)
    return mail


@new_player
def post_samples(player):
    for title, description, items, days, infinite, post, priority in SAMPLES:
        add_mail(player, title, description, items, days, infinite, post, priority)
    add_mail(player, *LOCKED_SAMPLE, post=NEW_PLAYER_POST, priority=3)


def mid_game(player):
    """The letter that waited for the first stages has come open; another waits a little beyond the player."""
    for mail in player.notes.get("mails", []):
        if mail["stageid"] == NEW_PLAYER_POST:
            mail["stageid"] = MID_GAME_POST


def _is_expired(mail):
    return mail.get("infinite", 0) not in NEVER_EXPIRES and clock.from_web(mail["expiretime"]) <= clock.now()


def _is_locked(player, mail):
    post = tables.table("IG_Post").get(mail.get("stageid", 0))
    return post is not None and player.record["nMaxZone"] < post["dwConditionDetail"]


def _drop_expired(player):
    mails = player.notes.get("mails", [])
    mails[:] = [mail for mail in mails if mail["state"] != 0 or not _is_expired(mail)]


def _receive(player, mails):
    gains = {}
    for mail in mails:
        mail["state"] = RECEIVED
        for item in mail["itemData"]:
            gains[item["nItemID"]] = gains.get(item["nItemID"], 0) + item["nCount"]
    player.reward(gains)


def waiting_letter(player, title):
    """Gives the player's unclaimed letter of that title key, or None."""
    return next((mail for mail in player.notes.get("mails", []) if mail["state"] == 0 and mail["title"] == title), None)


@web_rule("loadmail", playerid=int)
def load_mail(call, body):
    """Lists the mails that are kept, but those that ran out before they were claimed."""
    mails = call.own_player(body.playerid).notes.get("mails", [])
    return {"mails": [mail for mail in mails if mail["state"] != 0 or not _is_expired(mail)]}


@rule("RECV_MAIL")
def receive_mail(player, request):
    mail = next((each for each in player.notes.get("mails", []) if each["mailid"] == request.dwMailID), None)
    require(mail is not None, ErrorCode.ERROR_NULL)
    require(mail["state"] == 0, ErrorCode.ERROR_MAIL_ALREADY_RECEIVED)
    require(not _is_locked(player, mail), ErrorCode.ERROR_CONDITION)
    if _is_expired(mail):
        _drop_expired(player)
        return {"nReturnCode": ErrorCode.ERROR_MAIL_OVERTIME}
    _receive(player, [mail])
    return {}


@rule("RECV_MAILS")
def receive_all(player, request):
    """Gives every mail that can be received; when some had expired, says so after giving the rest."""
    waiting = [mail for mail in player.notes.get("mails", []) if mail["state"] == 0 and not _is_locked(player, mail)]
    expired = [mail for mail in waiting if _is_expired(mail)]
    receivable = [mail for mail in waiting if not _is_expired(mail)]
    require(waiting, ErrorCode.ERROR_MAIL_ALREADY_RECEIVED)
    if receivable:
        _receive(player, receivable)
    if expired:
        _drop_expired(player)
        return {"nReturnCode": ErrorCode.ERROR_MAIL_OVERTIME}
    return {}
