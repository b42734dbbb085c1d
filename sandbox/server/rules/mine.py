"""The base's mines and its opening, the soldier gauge's refill, and the guardian cards and soul stones of the exchange
building.

A mine produces one cycle of ore at each end of its timer while its storage has room; the work is done when the base
is loaded, so that a load sends only future dates. Collected ore arrives by the reward push; replies that spend or make
materials carry the player's new totals.
"""

from datetime import timedelta

from sandbox.server import abilities, arcana, clock, records, tables
from sandbox.server.registry import after, require, rule
from sandbox.server.rules.slates import condition_met
from sandbox.wire.enums import eABILITY, eEQUIPSLOT, ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents import mine as sample

OPENING = sample.OPENING
OPEN = 1
DIAMONDS_PER_GAUGE_POINT = 1500
FULL_GAUGE = 100
MOST_COMBINED = 99
TICKETS = (ePOINT.MINE_1_SKIP_TICKET, ePOINT.MINE_2_SKIP_TICKET, ePOINT.MINE_3_SKIP_TICKET)
FIRST_CARD_SLOT = eEQUIPSLOT.EQUIPSLOT_GUARDIANCARD_MONARCH
CARD_TYPES = 8
LOWEST_CARD_GRADE = 2
TIMER = ("nRewardDate", "nRewardTime")


# The base's parts


@arcana.part("Mine")
def fresh_mines(player):
    mines = []
    for place, site in enumerate(range(1, len(sample.SITES) + 1)):
        row = tables.row("IG_Mine", sample.first_key(site))
        grade, level = row["dwID"] % 100, row["dwID"] // 100 % 100
        fields = dict(eArcanamine=place, nIndex=sample.index_of(site), nGrade=grade, nLevel=level)
        mines.append(records.make("_MINE_DATA", **fields, **_next_cycle(row, clock.now())))
    return mines


@arcana.part("Sanctum")
def fresh_sanctum(player):
    return records.make("_SANCTUM_DATA", nID=1)


def table_id(mine):
    step = mine["nLevel"] * 100 if mine["nLevel"] else mine["nGrade"] * 1000
    return mine["nGrade"] + mine["nIndex"] + step


def row_of(mine):
    return tables.table("IG_Mine").get(table_id(mine))


def next_row(key):
    """The row that the mine reaches from `key`, in key order."""
    return next((row for row in tables.table("IG_Mine").values() if row["dwUpgradeCondition"] == key), None)


def _cycle(row):
    return timedelta(minutes=max(row["dwOreCycleTime"], 1))


def _next_cycle(row, moment):
    return arcana.end_of(moment + _cycle(row), *TIMER)


def _produce(player, mine, row, cycles):
    """Fills the storage by that many cycles, up to its cap; the rare ore is rolled each cycle."""
    for _ in range(cycles):
        if mine["nSave"] >= row["dwMaxStorage"]:
            break
        mine["nSave"] = min(mine["nSave"] + row["dwNormalOreGain"], row["dwMaxStorage"])
        if player.roll(row["dwRareOreChance"]):
            mine["nSave2"] += row["dwRareOreGain"]


@arcana.on_load
def finish_cycles(player, base, moment):
    for mine in base["Mine"]:
        row = row_of(mine)
        if not row:
            continue
        end = arcana.end_time(mine, *TIMER)
        if end is not None and end <= moment and row["dwNormalOreGain"] > 0:
            room = -(-(row["dwMaxStorage"] - mine["nSave"]) // row["dwNormalOreGain"])
            _produce(player, mine, row, min((moment - end) // _cycle(row) + 1, max(room, 0)))
        if end is None or end <= moment:
            mine.update(_next_cycle(row, moment))


def _opened(player):
    """Opens the base once its condition is met, with the push that says so."""
    arcana_state = player.record["Arcana"]
    if arcana_state["nState"] != OPEN and condition_met(player, OPENING):
        arcana_state["nState"] = OPEN
        player.push("ACTIVE_ARCANA", nReturnCode=1)
    return arcana_state["nState"] == OPEN


def _mine(player, place):
    mines = arcana.base(player)["Mine"]
    require(0 <= place < len(mines), ErrorCode.ERROR_TABLE)
    return mines[place]


def totals(player, item_ids):
    """The player's new totals of these items."""
    return [records.make("_ARCANA_MATERIAL", nMaterialID=item, nCount=player.count(item)) for item in item_ids if item]


# The base


@after("ZONE_END")
def open_when_reached(player, request, reply):
    _opened(player)


@rule("LOAD_ARCANA")
def load(player, request):
    require(_opened(player), ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
    return {
        "ArcanaMine": records.make("_ARCANAMINE_DATA", **arcana.loaded(player)),
        "GuardianCardTab": player.record["GuardianCardTab"],
        "GuardianCardData": player.record["GuardianCardData"],
        "nGuardianCardLockList": player.record["nGuardianCardLockList"],
    }


# The mines


@rule("LEVELUP_ARCANAMINE")
def level_up(player, request):
    require(_opened(player), ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
    mine = _mine(player, request.eMine)
    row = next_row(table_id(mine))
    require(row, ErrorCode.ERROR_MAX_LEVEL)
    spent = [material for material in row["Material"] if material["dwItemID"]]
    for material in spent:
        player.take(material["dwItemID"], material["dwAmount"])
    mine.update(nGrade=row["dwID"] % 100, nLevel=row["dwID"] // 100 % 100)
    materials = totals(player, [material["dwItemID"] for material in spent])
    return {"eMine": request.eMine, "nLevel": mine["nLevel"], "nGrade": mine["nGrade"], "Materials": materials}


def _collect(player, mines):
    """Empties the storages into one reward push; a mine that was full starts its next cycle now."""
    gains = {}
    for mine in mines:
        row = row_of(mine)
        require(row, ErrorCode.ERROR_TABLE)
        if mine["nSave"] >= row["dwMaxStorage"]:
            mine.update(_next_cycle(row, clock.now()))
        for ore, count in ((row["dwNormalOre"], mine["nSave"]), (row["dwRareOre"], mine["nSave2"])):
            gains[ore] = gains.get(ore, 0) + count
        mine.update(nSave=0, nSave2=0)
    player.reward(gains)


@rule("GET_REWARD_ARCANAMINE")
def collect(player, request):
    require(_opened(player), ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
    arcana.loaded(player)
    mine = _mine(player, request.eMine)
    require(mine["nSave"] > 0, ErrorCode.ERROR_ARCANA_NOT_ENOUGH_SAVE_MINE)
    _collect(player, [mine])


@rule("GET_REWARD_ARCANAMINE_ALL")
def collect_all(player, request):
    require(_opened(player), ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
    mines = [mine for mine in arcana.loaded(player)["Mine"] if mine["nSave"] or mine["nSave2"]]
    require(mines, ErrorCode.ERROR_ARCANA_NOT_ENOUGH_SAVE_MINE)
    _collect(player, mines)


def sweep_gain(player, row, count):
    """What `count` tickets give: the ticket's minutes of production, times the sweep ability; the rare ore at its
    expected amount, as the client shows it."""
    minutes = tables.row("IG_item", row["dwSweep"])["dwEquipItemType"]
    rate = abilities.totals(player)[eABILITY.RAPID_ARCANAMINE_INCREASE] / 10000
    cycles = minutes / row["dwOreCycleTime"] if row["dwOreCycleTime"] else 0
    normal = int(rate * cycles * row["dwNormalOreGain"] * count)
    rare = int(rate * cycles * row["dwRareOreChance"] / 10000 * row["dwRareOreGain"] * count)
    return {row["dwNormalOre"]: normal, row["dwRareOre"]: rare}


@rule("SKIP_ARCANAMINE_REWARD")
def sweep(player, request):
    require(_opened(player), ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
    require(0 <= request.eMine < len(TICKETS) and request.nCount > 0, ErrorCode.ERROR_CONDITION)
    row = row_of(_mine(player, request.eMine))
    require(row, ErrorCode.ERROR_TABLE)
    player.spend(TICKETS[request.eMine], request.nCount)
    gains = sweep_gain(player, row, request.nCount)
    player.reward(gains)
    rewards = [records.make("_REWARD_ITEM", nItemID=item, nCount=count) for item, count in gains.items() if count]
    return {"RewardItem": rewards}


# The soldier gauge


@rule("CHARGE_SOLDIERGAGE")
def charge_gauge(player, request):
    barrack = arcana.base(player).get("Barrack")
    require(barrack and barrack["nLevel"], ErrorCode.ERROR_CONDITION)
    missing = FULL_GAUGE - barrack["nSoldierGage"]
    require(missing > 0, ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.DIAMOND, missing * DIAMONDS_PER_GAUGE_POINT)
    barrack["nSoldierGage"] = FULL_GAUGE
    return {"nSoldierGage": FULL_GAUGE, "Diamond": player.points[ePOINT.DIAMOND]}


# The exchange building


@rule("GUARDIANCARD_EQUIP")
def equip_card(player, request):
    """A card goes to the position of its grade within its type; slot id 0 empties the position."""
    tabs = player.record["GuardianCardTab"]
    require(0 <= request.nType < min(len(tabs), CARD_TYPES), ErrorCode.ERROR_CONDITION)
    places = tabs[request.nType]["nEquipGuardianCard"]
    require(0 <= request.nEquipSlot < len(places), ErrorCode.ERROR_CONDITION)
    if request.nSlotID:
        card = next((card for card in player.record["GuardianCardData"] if card["nSlotID"] == request.nSlotID), None)
        require(card, ErrorCode.ERROR_OWN)
        row = tables.row("IG_item", card["nItemID"])
        require(row["dwEquipItemType"] - FIRST_CARD_SLOT == request.nType, ErrorCode.ERROR_CONDITION)
        require(row["dwGradeMain"] - LOWEST_CARD_GRADE == request.nEquipSlot, ErrorCode.ERROR_CONDITION)
        require(request.nSlotID not in places, ErrorCode.ERROR_ALREADY_EQUIP_GUARDIANCARD)
    places[request.nEquipSlot] = request.nSlotID
    return {"nSlotID": request.nSlotID, "nType": request.nType, "nEquipSlot": request.nEquipSlot}


@rule("SOULSTONE_COMBINE")
def combine_soul_stones(player, request):
    require(1 <= request.nCount <= MOST_COMBINED, ErrorCode.ERROR_CONDITION)
    recipe = tables.row("IG_CraftRecipe", sample.SOUL_STONES)
    materials = [material for material in recipe["dwMaterial"] if material["index"]]
    for material in materials:
        player.take(material["index"], material["count"] * request.nCount)
    product = recipe["dwResult"]
    player.give(product["index"], product["count"] * request.nCount)
    return {"Materials": totals(player, [material["index"] for material in materials] + [product["index"]])}


# Prepared players


def prepare_open(player):
    """A base that is open, with ore in the first two mines' storage, ore and tickets to spend and diamonds."""
    player.record["Arcana"]["nState"] = OPEN
    mines = arcana.base(player)["Mine"]
    for mine, stored in zip(mines, (120, 40, 0)):
        mine.update(nSave=stored, nSave2=stored // 20)
    for site in sample.SITES:
        ore, rare_ore, ticket = site[:3]
        player.give(ore, 20_000)
        player.give(rare_ore, 50)
        player.give(ticket, 3)
    player.points[ePOINT.DIAMOND] = max(player.points[ePOINT.DIAMOND], 200_000)


def prepare_ready(player):
    """One field zone short of the zone that opens the base, standing in that zone."""
    zones = tables.table("IG_zone")
    opening = tables.row("IG_Condition", OPENING)["dwCondition_Value"]
    before = max(zone for zone, row in zones.items() if zone < opening and zones[zone]["dwNextStage"] == opening)
    player.record.update(nMaxZone=before, nDailyMaxZone=before, nZone=opening, nSaveZone=opening)
    player.record["Arcana"]["nState"] = 0
