"""The contents guide: goals that open with the highest cleared stage, the hero's level or the items summoned, each
with one reward."""

from sandbox.server import records, tables
from sandbox.server.registry import after, new_player, require, rule
from sandbox.wire.enums import eGUIDEQUESTSTATE, ePOINT, eQUESTTRIGGER
from sandbox.wire.errors import ErrorCode


def _goals():
    return tables.table("IG_Contents_guide")


@new_player
def hold_guide_goals(player):
    """Every goal has its record from the start: updates change records and never add them."""
    player.record["GuideQuestData"] = [
        records.make("_GUIDE_QUEST_DATA", nQuestID=key, nQuestState=eGUIDEQUESTSTATE.GUIDEQUESTSTATE_NONE)
        for key in _goals()
    ]


def _progress(player, row, goal):
    """Gives how far the player has come towards a goal, and how far it lies. Summons are counted in the goal's record,
    as they happen."""
    values = row["dwCardConditionValue"]
    target = values[0] if values else 0
    if row["dwCardCondition"] == eQUESTTRIGGER.QUESTTRIGGER_STAGE_ZONEID:
        return player.record["nMaxZone"], target
    if row["dwCardCondition"] == eQUESTTRIGGER.QUESTTRIGGER_LEVELUP:
        return player.points[ePOINT.LEVEL], target
    if row["dwCardCondition"] == eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON:
        return goal["nCount"], target
    return 0, target if target else 1


def reach_goals(player, push=True):
    """Marks the goals that the player has reached claimable, pushing each unless the whole record goes out anyway."""
    rows = _goals()
    for goal in player.record["GuideQuestData"]:
        row = rows.get(goal["nQuestID"])
        if not row or goal["nQuestState"] != eGUIDEQUESTSTATE.GUIDEQUESTSTATE_NONE:
            continue
        count, target = _progress(player, row, goal)
        if count < target:
            continue
        goal.update(nQuestState=eGUIDEQUESTSTATE.GUIDEQUESTSTATE_REGIST, nCount=count)
        if push:
            player.push("GUIDE_QUEST_UPDATE", nQuestID=goal["nQuestID"], nQuestState=goal["nQuestState"], nCount=count)


@after("SUMMON_OPEN")
def count_summons(player, request, reply):
    """Counts the items summoned towards the summon goals not yet reached, pushing each goal whose count changed."""
    rows = _goals()
    for goal in player.record["GuideQuestData"]:
        row = rows.get(goal["nQuestID"])
        if not row or row["dwCardCondition"] != eQUESTTRIGGER.QUESTTRIGGER_ITEM_SUMMON:
            continue
        if goal["nQuestState"] != eGUIDEQUESTSTATE.GUIDEQUESTSTATE_NONE or request.nCount <= 0:
            continue
        goal["nCount"] += request.nCount
        count, target = _progress(player, row, goal)
        if count >= target:
            goal["nQuestState"] = eGUIDEQUESTSTATE.GUIDEQUESTSTATE_REGIST
        player.push("GUIDE_QUEST_UPDATE", nQuestID=goal["nQuestID"], nQuestState=goal["nQuestState"], nCount=count)


@rule("GUIDE_QUEST_REWARD")
def claim_guide_goals(player, request):
    """Claims every goal named, all or none: each must be claimable, and named once."""
    wanted = list(request.nQuestID)
    require(wanted and len(set(wanted)) == len(wanted), ErrorCode.ERROR_CONDITION)
    goals = {goal["nQuestID"]: goal for goal in player.record["GuideQuestData"]}
    gains = {}
    for quest_id in wanted:
        goal = goals.get(quest_id)
        require(goal and goal["nQuestState"] == eGUIDEQUESTSTATE.GUIDEQUESTSTATE_REGIST, ErrorCode.ERROR_CONDITION)
        row = tables.row("IG_Contents_guide", quest_id)
        for item, count in zip(row["dwRewardItemIndex"][:1], row["dwRewardItemValue"][:1]):
            if item > 0 and count > 0:
                gains[item] = gains.get(item, 0) + count
        goal["nQuestState"] = eGUIDEQUESTSTATE.GUIDEQUESTSTATE_COMPLETE
    player.reward(gains)
    for quest_id in wanted:
        goal = goals[quest_id]
        player.push("GUIDE_QUEST_UPDATE", nQuestID=quest_id, nQuestState=goal["nQuestState"], nCount=goal["nCount"])
    return {}
