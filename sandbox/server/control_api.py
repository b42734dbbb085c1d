"""The control server: signing in, and the way to the game server."""

from sandbox.server import clock, tables
from sandbox.server.json_api import JsonApi
from sandbox.server.main import HOST
from sandbox.server.registry import require
from sandbox.wire.errors import ErrorCode

GROUP = 1

_api = JsonApi()
method = _api.method
ROUTES = _api.routes


@method("intronotice", public=True)
def intro_notice(call, body):
    return {"notice": call.server.script.notices}


@method("login", public=True, authtype=int, account=str, version=str)
def log_in(call, body):
    store = call.store
    require(body.account, ErrorCode.ERROR_LOGIN_INVALID_PLAYER)
    sign_in = store.find_sign_in(body.authtype, body.account)
    if sign_in and (due := store.deletion_due(sign_in.account)):
        require(clock.from_web(due) <= clock.now(), ErrorCode.ERROR_LOGIN_ACCOUNT_DELETE_ING, expiretime=due)
        store.delete_account(sign_in.account)
        sign_in = None
    sign_in = sign_in or store.add_sign_in(body.authtype, body.account, store.add_account())
    call.new_cookie = store.open_session(sign_in)
    return {"accountid": sign_in.account, "otp": store.issue_otp(sign_in.account)}


@method("cancelunregist", public=True, account=str)
def withdraw_deletion(call, body):
    accounts = call.store.accounts_of(body.account)
    require(accounts, ErrorCode.ERROR_NOT_EXIST)
    for account in accounts:
        call.store.set_deletion_due(account, None)


@method("auth", authtype=int, account=str, accountid=int)
def add_sign_in(call, body):
    call.require_account(body.accountid)
    require(not call.store.find_sign_in(body.authtype, body.account), ErrorCode.EEROR_AUTH_SAME_ACCOUNT)
    call.store.add_sign_in(body.authtype, body.account, call.account)


@method("getservertime")
def server_time(call, body):
    now = clock.now()
    return {"date": f"{now:%Y%m%d}", "time": f"{now:%H%M%S}"}


@method("getservergroup", accountid=int)
def server_groups(call, body):
    call.require_account(body.accountid)
    player = call.store.load(call.store.player_of(call.account))
    return {"servers": [{"servergroup": GROUP, "nickname": player.record["szNickName"] if player else ""}]}


@method("selectserver", accountid=int, serverid=int)
def select_group(call, body):
    call.require_account(body.accountid)
    require(body.serverid > 0, ErrorCode.ERROR_LOGIN_INVALID_SERVER)


@method("getserverlist", accoundid=int)
def server_list(call, body):
    call.require_account(body.accoundid)
    game = {
        "gameaddr": HOST,
        "gameport": call.server.game.port,
        "webaddr": HOST,
        "webport": call.server.public_web_port,
    }
    return {"servers": [{"serverid": GROUP, "name": "Sandbox", **game, "traffic": 0, "active": 1}]}


def current_service_step():
    """How far the service has opened: the latest step of any zone."""
    return max(zone["dwServiceStep"] for zone in tables.table("IG_zone").values())


@method("getservicestep")
def service_step(call, body):
    return {"servicestep": current_service_step()}
