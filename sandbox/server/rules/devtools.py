"""The developers' commands: free text from the client's command window.

Only a game master or a developer, as this server has the player on record, is answered; nothing in the request can
claim it. The text is split at blanks and must match one entry of COMMANDS word for word, with each number made of
digits alone and found in the tables. The reply is the whole player record, which replaces the client's.
"""

from sandbox.server import abilities, arcana, presets, tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.server.rules import mine, quests, zones
from sandbox.wire.enums import eABILITY, ePERMISSION, ePOINT, eTUTORIAL
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import MAX_POINT

STAFF = (ePERMISSION.PERMISSION_GAMEMASTER, ePERMISSION.PERMISSION_DEVELOPER)
# No id or count of the tables is longer; a longer word is refused before it is read.
MOST_DIGITS = 19
# What a reset keeps of the player: who it is, and what it may do.
KEPT_ON_RESET = ("dwPlayerID", "szNickName", "uuid", "ePermission", "eAuthType", "nGuildID")
# "get item" gives at most this many of an item that is no point; a point's item sets the amount instead.
MOST_PIECES = 100
# The heroes that "superman" and "superwoman" make: (ability, added), as abilities are numbered in the tables.
STRENGTHS = {
    "superman": ((eABILITY.ATTACK + 1, 10**9),),
    "superwoman": ((eABILITY.HP + 1, 10**10), (eABILITY.DEFENCE + 1, 10**8)),
}


def _number(word, allowed):
    """Gives the number that `word` spells in plain decimal digits, if `allowed` holds it, or refuses."""
    require(word.isascii() and word.isdigit() and len(word) <= MOST_DIGITS, ErrorCode.ERROR_CONDITION)
    value = int(word)
    require(value in allowed, ErrorCode.ERROR_TABLE)
    return value


def _strength(player, name):
    """Each switches its hero on, and off again the next time."""
    strong = player.notes.setdefault("strengths", [])
    if name in strong:
        strong.remove(name)
    else:
        strong.append(name)


@ability_source("BuffSystem")
def strengths(player):
    for name in player.notes.get("strengths", ()):
        yield from STRENGTHS.get(name, ())


def _go_to_zone(player, word):
    """Opens the way to a field zone and makes it the one to fight in; the client then starts it."""
    zone = tables.table("IG_zone")[_number(word, tables.table("IG_zone"))]
    require(zones.is_field(zone), ErrorCode.ERROR_CONDITION)
    record = player.record
    before = next((key for key, row in tables.table("IG_zone").items() if row["dwNextStage"] == zone["dwID"]), 0)
    record["nMaxZone"] = max(record["nMaxZone"], before)
    record["nDailyMaxZone"] = max(record["nDailyMaxZone"], before)
    record.update(nSaveZone=zone["dwID"], nReapeat=0)


def _get_item(player, item_word, count_word):
    item_id = _number(item_word, tables.table("IG_item"))
    point = tables.point_of(item_id)
    if point:
        player.points[point] = _number(count_word, range(MAX_POINT + 1))
    else:
        player.give(item_id, _number(count_word, range(1, MOST_PIECES + 1)))


def _set_level(player, word):
    levels = tables.table("IG_exp")
    level = _number(word, levels)
    player.points[ePOINT.LEVEL] = level
    player.points[ePOINT.EXP] = levels.get(level - 1, {}).get("dwExp_max", 0)


def _lock_zones(player):
    """Locks every field zone after the one the player is in."""
    record = player.record
    here = record["nSaveZone"]
    before = next((key for key, row in tables.table("IG_zone").items() if row["dwNextStage"] == here), 0)
    record["nMaxZone"] = min(record["nMaxZone"], before)
    record["nDailyMaxZone"] = min(record["nDailyMaxZone"], before)


def _tutorial(player, word):
    """Where the tutorial starts again. No tutorial of the game reads it yet."""
    player.notes["tutorial"] = _number(word, range(eTUTORIAL.TUTORIAL_STAGE, eTUTORIAL.TOTAL_TUTORIAL))


def _open_base(player):
    arcana.base(player)
    player.record["Arcana"]["nState"] = mine.OPEN


def _reset(player):
    """A new player in the place of the old one, under the same name and with the same rights."""
    fresh = presets.make(player.record["szNickName"], "new")
    kept = {key: player.record[key] for key in KEPT_ON_RESET if key in player.record}
    player.record = fresh.record | kept
    player.notes = fresh.notes


# Words -> function(player, *the words that stand for numbers). None stands for a number.
COMMANDS = {
    ("superman",): lambda player: _strength(player, "superman"),
    ("superwoman",): lambda player: _strength(player, "superwoman"),
    ("zone", None): _go_to_zone,
    ("get", "item", None, None): _get_item,
    ("set", "level", None): _set_level,
    ("reset", "account"): _reset,
    ("lock", "zone"): _lock_zones,
    ("tutorial", None): _tutorial,
    ("resetQuest",): quests.start_quests_again,
    ("set", "arcana"): _open_base,
}


def _command(words):
    for pattern, function in COMMANDS.items():
        if len(pattern) == len(words) and all(part is None or part == word for part, word in zip(pattern, words)):
            return function, [word for part, word in zip(pattern, words) if part is None]
    return None, []


@rule("COMMAND")
def run_command(player, request):
    require(player.record.get("ePermission") in STAFF, ErrorCode.ERROR_USER)
    # Split at single blanks, as the client splits its "zone" command: two blanks in a row make an empty word.
    words = (request.szCommand or "").split(" ")
    function, numbers = _command(words)
    require(function, ErrorCode.ERROR_CONDITION)
    function(player, *numbers)
    return abilities.user_data(player)
