"""Putting on, enchanting and expanding equipment."""

import math

from sandbox.server import tables
from sandbox.server.registry import require, rule
from sandbox.server.rules import pets, stars
from sandbox.server.rules.inventory import ability_row, float32
from sandbox.wire.enums import eEQUIPSLOT, ePOINT
from sandbox.wire.errors import ErrorCode

# The only slots that may be emptied.
COSTUME_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES, eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC + 1)


def owned(player, item_id):
    item = player.item(item_id)
    require(item, ErrorCode.ERROR_OWN)
    return item


def level_cap(item):
    """Gives the level that the item can't pass before its next expansion, or its maximum."""
    caps = ability_row(item["nItemID"])["dwRanAbilityconditionID"]
    cap = caps[item["nExpansionLevel"]] if item["nExpansionLevel"] < len(caps) else 0
    return cap or tables.row("IG_item", item["nItemID"])["dwItemIntensionMax"]


def enchant_price(curve, level):
    """The exponent is rounded as the client rounds it, or the two would differ by a stone now and then."""
    exponent = float32(float32(level * float32(0.01)) + 1)
    return int(math.pow(curve["dwincreasecost"], exponent) * curve["dwstartcost"])


@rule("ITEM_EQUIP")
def equip(player, request):
    if request.nItemID:
        owned(player, request.nItemID)
        require(tables.row("IG_item", request.nItemID)["dwEquipItemType"] == request.nEquipSlot, ErrorCode.ERROR_TABLE)
    else:
        require(request.nEquipSlot in COSTUME_SLOTS, ErrorCode.ERROR_CONDITION)
    player.record["nEquipItem"][request.nEquipSlot] = request.nItemID
    return {"nItemID": request.nItemID, "nEquipSlot": request.nEquipSlot}


@rule("ENCHANT_ITEM")
def enchant(player, request):
    """Equipment takes stones for each level; accessories, potentials and pets have their own steps."""
    slot = tables.row("IG_item", request.nItemID)["dwEquipItemType"]
    if slot in stars.ACCESSORY_SLOTS:
        return stars.enchant_accessory(player, request)
    if slot == eEQUIPSLOT.EQUIPSLOT_POTENTIAL:
        return stars.enchant_potential(player, request)
    if slot in pets.PET_SLOTS:
        return pets.enchant_pet(player, request)
    item, curve = owned(player, request.nItemID), tables.row("IG_item_intension_wep", request.nItemID)
    levels = range(item["nEnchant"], item["nEnchant"] + request.nCount)
    require(levels, ErrorCode.ERROR_CONDITION)
    require(levels.stop <= level_cap(item), ErrorCode.ERROR_MAX_LEVEL)
    player.spend(ePOINT.ENCHANT_STONE, sum(enchant_price(curve, level) for level in levels))
    item["nEnchant"] = levels.stop
    totals = player.record["nTotalEnchant"]
    totals[tables.row("IG_item", request.nItemID)["dwEquipItemType"]] += request.nCount
    return {"ItemData": item, "nTotalEnchant": totals}


@rule("EXPENSION_ITEM")
def expand(player, request):
    item = owned(player, request.nItemID)
    conditions = tables.row("IG_item_intension_wep", request.nItemID)["condition"]
    require(item["nExpansionLevel"] < len(conditions), ErrorCode.ERROR_MAX_LEVEL)
    require(item["nEnchant"] == level_cap(item), ErrorCode.ERROR_CONDITION)
    needs = conditions[item["nExpansionLevel"]]
    materials = {needs["dwItemID1"]: needs["dwCount1"], needs["dwItemID2"]: needs["dwCount2"]}
    changed = {request.nItemID}
    for material, count in materials.items():
        if material:
            player.take(material, count)
            changed.add(material)
    item["nExpansionLevel"] += 1
    return {"ItemData": [each for each in player.record["ItemData"] if each["nItemID"] in changed]}
