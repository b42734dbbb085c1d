"""What the player owns and wears."""

import struct

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.wire.enums import REDDOTMASK, eEQUIPSLOT, eITEMGRADE, ePOINT
from sandbox.wire.errors import ErrorCode

# The enchant bonus of these abilities is rounded down once; that of all others at every level.
ROUNDED_ONCE = (1, 2, 3, 10, 12)
# By the first word of their requests: the pieces, and the slot ids that are locked.
PIECE_KINDS = {
    "FIGURE": ("FigureData", "nFigureLockList"),
    "GOLDCARD": ("GoldCardData", "nGoldCardLockList"),
    "TROPHY": ("TrophyData", "nTrophyLockList"),
    "GUARDIANCARD": ("GuardianCardData", "nGuardianCardLockList"),
}
MASTERY_BUFF_TYPE = 1
# From the id of a weapon to those of its set.
SET_ID_OFFSETS = (0, 10000, 20000, 30000)
SET_STEPS = (100, 150, 200, 250)
ACCESSORY_DECKS = (("CombDeck", "nEquipComb"), ("RingDeck", "nEquipRing"), ("NeklaceDeck", "nEquipNeklace"))
ACCESSORY_PRESETS = ("nCombPreset", "nRingPreset", "nNeklacePreset")


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def ability_row(item_id):
    return tables.table("IG_item_ability").get(tables.row("IG_item", item_id)["dwItemAbilityIndex"])


def enchanted_abilities(item):
    """Yields the abilities of a weapon or armour just as the item's window shows them."""
    curve = tables.table("IG_item_intension_wep").get(item["nItemID"])
    rates = curve["fequipvalue"] if curve else []
    for index, (ability_id, value) in enumerate(tables.abilities_of(ability_row(item["nItemID"]))):
        rate = float32(rates[index]) if index < len(rates) else 0
        if ability_id in ROUNDED_ONCE:
            yield ability_id, value + int(value * rate * item["nEnchant"])
        else:
            yield ability_id, value + item["nEnchant"] * int(float32(rate * float32(value)))


def mastery_abilities(player):
    """Yields the bonus of the level that each slot's total of enchant levels has reached."""
    reached = {}
    for buff in tables.table("IG_item_buff").values():
        slot = buff["dwbufftypesub"]
        if buff["dwbufftype"] == MASTERY_BUFF_TYPE and buff["dwLvvolume"] <= player.record["nTotalEnchant"][slot]:
            reached[slot] = buff
    for buff in reached.values():
        yield from tables.abilities_of(buff)


def set_abilities(player):
    """A blue-green set counts while it is worn, and a miracle set while it is owned."""
    for weapon in player.record["ItemData"]:
        row = tables.row("IG_item", weapon["nItemID"])
        if row["dwEquipItemType"] != eEQUIPSLOT.EQUIPSLOT_WEAPON or row["dwGradeMain"] < eITEMGRADE.ITEMGRADE_BLUEGREEN:
            continue
        piece_ids = [weapon["nItemID"] + offset for offset in SET_ID_OFFSETS]
        lowest = min((player.item(piece_id) or {"nEnchant": 0})["nEnchant"] for piece_id in piece_ids)
        for buff in filter(None, ability_row(weapon["nItemID"])["dwEquipconditionbuff"]):
            lines = list(tables.abilities_of(tables.row("IG_item_buff", buff)))
            if row["dwGradeMain"] == eITEMGRADE.ITEMGRADE_MIRACLE:
                yield from [line for line, step in zip(lines, SET_STEPS) if step <= lowest][-1:]
            elif lowest >= SET_STEPS[-1] and set(piece_ids) <= set(player.record["nEquipItem"]):
                yield from lines


def worn_accessories(player):
    """Those in the current deck of each kind."""
    for (decks, key), preset in zip(ACCESSORY_DECKS, ACCESSORY_PRESETS):
        deck = (
            player.record[decks][player.record[preset]]
            if player.record[preset] in range(len(player.record[decks]))
            else {}
        )
        yield from filter(None, map(player.item, filter(None, deck.get(key, []))))


def option_abilities(item):
    """The abilities of an item's open option lines."""
    lines = item["RandomAbility"][: item["nExpansionLevel"]]
    return [(line["nIndex"], line["nPoint"]) for line in lines if line["nIndex"]]


def accessory_abilities(accessory):
    """By the row of its stars, with the bonus of its enchant level."""
    stars = tables.table("IG_item").get(accessory["nItemID"] + accessory["nStarGradeLevel"])
    level = accessory["nEnchant"]
    enchant = (
        tables.table("IG_item_intension_acc").get((accessory["nItemID"] + level) * 1000 + level) if level else None
    )
    bonus = enchant["dwabilitycount"] if enchant else []
    entry = tables.table("IG_item_ability").get(stars["dwItemAbilityIndex"]) if stars else None
    for index, (ability_id, value) in enumerate(tables.abilities_of(entry)):
        yield ability_id, value + (bonus[index] if index < len(bonus) else 0)
    yield from option_abilities(accessory)


@ability_source("ItemSystem")
def item_abilities(player):
    yield from mastery_abilities(player)
    yield from set_abilities(player)
    for accessory in worn_accessories(player):
        yield from accessory_abilities(accessory)
    for item in player.record["ItemData"]:
        if item["nItemID"] in player.record["nEquipItem"]:
            yield from enchanted_abilities(item)
            yield from ((line["nIndex"], line["nPoint"]) for line in item["RandomAbility"])
        if entry := ability_row(item["nItemID"]):
            yield from tables.abilities_of(tables.table("IG_item_buff").get(entry["dwKeepAbilityID"]))


@new_player
def equip_start_set(player):
    for item_id in filter(None, (tables.start_set()["dwEquipSlot_1"], tables.start_set()["dwEquipSlot_2"])):
        player.give(item_id)
        player.item(item_id)["nRedDot"] = 0
        player.record["nEquipItem"][tables.row("IG_item", item_id)["dwEquipItemType"]] = item_id


def members_for(player, request_name):
    """Gives the members of the player record that the request's reply has, too."""
    keys = records.types(records.reply_to(request_name))
    return {key: value for key, value in player.record.items() if key in keys}


@rule("INVENTORY_INFO")
def inventory(player, request):
    costs = ("GOLD_CARD_WING_COST", "GOLD_CARD_SHIELD_COST", "GOLD_CARD_CROWN_COST")
    return members_for(player, "INVENTORY_INFO") | {name: player.points[ePOINT[name]] for name in costs}


@rule("ACC_INFO")
def accessories(player, request):
    return members_for(player, "ACC_INFO")


@rule(*(f"{kind}_REDDOT_SET" for kind in PIECE_KINDS))
def set_new_marks(player, request):
    pieces, _ = piece_kind(request)
    for item in player.record[pieces]:
        item["nRedDot"] = item["nRedDot"] & ~REDDOTMASK.NEW.value | request.nRedDot & REDDOTMASK.NEW.value


def owned_piece(player, list_name, slot_id):
    piece = next((item for item in player.record[list_name] if item["nSlotID"] == slot_id), None)
    require(piece, ErrorCode.ERROR_OWN)
    return piece


def piece_kind(request):
    """Gives the lists of pieces and of locks that a request such as FIGURE_LOCK is about."""
    return PIECE_KINDS[records.request_name(vars(request)).partition("_")[0]]


def set_lock(locked, key, state):
    if state != 1:
        locked[:] = [other for other in locked if other != key]
    elif key not in locked:
        locked.append(key)


@rule("ITEM_LOCK")
def lock_item(player, request):
    """An item may be locked before the player has it."""
    tables.row("IG_item", request.nItemID)
    set_lock(player.record["nLockList"], request.nItemID, request.nLockState)
    return {"nItemID": request.nItemID, "nLockState": request.nLockState}


@rule(*(f"{kind}_LOCK" for kind in PIECE_KINDS))
def lock_piece(player, request):
    pieces, locks = piece_kind(request)
    owned_piece(player, pieces, request.nSlotID)
    set_lock(player.record[locks], request.nSlotID, request.nLockState)
    return {"nSlotID": request.nSlotID, "nLockState": request.nLockState}


@rule("REDDOT")
def mark_item_seen(player, request):
    item = player.item(request.nItemID)
    require(item, ErrorCode.ERROR_OWN)
    item["nRedDot"] = request.nRedDot
    return {"AccData" if item in player.record["AccData"] else "ItemData": item}


@rule(*(f"{kind}_REDDOT" for kind in PIECE_KINDS))
def mark_piece_seen(player, request):
    pieces, _ = piece_kind(request)
    piece = owned_piece(player, pieces, request.nSlotID)
    piece["nRedDot"] = request.nRedDot
    return {pieces: piece}


@rule("EQUIP_ACC")
def equip_accessories(player, request):
    require(request.nType in range(len(ACCESSORY_DECKS)), ErrorCode.ERROR_CONDITION)
    decks, key = ACCESSORY_DECKS[request.nType]
    require(request.AccDeck in range(len(player.record[decks])), ErrorCode.ERROR_CONDITION)
    deck = player.record[decks][request.AccDeck]
    worn = list(filter(None, request.nEquipAcc))
    require(len(request.nEquipAcc) == len(deck[key]) and len(set(worn)) == len(worn), ErrorCode.ERROR_CONDITION)
    for item_id in worn:
        require(player.item(item_id), ErrorCode.ERROR_OWN)
        slot = tables.row("IG_item", item_id)["dwEquipItemType"]
        require(slot == eEQUIPSLOT.EQUIPSLOT_COMB1 + request.nType, ErrorCode.ERROR_TABLE)
    deck[key] = request.nEquipAcc
    return members_for(player, "EQUIP_ACC")


@rule("ACCPRESET_CHANGE")
def change_accessory_preset(player, request):
    require(request.nType in range(len(ACCESSORY_DECKS)), ErrorCode.ERROR_CONDITION)
    decks, _ = ACCESSORY_DECKS[request.nType]
    require(request.nAccPreset in range(len(player.record[decks])), ErrorCode.ERROR_CONDITION)
    player.record[ACCESSORY_PRESETS[request.nType]] = request.nAccPreset
    return {"nAccPreset": request.nAccPreset}
