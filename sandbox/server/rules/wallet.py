"""The partner wallet."""

from sandbox.server.registry import require
from sandbox.server.web_api import web_rule
from sandbox.wire.errors import ErrorCode

GAME_CODE = "00000000-0000-4000-8000-000000000000"
TOKEN = "vxt"


@web_rule("getvornexdata")
def partner_settings(call, body):
    return {"gcd": GAME_CODE, "currency": TOKEN}


@web_rule("checkregion")
def check_region(call, body):
    """The sandbox serves every region."""


@web_rule("getemail", playerid=int)
def linked_email(call, body):
    email = call.own_player(body.playerid).notes.get("wallet_email")
    require(email, ErrorCode.ERROR_NOT_EXIST)
    return {"email": email}
