"""Combines: copies of an item, or whole groups of owned units, made into items of the next grade; and the trade of
slates between elements.

Nothing that a combine uses up is deleted from the reply's point of view: a stack comes back with what is left, maybe
0, and a piece (figure, card, trophy) with count 0, while what is made comes as new records with slot ids of their own.
"""

from sandbox.server import records, tables
from sandbox.server.player import list_name
from sandbox.server.registry import require, rule
from sandbox.server.rules.inventory import owned_piece
from sandbox.wire.enums import eEQUIPSLOT
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import MAX_ITEM_MIX_COUNT

EQUIPMENT_MIX = 1
EQUIPMENT_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_WEAPON, eEQUIPSLOT.EQUIPSLOT_HELMET + 1)
ACCESSORY_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_COMB1, eEQUIPSLOT.EQUIPSLOT_NEKLACE1 + 1)
PET_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_PET1_1, eEQUIPSLOT.EQUIPSLOT_PET2_5 + 1)
SLATE_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE, eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE + 7)
# The most combines that one request of a single item may ask for, as the client's picker offers them.
MOST_COMBINES = 1000


class Kind:
    """A family whose units combine by groups: the slots of its items, the grades that combine, the mix row of a
    unit's (slot, grade), and where its units are kept."""

    def __init__(self, slots, grades, mix_key, lock_list="nLockList", worn=None, one_slot=True):
        self.slots = slots
        self.one_slot = one_slot  # Whether the units of a request must all be of one slot.
        self.grades = grades
        self.mix_key = mix_key
        self.lock_list = lock_list
        self.worn = worn  # Gives the slot ids in use, for pieces.


def _tab_places(tabs, key):
    return lambda player: {slot for tab in player.record[tabs] for slot in tab[key] if slot}


# By nMixType of MIX_ACC_ITEM; the mix ids of accessories and pets are those of the client's tables.
STACKS = {
    2: Kind(ACCESSORY_SLOTS, range(1, 8), lambda slot, grade: 50000 + grade, one_slot=False),
    3: Kind(PET_SLOTS, range(1, 8), lambda slot, grade: 100000 + grade, one_slot=False),
    4: Kind(SLATE_SLOTS, range(1, 7), lambda slot, grade: 200000 + (slot - SLATE_SLOTS[0]) * 1000 + grade),
}
# By the request; each kind of piece has the rows of its own, keyed by its first item's block and the grade.
PIECES = {
    "MIX_FIGURE": (
        "FigureData",
        "FigureArray",
        Kind(
            range(26, 29),
            range(4, 7),
            lambda slot, grade: 160000 + (slot - 26) * 10000 + grade,
            "nFigureLockList",
            _tab_places("FigureTab", "nEquipFigure"),
        ),
    ),
    "MIX_GOLDCARD": (
        "GoldCardData",
        "GoldCardArray",
        Kind(
            range(51, 54),
            range(1, 7),
            lambda slot, grade: 310000 + (slot - 51) * 10000 + grade,
            "nGoldCardLockList",
            _tab_places("GoldCardTab", "nEquipGoldCard"),
        ),
    ),
    "MIX_GUARDIANCARD": (
        "GuardianCardData",
        "GuardianCardArray",
        Kind(
            range(92, 100),
            range(2, 7),
            lambda slot, grade: 400000 + (slot - 92) * 1000 + grade,
            "nGuardianCardLockList",
            _tab_places("GuardianCardTab", "nEquipGuardianCard"),
        ),
    ),
    "MIX_TROPHY": (
        "TrophyData",
        "TrophyArray",
        Kind(
            (eEQUIPSLOT.EQUIPSLOT_TROPHY,),
            range(1, 7),
            lambda slot, grade: 600000 + grade,
            "nTrophyLockList",
            lambda player: set(filter(None, player.record["nEquipTrophy"])),
        ),
    ),
}


def _draw(player, mix, count):
    """Gives item id -> how many of count results the mix row's rates give."""
    rewards = [(item_id, rate) for item_id, rate in zip(mix["dwreward"], mix["dwrewardRate"]) if item_id and rate > 0]
    require(rewards, ErrorCode.ERROR_TABLE)
    made = {}
    for item_id in player.random.choices([item_id for item_id, _ in rewards], [rate for _, rate in rewards], k=count):
        made[item_id] = made.get(item_id, 0) + 1
    return made


def _stacks(player, item_ids):
    """The records of these stacks, each once, in the order named."""
    return [player.item(item_id) for item_id in dict.fromkeys(item_ids) if player.item(item_id)]


def _combine_copies(player, item_id, combines, mix):
    player.take(item_id, combines * mix["dwvalue1"])
    made = _draw(player, mix, combines)
    for result, count in made.items():
        player.give(result, count)
    return [item_id, *made]


def _equipment_mix(item_id):
    row = tables.row("IG_item", item_id)
    mix = tables.table("IG_item_mix").get(item_id)
    require(row["dwEquipItemType"] in EQUIPMENT_SLOTS and mix and mix["dwvalue1"] > 0, ErrorCode.ERROR_TABLE)
    return mix


@rule("MIX_ITEM")
def combine_equipment(player, request):
    """nCount combines of one equipment item, each of the row's number of copies."""
    require(request.nMixType == EQUIPMENT_MIX, ErrorCode.ERROR_CONDITION)
    mix = _equipment_mix(request.nItemID)
    require(1 <= request.nCount <= MOST_COMBINES, ErrorCode.ERROR_CONDITION)
    return {"ItemData": _stacks(player, _combine_copies(player, request.nItemID, request.nCount, mix))}


@rule("ALL_MIX_ITEM")
def combine_all_equipment(player, request):
    """Combines every piece of one kind as far as its copies go, from the weakest up, so that what a combine makes
    combines further. A piece that is worn keeps one copy, and a locked one all of them."""
    require(request.nEquipType in EQUIPMENT_SLOTS, ErrorCode.ERROR_CONDITION)
    mixes = tables.table("IG_item_mix")
    pieces = sorted(
        item_id
        for item_id, row in tables.table("IG_item").items()
        if row["dwEquipItemType"] == request.nEquipType and mixes.get(item_id, {}).get("dwvalue1", 0) > 0
    )
    changed, locked = [], set(player.record["nLockList"])
    for item_id in pieces:
        item = player.item(item_id) if item_id not in locked else None
        spare = (item["nCount"] if item else 0) - (item_id in player.record["nEquipItem"])
        combines = spare // mixes[item_id]["dwvalue1"]
        if combines > 0:
            changed += _combine_copies(player, item_id, combines, mixes[item_id])
    return {"ItemData": _stacks(player, changed)}


def _grade_of(item_ids, kind):
    """Gives the one grade of units of one kind, refusing a mix of kinds or grades and a grade that does not
    combine."""
    rows = [tables.row("IG_item", item_id) for item_id in item_ids]
    require(rows and all(row["dwEquipItemType"] in kind.slots for row in rows), ErrorCode.ERROR_TABLE)
    require(not kind.one_slot or len({row["dwEquipItemType"] for row in rows}) == 1, ErrorCode.ERROR_CONDITION)
    require(len({row["dwGradeMain"] for row in rows}) == 1, ErrorCode.ERROR_CONDITION)
    grade = rows[0]["dwGradeMain"]
    require(grade in kind.grades, ErrorCode.ERROR_CONDITION)
    return rows[0]["dwEquipItemType"], grade


def _mix_of(kind, units, slot, grade):
    mix = tables.table("IG_item_mix").get(kind.mix_key(slot, grade))
    require(mix and mix["dwvalue1"] > 0, ErrorCode.ERROR_TABLE)
    require(len(units) % mix["dwvalue1"] == 0 and len(units) <= MAX_ITEM_MIX_COUNT, ErrorCode.ERROR_CONDITION)
    return mix


@rule("MIX_ACC_ITEM")
def combine_stacks(player, request):
    """Groups of accessories, pets or slates of one grade, each group making one of the next."""
    require(request.nMixType in STACKS, ErrorCode.ERROR_CONDITION)
    kind, units = STACKS[request.nMixType], request.ItemArray
    mix = _mix_of(kind, units, *_grade_of(units, kind))
    require(not set(units) & set(player.record[kind.lock_list]), ErrorCode.ERROR_CONDITION)
    for item_id in dict.fromkeys(units):
        player.take(item_id, units.count(item_id))
    made = _draw(player, mix, len(units) // mix["dwvalue1"])
    for result, count in made.items():
        player.give(result, count)
    return {list_name(units[0]): _stacks(player, [*units, *made]), "nGradeSlots": request.nGradeSlots}


@rule(*PIECES)
def combine_pieces(player, request):
    """Groups of figures, cards or trophies of one kind and grade; those used up go, and each group makes a new one.
    A piece in use or locked is refused, and so is a trophy below its top level."""
    pieces, array, kind = PIECES[records.request_name(vars(request))]
    slot_ids = getattr(request, array)
    require(len(set(slot_ids)) == len(slot_ids), ErrorCode.ERROR_SAME_INDEX)
    units = [owned_piece(player, pieces, slot_id) for slot_id in slot_ids]
    slot, grade = _grade_of([unit["nItemID"] for unit in units], kind)
    mix = _mix_of(kind, units, slot, grade)
    in_use = set(player.record[kind.lock_list]) | kind.worn(player)
    require(not set(slot_ids) & in_use, ErrorCode.ERROR_CONDITION)
    if pieces == "TrophyData":
        rows = [tables.row("IG_item", unit["nItemID"]) for unit in units]
        at_top = all(
            unit["nEnchant"] == row["dwItemIntensionMax"] and row["dwItemMix"] for unit, row in zip(units, rows)
        )
        require(at_top and len({row["dwGradeSub"] for row in rows} - {0}) <= 1, ErrorCode.ERROR_CONDITION)
    player.record[pieces] = [piece for piece in player.record[pieces] if piece["nSlotID"] not in slot_ids]
    made = []
    for result, count in _draw(player, mix, len(units) // mix["dwvalue1"]).items():
        made += [player.add_piece(result) for _ in range(count)]
    return {pieces: [unit | {"nCount": 0} for unit in units] + made, "nGradeSlots": request.nGradeSlots}


@rule("SLATE_TRADE")
def trade_slates(player, request):
    """Slates of one element for as many of the same tier of another, which the player must have owned before. The
    last copy of a slate with stars stays, or its stars would go with it."""
    given, wanted = tables.row("IG_item", request.nItemID), tables.row("IG_item", request.nTargetItemID)
    elements = [row["dwEquipItemType"] - SLATE_SLOTS[0] for row in (given, wanted)]
    require(all(element in range(len(SLATE_SLOTS)) for element in elements), ErrorCode.ERROR_TABLE)
    same_tier = request.nItemID % 1000 == request.nTargetItemID % 1000
    require(same_tier and elements[0] != elements[1] and request.nCount >= 1, ErrorCode.ERROR_CONDITION)
    item, target = player.item(request.nItemID), player.item(request.nTargetItemID)
    require(item and target, ErrorCode.ERROR_OWN)
    require(request.nCount <= item["nCount"], ErrorCode.ERROR_CONDITION)
    left = item["nCount"] - request.nCount
    require(left >= 1 or item["nStarGradeLevel"] == 0, ErrorCode.ERROR_SLATE_TRADE_LEV_FAIL)
    player.take(request.nItemID, request.nCount)
    player.give(request.nTargetItemID, request.nCount)
    return {"ItemData": [item, target]}
