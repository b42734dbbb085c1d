"""Guilds: the lobby, founding, applications and their answers, the members' grades, leaving and its penalty,
attendance, the diamond lottery, the boss's damage and steps, the guild dungeon's daily reward, the weekly rewards of
the member and guild rankings, and guild buffs; and the rankings of the web API.

The guilds themselves are the server's (sandbox/server/guilds.py). The player record follows them: its `nGuildID`
and `ApplyGuildList` are set from the guilds at each log-in and each guild request. The player hears of every change
to its guild by the push GUILD_INFO, and of the answer to an application or of an expulsion by GUILD_PLAYER_INFO (with
APPLY_GUILD_LIST).
"""

import functools
import math
import struct
from datetime import timedelta

from sandbox.server import clock, guilds, records, tables
from sandbox.server.guilds import (
    APPROVAL,
    AWAITER,
    FREE,
    MASTER,
    MEMBER_GRADES,
    NORMAL,
    OFFICER_GRADES,
    SUB_MASTER,
)
from sandbox.server.registry import ability_source, after, new_day, require, rule
from sandbox.server.rules import zones
from sandbox.server.web_api import web_rule
from sandbox.wire.enums import eDATETIME, eGUILD_MEMBER_INFO_CHANGE, eSHOPBUYTYPE, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import GUILD_MAKE_SHOP_INDEX, MAX_GUILD_MEMBER_BUFF_VALUE
from sandbox.world.abilities import Ability

LEAVE_PENALTY = timedelta(hours=12)
NAME_LENGTHS = range(2, 17)
INTRO_LIMIT = 80
MAX_SUB_MASTERS = 2
MAX_APPLICATIONS = 3
LIST_SIZE = 30
LOTTERY_POT_MIN = 100
ATTENDANCE_POINTS = 10
BOSS_POINTS = 50
DUNGEON_POINTS = 20
GUILD_BUFF_ABILITY = Ability.RUBY_DROP_RATE_INCREASE
GUILD_SHARE = 2  # The dwOwner of an aura that the whole guild has; the buyer's own is 1.
WEB_RANKING_SIZE = 100
MAX_DAMAGE_UNIT = 100  # Powers of a thousand: beyond, a double overflows.


# The tables


def capacity():
    """The members that a guild may have, as the client counts them: the first guild level's."""
    return tables.row("IG_Guild", 1)["dwguildpeople"]


def highest_join_level():
    return tables.row("IG_Guild", 1)["dwguildLevelMax"]


def _profiles(kind):
    return {key for key, row in tables.table("IG_Profile").items() if row["dwImageType"] == kind}


def is_banned(text):
    return any(entry["szWord"].casefold() in text.casefold() for entry in tables.table("IG_banned_word").values())


def is_guild_buff(product):
    return any(entry["dwBuyType"] == eSHOPBUYTYPE.SHOPBUYTYPE_GUILD_BUFF for entry in product["Buy"][:2])


def _auras(shop_id):
    product = tables.table("IG_shop").get(shop_id)
    for aura_id in product["dwBuff"] if product else ():
        if aura := aura_id and tables.table("IG_aura").get(aura_id):
            yield aura


# What the client sees of a guild


def _summary(guild):
    return dict(
        nGuildID=guild["id"],
        nFlag=guild["flag"],
        nEmblem=guild["emblem"],
        szGuildName=guild["name"],
        szGuildIntro=guild["intro"],
        nJoinType=guild["join_type"],
        nJoinLevel=guild["join_level"],
        GuildMemberCount=len(guilds.members_of(guild)),
        nTotalFirst=guild["total_first"],
    )


def base_of(guild):
    return records.make("_GUILD_BASE", **_summary(guild))


def _buff_entries(guild):
    entries = []
    for entry in guild["members"]:
        running = guilds.running_buffs(guild, entry["nPlayerID"])
        if not running:
            continue
        ends = [guilds.stamp(end) for _, end in running]
        entries.append(
            records.make(
                "_GUILD_BUFF_APPLY_MEMBER_DATA",
                nPlayerID=entry["nPlayerID"],
                nGuildBuffIndex=[next((aura["dwID"] for aura in _auras(shop)), 0) for shop, _ in running],
                nShopID=[shop for shop, _ in running],
                fBuffExpireDate=[end["nDate"] for end in ends],
                fBuffExpireTime=[end["nTime"] for end in ends],
            )
        )
    return entries


def data_of(guild):
    """Gives the _GUILD_DATA of a guild, or a blank one for None."""
    if guild is None:
        return records.make("_GUILD_DATA")
    first, week, _ = clock.next_resets()
    lottery, monday = guilds.stamp(first), guilds.stamp(week)
    return records.make(
        "_GUILD_DATA",
        **_summary(guild),
        nGuildLevel=guild["level"],
        llPoint=guild["points"],
        llTotalPoint=guild["total_points"],
        nLastTotalPointRanking=guild["last_rank"],
        nSumUseDia=sum(entry["nTodayUseDia"] for entry in guilds.members_of(guild)),
        DiaTimeDate=lottery["nDate"],
        DiaTimeTime=lottery["nTime"],
        WeekDate=monday["nDate"],
        WeekTime=monday["nTime"],
        GuildPointRank=[records.make("_GUILD_POINT_RANK", **each) for each in guild["point_rank"]],
        GuildBuffApplyMember=_buff_entries(guild),
        GuildMember=[dict(entry) for entry in guild["members"]],
    )


def wire_guild(world, guild):
    """The guild as the client gets it, with its place in this week's ranking."""
    if guild is None:
        return data_of(None)
    data = data_of(guild)
    data["nTotalPointRanking"] = guilds.ranks_of(world, "points").get(str(guild["id"]), 0)
    return data


# The player's side


def _own_entry_fields(player):
    record = player.record
    return dict(
        szNickName=record["szNickName"],
        nLevel=player.points[ePOINT.LEVEL],
        nLevel2=player.points[ePOINT.LEVEL2],
        nProfileID=record["nProfileID"],
        nOnline=1,
    )


def _join(guild, player, grade, moment=None):
    """Makes the player a member (or applicant) of the guild, in place of any entry it had there."""
    guilds.remove_entry(guild, player.id)
    own = _own_entry_fields(player)
    entry = guilds.member(
        player.id, own["szNickName"], own["nLevel"], own["nLevel2"], own["nProfileID"], grade, moment or clock.now()
    )
    entry["nOnline"] = 1
    guild["members"].append(entry)
    if player.id not in guild["real"]:
        guild["real"].append(player.id)
    if grade == AWAITER:
        guild["applied"][str(player.id)] = guilds.applied_now()
    return entry


def _withdraw_applications(world, player_id, but=None):
    for each in guilds.guilds_of(world):
        entry = guilds.entry_of(each, player_id)
        if entry and entry["eMemberGrade"] == AWAITER and each["id"] != but:
            guilds.remove_entry(each, player_id)


def _claim(world, player):
    """Places a prepared player into the guild that its preset chose."""
    claim = player.notes.pop("guild_claim", None)
    if not claim:
        return
    if found := claim.get("found"):
        name = found["name"]
        for number in range(2, 1000):
            if not guilds.is_name_taken(world, name):
                break
            name = f"{found['name']}{number}"
        guild = found_guild(world, player, name, found["intro"], found["join_type"], found["join_level"])
        guild["level"] = found.get("level", 1)
        for place, entry in enumerate(sample_newcomers(world, found["members"], player.random, joined=None)):
            entry["eMemberGrade"] = SUB_MASTER if place == 0 else NORMAL
            guilds.enrol(guild, entry)
        for entry in sample_newcomers(world, found["applicants"], player.random, AWAITER):
            guilds.enrol(guild, entry)
            guild["applied"][str(entry["nPlayerID"])] = guilds.applied_now()
    else:
        guild = guilds.guild(world, claim["guild"])
        _withdraw_applications(world, player.id)
        entry = _join(guild, player, claim.get("grade", NORMAL), guilds.days_ago(claim.get("days", 0)))
        guilds.add_points(guild, entry, claim.get("points", 0))
        if claim.get("ranked"):
            guild["point_rank"].append({"nPlayerID": player.id, "llPoint": claim["ranked"]})


def sample_newcomers(world, count, luck, grade=NORMAL, joined="now"):
    """Gives entries of sample players of the ranking who are in no guild nor apply to any; joined now, or at some
    time in the past for None."""
    from sandbox.server.rules import ranking

    taken = {entry["nPlayerID"] for each in guilds.guilds_of(world) for entry in each["members"]}
    entries = []
    for number in range(ranking.SAMPLE_PLAYERS):
        if len(entries) >= count:
            break
        entry = ranking.sample(number)
        if (
            entry["guildname"] == guilds.UNGUILDED
            and ranking.is_sample(entry["playerid"])
            and entry["playerid"] not in taken
        ):
            moment = clock.now() if joined == "now" else joined
            entries.append(guilds.sample_member(number, grade, luck, joined=moment))
    return entries


def apply_as_sample(world, guild, luck):
    """A sample player applies to the guild. Gives its entry, or None when none is left."""
    for entry in sample_newcomers(world, 1, luck, AWAITER):
        entry.update(nOnline=1, fOfflineDate=0, fOfflineTime=0)
        guild["members"].append(entry)
        guild["applied"][str(entry["nPlayerID"])] = guilds.applied_now()
        return entry
    return None


def push_to_member(world, player, guild):
    """Tells the player of a change to the guild, when it is its own."""
    own, _ = guilds.membership(world, player.id)
    if own and own["id"] == guild["id"]:
        _push_guild(world, player, guild)


def sync(world, player):
    """Brings the player's entries and record in line with the guilds."""
    _claim(world, player)
    record = player.record
    guild, entry = guilds.membership(world, player.id)
    known = player.id in world.setdefault("known", [])
    if guild is None and record["nGuildID"] and not known and (kept := guilds.guild(world, record["nGuildID"])):
        # Made a member by another feature, such as the chat's sample guild, before it ever met the guilds.
        guild, entry = kept, _join(kept, player, NORMAL)
    for each in guilds.guilds_of(world):
        if own := guilds.entry_of(each, player.id):
            own.update(_own_entry_fields(player))
    if guild or known or guilds.guild(world, record["nGuildID"]):
        record["nGuildID"] = guild["id"] if guild else 0
    # Otherwise the record names a guild that the server does not keep, as a test may: it stays.
    _begin_week(world, player)
    pending = guilds.applications(world, player.id)
    record["ApplyGuildList"] = [records.make("_GUILD_ID", nGuildID=each) for each in pending]
    if (guild or pending) and not known:
        world["known"].append(player.id)
    return guild, entry


def _begin_week(world, player):
    """The first sight of the guilds in a new week of theirs opens the player's weekly rewards again, and starts its
    damage to the boss from nothing."""
    week = world.get("week", 0)
    if player.notes.setdefault("guild_week", week) == week:
        return
    player.notes["guild_week"] = week
    record = player.record
    record.update(nWeekGuildPointRankingReward=0, dbGuildBossDamage=0.0, nGuildBossUnit=0)
    record["BossDamageReward"] = [dict(entry, nGetReward=0) for entry in _reward_list(player)]


def _penalty_over(player):
    end = player.record["LastGuildTime"]
    return not end["nDate"] or clock.from_wire(end) <= clock.now()


def _push_guild(world, player, guild=None):
    if guild is None:
        guild, _ = guilds.membership(world, player.id)
    player.push("GUILD_INFO", GuildData=wire_guild(world, guild))


def _push_player_info(player, kind):
    record = player.record
    player.push("APPLY_GUILD_LIST", ApplyGuildList=record["ApplyGuildList"])
    player.push(
        "GUILD_PLAYER_INFO",
        nReturnCode=1,
        nType=int(kind),
        nGuildID=record["nGuildID"],
        LastGuildTime=record["LastGuildTime"],
        ApplyGuildList=record["ApplyGuildList"],
    )


def _guild_rule(name):
    """A rule that works on a copy of the guilds, which it keeps when it succeeds."""

    def register(function):
        @rule(name)
        @functools.wraps(function)
        def run(player, request):
            world = guilds.load()
            settle(world, player)
            fields = function(player, request, world)
            guilds.save(world)
            return fields

        return run

    return register


def _require_member(world, player, grades=MEMBER_GRADES):
    guild, entry = guilds.membership(world, player.id)
    require(guild, ErrorCode.ERROR_NOT_GUILD)
    require(entry["eMemberGrade"] in grades, ErrorCode.ERROR_INVALID_GUILD_GRADE)
    return guild, entry


# Answers to applications


def answer(world, guild, applicant_id, accepted, player=None):
    """Accepts or refuses an applicant; the player, when it is the applicant, is told. Gives the new member's entry."""
    entry = guilds.entry_of(guild, applicant_id)
    if accepted:
        entry["eMemberGrade"] = NORMAL
        moment = guilds.stamp(clock.now())
        entry.update(fJoinTimeDate=moment["nDate"], fJoinTimeTime=moment["nTime"])
        guild["applied"].pop(str(applicant_id), None)
        _withdraw_applications(world, applicant_id)
    else:
        guilds.remove_entry(guild, applicant_id)
    if player is not None and player.id == applicant_id:
        sync(world, player)
        kind = (
            eGUILD_MEMBER_INFO_CHANGE.eGUILD_MEMBER_INFO_CHANGE_ALLOW_GUILD
            if accepted
            else eGUILD_MEMBER_INFO_CHANGE.eGUILD_MEMBER_INFO_CHANGE_REJECT
        )
        _push_player_info(player, kind)
        if accepted:
            player.notes["chat_guild_look"] = (guild["flag"], guild["emblem"], guild["name"])
            _push_guild(world, player, guild)
    return entry


def settle(world, player, push=True):
    """Syncs the player, and lets the masters of sample guilds answer its applications that have waited long enough."""
    sync(world, player)
    due = guilds.applied_now() - guilds.ANSWER_SECONDS
    for guild_id in guilds.applications(world, player.id):
        guild = guilds.guild(world, guild_id)
        applied = guild["applied"].get(str(player.id))
        if guild["answer"] and applied and applied <= due:
            accepted = guild["answer"] == "accept" and len(guilds.members_of(guild)) < capacity()
            answer(world, guild, player.id, accepted, player if push else None)
            sync(world, player)


def _answer_later(player):
    world = guilds.load()
    settle(world, player)
    guilds.save(world)


# The lobby


@_guild_rule("GUILD_LIST")
def guild_list(player, request, world):
    """nJoinType 0 lists the guilds that anyone may join at once, 1 all of them; the busiest first."""
    listed = [each for each in guilds.guilds_of(world) if request.nJoinType != FREE or each["join_type"] == FREE]
    listed.sort(key=lambda each: (-each["points"], -len(guilds.members_of(each)), each["id"]))
    return {"nJoinType": request.nJoinType, "GuildList": [base_of(each) for each in listed[:LIST_SIZE]]}


@_guild_rule("SEARCH_GUILD")
def search(player, request, world):
    words = (request.szGuildName or "").strip().casefold()
    require(len(words) >= 2, ErrorCode.ERROR_CONDITION)
    found = [each for each in guilds.guilds_of(world) if words in each["name"].casefold()]
    return {"GuildList": [base_of(each) for each in found[:LIST_SIZE]]}


@_guild_rule("GUILD_INFO")
def info(player, request, world):
    guild = guilds.guild(world, request.nGuildID)
    require(guild, ErrorCode.ERROR_INVALID_GUILD)
    return {"GuildData": wire_guild(world, guild)}


@_guild_rule("APPLY_GUILD")
def apply(player, request, world):
    record = player.record
    require(not record["nGuildID"], ErrorCode.ERROR_AREADY_GUILD_MEMBER)
    require(_penalty_over(player), ErrorCode.ERROR_INVALID_JOIN_GUILD_TIME)
    guild = guilds.guild(world, request.nGuildID)
    require(guild, ErrorCode.ERROR_INVALID_GUILD)
    require(player.points[ePOINT.LEVEL] >= guild["join_level"], ErrorCode.ERROR_INVALID_JOIN_GUILD_LEVEL)
    pending = guilds.applications(world, player.id)
    require(guild["id"] not in pending, ErrorCode.ERROR_AREADY_APPLY_GUILD)
    if guild["join_type"] == FREE:
        require(len(guilds.members_of(guild)) < capacity(), ErrorCode.ERROR_MAX_GUILD_MEMBER)
        _withdraw_applications(world, player.id)
        _join(guild, player, NORMAL)
        player.notes["chat_guild_look"] = (guild["flag"], guild["emblem"], guild["name"])
        sync(world, player)
        joined = wire_guild(world, guild)
        _push_guild(world, player, guild)
    else:
        require(len(pending) < MAX_APPLICATIONS, ErrorCode.ERROR_CONDITION)
        _join(guild, player, AWAITER)
        sync(world, player)
        joined = data_of(None)
        if guild["answer"]:
            player.later(guilds.ANSWER_SECONDS + 0.2, _answer_later)
    return {"nGuildID": guild["id"], "ApplyGuildList": record["ApplyGuildList"], "GuildData": joined}


@_guild_rule("APPLY_GUILD_CANCLE")
def cancel(player, request, world):
    guild = guilds.guild(world, request.nGuildID)
    require(guild, ErrorCode.ERROR_INVALID_GUILD)
    require(guild["id"] in guilds.applications(world, player.id), ErrorCode.ERROR_CONDITION)
    guilds.remove_entry(guild, player.id)
    sync(world, player)
    return {"ApplyGuildList": player.record["ApplyGuildList"]}


def check_name(world, name):
    is_decent = name.isprintable() and name.strip() == name and not is_banned(name)
    require(len(name) in NAME_LENGTHS and is_decent, ErrorCode.ERROR_INVALID_GUILDNAME)
    require(not guilds.is_name_taken(world, name), ErrorCode.ERROR_INVALID_GUILDNAME)


def _check_settings(join_type, join_level, intro, flag=None, emblem=None):
    require(join_type in (FREE, APPROVAL), ErrorCode.ERROR_CONDITION)
    require(0 <= join_level <= highest_join_level(), ErrorCode.ERROR_CONDITION)
    require(len(intro) <= INTRO_LIMIT and intro.isprintable() and not is_banned(intro), ErrorCode.ERROR_CONDITION)
    if flag is not None:
        require(flag in _profiles(2) and emblem in _profiles(3), ErrorCode.ERROR_CONDITION)


def found_guild(world, player, name, intro, join_type, join_level, flag=guilds.NEW_FLAG, emblem=guilds.NEW_EMBLEM):
    guild_id = world["next_id"]
    world["next_id"] += 1
    guild = {
        "id": guild_id,
        "name": name,
        "intro": intro,
        "join_type": join_type,
        "join_level": join_level,
        "flag": flag,
        "emblem": emblem,
        "level": 1,
        "answer": None,
        "points": 0,
        "total_points": 0,
        "last_points": 0,
        "last_rank": 0,
        "total_first": 0,
        "members": [],
        "point_rank": [],
        "buffs": {},
        "applied": {},
        "real": [],
    }
    world["guilds"][str(guild_id)] = guild
    _withdraw_applications(world, player.id)
    _join(guild, player, MASTER)
    player.notes["chat_guild_look"] = (flag, emblem, name)
    sync(world, player)
    return guild


@_guild_rule("REGIST_GUILD")
def found(player, request, world):
    require(request.nPlayerID == player.id, ErrorCode.ERROR_INVALID_USERID)
    require(not player.record["nGuildID"], ErrorCode.ERROR_AREADY_GUILD_MEMBER)
    require(_penalty_over(player), ErrorCode.ERROR_INVALID_JOIN_GUILD_TIME)
    name, intro = request.szGuildName or "", request.szGuildIntro or ""
    check_name(world, name)
    _check_settings(request.nJoinType, request.nJoinLevel, intro, request.nFlag, request.nEmblem)
    for price in tables.row("IG_shop", GUILD_MAKE_SHOP_INDEX)["Price"][:1]:
        player.take(price["dwPriceItemID"], price["dwPriceValue"])
    guild = found_guild(
        world, player, name, intro, request.nJoinType, request.nJoinLevel, request.nFlag, request.nEmblem
    )
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


# Running the guild


@_guild_rule("CHANGE_GUILD_INFO")
def change_info(player, request, world):
    guild, _ = _require_member(world, player, (MASTER,))
    intro = request.szGuildIntro or ""
    _check_settings(request.nJoinType, request.nJoinLevel, intro, request.nFlag, request.nEmblem)
    guild.update(
        join_type=request.nJoinType,
        join_level=request.nJoinLevel,
        flag=request.nFlag,
        emblem=request.nEmblem,
        intro=intro,
    )
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


@_guild_rule("ALLOW_GUILD_MEMBER")
def allow(player, request, world):
    """-807: the applicant is one no longer, as when another officer answered first; the reply has the guild."""
    guild, _ = _require_member(world, player, OFFICER_GRADES)
    require(guild["id"] == request.nGuildID, ErrorCode.ERROR_INVALID_GUILD)
    entry = guilds.entry_of(guild, request.nAllowPlayerID)
    still = entry and entry["eMemberGrade"] == AWAITER
    require(still, ErrorCode.ERROR_AREADY_APPLY_GUILD, GuildData=wire_guild(world, guild))
    if request.nAllow:
        require(len(guilds.members_of(guild)) < capacity(), ErrorCode.ERROR_MAX_GUILD_MEMBER)
        # One who has joined another guild meanwhile is taken, too.
        elsewhere, _ = guilds.membership(world, request.nAllowPlayerID)
        require(not elsewhere, ErrorCode.ERROR_AREADY_APPLY_GUILD, GuildData=wire_guild(world, guild))
    answer(world, guild, request.nAllowPlayerID, bool(request.nAllow))
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


@_guild_rule("KICKOUT_GUILD_MEMBER")
def kick_out(player, request, world):
    """A sub-master may expel ordinary members, the master sub-masters too."""
    guild, own = _require_member(world, player, OFFICER_GRADES)
    entry = guilds.entry_of(guild, request.nKickOutPlayerID)
    require(entry and entry["eMemberGrade"] in MEMBER_GRADES, ErrorCode.ERROR_INVALID_GUILD_MEMBER)
    require(entry["eMemberGrade"] < own["eMemberGrade"], ErrorCode.ERROR_INVALID_GUILD_GRADE)
    guilds.remove_entry(guild, entry["nPlayerID"])
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


@_guild_rule("CHANGE_GUILD_MEMBER_GRADE")
def change_grade(player, request, world):
    """The master appoints (3) and dismisses (2) sub-masters, and hands the mastership over (4), becoming a member."""
    guild, own = _require_member(world, player, (MASTER,))
    entry = guilds.entry_of(guild, request.nChangePlayerID)
    require(entry and entry["eMemberGrade"] in (NORMAL, SUB_MASTER), ErrorCode.ERROR_INVALID_GUILD_MEMBER)
    grade = request.eMemberGrade
    require(grade in MEMBER_GRADES, ErrorCode.ERROR_INVALID_GUILD_GRADE)
    if grade == SUB_MASTER and entry["eMemberGrade"] != SUB_MASTER:
        sub_masters = [each for each in guild["members"] if each["eMemberGrade"] == SUB_MASTER]
        require(len(sub_masters) < MAX_SUB_MASTERS, ErrorCode.ERROR_MAX_GUILD_SUB_MASTER)
    if grade == MASTER:
        own["eMemberGrade"] = NORMAL
    entry["eMemberGrade"] = grade
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


def leave(world, player, guild):
    """Takes the player out of the guild, which ends with its last member, and starts the penalty."""
    guilds.remove_entry(guild, player.id)
    if not guilds.members_of(guild):
        del world["guilds"][str(guild["id"])]
    player.record["LastGuildTime"] = clock.to_wire(clock.now() + LEAVE_PENALTY)
    player.record["nGuildID"] = 0
    player.notes.pop("chat_guild_look", None)
    sync(world, player)


@_guild_rule("LEAVE_GUILD")
def leave_guild(player, request, world):
    """A master may leave only a guild without other members, which ends with it."""
    guild, entry = _require_member(world, player)
    require(guild["id"] == request.nGuildID, ErrorCode.ERROR_NOT_GUILD)
    others = [each for each in guilds.members_of(guild) if each["nPlayerID"] != player.id]
    require(entry["eMemberGrade"] != MASTER or not others, ErrorCode.ERROR_INVALID_LEAVE_GUILD)
    leave(world, player, guild)
    _push_player_info(player, eGUILD_MEMBER_INFO_CHANGE.eGUILD_MEMBER_INFO_CHANGE_LEAVE_GUILD)
    return {}


def expel(world, guild, player):
    """The player is expelled by an officer: no penalty, and a push that says so."""
    guilds.remove_entry(guild, player.id)
    player.record["nGuildID"] = 0
    player.notes.pop("chat_guild_look", None)
    sync(world, player)
    _push_player_info(player, eGUILD_MEMBER_INFO_CHANGE.eGUILD_MEMBER_INFO_CHANGE_KICKOUT)


# Attendance and the lottery


def _today():
    return clock.to_wire(clock.now())["nDate"]


@_guild_rule("GUILD_ATTEND")
def attend(player, request, world):
    guild, entry = _require_member(world, player)
    require(entry["floginDate"] != _today(), ErrorCode.ERROR_AREADY_ATTEND_GUILD)
    moment = guilds.stamp(clock.now())
    entry.update(floginDate=moment["nDate"], floginTime=moment["nTime"])
    row = tables.table("IG_Guild").get(guild["level"]) or tables.row("IG_Guild", 1)
    gains = {}
    for number in (1, 2):
        if item := row[f"dwguildAttendanceReward_{number}"]:
            gains[item] = gains.get(item, 0) + row[f"dwguildAttendanceCount_{number}"]
    player.reward(gains)
    guilds.add_points(guild, entry, ATTENDANCE_POINTS)
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


def prize(pot, rate):
    """A tier's share of the pot as the client works it out: in single precision, rounded half to even."""

    def single(value):
        return struct.unpack("f", struct.pack("f", value))[0]

    return int(round(single(single(float(pot * rate)) * single(0.01))))


@_guild_rule("GET_GUILD_DIA")
def draw(player, request, world):
    """A member of more than a day who has not drawn today draws a tier that has room, by the tiers' chances."""
    guild, entry = _require_member(world, player)
    require(entry["nPickIndex"] == 0, ErrorCode.ERROR_AREADY_PICK_DIA)
    joined = guilds.moment_of(entry["fJoinTimeDate"], entry["fJoinTimeTime"])
    require(joined and clock.now() - joined > timedelta(days=1), ErrorCode.ERROR_NOT_PICK_DIA)
    pot = sum(each["nTodayUseDia"] for each in guilds.members_of(guild))
    require(pot >= LOTTERY_POT_MIN, ErrorCode.ERROR_NOT_PICK_DIA)
    drawn = [each["nPickIndex"] for each in guilds.members_of(guild)]
    open_tiers = [
        tier for key, tier in tables.table("IG_Guild_DiamondPick").items() if drawn.count(key) < tier["dwPickPeople"]
    ]
    require(open_tiers, ErrorCode.ERROR_NOT_PICK_DIA)
    tier = player.random.choices(open_tiers, [tier["dwItemRate"] for tier in open_tiers])[0]
    won = prize(pot, tier["dwDiaGetRate"])
    entry["nPickIndex"] = tier["dwID"]
    player.reward({tables.point_items()[ePOINT.DIAMOND]: won})
    _push_guild(world, player, guild)
    return {"nGetDia": won, "nPickIndex": tier["dwID"]}


# The boss


def boss_steps():
    """(row id, threshold) of each damage step, in order."""
    steps = tables.table("IG_GuildBossStepReward")
    return [(key, guilds.damage_of(row["DamageStepMax"], row["dwStandardUnit"])) for key, row in steps.items()]


def recorded_damage(player):
    return guilds.damage_of(player.record["dbGuildBossDamage"], player.record["nGuildBossUnit"])


def _reward_list(player):
    """Every step's entry, claimed or not, in the order of the steps."""
    kept = {entry["nIndex"]: entry["nGetReward"] for entry in player.record["BossDamageReward"]}
    return [records.make("_BOSSDAMAGE_REWARD", nIndex=key, nGetReward=kept.get(key, 0)) for key, _ in boss_steps()]


@_guild_rule("GUILD_BOSS_DAMAGE")
def boss_damage(player, request, world):
    """A fight against the boss: the best of the week's fights is the player's damage, and its guild entry's. The
    boss may be fought outside a guild too: then only the player keeps it."""
    guild, entry = guilds.membership(world, player.id)
    finite = math.isfinite(request.dbDamage) and request.dbDamage >= 0
    require(finite and 0 <= request.nDamageUnit <= MAX_DAMAGE_UNIT, ErrorCode.ERROR_CONDITION)
    dealt = guilds.damage_of(request.dbDamage, request.nDamageUnit)
    best = max(dealt, recorded_damage(player))
    mantissa, unit = guilds.split_damage(best)
    player.record.update(dbGuildBossDamage=mantissa, nGuildBossUnit=unit)
    if guild:
        entry.update(dbDamage=mantissa, nUnit=unit)
        if dealt > 0:
            guilds.add_points(guild, entry, BOSS_POINTS)
        _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild), "dbGuildBossDamage": mantissa, "nGuildBossUnit": unit}


@_guild_rule("GUILD_BOSS_DAMAGE_REWARD")
def claim_boss_steps(player, request, world):
    """One step (nIndex), or every step reached (nAllReward 1). A step of threshold 0 is reached at once."""
    _require_member(world, player)
    damage = recorded_damage(player)
    rewards = _reward_list(player)
    thresholds = dict(boss_steps())
    if request.nAllReward == 1:
        chosen = [entry for entry in rewards if not entry["nGetReward"] and thresholds[entry["nIndex"]] <= damage]
        require(chosen, ErrorCode.ERROR_INVALID_BOSS_DAMAGE_REWRAD)
    else:
        chosen = [entry for entry in rewards if entry["nIndex"] == request.nIndex]
        require(chosen and thresholds[request.nIndex] <= damage, ErrorCode.ERROR_INVALID_BOSS_DAMAGE_REWRAD)
        require(not chosen[0]["nGetReward"], ErrorCode.ERROR_ALREAD_BOSS_DAMAGE_REAWRD)
    gains = {}
    for entry in chosen:
        row = tables.row("IG_GuildBossStepReward", entry["nIndex"])
        gains[row["dwRewardItem"]] = gains.get(row["dwRewardItem"], 0) + row["dwRewardValue"]
        entry["nGetReward"] = 1
    player.record["BossDamageReward"] = rewards
    player.reward(gains)
    return {"BossDamageReward": rewards}


# The dungeon


@_guild_rule("DAILY_GUILD_DUNGEON_REWARD")
def claim_dungeon_reward(player, request, world):
    """The furthest chapter cleared pays its sweep reward once a day."""
    guild, entry = _require_member(world, player)
    record = player.record
    require(record["nDailyGuildDungeonReward"] == 0, ErrorCode.ERROR_CONDITION, nDailyGuildDungeonReward=1)
    furthest = zones.best_in(player, eZONETYPE.ZONETYPE_GUILD_DUNGEON)
    require(furthest > 0, ErrorCode.ERROR_CONDITION, nDailyGuildDungeonReward=0)
    zone = tables.row("IG_zone", furthest)
    player.reward(dict(zones.roll_reward(player, zone["dwSweepReward"])))
    record["nDailyGuildDungeonReward"] = 1
    guilds.add_points(guild, entry, DUNGEON_POINTS)
    _push_guild(world, player, guild)
    return {"nDailyGuildDungeonReward": 1}


@after("ZONE_END")
def count_dungeon_points(player, request, reply):
    """A cleared chapter of the guild dungeon earns the member guild points."""
    zone = tables.table("IG_zone").get(request.nZoneID)
    if not zone or zone["dwZoneType"] != eZONETYPE.ZONETYPE_GUILD_DUNGEON or not player.record["nGuildID"]:
        return
    world = guilds.load()
    guild, entry = guilds.membership(world, player.id)
    if guild:
        guilds.add_points(guild, entry, DUNGEON_POINTS)
        guilds.save(world)


# The weekly rewards


def pp_bracket(participants):
    """The rows of IG_Guild_PP_Reward for a guild of that many ranked members: the smallest bracket that holds them."""
    rows = tables.table("IG_Guild_PP_Reward").values()
    limits = sorted({row["dwRankJoinLimit"] for row in rows if row["dwGuild_PPRank"] == 1})
    limit = next((each for each in limits if each >= participants), limits[-1] if limits else 0)
    return {row["dwGuild_PPRank"]: row for row in rows if row["dwRankJoinLimit"] == limit}


def point_places(entries):
    """Gives player id -> place by points, equal points sharing the first place of their run; 0 points have none."""
    ranked = sorted((each for each in entries if each["llPoint"] > 0), key=lambda each: -each["llPoint"])
    places, last, place = {}, None, 0
    for position, each in enumerate(ranked, 1):
        if each["llPoint"] != last:
            place, last = position, each["llPoint"]
        places[each["nPlayerID"]] = place
    return places


@_guild_rule("GUILD_WEEK_REWARD")
def claim_member_reward(player, request, world):
    """Last week's place among the guild's members pays the reward of its bracket."""
    guild, entry = _require_member(world, player)
    require(entry["nWeekRankingReward"] == 0, ErrorCode.ERROR_AREADY_WEEK_REWARD)
    places = point_places(guild["point_rank"])
    require(player.id in places, ErrorCode.ERROR_INVALD_WEEK_REWARD)
    row = pp_bracket(len(places)).get(places[player.id])
    if row:
        player.reward({reward["dwItem"]: reward["dwValue"] for reward in row["Reward"] if reward["dwItem"]})
    entry["nWeekRankingReward"] = 1
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild)}


def guild_reward_row(place):
    for row in tables.table("IG_Guild_Rank_Reward").values():
        if row["dwGuild_Rank1"] <= place and (row["dwGuild_Rank2"] == 0 or place <= row["dwGuild_Rank2"]):
            return row
    return None


@_guild_rule("WEEK_GUILD_RANKING_POINT_REWARD")
def claim_guild_reward(player, request, world):
    """The guild's place in last week's ranking pays each member once."""
    guild, entry = _require_member(world, player)
    record = player.record
    require(record["nWeekGuildPointRankingReward"] == 0, ErrorCode.ERROR_AREADY_WEEK_REWARD)
    require(guild["last_rank"] > 0, ErrorCode.ERROR_INVALD_WEEK_REWARD)
    if row := guild_reward_row(guild["last_rank"]):
        player.reward({reward["dwItem"]: reward["dwValue"] for reward in row["Reward"] if reward["dwItem"]})
    record["nWeekGuildPointRankingReward"] = 1
    entry["nWeekTotalPointRankingReward"] = 1
    return {"nWeekGuildPointRankingReward": 1, "nRanking": guild["last_rank"]}


@_guild_rule("GUILD_TOTAL_POINT_RANKING")
def season_result(player, request, world):
    """The guild's final place of last week and of the week before; it counts as seen from then on."""
    guild, entry = guilds.membership(world, player.id)
    if guild is None:
        return {"nRankingOpen": 0, "nRanking": 0, "nLastRanking": 0}
    entry["nRankingOpen"] = 1
    before = world["history"][0].get(str(guild["id"]), 0) if len(world["history"]) > 1 else 0
    return {"nRankingOpen": 1, "nRanking": guild["last_rank"], "nLastRanking": before}


# Guild buffs


@_guild_rule("GUILD_BUFF_APPLY")
def apply_buff(player, request, world):
    """Registers a guild buff that the player has bought with the guild, for as long as the player's own runs."""
    guild, entry = _require_member(world, player)
    require(guild["id"] == request.nGuildID, ErrorCode.ERROR_NOT_GUILD)
    product = tables.row("IG_shop", request.nShopID)
    require(is_guild_buff(product), ErrorCode.ERROR_CONDITION)
    require(
        request.nShopID not in dict(guilds.running_buffs(guild, player.id)), ErrorCode.ERROR_AREADY_GUILD_BUFF_APPLY
    )
    running = {buff["nBuffID"]: buff for buff in player.record["BuffData"] if buff["nDate"]}
    ends = [clock.from_wire(running[aura["dwID"]]) for aura in _auras(request.nShopID) if aura["dwID"] in running]
    end = max(ends, default=None)
    require(end and end > clock.now(), ErrorCode.ERROR_CONDITION)
    bought = [each for each in guild["buffs"].get(str(player.id), []) if each["shop"] != request.nShopID]
    guild["buffs"][str(player.id)] = [*bought, {"shop": request.nShopID, "end": guilds.stamp(end)}]
    _push_guild(world, player, guild)
    return {"GuildData": wire_guild(world, guild), "BuffData": player.record["BuffData"]}


def guild_share(guild):
    """What the guild's running purchases add for every member, capped."""
    share = 0
    for entry in guilds.members_of(guild):
        for shop, _ in guilds.running_buffs(guild, entry["nPlayerID"]):
            share += sum(
                aura["dwAbilityValue"]
                for aura in _auras(shop)
                if aura["dwAbility"] == GUILD_BUFF_ABILITY and aura["dwOwner"] == GUILD_SHARE
            )
    return min(share, MAX_GUILD_MEMBER_BUFF_VALUE)


@ability_source("BuffSystem")
def guild_buff_abilities(player):
    if not player.record["nGuildID"]:
        return
    guild = guilds.guild(guilds.load_view(), player.record["nGuildID"])
    if guild and guilds.entry_of(guild, player.id) and (share := guild_share(guild)):
        yield GUILD_BUFF_ABILITY, share


# Log-in, log-out and the new day


@after("LOGIN")
def on_log_in(player, request, reply):
    """The record of the log-in's reply follows the guilds, and the guild comes with it."""
    from sandbox.server import abilities

    world = guilds.load()
    settle(world, player, push=False)
    guilds.save(world)
    reply["UserData"] = abilities.user_data(player)
    if player.record["nGuildID"]:
        _push_guild(world, player)


@after("LOGOUT")
def on_log_out(player, request, reply):
    world = guilds.load()
    moment = guilds.stamp(clock.now())
    for each in guilds.guilds_of(world):
        if entry := guilds.entry_of(each, player.id):
            entry.update(nOnline=0, fOfflineDate=moment["nDate"], fOfflineTime=moment["nTime"])
    guilds.save(world)


@new_day
def begin_period(player, period):
    """A new day opens the lottery and the dungeon's reward again; a new week ends the week of every guild, and with it
    the boss's damage and steps."""
    record = player.record
    world = guilds.load()
    guild, entry = guilds.membership(world, player.id)
    if period == "day":
        record["nDailyGuildDungeonReward"] = 0
        if entry:
            entry.update(nPickIndex=0, nTodayUseDia=0)
    if period == "week":
        guilds.new_week(world)
        sync(world, player)
    guilds.save(world)
    if guild:
        _push_guild(world, player, guilds.guild(world, guild["id"]))
    record["DateTime"][eDATETIME.DATETIME_GUILD_BOSS_REWARD] = guilds.stamp(clock.next_resets()[1])


# The web API


def _guild_rank_entry(guild, place, key):
    return {
        "guildid": guild["id"],
        "guildname": guild["name"],
        "guildflag": guild["flag"],
        "guildemblem": guild["emblem"],
        "ranking": place,
        "llpoint": guild[key],
        "point": guild[key],
        "totalfirst": guild["total_first"],
    }


def _sequence():
    return guilds.load_view().get("version", 1)


@web_rule("getguildrank", guildid=int)
def guild_rank(call, body):
    world = guilds.load_view()
    return {
        "ncurranking": guilds.ranks_of(world, "points").get(str(body.guildid), 0),
        "nlastranking": guilds.ranks_of(world, "last_points").get(str(body.guildid), 0),
    }


def _guild_ranking(guild_id, key):
    world = guilds.load_view()
    places = guilds.ranks_of(world, key)
    ranked = sorted(guilds.guilds_of(world), key=lambda each: (places.get(str(each["id"])) or 10**9, each["id"]))
    own = guilds.guild(world, guild_id)
    mine = _guild_rank_entry(own, places.get(str(guild_id), 0), key) if own else _guild_rank_entry(_NO_GUILD, 0, key)
    entries = [_guild_rank_entry(each, places.get(str(each["id"]), 0), key) for each in ranked[:WEB_RANKING_SIZE]]
    return {**mine, "seq_id": _sequence(), "rankingdata": entries}


_NO_GUILD = {"id": 0, "name": "", "flag": 0, "emblem": 0, "points": 0, "last_points": 0, "total_first": 0}


@web_rule("loadtotalguildpointranking", guildid=int)
def guild_ranking(call, body):
    """This week's ranking of guilds by points: the caller's guild on the top level, the guilds by place."""
    return _guild_ranking(body.guildid, "points")


@web_rule("loadtotalguildpointrankinglastweek", guildid=int)
def guild_ranking_last_week(call, body):
    return _guild_ranking(body.guildid, "last_points")


def _boss_entry(entry, place):
    return {
        "unit": entry["nUnit"],
        "level": entry["nLevel"],
        "level2": entry["nLevel2"],
        "damage": entry["dbDamage"],
        "ranking": place,
        "nickname": entry["szNickName"],
        "playerid": entry["nPlayerID"],
        "profileid": entry["nProfileID"],
    }


@web_rule("loadplayerbossdamageranking", playerid=int)
def boss_ranking(call, body):
    """The members of every guild by their damage to the boss: the caller on the top level (player id 0 when it has
    dealt none), the others by place."""
    call.own_player(body.playerid)
    world = guilds.load_view()
    fighters = [entry for each in guilds.guilds_of(world) for entry in guilds.members_of(each) if entry["dbDamage"] > 0]
    fighters.sort(key=lambda entry: -guilds.damage_of(entry["dbDamage"], entry["nUnit"]))
    entries = [_boss_entry(entry, place) for place, entry in enumerate(fighters, 1)]
    own = next((each for each in entries if each["playerid"] == body.playerid), None)
    blank = {"unit": 0, "level": 0, "level2": 0, "damage": 0.0, "ranking": 0, "nickname": "", "playerid": 0}
    own = own or blank | {"profileid": 0}
    return {**own, "seq_id": _sequence(), "rankingdata": entries[:WEB_RANKING_SIZE]}


# Prepared players


def prepare_member(player, guild_id=7001, days=2):
    """Makes the player a member of a sample guild since some days, with points this week and last week."""
    player.record["nGuildID"] = guild_id
    player.notes["guild_claim"] = {"guild": guild_id, "grade": NORMAL, "days": days, "points": 120, "ranked": 450}


def prepare_master(player):
    """Makes the player the master of a guild of its own, with a sub-master, members and applicants."""
    player.notes["guild_claim"] = {
        "found": {
            "name": "Vanguard",
            "intro": "We clear the boss every week.",
            "join_type": APPROVAL,
            "join_level": 0,
            "members": 6,
            "applicants": 3,
            "level": 2,
        }
    }
