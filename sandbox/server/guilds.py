"""The guild world: every guild of the server with its members and applicants, shared by all players.

It is kept in the store beside the players, so it survives a restart. A rule works on a copy (`load`) and keeps it
(`save`) only when it succeeds, so that a refused request leaves every guild as it was.

Six sample guilds stand beside those that players found. Their members are sample players of the ranking (and two of
the chat's talkers), so each has a public sheet; their numbers are drawn from the guild's id alone, so they are the same
in every run. A guild's `answer` says what its master does with an application after a few seconds, if anything.
"""

import copy
import math
import random
import time
from datetime import timedelta

from sandbox.server import clock, records
from sandbox.wire.enums import eGUILD_MEMBER_GRADE

FREE, APPROVAL = 0, 1
KICKOUT, AWAITER, NORMAL, SUB_MASTER, MASTER = (int(grade) for grade in eGUILD_MEMBER_GRADE)
MEMBER_GRADES = (NORMAL, SUB_MASTER, MASTER)
OFFICER_GRADES = (SUB_MASTER, MASTER)
FIRST_FOUNDED_ID = 7101
NEW_FLAG, NEW_EMBLEM = 101, 201  # What a new guild is given before its founder chooses.
ANSWER_SECONDS = 4  # How long the master of a sample guild takes to answer an application.

# id, name, join type, join level, guild level, members, applicants, answer, the ranking's guild name whose sample
# players are its members, flag, emblem.
SAMPLE_GUILDS = (
    (7001, "Ember Hall", FREE, 0, 3, 12, 0, None, "Emberwatch", 101, 203),
    (7002, "Tidecallers", APPROVAL, 0, 4, 16, 2, "accept", "Tidecallers", 102, 202),
    (7003, "Iron Oath", APPROVAL, 40, 5, 9, 1, None, "Iron Oath", 103, 201),
    (7004, "Starfall", FREE, 200, 5, 6, 0, None, "Starfall", 104, 204),
    (7005, "Hollow Crown", APPROVAL, 0, 2, 20, 0, "refuse", "Hollow Crown", 101, 204),
    (7006, "Grey Lanterns", FREE, 20, 1, 3, 0, None, "Grey Lanterns", 103, 203),
)
INTRODUCTIONS = {
    7001: "Warm hearths and cold steel. Everyone welcome!",
    7002: "Daily boss runs. Say hi in guild chat.",
    7003: "Level 40 and up. Officers review every application.",
    7004: "Top of the rankings, veterans only.",
    7005: "We are full for now, sorry!",
    7006: "A small and quiet guild.",
}
# Two of the chat's talkers lead the first guild, whose room they speak in.
CHAT_LEADERS = {7001: ((930001, "Brannoc", 2), (930003, "Tamsin", 4))}
# Players of the ranking without a guild are the applicants: of the sample guilds, and of the guilds of players, by
# remote command or in a preset.
UNGUILDED = "None"
APPLICANTS_A_GUILD = 3
# The lottery's tiers that sample members have drawn, for each of the first members: tier -> members.
SAMPLE_PICKS = {1: 1, 2: 2, 3: 4}
# Damage of the boss, as powers of ten, that sample members have dealt: some have not fought.
SAMPLE_DAMAGE_POWERS = (0, 0, 5, 6, 7, 8, 9, 10, 11)

_store = None
_world = None


def attach(store):
    """Keeps the guilds in that store from now on."""
    global _store, _world
    _store, _world = store, None


def _current():
    global _world
    if _world is None:
        kept = _store.shared("guilds") if _store else None
        _world = kept or build()
    return _world


def load():
    """Gives a copy of the guild world to work on."""
    return copy.deepcopy(_current())


def load_view():
    """Gives the guild world to read, not to change."""
    return _current()


def save(world):
    """Keeps a changed copy. Its version, which the rankings give as their sequence number, counts the changes."""
    global _world
    if world == _current():
        return
    world["version"] = world.get("version", 0) + 1
    _world = copy.deepcopy(world)
    if _store:
        _store.keep_shared("guilds", _world)


# Times


def stamp(moment):
    return clock.to_wire(moment)


def moment_of(date, time):
    try:
        return clock.from_wire({"nDate": date, "nTime": time})
    except ValueError:
        return None


def applied_now():
    """The moment of an application, finer than the wire's seconds so that two in a row keep their order."""
    return time.time()


def days_ago(days, hours=0):
    return clock.now() - timedelta(days=days, hours=hours)


# Damage, as a mantissa and a power of a thousand


def split_damage(damage):
    if damage < 1:
        return 0.0, 0
    unit = int(math.floor(math.log(damage) / math.log(1000)))
    return damage / 1000**unit, unit


def damage_of(mantissa, unit):
    return float(mantissa) * 1000 ** int(unit)


# Members


def member(player_id, nickname, level, level2, profile, grade, joined, **fields):
    """Gives a _GUILD_MEMBER_DATA."""
    join = stamp(joined)
    return records.make(
        "_GUILD_MEMBER_DATA",
        nPlayerID=player_id,
        szNickName=nickname,
        nLevel=level,
        nLevel2=level2,
        nProfileID=profile,
        fJoinTimeDate=join["nDate"],
        fJoinTimeTime=join["nTime"],
        eMemberGrade=grade,
        **fields,
    )


def _sample_numbers(guild_name, count):
    """The numbers of the ranking's sample players who belong to that guild of the ranking."""
    from sandbox.server.rules import ranking

    entries = (ranking.sample(number) for number in range(ranking.SAMPLE_PLAYERS))
    # The chat's talkers stand in some places of the ranking, and have guilds of their own or none.
    numbers = [
        number
        for number, entry in enumerate(entries)
        if entry["guildname"] == guild_name and ranking.is_sample(entry["playerid"])
    ]
    return numbers[:count]


def _week_points(luck, grade):
    points = luck.choice((0, luck.randint(10, 400) * 10))
    # An applicant is no member yet, and has earned the guild nothing.
    return points if grade in MEMBER_GRADES else 0


def sample_member(number, grade, luck, joined=None):
    from sandbox.server.rules import ranking

    entry = ranking.sample(number)
    online = luck.random() < 0.35
    seen = stamp(days_ago(0, luck.randint(1, 72)))
    damage = 10 ** luck.choice(SAMPLE_DAMAGE_POWERS) * luck.uniform(1, 9.9)
    mantissa, unit = split_damage(damage if damage >= 10 else 0)
    used = luck.randint(0, 40) * 50
    return member(
        entry["playerid"],
        entry["nickname"],
        entry["level"],
        entry["level2"],
        entry["profileid"],
        grade,
        joined or days_ago(luck.randint(2, 90), luck.randint(0, 23)),
        nOnline=int(online),
        fOfflineDate=0 if online else seen["nDate"],
        fOfflineTime=0 if online else seen["nTime"],
        nUseDia=used * luck.randint(3, 12),
        nTodayUseDia=used,
        llPoint=_week_points(luck, grade),
        dbDamage=mantissa,
        nUnit=unit,
    )


def _leader(player_id, nickname, profile, grade, luck):
    fields = sample_member(0, grade, luck)
    return fields | {
        "nPlayerID": player_id,
        "szNickName": nickname,
        "nProfileID": profile,
        "nOnline": 1,
        "fOfflineDate": 0,
        "fOfflineTime": 0,
    }


def _sample_guild(row, place):
    guild_id, name, join_type, join_level, level, size, applicants, answer, ranked_as, flag, emblem = row
    luck = random.Random(f"guild/{guild_id}")
    leaders = CHAT_LEADERS.get(guild_id, ())
    numbers = _sample_numbers(ranked_as, size - len(leaders))
    # Applicants are in no guild yet; each guild has a few of its own.
    unguilded = _sample_numbers(UNGUILDED, APPLICANTS_A_GUILD * len(SAMPLE_GUILDS))
    waiting = unguilded[APPLICANTS_A_GUILD * place :][:applicants]
    members = []
    for player_id, nickname, profile in leaders:
        grade = MASTER if not members else SUB_MASTER
        members.append(_leader(player_id, nickname, profile, grade, luck))
    for rank, number in enumerate(numbers, len(leaders)):
        grade = MASTER if rank == 0 else SUB_MASTER if rank == 1 else NORMAL
        members.append(sample_member(number, grade, luck))
    for number in waiting:
        members.append(sample_member(number, AWAITER, luck, joined=days_ago(0, luck.randint(1, 20))))
    # Some have drawn in the lottery today, the first few members of each tier.
    drawers = iter(entry for entry in members if entry["eMemberGrade"] in MEMBER_GRADES)
    for tier, count in SAMPLE_PICKS.items():
        for entry in (next(drawers, None) for _ in range(count)):
            if entry and luck.random() < 0.6:
                entry["nPickIndex"] = tier
    # Last week's points, on which the member reward is paid.
    point_rank = [
        {"nPlayerID": entry["nPlayerID"], "llPoint": luck.choice((0, luck.randint(5, 300) * 10))}
        for entry in members
        if entry["eMemberGrade"] in MEMBER_GRADES
    ]
    # A few members have bought guild buffs, which run for some hours yet.
    buffs = {}
    for entry in members[1:4]:
        if luck.random() < 0.7:
            buffs[str(entry["nPlayerID"])] = [{"shop": luck.choice((13001, 13002)), "hours": luck.randint(2, 20)}]
    return {
        "id": guild_id,
        "name": name,
        "intro": INTRODUCTIONS[guild_id],
        "join_type": join_type,
        "join_level": join_level,
        "flag": flag,
        "emblem": emblem,
        "level": level,
        "answer": answer,
        "points": sum(entry["llPoint"] for entry in members_of({"members": members})),
        "total_points": luck.randint(50, 400) * 1000,
        "last_points": sum(entry["llPoint"] for entry in point_rank) + luck.randint(0, 50) * 100,
        "last_rank": 0,
        "total_first": luck.randint(0, 6),
        "members": members,
        "point_rank": point_rank,
        "buffs": buffs,
        "applied": {},
        "real": [],
    }


def build():
    """Gives a new guild world with the sample guilds."""
    world = {"guilds": {}, "next_id": FIRST_FOUNDED_ID, "version": 1, "history": []}
    for place, row in enumerate(SAMPLE_GUILDS):
        guild = _sample_guild(row, place)
        world["guilds"][str(guild["id"])] = guild
    rank_last_week(world)
    world["history"] = [ranks_of(world, "last_points")]
    return world


# Looking things up


def guilds_of(world):
    return list(world["guilds"].values())


def guild(world, guild_id):
    return world["guilds"].get(str(guild_id))


def entry_of(guild, player_id):
    return next((entry for entry in guild["members"] if entry["nPlayerID"] == player_id), None)


def members_of(guild):
    return [entry for entry in guild["members"] if entry["eMemberGrade"] in MEMBER_GRADES]


def applicants_of(guild):
    return [entry for entry in guild["members"] if entry["eMemberGrade"] == AWAITER]


def membership(world, player_id):
    """Gives (guild, entry) of the guild that the player is a member of, or (None, None)."""
    for each in guilds_of(world):
        entry = entry_of(each, player_id)
        if entry and entry["eMemberGrade"] in MEMBER_GRADES:
            return each, entry
    return None, None


def applications(world, player_id):
    """The guilds that the player has applied to, in the order of the applications."""
    pending = []
    for each in guilds_of(world):
        entry = entry_of(each, player_id)
        if entry and entry["eMemberGrade"] == AWAITER:
            pending.append((each["applied"].get(str(player_id), 0), each["id"]))
    return [guild_id for _, guild_id in sorted(pending)]


def is_name_taken(world, name):
    return any(each["name"].casefold() == name.casefold() for each in guilds_of(world))


def remove_entry(guild, player_id):
    guild["members"] = [entry for entry in guild["members"] if entry["nPlayerID"] != player_id]
    guild["applied"].pop(str(player_id), None)
    guild["buffs"].pop(str(player_id), None)


# Rankings


def ranks_of(world, key):
    """Gives guild id -> place by that point total; a guild without points has no place."""
    ranked = sorted((each for each in guilds_of(world) if each[key] > 0), key=lambda each: (-each[key], each["id"]))
    return {str(each["id"]): place for place, each in enumerate(ranked, 1)}


def rank_last_week(world):
    for guild_id, place in ranks_of(world, "last_points").items():
        world["guilds"][guild_id]["last_rank"] = place


def new_week(world):
    """This week's points become last week's: members' points move into the standing, and the rewards open again.
    Players start their damage to the boss again; the sample members have fought as much again."""
    world["week"] = world.get("week", 0) + 1
    before = {str(each["id"]): each["last_rank"] for each in guilds_of(world)}
    for each in guilds_of(world):
        each["last_points"] = each["points"]
        each["points"] = 0
        each["point_rank"] = [
            {"nPlayerID": entry["nPlayerID"], "llPoint": entry["llPoint"]} for entry in members_of(each)
        ]
        for entry in each["members"]:
            entry.update(llPoint=0, nWeekRankingReward=0, nWeekTotalPointRankingReward=0, nRankingOpen=0)
            if entry["nPlayerID"] in each["real"]:
                entry.update(dbDamage=0.0, nUnit=0)
        each["last_rank"] = 0
    rank_last_week(world)
    world["history"] = [before, ranks_of(world, "last_points")]


def enrol(guild, entry):
    """Seats a sample player's entry in the guild; a member's points this week are the guild's too."""
    guild["members"].append(entry)
    if entry["eMemberGrade"] in MEMBER_GRADES:
        guild["points"] += entry["llPoint"]
        guild["total_points"] += entry["llPoint"]


def add_points(guild, entry, points):
    entry["llPoint"] += points
    guild["points"] += points
    guild["total_points"] += points


# Buffs bought for the guild


def running_buffs(guild, player_id):
    """Gives [(shop id, end)] of the member's purchases that still run."""
    now = clock.now()
    running = []
    for bought in guild["buffs"].get(str(player_id), []):
        if "end" in bought:
            end = clock.from_wire(bought["end"])
        else:  # A sample member's purchase runs for some hours into the day.
            end = now.replace(hour=0, minute=0, second=0) + timedelta(days=1, hours=bought["hours"])
        if end > now:
            running.append((bought["shop"], end))
    return running


def looks():
    """Gives player id -> (name, flag, emblem) of the guild that the player is a member of, for every member."""
    return {
        entry["nPlayerID"]: (each["name"], each["flag"], each["emblem"])
        for each in guilds_of(load_view())
        for entry in members_of(each)
    }
