"""Levels and growth steps."""

from sandbox.server import abilities, gates, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.server.rules import guide, passes, titles
from sandbox.wire.enums import eGROWTHTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

STEP_TABLES = ("IG_step_money", "IG_step_exp", "IG_step_exp2")  # By step type.
RESET_DIAMONDS = 300
AWAKENING_LEVEL = 150_000


@new_player
def start_at_level_one(player):
    player.points[ePOINT.LEVEL] = 1


@ability_source("GrowthSystem")
def step_abilities(player):
    for step in tables.table("IG_step_order").values():
        level = gates.growth_levels(player, step)[step["dworder"]]
        if level:
            reached = tables.row(STEP_TABLES[step["dwsteptype"]], level)
            yield step["dwability"], reached["Growth"][step["dworder"]]["dwability"]


@rule("PC_INFO")
def character_sheet(player, request):
    return abilities.by_system(player)


def gain_levels(player, count, table, level_point, experience_point, stat_point):
    require(count > 0, ErrorCode.ERROR_CONDITION)
    for _ in range(count):
        level = player.points[level_point]
        require(player.points[experience_point] >= tables.row(table, level)["dwExp_max"], ErrorCode.ERROR_CONDITION)
        reached = tables.row(table, level + 1)
        require(reached["dwLevelOpen"], ErrorCode.ERROR_MAX_LEVEL)
        player.points[level_point] += 1
        player.points[stat_point] += reached["dwLevelability"]


@rule("PLAYER_LEVELUP")
def level_up(player, request):
    gain_levels(player, request.nCount, "IG_exp", ePOINT.LEVEL, ePOINT.EXP, ePOINT.STAT_POINT)
    passes.open_steps(player)
    guide.reach_goals(player)
    titles.reach_titles(player)
    return {"Level": player.points[ePOINT.LEVEL], "StatPoint": player.points[ePOINT.STAT_POINT]}


@rule("PLAYER_LEVELUP2")
def awaken(player, request):
    require(player.points[ePOINT.LEVEL] >= AWAKENING_LEVEL, ErrorCode.ERROR_LEVEL_CONDITION)
    gain_levels(player, request.nCount, "IG_exp2", ePOINT.LEVEL2, ePOINT.EXP2, ePOINT.STAT_POINT2)
    passes.open_steps(player)
    return {"Level2": player.points[ePOINT.LEVEL2], "StatPoint2": player.points[ePOINT.STAT_POINT2]}


def step_of(request):
    wanted = (request.nGrowthType, request.nGrowthAbility)
    steps = [step for step in tables.table("IG_step_order").values() if (step["dwsteptype"], step["dworder"]) == wanted]
    require(steps, ErrorCode.ERROR_TABLE)
    return steps[0]


def price(step, from_level, to_level):
    rows = (tables.row(STEP_TABLES[step["dwsteptype"]], level) for level in range(from_level + 1, to_level + 1))
    return sum(row["Growth"][step["dworder"]]["fPriceValue"] for row in rows)


@rule("GROWTH_LEVELUP")
def buy_step(player, request):
    step = step_of(request)
    levels, slot, currency = gates.growth_levels(player, step), step["dworder"], step["dwPriceType"]
    require(request.nCount > 0 and gates.is_open(player, step["dwlimit"]), ErrorCode.ERROR_CONDITION)
    require(levels[slot] + request.nCount <= step["dwmaxlevel"], ErrorCode.ERROR_MAX_LEVEL)
    player.spend(currency, price(step, levels[slot], levels[slot] + request.nCount))
    levels[slot] += request.nCount
    return {"nGrowthLevel": levels[slot], "ePOINT": currency, "llPoint": player.points[currency]}


@rule("GROWTH_EXP_LEVEL_RESET")
def reset_step(player, request):
    step = step_of(request)
    levels, slot, currency = gates.growth_levels(player, step), step["dworder"], step["dwPriceType"]
    require(step["dwsteptype"] != eGROWTHTYPE.GROWTHTYPE_GOLD and levels[slot], ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.DIAMOND, RESET_DIAMONDS)
    player.points[currency] += price(step, 0, levels[slot])
    levels[slot] = 0
    changed = [{"ePoint": point, "llPoint": player.points[point]} for point in (ePOINT.DIAMOND, currency)]
    return {"nGrowthLevel": 0, "Point": changed}
