"""Buffs."""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.wire.errors import ErrorCode

# The buff that an ad earns -> the counter of its views.
AD_COUNTERS = {101: 1, 102: 2, 103: 3, 104: 4}
AD_VIEWS_A_DAY = 5


def is_running(buff):
    """A buff without a date has no end."""
    return not buff["nDate"] or clock.from_wire(buff) > clock.now()


@ability_source("BuffSystem")
def buff_abilities(player):
    for buff in filter(is_running, player.record["BuffData"]):
        aura = tables.row("IG_aura", buff["nBuffID"])
        yield aura["dwAbility"], aura["dwAbilityValue"]


def renew_ad_views(player):
    """Starts the counters again on a new day."""
    today = clock.to_wire(clock.now())["nDate"]
    if player.notes.setdefault("ad_day", today) != today:
        player.notes["ad_day"] = today
        for counter in player.record["LimitCount"]:
            counter["nCount"] = 0


@rule("GET_AD_BUFF")
def get_ad_buff(player, request):
    buff_id = request.nBuffID
    require(buff_id in AD_COUNTERS, ErrorCode.ERROR_CONDITION)
    renew_ad_views(player)
    counter = next(each for each in player.record["LimitCount"] if each["nLimitID"] == AD_COUNTERS[buff_id])
    require(counter["nCount"] < AD_VIEWS_A_DAY, ErrorCode.ERROR_NEED_AD_LIMIT_COUNT)
    counter["nCount"] += 1

    end = clock.to_wire(clock.now() + timedelta(seconds=tables.row("IG_aura", buff_id)["fExpireTime"]))
    others = [buff for buff in player.record["BuffData"] if buff["nBuffID"] != buff_id]
    player.record["BuffData"] = [*others, records.make("_BUFF_DATA", nBuffID=buff_id, **end)]
    return {"nBuffID": buff_id, "nCount": counter["nCount"], **end}
