"""The titles of the title window: earned by a count, activated, levelled up with title coins, each level with a
reward, and worn in two slots. A title of levels has the row of level L at its base id + L. The gold-card titles
(type 2) have no levels and keep their own rules."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.server.rules import cards, guide
from sandbox.wire.enums import ePOINT, eTITLEQUESTSTATE, eTITLEQUESTTRIGGER, eTITLESTATE
from sandbox.wire.errors import ErrorCode

TITLE_SLOTS = 2
NOT_ATTAINED, CLAIMABLE, CLAIMED = (
    eTITLEQUESTSTATE.TITLE_QUESTSTATE_REGIST,
    eTITLEQUESTSTATE.TITLE_QUESTSTATE_REWARD,
    eTITLEQUESTSTATE.TITLE_QUESTSTATE_COMPLETE,
)


def _rows():
    return tables.table("IG_title")


def window_titles():
    """Base id -> base row of the titles with levels, of types 0 and 1."""
    return {
        key: row
        for key, row in _rows().items()
        if row["dwTitleType"] != cards.GOLD_CARD_TITLE_TYPE and row["dwLevel"] == 0
    }


def levels_of(base_id):
    """The rows of a title's levels, from level 0 on, as far as they are linked."""
    rows, found, row = _rows(), [], _rows().get(base_id)
    while row and row["dwLevel"] == len(found) and row["dwID"] == base_id + len(found):
        found.append(row)
        row = rows.get(row["dwNextID"]) if row["dwNextID"] else None
    return found


@new_player
def hold_titles(player):
    """Every title and its count have their records from the start: updates change records and never add them."""
    for key in window_titles():
        levels = levels_of(key)
        player.record["TitleData"].append(
            records.make("_TITLE_DATA", nTitleID=key, nRewards=[NOT_ATTAINED] * max(len(levels), 1))
        )
        player.record["TitleQuestData"].append(records.make("_TITLE_QUEST_DATA", nTitleID=key))


def _count(player, row):
    if row["dwGainConditionType"] == eTITLEQUESTTRIGGER.TITLE_QUESTTRIGGER_LEVEL_UP:
        return player.points[ePOINT.LEVEL]
    if row["dwGainConditionType"] == eTITLEQUESTTRIGGER.TITLE_QUESTTRIGGER_STAGE_CLEAR:
        return player.record["nMaxZone"]
    return 0


def reach_titles(player, push=True):
    """Counts the titles on, and earns those whose count is reached, pushing each change unless the whole record goes
    out anyway."""
    rows = window_titles()
    counts = {quest["nTitleID"]: quest for quest in player.record["TitleQuestData"]}
    for title in player.record["TitleData"]:
        row, quest = rows.get(title["nTitleID"]), counts.get(title["nTitleID"])
        if not row or not quest:
            continue
        count = min(_count(player, row), row["dwConditionCount"])
        earned = title["nState"] == eTITLESTATE.TITLESTATE_NONE and count >= row["dwConditionCount"]
        if count == quest["nCount"] and not earned:
            continue
        quest["nCount"] = count
        if earned:
            title["nState"] = eTITLESTATE.TITLESTATE_REGIST
        if push:
            player.push("TITLE_QUEST_UPDATE", nTitleID=title["nTitleID"], nTitleState=title["nState"], nMission=count)


def _title(player, title_id):
    title = next((each for each in player.record["TitleData"] if each["nTitleID"] == title_id), None)
    require(title, ErrorCode.ERROR_NOT_EXIST)
    return title


def _is_gold_card_title(title_id):
    row = _rows().get(title_id)
    return bool(row) and row["dwTitleType"] == cards.GOLD_CARD_TITLE_TYPE


def current_row(title):
    """The row of the title's level; a gold-card title's own row."""
    if _is_gold_card_title(title["nTitleID"]):
        return _rows().get(title["nTitleID"])
    return _rows().get(title["nTitleID"] + title["nLevel"])


@rule("TITLE_ACITVE")
def activate_title(player, request):
    if _is_gold_card_title(request.nTitleID):
        return cards.activate_title(player, request)
    title = _title(player, request.nTitleID)
    require(title["nState"] == eTITLESTATE.TITLESTATE_REGIST, ErrorCode.ERROR_CONDITION)
    title["nState"] = eTITLESTATE.TITLESTATE_ACTIVE
    if title["nRewards"]:
        title["nRewards"][0] = CLAIMABLE
    return {"nTitleID": request.nTitleID, "nState": title["nState"]}


@rule("TITLE_LEVELUP")
def level_up_title(player, request):
    """Pays the next level's title coins; the level's reward then waits to be claimed, if it has one."""
    title = _title(player, request.nTitleID)
    require(not _is_gold_card_title(request.nTitleID), ErrorCode.ERROR_CONDITION)
    require(title["nState"] == eTITLESTATE.TITLESTATE_ACTIVE, ErrorCode.ERROR_CONDITION)
    current = current_row(title)
    require(current and current["dwNextID"], ErrorCode.ERROR_MAX_LEVEL)
    reached = tables.row("IG_title", current["dwNextID"])
    level = title["nLevel"] + 1
    require(reached["dwID"] == title["nTitleID"] + level and level < len(title["nRewards"]), ErrorCode.ERROR_TABLE)
    player.spend(ePOINT.TITLE_COIN, reached["dwReputationPoint"])
    title["nLevel"] = level
    title["nRewards"][level] = CLAIMABLE if reached["dwRewardItem"] else CLAIMED
    return {"nTitleID": request.nTitleID, "nLevel": level, "nTitleCoin": player.points[ePOINT.TITLE_COIN]}


@rule("TITLE_REWARD")
def claim_title_reward(player, request):
    """Claims the reward of a level that the title has reached."""
    if _is_gold_card_title(request.nTitleID):
        return cards.claim_title_reward(player, request)
    title = _title(player, request.nTitleID)
    level = request.nLevel
    waiting = 0 <= level < len(title["nRewards"]) and title["nRewards"][level] == CLAIMABLE
    require(title["nState"] == eTITLESTATE.TITLESTATE_ACTIVE and waiting, ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_title", request.nTitleID + level)
    if row["dwRewardItem"]:
        player.reward({row["dwRewardItem"]: row["dwRewardCount"]})
    title["nRewards"][level] = CLAIMED
    return {"nTitleID": request.nTitleID, "nLevel": level, "nRewards": title["nRewards"]}


@rule("TITLE_EQUIP")
def equip_title(player, request):
    """Wears an activated title in a slot, or empties it with 0. A title may sit in both slots for a moment, while
    the client swaps them one request at a time."""
    require(0 <= request.nSlot < TITLE_SLOTS, ErrorCode.ERROR_CONDITION)
    if request.nTitleID:
        title = _title(player, request.nTitleID)
        require(title["nState"] == eTITLESTATE.TITLESTATE_ACTIVE, ErrorCode.ERROR_CONDITION)
    player.record["EquipTitle"][request.nSlot] = request.nTitleID
    return {"ntitleID": request.nTitleID, "slot": request.nSlot}


@ability_source("TitleSystem")
def title_abilities(player):
    for title in player.record["TitleData"]:
        row = current_row(title)
        if row and title["nState"] == eTITLESTATE.TITLESTATE_ACTIVE and row["dwRewardAbility"]:
            yield row["dwRewardAbility"], row["dwAbilityValue"]


def catch_up(player):
    """Reaches the goals and titles of a player who was made or moved on, without pushes: the whole record goes out."""
    guide.reach_goals(player, push=False)
    reach_titles(player, push=False)
