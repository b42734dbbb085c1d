"""The boosts that a skill gives its user. The server keeps them, since they change the abilities."""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import require, rule
from sandbox.wire.errors import ErrorCode


def _skill_auras():
    rows = (*tables.table("IG_skill").values(), *tables.table("IG_skill_exceedlimits").values())
    return {row["aura1dwID"] for row in rows} - {0}


def _remove(player, is_over):
    player.record["BuffData"] = [buff for buff in player.record["BuffData"] if not is_over(buff)]


def end_all(player):
    """No boost outlasts its battle."""
    of_skills = _skill_auras()
    _remove(player, lambda buff: buff["nBuffID"] in of_skills)


@rule("UNREGIST_AURA")
def end_aura(player, request):
    require(request.nAuraID in _skill_auras(), ErrorCode.ERROR_CONDITION)
    _remove(player, lambda buff: buff["nBuffID"] == request.nAuraID)
    return {"BuffData": player.record["BuffData"]}


@rule("REGIST_AURA")
def begin_aura(player, request):
    end_aura(player, request)
    seconds = tables.row("IG_aura", request.nAuraID)["fExpireTime"]
    begun = records.make("_BUFF_DATA", nBuffID=request.nAuraID, **clock.to_wire(clock.now() + timedelta(0, seconds)))
    player.record["BuffData"].append(begun)

    def expire(player):
        _remove(player, lambda buff: buff == begun)
        player.push("AURA_INFO", BuffData=player.record["BuffData"])

    player.later(seconds, expire)
    return {"BuffData": player.record["BuffData"]}
