"""The player's portrait, one of the portrait rows of IG_Profile. A row with `dwProvide` 1 can't be chosen."""

from sandbox.server import tables
from sandbox.server.registry import require, rule
from sandbox.wire.errors import ErrorCode

PORTRAIT = 1
LOCKED = 1


@rule("CHANGE_PROFILE")
def change_profile(player, request):
    row = tables.table("IG_Profile").get(request.nProfileID)
    current = player.record["nProfileID"]
    # A refusal names the portrait that stays, which the client shows again.
    require(row is not None and row["dwImageType"] == PORTRAIT, ErrorCode.ERROR_TABLE, nProfileID=current)
    require(row["dwProvide"] != LOCKED, ErrorCode.ERROR_CONDITION, nProfileID=current)
    player.record["nProfileID"] = request.nProfileID
    return {"nProfileID": request.nProfileID}


@rule("PROFILE")
def profile(player, request):
    require(request.dwPlayerID == player.id, ErrorCode.ERROR_USER)
    return {"nProfileID": player.record["nProfileID"]}
