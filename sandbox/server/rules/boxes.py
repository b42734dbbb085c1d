"""Opening boxes, packs and pouches."""

from collections import Counter

from sandbox.server import records, tables
from sandbox.server.player import PACK_TYPES, PIECE_LISTS, list_name
from sandbox.server.registry import require, rule
from sandbox.wire.enums import eITEMTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

MOST_AT_ONCE = 200
FIGURE_PLACES = 400
# The count type of a group from which the player picks one item.
CHOICE_GROUP = 3
CERTAIN = 10_000
# The pouches that pay a multiple of what the best cleared zone pays.
POUCH_POINTS = {
    eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_EXP: ("dwExp", ePOINT.EXP),
    eITEMTYPE.ITEMTYPE_PACK_MAXSTAGE_GOLD: ("dwGold", ePOINT.GOLD),
}


def groups_of(box):
    """Gives the box's groups with their rates, in order."""
    pack = tables.table("IG_item_pack_norm").get(box["dwItemDropIndex"])
    if not pack:
        return []
    rates = pack["dwItemGroupRate"]
    return [
        (tables.row("IG_item_pack_norm_01", key), rates[index] if index < len(rates) else 0)
        for index, key in enumerate(pack["dwItemGroupIndex"])
        if key
    ]


def choices_of(group):
    """Gives item id -> count that the player may pick from a choice group."""
    counts = group["dwItemcount"]
    return {
        item: counts[index] if index < len(counts) else 1
        for index, item in enumerate(group["dwItemIndex"])
        if item and item in tables.table("IG_item")
    }


def draw_group(player, group):
    drawn = Counter()
    entries = [(item, count) for item, count in zip(group["dwItemIndex"], group["dwItemcount"]) if item]
    if not entries:
        return drawn
    rates = group["dwItemrate"][: len(entries)]
    for _ in range(max(group["dwCount"], 1)):
        item, count = player.random.choices(entries, rates if sum(rates) else None)[0]
        drawn[item] += count
    return drawn


def open_pack(player, box, reward):
    """Gives what one opening holds. A group whose rate is certain always comes; of the others, one is drawn."""
    gains = Counter()
    chosen = False
    certain, chancy = [], []
    for group, rate in groups_of(box):
        if group["dwCountType"] == CHOICE_GROUP:
            choices = choices_of(group)
            if reward in choices:
                gains[reward] += choices[reward]
                chosen = True
        else:
            (certain if rate >= CERTAIN else chancy).append((group, rate))
    require(chosen or certain or chancy, ErrorCode.ERROR_CONDITION)
    for group, _ in certain:
        gains.update(draw_group(player, group))
    if chancy:
        weights = [rate for _, rate in chancy]
        group = player.random.choices([group for group, _ in chancy], weights if sum(weights) else None)[0]
        gains.update(draw_group(player, group))
    return gains


def open_level_pack(player, box):
    pack = tables.row("IG_item_pack_lev", box["dwID"])
    reached = [index for index, level in enumerate(pack["dwLevel"]) if level <= player.points[ePOINT.LEVEL]]
    require(reached, ErrorCode.ERROR_LEVEL_CONDITION)
    alter = tables.row("IG_item_pack_lev_alter", pack["dwLinkGroup"][reached[-1]])
    counts = alter["dwItemCountRange"]
    return Counter({alter["dwItemIndex"]: player.random.choices(counts, alter["dwRate"][: len(counts)])[0]})


def open_pouch(player, box):
    column, point = POUCH_POINTS[box["dwItemType"]]
    best = tables.table("IG_zone").get(player.record["nMaxZone"])
    require(best, ErrorCode.ERROR_CONDITION)
    reward = tables.row("IG_ZoneReward", best["dwClearReward"])
    return Counter({tables.point_items()[point]: reward[column] * max(box["dwMultiple"], 1)})


def contents(player, box, reward):
    if box["dwItemType"] in POUCH_POINTS:
        return open_pouch(player, box)
    if box["dwItemType"] == eITEMTYPE.ITEMTYPE_PACK_LEVEL_ITEM:
        return open_level_pack(player, box)
    return open_pack(player, box, reward)


def free_figure_places(player):
    held = [item for item in player.record["FigureData"] if item["nItemID"] and item["nSlotID"] and item["nCount"] > 0]
    return max(FIGURE_PLACES - len(held), 0)


def as_reward(item, **fields):
    keys = records.types("_REWARD_ITEM")
    return records.make("_REWARD_ITEM", **{key: item[key] for key in keys if key in item} | fields)


@rule("BOX_OPEN")
def open_boxes(player, request):
    box = tables.row("IG_item", request.nBoxID)
    require(box["dwItemType"] in PACK_TYPES, ErrorCode.ERROR_TABLE)
    require(1 <= request.nCount <= MOST_AT_ONCE, ErrorCode.ERROR_CONDITION)
    if box["dwItemType"] == eITEMTYPE.ITEMTYPE_PACK_FIGURE_ITEM:
        require(request.nCount <= free_figure_places(player), ErrorCode.ERROR_INVENTORY_OVER)
    player.take(request.nBoxID, request.nCount)
    gains = Counter()
    for _ in range(request.nCount):
        gains.update(contents(player, box, request.nReward))

    figures_before = {item["nSlotID"] for item in player.record["FigureData"]}
    for item_id, count in gains.items():
        player.give(item_id, count)
    figures = [item for item in player.record["FigureData"] if item["nSlotID"] not in figures_before]

    stacks = {"ItemData": [], "AccData": []}
    for item_id in {request.nBoxID, *gains}:
        if tables.point_of(item_id) or list_name(item_id) in PIECE_LISTS:
            continue
        kind = "AccData" if list_name(item_id) == "AccData" else "ItemData"
        stacks[kind].append(as_reward(player.item(item_id)))
    return {
        "RewardItem": [records.make("_REWARD_ITEM", nItemID=item, nCount=count) for item, count in gains.items()],
        "FigureData": [as_reward(figure) for figure in figures],
        **stacks,
    }
