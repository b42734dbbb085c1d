"""The base's three workshops: learning and raising recipes, making, collecting and calling off a product, and the
workshop quests, whose claims add to the base's abilities.

A workshop makes one product at a time. Its timer ends at the making's end; the next load finds it finished. What the
quests count is kept in the player's notes: orders collected, makings of each recipe and materials spent, by workshop.
"""

from datetime import timedelta

from sandbox.server import arcana, clock, records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.wire.enums import eARCANAQUESTSTATE, eQUESTTRIGGER, eQUESTTYPE, eRECIPESTATE
from sandbox.wire.errors import ErrorCode

WORKSHOPS = 3
RECIPE_TABLE, QUEST_TABLE = "IG_CraftRecipe", "IG_CraftQuest"
END = ("nComplateDate", "nComplateTime")
IN_PROGRESS, CLAIMABLE, CLAIMED = (
    eARCANAQUESTSTATE.ARCANAQUESTSTATE_NONE,
    eARCANAQUESTSTATE.ARCANAQUESTSTATE_REGIST,
    eARCANAQUESTSTATE.ARCANAQUESTSTATE_COMPLETE,
)


def recipe_key(workshop, recipe, level):
    """The recipe row of that workshop and recipe (both from 0) at that level."""
    return (workshop + 1) * 10000 + (recipe + 1) * 100 + max(level, 1)


def recipe_count(workshop):
    """How many recipes a workshop has: those with a row of level 1."""
    rows = tables.table(RECIPE_TABLE)
    return sum(1 for key in rows if key % 100 == 1 and key // 10000 == workshop + 1)


@arcana.part("WorkShop")
def fresh_workshops(player):
    return [
        records.make(
            "_WORKSHOP_DATA",
            eArcanaWorkShop=workshop,
            WorkShopID=workshop + 1,
            Recipe=[records.make("_WORKSHOP_DATA::_RECIPE_DATA") for _ in range(recipe_count(workshop))],
        )
        for workshop in range(WORKSHOPS)
    ]


def _finish(workshop, moment):
    ends = arcana.end_time(workshop, *END)
    if workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_MAKING and (ends is None or ends <= moment):
        workshop["eMakingState"] = eRECIPESTATE.eRECIPESTATE_REWARD


@arcana.on_load
def finish_makings(player, base, moment):
    """A making whose time is up waits to be collected."""
    for workshop in base["WorkShop"]:
        _finish(workshop, moment)


def _require_open(player):
    require(player.record["Arcana"]["nState"] != 0, ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)


def _workshop(player, number):
    _require_open(player)
    workshops = arcana.base(player)["WorkShop"]
    require(0 <= number < len(workshops), ErrorCode.ERROR_TABLE)
    workshop = workshops[number]
    _finish(workshop, clock.now())
    return workshop


def _recipe(workshop, number):
    recipes = workshop["Recipe"]
    require(0 <= number < len(recipes), ErrorCode.ERROR_TABLE)
    return recipes[number]


def _pay(player, costs):
    """Takes what each entry that names an item asks, and gives the new totals of those items."""
    paid = [entry for entry in costs if entry["index"]]
    for entry in paid:
        player.take(entry["index"], entry["count"])
    return _totals(player, [entry["index"] for entry in paid])


def _totals(player, item_ids):
    return [records.make("_ARCANA_MATERIAL", nMaterialID=item, nCount=player.count(item)) for item in item_ids]


def _being_made(workshop):
    """The recipe (from 0) that the workshop is busy with, or None."""
    if workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_NONE:
        return None
    return workshop["nMakingID"] // 100 % 100 - 1


def _clear_order(workshop):
    workshop.update(nMakingID=0, eMakingState=eRECIPESTATE.eRECIPESTATE_NONE, **dict.fromkeys(END, 0))


@rule("GET_WORKSHOP_RECIPE")
def learn_recipe(player, request):
    """Learns a recipe, or raises it a level: never above the workshop's lowest recipe, and never while it is made."""
    workshop = _workshop(player, request.nWorkShop)
    recipe = _recipe(workshop, request.nRecipe)
    level = recipe["nLevel"]
    lowest = min(entry["nLevel"] for entry in workshop["Recipe"])
    require(level <= lowest, ErrorCode.ERROR_CONDITION)
    require(_being_made(workshop) != request.nRecipe, ErrorCode.ERROR_CONDITION)
    row = tables.table(RECIPE_TABLE).get(recipe_key(request.nWorkShop, request.nRecipe, level + 1))
    require(row, ErrorCode.ERROR_MAX_LEVEL)
    require(player.record["nMaxZone"] >= row["dwOpen"], ErrorCode.ERROR_CONDITION)
    materials = _pay(player, row["dwCondition"])
    recipe["nLevel"] = level + 1
    _progress(player)
    learned = {"eArcanaWorkShop": request.nWorkShop, "WorkShopID": workshop["WorkShopID"]}
    return {
        "Materials": materials,
        "WorkShop": records.make(
            "GET_WORKSHOP_RECIPE::_WORKSHOP_DATA", **learned, eRecipe=request.nRecipe, nLevel=level + 1
        ),
    }


@rule("RECIPE_ACTIVE")
def make(player, request):
    """Starts a making of a learned recipe at its level, in an idle workshop, for the row's materials."""
    workshop = _workshop(player, request.nWorkShop)
    level = _recipe(workshop, request.nRecipe)["nLevel"]
    require(level > 0, ErrorCode.ERROR_CONDITION)
    require(workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_NONE, ErrorCode.ERROR_CONDITION)
    key = recipe_key(request.nWorkShop, request.nRecipe, level)
    row = tables.row(RECIPE_TABLE, key)
    materials = _pay(player, row["dwMaterial"])
    tally = _tally(player, request.nWorkShop)
    for entry in row["dwMaterial"]:
        if entry["index"]:
            spent = tally["spent"]
            spent[str(entry["index"])] = spent.get(str(entry["index"]), 0) + entry["count"]
            tally["spent_total"] += entry["count"]
    end = clock.now() + timedelta(minutes=row["nMakingTime"])
    workshop.update(nMakingID=key, eMakingState=eRECIPESTATE.eRECIPESTATE_MAKING, **arcana.end_of(end, *END))
    _progress(player)
    return {"Materials": materials, "WorkShop": workshop}


@rule("RECIPE_CANCLE")
def cancel(player, request):
    """Calls a making off. What it took is not given back."""
    workshop = _workshop(player, request.nWorkShop)
    require(workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_MAKING, ErrorCode.ERROR_CONDITION)
    require(_being_made(workshop) == request.nRecipe, ErrorCode.ERROR_CONDITION)
    _clear_order(workshop)
    return {"WorkShop": workshop}


@rule("RECIPE_REWARD")
def collect(player, request):
    """Gives a finished product, pushed as a reward; the reply says only that the workshop is idle again."""
    workshop = _workshop(player, request.nWorkShop)
    require(workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_REWARD, ErrorCode.ERROR_CONDITION)
    require(_being_made(workshop) == request.nRecipe, ErrorCode.ERROR_CONDITION)
    row = tables.row(RECIPE_TABLE, workshop["nMakingID"])
    player.reward({row["dwResult"]["index"]: row["dwResult"]["count"]})
    tally = _tally(player, request.nWorkShop)
    tally["orders"] += 1
    made = tally["made"]
    made[str(request.nRecipe + 1)] = made.get(str(request.nRecipe + 1), 0) + 1
    _clear_order(workshop)
    _progress(player)
    return {"WorkShop": workshop}


def hurry(player, number):
    """Moves the end of a workshop's making to now. Gives the new end."""
    workshop = arcana.base(player)["WorkShop"][number]
    if workshop["eMakingState"] == eRECIPESTATE.eRECIPESTATE_MAKING:
        workshop.update(arcana.end_of(clock.now(), *END))
    return {key: workshop[key] for key in END}


# The quests


def _quest_rows():
    return {
        key: row
        for key, row in tables.table(QUEST_TABLE).items()
        if row["dwQuestType"] == eQUESTTYPE.QUESTTYPE_ARCANA and 0 <= key // 10000 - 7 < WORKSHOPS
    }


@new_player
def hold_quests(player):
    """Every workshop quest has its record from the start; progress changes records and never adds them."""
    for key in _quest_rows():
        player.record["ArcanaQuestData"].append(records.make("_ARCANA_QUEST_DATA", nQuestID=key, nCount=[0, 0]))


def _tally(player, workshop):
    tallies = player.notes.setdefault("workshop_tallies", {})
    return tallies.setdefault(str(workshop), {"orders": 0, "made": {}, "spent": {}, "spent_total": 0})


def _counter(player, trigger, target):
    """What a quest condition has reached. The trigger names the workshop (1 to 3) and what it counts."""
    if not trigger:
        return 0
    name = eQUESTTRIGGER(trigger).name
    if "_FORMULA_" not in name:
        return 0
    _, site, _, what = name.split("_", 3)
    workshop = int(site) - 1
    tally = _tally(player, workshop)
    levels = [entry["nLevel"] for entry in arcana.base(player)["WorkShop"][workshop]["Recipe"]]
    if what == "LEVEL":
        return levels[target - 1] if 0 < target <= len(levels) else 0
    if what == "ALL_RECIPE_LEVEL":
        return min(levels, default=0)
    if what == "TARGET_RECIPE_COUNT":
        return tally["made"].get(str(target), 0)
    if what == "WORKSHOP_COUNT":
        return tally["orders"]
    if what == "TARGET_MINE_CONSUM":
        return tally["spent"].get(str(target), 0)
    return tally["spent_total"]


def _progress(player):
    """Brings each quest in progress up to date, and tells the client of each that changed."""
    rows = _quest_rows()
    for quest in player.record["ArcanaQuestData"]:
        row = rows.get(quest["nQuestID"])
        if not row or quest["nQuestState"] == CLAIMED:
            continue
        counts = [_counter(player, row[f"dwQuestClearType_{n}"], row[f"dwQuestCondition_{n}"]) for n in (1, 2)]
        goals = [(row[f"dwQuestClearType_{n}"], row[f"dwQuestClearCount_{n}"]) for n in (1, 2)]
        done = all(count >= target for (trigger, target), count in zip(goals, counts) if trigger)
        state = CLAIMABLE if done else IN_PROGRESS
        if counts != quest["nCount"] or state != quest["nQuestState"]:
            quest.update(nCount=counts, nQuestState=state)
            player.push("ARCANA_QUEST_UPDATE", nQuestID=quest["nQuestID"], nQuestState=state, nMission=counts)


@rule("ARCANA_QUEST_REWARD")
def claim(player, request):
    """Claims a finished quest, which adds its bonuses to the abilities for good; a chain's next quest must wait for
    the one before it."""
    _require_open(player)
    require(len(request.nQuestID) == 1, ErrorCode.ERROR_QUEST_INVALID)
    key = request.nQuestID[0]
    quest = next((entry for entry in player.record["ArcanaQuestData"] if entry["nQuestID"] == key), None)
    require(quest and quest["nQuestState"] == CLAIMABLE, ErrorCode.ERROR_QUEST_INVALID)
    earlier = [
        entry
        for entry in player.record["ArcanaQuestData"]
        if entry["nQuestID"] // 100 == key // 100 and entry["nQuestID"] < key
    ]
    require(all(entry["nQuestState"] == CLAIMED for entry in earlier), ErrorCode.ERROR_QUEST_INVALID)
    quest["nQuestState"] = CLAIMED
    return {}


@ability_source("ArcanaSystem")
def quest_bonuses(player):
    rows = _quest_rows()
    for quest in player.record["ArcanaQuestData"]:
        row = rows.get(quest["nQuestID"])
        if row and quest["nQuestState"] == CLAIMED:
            for n in (1, 2):
                if row[f"dwQuestReward_{n}"]:
                    yield row[f"dwQuestReward_{n}"], row[f"dwQuestRewardCount_{n}"]
