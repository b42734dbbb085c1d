"""What the player owns and wears."""

import struct

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, rule
from sandbox.wire.enums import REDDOTMASK, ePOINT

# The enchant bonus of these abilities is rounded down once; that of all others at every level.
ROUNDED_ONCE = (1, 2, 3, 10, 12)
NEW_MARK_REQUESTS = {
    "FIGURE_REDDOT_SET": "FigureData",
    "GOLDCARD_REDDOT_SET": "GoldCardData",
    "TROPHY_REDDOT_SET": "TrophyData",
    "GUARDIANCARD_REDDOT_SET": "GuardianCardData",
}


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


@ability_source("ItemSystem")
def item_abilities(player):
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


@rule(*NEW_MARK_REQUESTS)
def set_new_marks(player, request):
    for item in player.record[NEW_MARK_REQUESTS[records.request_name(vars(request))]]:
        item["nRedDot"] = item["nRedDot"] & ~REDDOTMASK.NEW.value | request.nRedDot & REDDOTMASK.NEW.value
