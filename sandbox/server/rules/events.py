"""The festival's three boards: the raffle, the dice and its lap rewards; the market is the shop's BUY_SHOP. Every
luck is the server's: the client names a raffle slot or the cell on which its die landed, and is told what it won."""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import new_player, require, rule
from sandbox.wire.enums import eEVENT_TYPE, eUI, ePOINT
from sandbox.wire.errors import ErrorCode

# The event-item groups: the raffle's two steps, the dice board's cells and its lap rewards.
FIRST_STEP, SECOND_STEP, CELLS, LAPS = 1, 2, 3, 4
RING = 16
# The sample world's raffle and dice events, and the raffle's most common prize of the first step.
RAFFLE_EVENT, DICE_EVENT, RAFFLE_LAST_PRIZE = 2, 3, 207
DRAW_PRICE = 100
# The coin stops dropping two weeks after a log-in, and the event ends a week later.
DROP_PHASE = timedelta(days=14)
EVENT_LIFE = timedelta(days=21)


def _schedule():
    return tables.table("IG_event_schedule")


def _wire_date(moment):
    wire = clock.to_wire(moment)
    return wire["nDate"], wire["nTime"]


@new_player
def open_events(player):
    """Gives the player an entry for every event of the schedule, and has each run for weeks from now."""
    data = player.record["EventData"]
    held = {event["nEventID"] for event in data["Event"]}
    for event_id in _schedule():
        if event_id not in held:
            data["Event"].append(records.make("_EventGacha", nEventID=event_id))
    now = clock.now()
    for event in data["Event"]:
        event["nEventDropEndDate"], event["nEventDropEndTime"] = _wire_date(now + DROP_PHASE)
        event["nEventEndDate"], event["nEventEndTime"] = _wire_date(now + EVENT_LIFE)


def _event(player, event_id, kind):
    schedule = _schedule().get(event_id)
    require(schedule and schedule["dwEventType"] == kind, ErrorCode.ERROR_TABLE)
    event = next((each for each in player.record["EventData"]["Event"] if each["nEventID"] == event_id), None)
    require(event, ErrorCode.ERROR_NOT_EXIST)
    require(
        clock.from_wire({"nDate": event["nEventEndDate"], "nTime": event["nEventEndTime"]}) > clock.now(),
        ErrorCode.ERROR_CONDITION,
    )
    return event


def _board_row(event_id, item_id, group):
    row = tables.row("IG_event_item", item_id)
    require(row["dwSchedule"] == event_id and row["dwGroup"] == group, ErrorCode.ERROR_CONDITION)
    return row


def _grant(player, row):
    """Gives the row's prize and the reply's members that name it; a point comes back with llPoint."""
    item, count = row["dwRewardItem"], row["dwItemCount"]
    if item and count > 0:
        player.reward({item: count}, shown=eUI.eUI_UNVISIBLE)
    return {"nRewardItemID": item, "nRewardItemCount": count}


def _rows(event_id, group):
    return [
        row
        for row in tables.table("IG_event_item").values()
        if row["dwSchedule"] == event_id and row["dwGroup"] == group
    ]


def festival(player):
    """A new player well into the festival: the first step of the raffle three slots from its end (with the rarest
    prize won out), a lap of the dice board behind them, and a few of each board's coins."""
    open_events(player)
    raffle = next(each for each in player.record["EventData"]["Event"] if each["nEventID"] == RAFFLE_EVENT)
    slot = 3
    for row in _rows(RAFFLE_EVENT, FIRST_STEP):
        # The last prize keeps three, for the step's last three slots.
        won = row["dwLimitCount"] - (3 if row["dwID"] == RAFFLE_LAST_PRIZE else 0)
        for _ in range(won):
            raffle["EventGacha"].append(records.make("_EventGacha_RewardData", nID=slot, nEventItemID=row["dwID"]))
            slot += 1
    dice = next(each for each in player.record["EventData"]["Event"] if each["nEventID"] == DICE_EVENT)
    dice["nDiceLap"] = 1
    for point, amount in ((ePOINT.EVENT_COIN_1, 100), (ePOINT.EVENT_COIN_2_GACHA, 250), (ePOINT.EVENT_COIN_3_DICE, 1)):
        player.points[point] = amount


@rule("EVENT_INFO")
def event_info(player, request):
    return {"EventData": player.record["EventData"]}


# The raffle.


def step_size(event_id):
    """Slots of a step: as many as the first step has prizes."""
    return sum(row["dwLimitCount"] for row in _rows(event_id, FIRST_STEP))


@rule("EVENT_GACHA")
def draw(player, request):
    event = _event(player, request.nEventID, eEVENT_TYPE.eEVENT_TYPE_GACHA)
    size, drawn = step_size(request.nEventID), event["EventGacha"]
    require(size > 0 and len(drawn) < 2 * size, ErrorCode.ERROR_CONDITION)
    step = FIRST_STEP if len(drawn) < size else SECOND_STEP
    first = size * (step - 1)
    slot = request.GachaIndex
    require(first <= slot < first + size, ErrorCode.ERROR_CONDITION)
    require(all(each["nID"] != slot for each in drawn), ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.EVENT_COIN_2_GACHA, DRAW_PRICE)
    won = {}
    for each in drawn:
        won[each["nEventItemID"]] = won.get(each["nEventItemID"], 0) + 1
    pool = [row for row in _rows(request.nEventID, step)]
    left = [max(row["dwLimitCount"] - won.get(row["dwID"], 0), 0) for row in pool]
    require(sum(left) > 0, ErrorCode.ERROR_CONDITION)
    prize = player.random.choices(pool, left)[0]
    drawn.append(records.make("_EventGacha_RewardData", nID=slot, nEventItemID=prize["dwID"]))
    return {"nEventID": request.nEventID, "nGachaIndex": slot, "EventGachaRewardData": drawn, **_grant(player, prize)}


# The dice board.


def _cell(row_id):
    """The ring position of a cell's row id; 0 for none."""
    number = row_id % 100
    return number - 1 if 1 <= number <= RING else 0


@rule("EVENT_DICE_REWARD")
def land(player, request):
    event = _event(player, request.nEventID, eEVENT_TYPE.eEVENT_TYPE_DICE)
    cell = _board_row(request.nEventID, request.nRewardIndex, CELLS)
    require(1 <= cell["dwID"] % 100 <= RING, ErrorCode.ERROR_CONDITION)
    # A throw moves the marker at least one cell.
    require(cell["dwID"] != event["nDiceIndex"], ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.EVENT_COIN_3_DICE, 1)
    if _cell(cell["dwID"]) < _cell(event["nDiceIndex"]):
        event["nDiceLap"] += 1
    event["nDiceIndex"] = cell["dwID"]
    return _dice_reply(event, request, _grant(player, cell))


@rule("EVENT_DICE_CONDITION_REWARD")
def claim_lap(player, request):
    event = _event(player, request.nEventID, eEVENT_TYPE.eEVENT_TYPE_DICE)
    row = _board_row(request.nEventID, request.nRewardIndex, LAPS)
    require(event["nDiceLap"] >= row["dwCondition"], ErrorCode.ERROR_CONDITION)
    require(all(each["nEventRewardID"] != row["dwID"] for each in event["EventReward"]), ErrorCode.ERROR_CONDITION)
    event["EventReward"].append(records.make("_EventReward", nEventRewardID=row["dwID"], nComplete=1))
    return _dice_reply(event, request, _grant(player, row))


def _dice_reply(event, request, prize):
    return {
        "nEventID": request.nEventID,
        "nRewardIndex": request.nRewardIndex,
        "nDiceIndex": event["nDiceIndex"],
        "nDiceLap": event["nDiceLap"],
        "EventReward": event["EventReward"],
        **prize,
    }
