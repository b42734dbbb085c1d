"""The seven patterns: six outer ones that may stand at most one level above the centre, the centre that rises once
all six are above it, and the combining of the outer ones' pieces into those that the centre takes."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

COUNT = 7
CENTRE = COUNT - 1
FIRST_ID = 120001000  # The id of pattern 0 at level 0; each pattern has a thousand ids.
OUTER_PIECES = range(ePOINT.PATTERN_PIECE_1, ePOINT.PATTERN_PIECE_4 + 1)
CENTRE_PIECE = ePOINT.PATTERN_PIECE_5
LOST_ROLL = 0


def _stored(player):
    return player.record["GrowthData"]["PatternData"]


def pattern_id(player, index):
    """The id of the pattern's level; none stored is level 0."""
    entry = next((entry for entry in _stored(player) if entry["nSlot"] == index), None)
    return entry["nPatternID"] if entry and entry["nPatternID"] else FIRST_ID + 1000 * index


def level(player, index):
    return pattern_id(player, index) % 1000


def _set(player, index, new_id):
    for entry in _stored(player):
        if entry["nSlot"] == index:
            entry["nPatternID"] = new_id
            return
    _stored(player).append(records.make("_PATTERN_DATA", nSlot=index, nPatternID=new_id))


def may_rise(player, index):
    centre = level(player, CENTRE)
    if index == CENTRE:
        return all(level(player, outer) > centre for outer in range(CENTRE))
    return level(player, index) <= centre


@ability_source("GrowthSystem")
def pattern_abilities(player):
    """An outer pattern's row holds all that it gives; each of the centre's rows adds to those below it."""
    for index in range(COUNT):
        reached = level(player, index)
        levels = range(1, reached + 1) if index == CENTRE else [reached] if reached else []
        for each in levels:
            for ability in tables.row("IG_pattern", FIRST_ID + 1000 * index + each)["dwAbility"]:
                if ability["index"]:
                    yield ability["index"], ability["count"]


@rule("GROWTH_PATTERN_LEVEL_UP")
def raise_pattern(player, request):
    index = request.eGrowthPattern
    require(0 <= index < COUNT, ErrorCode.ERROR_CONDITION)
    require(request.nPatternID == pattern_id(player, index) + 1, ErrorCode.ERROR_CONDITION)
    reached = tables.row("IG_pattern", request.nPatternID)
    require(may_rise(player, index), ErrorCode.ERROR_CONDITION)
    player.take(reached["dwItem_id"], reached["dwValue1"])
    _set(player, index, request.nPatternID)
    return {"eGrowth": index, "nPatternID": request.nPatternID}


def combine_offered(player):
    """The outer patterns stand one above the centre, whose next level lacks pieces."""
    centre = level(player, CENTRE)
    if any(level(player, outer) != centre + 1 for outer in range(CENTRE)):
        return False
    following = tables.table("IG_pattern").get(pattern_id(player, CENTRE) + 1)
    return bool(following) and player.points[CENTRE_PIECE] < following["dwValue1"]


@rule("GROWTH_PATTERN_COMBINE")
def combine_pieces(player, request):
    """Takes exactly the recipe's count of outer pieces; a lost roll keeps them taken and answers 0."""
    recipe = tables.row("IG_pattern_combine", level(player, CENTRE) + 1)
    require(combine_offered(player), ErrorCode.ERROR_CONDITION)
    require(len(request.ePoint) == len(request.nCount) <= len(OUTER_PIECES), ErrorCode.ERROR_CONDITION)
    entries = list(zip(request.ePoint, request.nCount))
    # A kind that the player left unchosen comes with a count of 0, and uses nothing.
    require(all(count >= 0 for _, count in entries), ErrorCode.ERROR_CONDITION)
    used = [(point, count) for point, count in entries if count]
    require(all(point in OUTER_PIECES for point, _ in used), ErrorCode.ERROR_CONDITION)
    require(len({point for point, _ in used}) == len(used), ErrorCode.ERROR_CONDITION)
    require(sum(count for _, count in used) == recipe["dwvalue"], ErrorCode.ERROR_CONDITION)
    for point, count in used:
        player.spend(point, count)
    if not player.roll(recipe["dwrate"]):
        return {"nReturnCode": LOST_ROLL}
    player.points[CENTRE_PIECE] += 1
    return {}
