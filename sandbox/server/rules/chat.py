"""Chat: the three channels and their histories, the block list, reports, the chat ban and the sample players who talk.

A line goes to a room: channel Normal has a room for each chat language, Server one room for all, and Guild one for
each guild. The sender hears its own line back at once as a push; everyone else who is in the room hears it at the
next beat of their chat, which is also when the sample players say something.
"""

from collections import deque
from datetime import timedelta

from sandbox.server import clock, guilds
from sandbox.server.registry import require, rule
from sandbox.wire.enums import eDATETIME, eLANGUAGE, ePERMISSION
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import ALLOW_CHAT_ZONEID, MAX_CHATBLOCK

NORMAL, GUILD, SERVER = 1, 2, 3
HISTORY = 40  # Lines a room keeps.
LINE_LENGTH = 100  # UTF-16 units of a line as shown, and of the same line as typed after its mask separator.
MASK_SEPARATOR = "\u2261"
BEAT_SECONDS = 4  # Between two lines of the sample players, and between two deliveries.
CHAT_LINE_ID = 10602  # The id of a pushed line, which each line of a history carries too.

# Sample players: id, nickname, server, the number of the ranking's sample player in whose place the ranking lists it
# (its level, stage and sheet are that one's: one whom no sample guild, arena or contest takes), portrait, guild flag
# and emblem, guild name, titles.
# The sample guild of the chat is the guild world's first, and its members wear its flag and emblem.
SAMPLE_GUILD = tuple(guilds.SAMPLE_GUILDS[0][index] for index in (0, 1, 9, 10))  # id, name, flag, emblem.
_, _EMBER, _EMBER_FLAG, _EMBER_EMBLEM = SAMPLE_GUILD
TALKERS = [
    (930001, "Brannoc", 1, 11, 2, _EMBER_FLAG, _EMBER_EMBLEM, _EMBER, 1001, 0),
    (930002, "Ysolde", 1, 18, 3, -1, -1, "", 0, 0),
    (930003, "Tamsin", 2, 46, 4, _EMBER_FLAG, _EMBER_EMBLEM, _EMBER, 1002, 1011),
    (930004, "Oswin", 1, 14, 5, -1, -1, "", 0, 1001),
]
SAYINGS = [
    "Anyone up for the raid tonight?",
    "That boss hits hard at wave 30.",
    "Good luck with your summons!",
    "Where do you farm gold the fastest?",
    "The new event shop is worth it.",
    "Just cleared the next chapter!",
    "Finally got my first mythic weapon.",
    "Is the rush worth it at step 5?",
    "Save your rubies for the market.",
    "Which pet do you all run with?",
    "My blessing rolls were awful today.",
    "Brb, dinner.",
]

# room -> deque of lines. A line is a CHAT_LINE's fields and a number that grows across all rooms.
_rooms = {}
_numbers = iter(range(1, 1 << 62))


def _room(key):
    return _rooms.setdefault(key, deque(maxlen=HISTORY))


def language_of(player):
    return player.notes.get("chat_language", eLANGUAGE.LANGUAGE_ENGLISH)


def rooms_of(player):
    """The rooms that the player hears, by channel."""
    rooms = {NORMAL: ("normal", language_of(player)), SERVER: ("server",)}
    if guild := player.record.get("nGuildID", 0):
        rooms[GUILD] = ("guild", guild)
    return rooms


def _line(
    chattype,
    language,
    contents,
    *,
    playerid,
    nickname,
    server,
    rank,
    profile,
    guild,
    flag,
    emblem,
    guildname,
    title_1,
    title_2,
):
    moment = clock.to_wire(clock.now())
    return {
        "nReturnCode": 1,
        "playerid": playerid,
        "nickname": nickname,
        "nServerID": server,
        "chattype": chattype,
        "language": language,
        "contents": contents,
        "date": moment["nDate"],
        "time": moment["nTime"],
        "profile": profile,
        "GuildID": guild,
        "guildFlag": flag,
        "guildEmblem": emblem,
        "guildname": guildname,
        "rank": rank,
        "title_1": title_1,
        "title_2": title_2,
        "number": next(_numbers),
    }


def _place_of(player):
    """The talker's place in the player ranking, which its lines show beside its name."""
    from sandbox.server.rules import ranking

    return ranking.place_of(player)


def _players_line(player, chattype, contents):
    record = player.record
    guild = record.get("nGuildID", 0)
    flag, emblem, name = player.notes.get("chat_guild_look", (-1, -1, "")) if guild else (-1, -1, "")
    titles = (list(record.get("EquipTitle") or []) + [0, 0])[:2]
    return _line(
        chattype,
        language_of(player),
        contents,
        playerid=player.id,
        nickname=record["szNickName"],
        server=1,
        rank=_place_of(player),
        profile=record.get("nProfileID", 1),
        guild=guild,
        flag=flag,
        emblem=emblem,
        guildname=name,
        title_1=titles[0],
        title_2=titles[1],
    )


def _talkers_line(player, talker, chattype, contents):
    """A sample player's line, with its place in the ranking as the player sees it."""
    from sandbox.server.rules import ranking

    playerid, nickname, server, _, profile, flag, emblem, guildname, title_1, title_2 = talker
    guild = player.record.get("nGuildID", 0)
    if chattype == GUILD and (guild == SAMPLE_GUILD[0] or not guildname):
        flag, emblem, guildname = player_guild_look(guild)
    return _line(
        chattype,
        language_of(player),
        contents,
        playerid=playerid,
        nickname=nickname,
        server=server,
        rank=ranking.place_in_ranking(player, playerid),
        profile=profile,
        guild=guild if chattype == GUILD else 0,
        flag=flag,
        emblem=emblem,
        guildname=guildname,
        title_1=title_1,
        title_2=title_2,
    )


def guild_talkers(player):
    """The sample players who speak in the player's guild room: members of that guild. In the chat's sample guild
    they are the talkers of its name; in another, its sample members."""
    guild_id = player.record.get("nGuildID", 0)
    if guild_id == SAMPLE_GUILD[0]:
        return [talker for talker in TALKERS if talker[7] == SAMPLE_GUILD[1]]
    from sandbox.server.rules import ranking

    guild = guilds.guild(guilds.load_view(), guild_id)
    if guild is None:
        return []
    flag, emblem, name = guild["flag"], guild["emblem"], guild["name"]
    return [
        (entry["nPlayerID"], entry["szNickName"], 1, ranking.number_of(entry["nPlayerID"]), entry["nProfileID"])
        + (flag, emblem, name, 0, 0)
        for entry in guilds.members_of(guild)
        if entry["nPlayerID"] not in guild["real"]
    ][: len(TALKERS)]


def player_guild_look(guild):
    return (SAMPLE_GUILD[2], SAMPLE_GUILD[3], SAMPLE_GUILD[1]) if guild == SAMPLE_GUILD[0] else (1, 1, "")


def wire(line):
    """The line as the history arrays carry it."""
    return {"nID": CHAT_LINE_ID} | {key: value for key, value in line.items() if key != "number"}


def _pushed(line):
    return {key: value for key, value in line.items() if key not in ("number", "nID")}


def history(player, channels=(NORMAL, GUILD, SERVER)):
    """The lines of the player's rooms, oldest first."""
    rooms = rooms_of(player)
    lines = [line for channel in channels if channel in rooms for line in _room(rooms[channel])]
    return [wire(line) for line in sorted(lines, key=lambda line: line["number"])]


def _mark_seen(player):
    player.notes["chat_seen"] = max((line["number"] for room in _rooms.values() for line in room), default=0)


def say(player, chattype, contents, talker=None):
    """Puts a line into the player's room of that channel: the player's own, or a sample player's."""
    rooms = rooms_of(player)
    require(chattype in rooms, ErrorCode.ERROR_CONDITION)
    if talker is None:
        line = _players_line(player, chattype, contents)
    else:
        line = _talkers_line(player, talker, chattype, contents)
    _room(rooms[chattype]).append(line)
    return line


def deliver(player):
    """Pushes the lines that the player's rooms took since it last heard them."""
    seen = player.notes.get("chat_seen", 0)
    rooms = rooms_of(player)
    fresh = sorted(
        (line for key in rooms.values() for line in _room(key) if line["number"] > seen),
        key=lambda line: line["number"],
    )
    for line in fresh:
        player.push("CHAT", **_pushed(line))
    _mark_seen(player)


def forget_fresh(player):
    """Counts the lines that the player's rooms took as heard without pushing them, as when their pushes are lost."""
    _mark_seen(player)


def ban(player, minutes):
    """Bans the player from chat until that many minutes from now, and tells the client."""
    player.record["ePermission"] = ePERMISSION.PERMISSION_EDITUSER
    player.record["DateTime"][eDATETIME.DATETIME_CHATBLOCK] = clock.to_wire(clock.now() + timedelta(minutes=minutes))
    # The ban's end first, so that the client can say when it ends as soon as it learns of the ban.
    player.push("DATETIME_UPDATE", DateTime=player.record["DateTime"])
    player.push("CHATBLOCK_PERMISSION", ePermission=ePERMISSION.PERMISSION_EDITUSER)


def _units(text):
    return len(text.encode("utf-16-le")) // 2


def fits(contents):
    """Whether a line is short enough to be said: the part that others see, and the part as typed, if it was masked."""
    shown, _, typed = contents.partition(MASK_SEPARATOR)
    return _units(shown) <= LINE_LENGTH and _units(typed) <= LINE_LENGTH


def _banned(player):
    return player.record.get("ePermission") == ePERMISSION.PERMISSION_EDITUSER


def _lift_ended_ban(player):
    end = player.record["DateTime"][eDATETIME.DATETIME_CHATBLOCK]
    if _banned(player) and end["nDate"] and clock.from_wire(end) <= clock.now():
        player.record["ePermission"] = ePERMISSION.PERMISSION_USER
        player.push("CHATBLOCK_PERMISSION", ePermission=ePERMISSION.PERMISSION_USER)


def beat(player, even_hushed=False):
    """A sample player says something in each room the player hears, unless hushed (or even then); then the player
    hears what its rooms took, and a ban that has ended is lifted."""
    if even_hushed or not player.notes.get("chat_hushed"):
        turn = player.notes.get("chat_turn", 0)
        player.notes["chat_turn"] = turn + 1
        for channel in rooms_of(player):
            talkers = guild_talkers(player) if channel == GUILD else TALKERS
            if talkers:
                # Each room goes through every saying before it says one again.
                say(player, channel, SAYINGS[(turn + 4 * channel) % len(SAYINGS)], talkers[turn % len(talkers)])
    deliver(player)
    _lift_ended_ban(player)


def _beats(generation):
    def tick(player):
        if player.notes.get("chat_generation") != generation:
            return
        beat(player)
        player.later(BEAT_SECONDS, tick)

    return tick


def start_beats(player):
    """Starts the chat's beat; one that a former start set going stops."""
    generation = player.notes.get("chat_generation", 0) + 1
    player.notes["chat_generation"] = generation
    player.later(BEAT_SECONDS, _beats(generation))


def join_guild(player):
    """Makes the player a member of the sample guild, whose history it is then pushed."""
    guild, name, flag, emblem = SAMPLE_GUILD
    player.record["nGuildID"] = guild
    player.notes["chat_guild_look"] = (flag, emblem, name)
    room = _room(("guild", guild))
    if not room:
        for turn, talker in enumerate(guild_talkers(player)):
            say(player, GUILD, SAYINGS[turn], talker)
    player.push("PREVIOUS_CHAT", nReturnCode=1, chat=history(player, (GUILD,)))
    _mark_seen(player)


def fill_history(player):
    """Gives the rooms of a mid-game player some lines to begin with."""
    for turn in range(6):
        for channel in (NORMAL, SERVER):
            say(player, channel, SAYINGS[(turn + channel) % len(SAYINGS)], TALKERS[turn % len(TALKERS)])


# The requests


@rule("CHAT")
def chat(player, request):
    require(player.record["nMaxZone"] >= ALLOW_CHAT_ZONEID, ErrorCode.ERROR_LIMIT_ZONELEVEL)
    require(not _banned(player), ErrorCode.ERROR_CONDITION)
    contents = request.strChatContents or ""
    require(contents.strip() and request.nChatType in (NORMAL, GUILD, SERVER), ErrorCode.ERROR_CONDITION)
    require(fits(contents), ErrorCode.ERROR_CONDITION)
    say(player, request.nChatType, contents)
    # The sender hears its line at once, after what its rooms took before it.
    deliver(player)
    return {}


@rule("PREVIOUS_CHAT")
def previous_chat(player, request):
    if not player.notes.get("chat_filled") and player.record["nMaxZone"] >= ALLOW_CHAT_ZONEID:
        player.notes["chat_filled"] = True
        fill_history(player)
    _mark_seen(player)
    start_beats(player)
    return {"chat": history(player)}


@rule("CHANGE_CHAT_LANGUAGE")
def change_language(player, request):
    require(request.eLanguage in set(eLANGUAGE) - {eLANGUAGE.LANGUAGE_NONE}, ErrorCode.ERROR_CONDITION)
    player.notes["chat_language"] = request.eLanguage
    if not _room(("normal", request.eLanguage)):
        for turn in range(3):
            say(player, NORMAL, SAYINGS[turn + 2], TALKERS[turn])
    _mark_seen(player)
    return {"chat": history(player)}


@rule("CHATBLOCKID_LIST")
def block_list(player, request):
    return {"blocklist": player.record["chatblockid"]}


def _blocked(player):
    return player.record["chatblockid"]


@rule("REGIST_BLOCKCHAT")
def block(player, request):
    blocked = _blocked(player)
    require(request.nBlockID > 0 and request.nBlockID != player.id, ErrorCode.ERROR_CONDITION)
    require(all(entry["blockid"] != request.nBlockID for entry in blocked), ErrorCode.ERROR_EXIST_CHATBLOCK)
    require(len(blocked) < MAX_CHATBLOCK, ErrorCode.ERROR_MAX_CHATBLOCK)
    blocked.append({"blockid": request.nBlockID, "nickname": request.nickname or ""})
    return {"blockid": request.nBlockID, "nickname": request.nickname or ""}


@rule("UNREGIST_BLOCKCHAT")
def unblock(player, request):
    blocked = _blocked(player)
    require(any(entry["blockid"] == request.nBlockID for entry in blocked), ErrorCode.ERROR_CONDITION)
    blocked[:] = [entry for entry in blocked if entry["blockid"] != request.nBlockID]
    return {"blockid": request.nBlockID}


@rule("REPORT_CHAT")
def report(player, request):
    require(request.dwBlockID > 0, ErrorCode.ERROR_CONDITION)
    player.notes.setdefault("chat_reports", []).append(request.dwBlockID)
    return {}
