"""The start and end of a zone, and its rewards."""

from collections import Counter

from sandbox.server import abilities, tables
from sandbox.server.player import RATE_UNIT
from sandbox.server.registry import new_player, require, rule
from sandbox.server.rules import contest, guide, passes, pvp, raid, skill_auras, stages, titles
from sandbox.wire.enums import eABILITY, ePOINT, eUI, eZONETYPE
from sandbox.wire.errors import ErrorCode

RUBY_ALLOWANCE = 1_000
FIRST_TRIAL = 7001
GOLD_BONUSES = (eABILITY.GOLD_DROP_INCREASE, eABILITY.GOLD_DROP_INCREASE_PERCENT)
EXP_BONUSES = (eABILITY.EXP_INCREASE, eABILITY.EXP_INCREASE_PERCENT)
# Column of IG_ZoneReward -> the point that it pays, and the abilities that raise it.
REWARD_POINTS = {
    "dwDiamond": (ePOINT.DIAMOND, ()),
    "dwGold": (ePOINT.GOLD, GOLD_BONUSES),
    "dwExp": (ePOINT.EXP, EXP_BONUSES),
    "dwExp2": (ePOINT.EXP2, EXP_BONUSES),
    "dwRewardEnchant": (ePOINT.ENCHANT_STONE, ()),
    "dwTitleCoin": (ePOINT.TITLE_COIN, ()),
}
# Fighting is free. A ticket pays for a cleared dungeon's reward without the fight.
SWEEP_TICKETS = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: ePOINT.ENCHANT_DUNGEON_CLEARTICKET,
    eZONETYPE.ZONETYPE_PET_DUNGEON: ePOINT.PET_DUNGEON_CLEARTICKET,
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: ePOINT.EMBLEM_DUNGEON_TICKET,
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: ePOINT.PATTERN_DUNGEON_CLEARTICKET,
}
# Column of IG_ZoneBreakthroughStep -> the point that it pays.
RUSH_POINTS = {
    "dwGold_Multiple": ePOINT.GOLD,
    "dwCharacterEXP_Multiple": ePOINT.EXP,
    "dwRewardEnchant": ePOINT.ENCHANT_STONE,
}


def is_field(zone):
    return zone["dwZoneType"] == eZONETYPE.ZONETYPE_FIELD


def frontier(player):
    """Gives the highest field zone that the player may enter: the one after the highest cleared."""
    cleared = tables.table("IG_zone").get(player.record["nMaxZone"])
    return (cleared["dwNextStage"] or cleared["dwID"]) if cleared else tables.start_set()["dwzone"]


def roll_rubies(player, reward):
    if not reward["dwRuby"] or not player.roll(reward["dwRubyrate"]):
        return {}
    count = max(min(reward["dwRubycount"], player.record["nMaxRuby"] - player.record["nGainRuby"]), 0)
    player.record["nGainRuby"] += count
    return {reward["dwRuby"]: count}


def roll_reward(player, reward_id):
    """Gives item id -> count for one clear."""
    gains = Counter()
    reward = tables.table("IG_ZoneReward").get(reward_id)
    if not reward:
        return gains
    totals = abilities.totals(player)
    for column, (point, bonuses) in REWARD_POINTS.items():
        if reward[column] > 0:
            rate = RATE_UNIT + sum(totals[bonus] for bonus in bonuses)
            gains[tables.point_items()[point]] += reward[column] * rate // RATE_UNIT
    for entry in reward["dwReward"]:
        if entry["ItemId"] and player.roll(entry["rate"]):
            gains[entry["ItemId"]] += entry["count"]
    for entry in reward["dwRewardGroup"]:
        if entry["Id"] and player.roll(entry["Rate"]):
            gains.update(player.draw(entry["Id"]) for _ in range(entry["count"]))
    gains.update(roll_rubies(player, reward))
    return gains


def failure_code(player, zone, request):
    """Gives the code of a lost battle, or None. The client reports a time-out like a win, but with too long a time."""
    if request.nDie:
        return ErrorCode.ERROR_ZONE_FAIL
    limit = zone["dwPlayTime"] + abilities.totals(player)[eABILITY.STAGE_TIMER_INCREASE]
    return ErrorCode.ERROR_ZONE_TIMEOUT if request.fPlayTime > limit else None


def clear_field(player, zone):
    record = player.record
    # The day's furthest zone for the daily stage reward moves on only with the day (rules/ranking.py).
    record["nMaxZone"] = max(record["nMaxZone"], zone["dwID"])
    passes.open_steps(player)
    guide.reach_goals(player)
    titles.reach_titles(player)
    if not record["nReapeat"] and zone["dwNextStage"]:
        record["nSaveZone"] = zone["dwNextStage"]


def fall_back(player, zone):
    """After a loss in the field the hero keeps to a zone that they have beaten, and goes on earning."""
    record = player.record
    zones = tables.table("IG_zone").values()
    earlier = next((each["dwID"] for each in zones if is_field(each) and each["dwNextStage"] == zone["dwID"]), None)
    if earlier:
        record.update(nSaveZone=earlier, nReapeat=1)


def best_in(player, zone_type):
    """Gives the highest cleared dungeon of a type; of the rush, the most kills."""
    return next((each["nDungeonID"] for each in player.record["DungeonData"] if each["nType"] == zone_type), 0)


def keep_best(player, zone_type, reached):
    """Gives the reply's members for the player's best."""
    best = max(best_in(player, zone_type), reached)
    others = [each for each in player.record["DungeonData"] if each["nType"] != zone_type]
    player.record["DungeonData"] = [*others, {"nType": zone_type, "nDungeonID": best}]
    return {"nZoneType": zone_type, "nIndex": best}


def rush_step(kills):
    """Gives the highest step that so many kills reach."""
    steps = tables.table("IG_ZoneBreakthroughStep").values()
    return max((step for step in steps if step["dwKillcountMin"] <= kills), key=lambda step: step["dwStep"])


def next_trial(player):
    """Gives the trial of advancement that the player may challenge: the one after the last cleared."""
    cleared = best_in(player, eZONETYPE.ZONETYPE_PROMOTE_DUNGEON)
    return cleared + 1 if cleared else FIRST_TRIAL


def way_on(player):
    record = player.record
    return {"dwNextZoneID": record["nSaveZone"], "nReapeat": record["nReapeat"], "nMaxZone": record["nMaxZone"]}


@new_player
def place_at_start(player):
    zone_id = tables.start_set()["dwzone"]
    player.record.update(nZone=zone_id, nSaveZone=zone_id, nMaxRuby=RUBY_ALLOWANCE)


@rule("ZONE_START")
def start_zone(player, request):
    record = player.record
    way_back = {"nZoneID": record["nSaveZone"], "nReapeat": record["nReapeat"]}
    zone = tables.table("IG_zone").get(request.nZoneID)
    require(zone, ErrorCode.ERROR_ZONE_NOT_EXIST, **way_back)
    if is_field(zone):
        require(request.nZoneID <= frontier(player), ErrorCode.ERROR_LIMIT_ZONELEVEL, **way_back)
        record["nSaveZone"] = request.nZoneID
    elif zone["dwZoneType"] == eZONETYPE.ZONETYPE_PROMOTE_DUNGEON:
        require(request.nZoneID == next_trial(player), ErrorCode.ERROR_CONDITION, **way_back)
        require(record["nMaxZone"] >= zone["dw_Condition"], ErrorCode.ERROR_LIMIT_ZONELEVEL, **way_back)
    require(pvp.may_start(player, request.nZoneID), ErrorCode.ERROR_CONDITION, **way_back)
    raid.started(player, zone)
    skill_auras.end_all(player)
    record["nZone"] = player.notes["started_zone"] = request.nZoneID
    return {"nZoneID": request.nZoneID, "nReapeat": record["nReapeat"]}


@rule("ZONE_END")
def end_zone(player, request):
    require(player.notes.pop("started_zone", None) == request.nZoneID, ErrorCode.ERROR_CONDITION, **way_on(player))
    zone = tables.row("IG_zone", request.nZoneID)
    code = failure_code(player, zone, request)
    if zone["dwZoneType"] == eZONETYPE.ZONETYPE_RUSH_DUNGEON:
        # However a run ends, its kills count. Only the last step can be won: before it, the crowd grew too large.
        code = code or (ErrorCode.ERROR_ZONE_TIMEOUT if zone["dwNextStage"] else None)
        best = keep_best(player, zone["dwZoneType"], request.nKillCount)
        return way_on(player) | best | ({"nReturnCode": code} if code else {})
    if zone["dwZoneType"] == eZONETYPE.ZONETYPE_1VS1_PVP:
        # The new standing is pushed before this reply.
        pvp.end_match(player, won=code is None)
        return way_on(player) | ({"nReturnCode": code} if code else {})
    if zone["dwZoneType"] == eZONETYPE.ZONETYPE_RAID:
        # Its rewards came with the party's end.
        return way_on(player)
    if code:
        if is_field(zone):
            fall_back(player, zone)
        return way_on(player) | {"nReturnCode": code}

    is_repeat = is_field(zone) and player.record["nReapeat"]
    player.reward(roll_reward(player, zone["dwClearReward"]), eUI.eIU_ZONE_REAPEAT if is_repeat else eUI.eUI_ZONE_END)
    if is_field(zone):
        clear_field(player, zone)
        return way_on(player)
    if zone["dwZoneType"] == eZONETYPE.ZONETYPE_DUNGEONMASTER:
        contest.floor_cleared(player, zone)
    return way_on(player) | keep_best(player, zone["dwZoneType"], zone["dwID"])


@rule("DAILY_RUSH_DUNGEON_REWARD")
def claim_rush_reward(player, request):
    kills = best_in(player, eZONETYPE.ZONETYPE_RUSH_DUNGEON)
    require(kills > 0 and not player.record["nDailyRushDungeonReward"], ErrorCode.ERROR_CONDITION)
    step = rush_step(kills)
    gains = Counter({tables.point_items()[point]: step[column] for column, point in RUSH_POINTS.items()})
    gains[step["dwRewardID"]] += step["dwRewardCount"]
    gains[step["dwRewardID2"]] += step["dwRewardCount2"]
    gains.update(stages.bracket_gains(player, step))
    player.reward(gains)
    player.record["nDailyRushDungeonReward"] = 1
    return {"nDailyRushDungeonReward": 1}


@rule("CHAGNE_REAPEAT")
def change_repeat(player, request):
    player.record["nReapeat"] = int(bool(request.nReapeat))
    return {"nReapeat": player.record["nReapeat"]}
