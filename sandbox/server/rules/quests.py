"""Quests (the main chain, daily and repeat), the special missions of the days that open one by one, and attendance.

Every quest, mission day and attendance kind has its record from the start: progress changes records and never adds
them. The main chain has one record, which takes the next quest's id when its quest is claimed.
"""

from sandbox.server import clock, records, tables
from sandbox.server.registry import after, new_day, new_player, require, rule
from sandbox.wire.enums import (
    eATTEND,
    eATTENDSTATE,
    eGROWTHTYPE,
    ePOINT,
    eQUESTSTATE,
    eQUESTTRIGGER,
    eQUESTTYPE,
    eZONETYPE,
)
from sandbox.wire.errors import ErrorCode

CONDITIONS = 2  # Progress counts kept per quest.
# What a claim of nRewardAll takes: one quest, every repeat quest or every daily one.
CLAIM_ONE, CLAIM_REPEAT, CLAIM_DAILY = 1, 2, 3
CLAIM_ALL_TYPES = {CLAIM_REPEAT: eQUESTTYPE.QUESTTYPE_REPEAT, CLAIM_DAILY: eQUESTTYPE.QUESTTYPE_DAILY}
LISTED_TYPES = (eQUESTTYPE.QUESTTYPE_DAILY, eQUESTTYPE.QUESTTYPE_REPEAT, eQUESTTYPE.QUESTTYPE_SPECIALMISSION)
# The kinds of attendance, by their place in AttendData; each runs the days of the board of type place + 1.
ATTEND_KINDS = eATTEND.TOTAL_ATTEND
# Kinds that a new player starts: their first day is there to claim.
STARTED_KINDS = (eATTEND.ATTEND_NEW, eATTEND.ATTEND_DEFAULT, eATTEND.ATTEND_EVENT_SECOND, eATTEND.ATTEND_TIME_ATTEND)
# The bar that the special missions' bar claim (type 0, the week's) fills: rows of dwType 1, level in place 0.
BAR_TYPE_OFFSET = 1


# Records


def _rows(quest_type):
    return [row for row in tables.table("IG_Quest").values() if row["dwQuestType"] == quest_type]


def _quests(player):
    """The player's quest records, each with a count for every condition, however it was stored."""
    for record in player.record["QuestData"]:
        if len(record["nCount"]) < CONDITIONS:
            record["nCount"] = list(record["nCount"]) + [0] * (CONDITIONS - len(record["nCount"]))
    return player.record["QuestData"]


def _record(player, quest_id):
    _quests(player)
    return next((each for each in player.record["QuestData"] if each["nQuestID"] == quest_id), None)


def _new_quest(quest_id):
    return records.make(
        "_QUEST_DATA", nQuestID=quest_id, nQuestState=eQUESTSTATE.QUESTSTATE_REGIST, nCount=[0] * CONDITIONS
    )


def _first_of_chain():
    chain = _rows(eQUESTTYPE.QUESTTYPE_NEXT)
    following = {row["dwNextQuest"] for row in chain}
    return next((row["dwID"] for row in chain if row["dwID"] not in following), 0)


def _days():
    """The special missions' days, by rising day: day -> the ids of its quests."""
    days = {}
    for row in _rows(eQUESTTYPE.QUESTTYPE_SPECIALMISSION):
        days.setdefault(row["dwQuestGroup"], []).append(row["dwID"])
    return dict(sorted(days.items()))


def _day_record(player, day):
    return next((each for each in player.record["SpecialMissionData"] if each["nGroup"] == day), None)


def _today():
    return clock.to_wire(clock.now())


def _open_day(record):
    record.update(_today())


def start_quests_again(player):
    """Every quest as a new player has it: the chain at its first, the others uncounted."""
    quests = [_first_of_chain()] if _first_of_chain() else []
    quests += [row["dwID"] for quest_type in LISTED_TYPES for row in _rows(quest_type)]
    player.record["QuestData"] = [_new_quest(quest_id) for quest_id in quests]


@new_player
def give_every_record(player):
    start_quests_again(player)
    player.record["SpecialMissionData"] = [
        records.make("_SPECIAL_MISSION_DATA", nQuestID=day, nGroup=day, nDate=0, nTime=0) for day in _days()
    ]
    if player.record["SpecialMissionData"]:
        _open_day(player.record["SpecialMissionData"][0])
    player.record["AttendData"] = [
        records.make("_ATTEND_DATA", nAttendID=_starting_day(kind) if kind in STARTED_KINDS else 0, eAttendState=0)
        for kind in range(ATTEND_KINDS)
    ]
    for attendance in player.record["AttendData"]:
        if attendance["nAttendID"] > 0:
            attendance["eAttendState"] = eATTENDSTATE.ATTENDSTATE_REWARD


# Progress


def _update(player, record):
    player.push(
        "QUEST_UPDATE", nQuestID=record["nQuestID"], nQuestState=record["nQuestState"], nMission=list(record["nCount"])
    )


def _settle(row, record):
    """A quest under way whose count has come to its goal is done."""
    if record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REGIST and record["nCount"][0] >= row["dwQuestClearCount_1"]:
        record["nQuestState"] = eQUESTSTATE.QUESTSTATE_REWARD


def _measures(row, trigger, condition):
    return row["dwQuestClearType_1"] == trigger and (condition is None or row["dwQuestCondition_1"] in (0, condition))


def progress(player, trigger, added=0, reached=None, condition=None):
    """Counts what a trigger measures for every quest under way that it fulfils: `added` more times, or the state
    `reached` now (a level). Repeat quests count on past their goal. Special missions count only when their list is
    asked for. Pushes what changed."""
    quests = tables.table("IG_Quest")
    for record in _quests(player):
        row = quests.get(record["nQuestID"])
        if not row or row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_SPECIALMISSION:
            continue
        counting = record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REGIST or (
            row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_REPEAT and record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REWARD
        )
        if not counting or not _measures(row, trigger, condition):
            continue
        before = list(record["nCount"])
        record["nCount"][0] = max(record["nCount"][0], reached) if reached is not None else record["nCount"][0] + added
        state = record["nQuestState"]
        _settle(row, record)
        if record["nCount"] != before or record["nQuestState"] != state:
            _update(player, record)


@after("GROWTH_LEVELUP")
def count_training(player, request, reply):
    if request.nGrowthType == eGROWTHTYPE.GROWTHTYPE_GOLD:
        progress(player, eQUESTTRIGGER.QUESTTRIGGER_STEP_MONEY_ENCAHNT, added=request.nCount)
        progress(player, eQUESTTRIGGER.QUESTTRIGGER_MONEY_ENCAHNT_COUNT, added=request.nCount)
    else:
        progress(player, eQUESTTRIGGER.QUESTTRIGGER_STEP_EXP_ENCAHNT, added=request.nCount)


@after("PLAYER_LEVELUP")
def count_level(player, request, reply):
    progress(player, eQUESTTRIGGER.QUESTTRIGGER_LEVELUP, reached=player.points[ePOINT.LEVEL])


@after("ZONE_END")
def count_stage(player, request, reply):
    zone = tables.table("IG_zone").get(request.nZoneID)
    if zone and zone["dwZoneType"] == eZONETYPE.ZONETYPE_FIELD:
        progress(player, eQUESTTRIGGER.QUESTTRIGGER_STAGE, added=1)
        progress(player, eQUESTTRIGGER.QUESTTRIGGER_STAGE_ZONEID, reached=player.record["nMaxZone"])


@after("SUMMON_OPEN")
def count_summons(player, request, reply):
    progress(player, eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON, added=request.nCount)


@after("MIX_ITEM", "ALL_MIX_ITEM")
def count_mixes(player, request, reply):
    progress(player, eQUESTTRIGGER.QUESTTRIGGER_ITEM_MIX, added=1)


@after("ENCHANT_ITEM")
def count_enchants(player, request, reply):
    progress(player, eQUESTTRIGGER.QUESTTRIGGER_ITEM_ENCAHNT, added=1)


@after("SKILL_ENCHANT")
def count_skills(player, request, reply):
    progress(player, eQUESTTRIGGER.QUESTTRIGGER_SKILL_ECHANT, added=1)


def _current_measure(player, row):
    """What a quest's trigger stands at now, for the triggers that the player's state says outright, or None."""
    trigger = row["dwQuestClearType_1"]
    if trigger == eQUESTTRIGGER.QUESTTRIGGER_LEVELUP:
        return player.points[ePOINT.LEVEL]
    if trigger == eQUESTTRIGGER.QUESTTRIGGER_STAGE_ZONEID:
        return row["dwQuestClearCount_1"] if player.record["nMaxZone"] >= row["dwQuestClearCount_1"] else 0
    return None


# Claims


def _rewards(row, times=1, both=False):
    gains = {}
    pairs = [("dwQuestReward_1", "dwQuestRewardCount_1")] + (
        [("dwQuestReward_2", "dwQuestRewardCount_2")] if both else []
    )
    for item, count in pairs:
        if row[item] > 0 and row[count] > 0:
            gains[row[item]] = gains.get(row[item], 0) + row[count] * times
    return gains


def _advance_chain(player, row, record):
    """The chain's record goes on to the next quest, which starts from what the player has done already."""
    record["nQuestState"] = eQUESTSTATE.QUESTSTATE_COMPLETE
    _update(player, record)
    following = tables.table("IG_Quest").get(row["dwNextQuest"])
    if not following:
        return
    record.update(nQuestID=following["dwID"], nQuestState=eQUESTSTATE.QUESTSTATE_REGIST, nCount=[0] * CONDITIONS)
    if (measure := _current_measure(player, following)) is not None:
        record["nCount"][0] = measure
    _settle(following, record)
    _update(player, record)


def _claim(player, row, record):
    """Takes a done quest's reward; gives the gains."""
    if row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_REPEAT:
        # Every time the goal was reached pays once; what is beyond the last counts towards the next.
        goal = max(row["dwQuestClearCount_1"], 1)
        times = record["nCount"][0] // goal
        record["nCount"][0] -= times * goal
        record["nQuestState"] = eQUESTSTATE.QUESTSTATE_REGIST
        _settle(row, record)
        _update(player, record)
        return _rewards(row, max(times, 1))
    if row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_NEXT:
        _advance_chain(player, row, record)
    else:
        record["nQuestState"] = eQUESTSTATE.QUESTSTATE_COMPLETE
        _update(player, record)
    return _rewards(row)


def _pay(player, gains):
    for item, count in gains.items():
        player.reward({item: count})


@rule("QUEST_REWARD")
def claim_quest(player, request):
    quests = tables.table("IG_Quest")
    if request.nRewardAll == CLAIM_ONE:
        record = _record(player, request.nQuestID)
        row = quests.get(request.nQuestID)
        require(record and row, ErrorCode.ERROR_TABLE)
        require(row["dwQuestType"] != eQUESTTYPE.QUESTTYPE_SPECIALMISSION, ErrorCode.ERROR_CONDITION)
        require(record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REWARD, ErrorCode.ERROR_CONDITION)
        _pay(player, _claim(player, row, record))
        return {}
    require(request.nRewardAll in CLAIM_ALL_TYPES, ErrorCode.ERROR_CONDITION)
    wanted = CLAIM_ALL_TYPES[request.nRewardAll]
    done = [
        (quests[record["nQuestID"]], record)
        for record in _quests(player)
        if record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REWARD
        and record["nQuestID"] in quests
        and quests[record["nQuestID"]]["dwQuestType"] == wanted
    ]
    require(done, ErrorCode.ERROR_CONDITION)
    gains = {}
    for row, record in done:
        for item, count in _claim(player, row, record).items():
            gains[item] = gains.get(item, 0) + count
    _pay(player, gains)
    return {}


@new_day
def begin_quest_day(player, period):
    """A new day gives the daily quests again, and opens the next special-mission day."""
    if period != "day":
        return
    quests = tables.table("IG_Quest")
    for record in _quests(player):
        row = quests.get(record["nQuestID"])
        if row and row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_DAILY:
            record.update(nQuestState=eQUESTSTATE.QUESTSTATE_REGIST, nCount=[0] * CONDITIONS)
            # A player who is on sees the day's quests start over.
            _update(player, record)
    locked = next((each for each in player.record["SpecialMissionData"] if not each["nDate"]), None)
    if locked:
        _open_day(locked)
    _next_attendance_day(player)


# Special missions


def _mission_day(player, n_type):
    """The day that a request names by its place, 1 for the first."""
    days = list(_days())
    require(1 <= n_type <= len(days), ErrorCode.ERROR_TABLE)
    day = days[n_type - 1]
    record = _day_record(player, day)
    require(record, ErrorCode.ERROR_TABLE)
    return day, record


@rule("SPECIAL_MISSION_LIST")
def list_missions(player, request):
    """The day's missions, counted now: a day that is open has its log-in done and whatever the player's state says."""
    day, day_record = _mission_day(player, request.nType)
    quests = tables.table("IG_Quest")
    listed = []
    for quest_id in _days()[day]:
        record = _record(player, quest_id)
        if not record:
            continue
        row = quests[quest_id]
        if day_record["nDate"] and record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REGIST:
            if row["dwQuestClearType_1"] == eQUESTTRIGGER.QUESTTRIGGER_SPECIAL_MISSION_ATTEND:
                record["nCount"][0] = row["dwQuestClearCount_1"]
            elif (measure := _current_measure(player, row)) is not None:
                record["nCount"][0] = measure
            _settle(row, record)
        listed.append(record)
    return {
        "nSpecialMissionLevel": player.record["nSpecialMissionLevel"],
        "SpecialMissionData": day_record,
        "QuestData": listed,
    }


@rule("SPECIAL_MISSION_ALL_REWARD")
def claim_missions(player, request):
    day, day_record = _mission_day(player, request.nType)
    require(day_record["nDate"], ErrorCode.ERROR_CONDITION)
    quests = tables.table("IG_Quest")
    done = [
        record
        for quest_id in _days()[day]
        if (record := _record(player, quest_id)) and record["nQuestState"] == eQUESTSTATE.QUESTSTATE_REWARD
    ]
    require(done, ErrorCode.ERROR_CONDITION)
    gains = {}
    for record in done:
        record["nQuestState"] = eQUESTSTATE.QUESTSTATE_COMPLETE
        for item, count in _rewards(quests[record["nQuestID"]], both=True).items():
            gains[item] = gains.get(item, 0) + count
    _pay(player, gains)
    return {}


def _bar_steps(bar_type):
    rows = tables.table("IG_SpecialMission_Reward").values()
    return sorted((row for row in rows if row["dwType"] == bar_type), key=lambda row: row["dwID"])


@rule("SPECIAL_MISSION_BAR_REWARD")
def claim_bar_step(player, request):
    """The bar's next step, once the mission stars reach it."""
    levels = player.record["nSpecialMissionLevel"]
    require(0 <= request.nType < len(levels), ErrorCode.ERROR_TABLE)
    steps = _bar_steps(request.nType + BAR_TYPE_OFFSET)
    level = levels[request.nType]
    require(level < len(steps), ErrorCode.ERROR_MAX_LEVEL)
    step = steps[level]
    require(player.points[ePOINT.SPECIAL_MISSION_POINT] >= step["dwPointCount"], ErrorCode.ERROR_CONDITION)
    levels[request.nType] += 1
    _pay(player, {step["dwReward"]: step["dwRewardCount"]})
    return {"nSpecialMissionLevel": levels}


# Attendance


def _starting_day(kind):
    """Where a new player's attendance of a kind starts. The second event's board shows only once its first day is
    behind the player, so a player who joins while it runs starts on its second day."""
    first = _first_day(kind)
    if kind != eATTEND.ATTEND_EVENT_SECOND or not first:
        return first
    row = tables.table("IG_Attendance").get(first)
    return (row and row["dwAttendanceNextID"]) or first


def _first_day(kind):
    boards = sorted(
        (row for row in tables.table("IG_AttendanceCall").values() if row["dwAttendanceType"] == kind + 1),
        key=lambda row: row["dwID"],
    )
    if boards and boards[0]["dwStartID"]:
        return boards[0]["dwStartID"]
    days = sorted(key for key, row in tables.table("IG_Attendance").items() if row["dwAttendanceType"] == kind + 1)
    return days[0] if days else 0


@rule("ATTEND_REWARD")
def claim_attendance(player, request):
    """The day that a running attendance has reached, once."""
    attendance = next(
        (
            each
            for each in player.record["AttendData"]
            if each["nAttendID"] > 0 and each["nAttendID"] == request.nAttendID
        ),
        None,
    )
    require(attendance, ErrorCode.ERROR_TABLE)
    require(attendance["eAttendState"] == eATTENDSTATE.ATTENDSTATE_REWARD, ErrorCode.ERROR_CONDITION)
    day = tables.row("IG_Attendance", request.nAttendID)
    attendance["eAttendState"] = eATTENDSTATE.ATTENDSTATE_COMPLETE
    _pay(player, {day["dwCompensationReward"]: day["dwCompensationCount"]})
    return {}


def _next_attendance_day(player):
    """Each running attendance goes to its next day; one whose days are over ends, the default starts anew."""
    days = tables.table("IG_Attendance")
    for kind, attendance in enumerate(player.record["AttendData"]):
        if attendance["nAttendID"] <= 0 or attendance["eAttendState"] != eATTENDSTATE.ATTENDSTATE_COMPLETE:
            continue
        row = days.get(attendance["nAttendID"])
        following = row["dwAttendanceNextID"] if row else 0
        if not following and kind == eATTEND.ATTEND_DEFAULT:
            following = _first_day(kind)
        if following:
            attendance.update(nAttendID=following, eAttendState=eATTENDSTATE.ATTENDSTATE_REWARD)
        player.push(
            "ATTEND_INFO", nAttendType=kind, nAttendID=attendance["nAttendID"], eAttendState=attendance["eAttendState"]
        )
