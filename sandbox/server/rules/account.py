"""The player's name, moving an account to another device, and deleting it."""

from datetime import timedelta

from sandbox.server import clock, guilds, presets, tables
from sandbox.server.registry import new_player, require, rule
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

NICKNAME_LENGTHS = range(2, 25)
RENAME_PRICE = 500
LINK_CODE_LIFE = timedelta(minutes=10)
DELETION_GRACE = timedelta(days=7)


@new_player
def choose_profile(player):
    player.record["nProfileID"] = next(iter(tables.table("IG_Profile")), 0)


def check_nickname(names, nickname):
    """`names` is the store, or a player loaded from it: whatever can tell a taken name."""
    banned = (entry["szWord"].casefold() for entry in tables.table("IG_banned_word").values())
    is_decent = nickname.isprintable() and not any(word in nickname.casefold() for word in banned)
    require(len(nickname) in NICKNAME_LENGTHS and is_decent, ErrorCode.ERROR_REGIST_BANNAME)
    require(not names.is_nickname_taken(nickname), ErrorCode.ERROR_REGIST_NICKNAME)


def register(call, nickname):
    check_nickname(call.store, nickname)
    return presets.create(call.store, call.account, nickname, call.server.script.preset).id


@web_rule("getplayerid", accountid=int)
def player_id(call, body):
    call.require_account(body.accountid)
    found = call.store.player_of(call.account)
    nickname = call.server.script.nickname
    # A second account, such as another provider's, finds the prepared name taken, and is asked for one.
    named = nickname and not call.store.is_nickname_taken(nickname)
    require(found or named, ErrorCode.ERROR_GET_PLAYERID_INVALID)
    return {"playerid": found or register(call, nickname)}


@web_rule("registnickname", accountid=int, nickname=str)
def register_nickname(call, body):
    call.require_account(body.accountid)
    require(not call.store.player_of(call.account), ErrorCode.ERROR_REGIST_ACCOUT)
    return {"playerid": register(call, body.nickname)}


@web_rule("checknickname", playerid=int, nickname=str)
def is_nickname_free(call, body):
    """Also asked for the name of a guild to be founded: a name is free when neither a player nor a guild has it."""
    call.own_player(body.playerid)
    check_nickname(call.store, body.nickname)
    require(not guilds.is_name_taken(guilds.load_view(), body.nickname), ErrorCode.ERROR_REGIST_NICKNAME)


@rule("CHANGE_NICKNAME")
def rename(player, request):
    """The new name is checked as at the start, and costs diamonds."""
    check_nickname(player, request.szChangeName)
    player.spend(ePOINT.DIAMOND, RENAME_PRICE)
    player.record["szNickName"] = request.szChangeName
    return {"szNickName": request.szChangeName, "Diamond": player.points[ePOINT.DIAMOND]}


@web_rule("accounttokencreate", playerid=int, authtype=int, markettype=int)
def create_link_code(call, body):
    call.own_player(body.playerid)
    expires = clock.to_web(clock.now() + LINK_CODE_LIFE)
    code = call.store.issue_link_code(call.account, expires, call.server.script.link_code)
    return {"token": code, "expiretime": expires}


@web_rule("accountlink", playerid=int, authtype=int, markettype=int, token=str)
def link(call, body):
    """From now on the caller's sign-in leads to the code's account."""
    call.own_player(body.playerid)
    found = call.store.find_link_code(body.token)
    require(found, ErrorCode.ERROR_NOT_FOUND_ACCOUNT_TOKEN)
    account, expires = found
    require(clock.now() < clock.from_web(expires), ErrorCode.ERROR_TIMEOUT_TOKEN)
    require(account != call.account, ErrorCode.ERROR_ALEADY_ACCOUNT_LINK_AUTHTYPE)
    call.store.move_sign_in(call.sign_in, account)
    call.store.delete_link_code(body.token)


@web_rule("unregistaccount", playerid=int, authtype=int)
def ask_for_deletion(call, body):
    call.own_player(body.playerid)
    call.store.set_deletion_due(call.account, clock.to_web(clock.now() + DELETION_GRACE))
