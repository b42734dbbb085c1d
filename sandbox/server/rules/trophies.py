"""Wearing trophies and enchanting them with points."""

from sandbox.server import tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.server.rules.inventory import option_abilities, owned_piece
from sandbox.wire.errors import ErrorCode

# The first levels always take; from then on each level is harder, down to an even chance (per 10000).
SURE_LEVELS = 5
RATE_STEP = 500
LOWEST_RATE = 5000


def success_rate(level):
    """The chance of reaching this level."""
    return max(10_000 - RATE_STEP * max(0, level - SURE_LEVELS), LOWEST_RATE)


def _level_row(trophy, level):
    return tables.table("IG_item_intension_trophy").get(trophy["nItemID"] * 100 + level)


@rule("TROPHY_EQUIP")
def equip_trophy(player, request):
    """Slot id 0 empties the place; a trophy is worn in one place only."""
    places = player.record["nEquipTrophy"]
    require(request.nEquipSlot in range(len(places)), ErrorCode.ERROR_CONDITION)
    if request.nSlotID:
        owned_piece(player, "TrophyData", request.nSlotID)
        others = places[: request.nEquipSlot] + places[request.nEquipSlot + 1 :]
        require(request.nSlotID not in others, ErrorCode.ERROR_SAME_INDEX)
    places[request.nEquipSlot] = request.nSlotID
    return {"nSlotID": request.nSlotID, "nEquipSlot": request.nEquipSlot}


@rule("ENCHANT_TROPHY")
def enchant_trophy(player, request):
    """Tries up to nCount levels, one after another, while the points pay for the next and the trophy is below its
    maximum. Each try spends the price of its level, whether or not it takes. With no level gained the reply is a
    lost roll, which still brings the record and the points."""
    trophy = owned_piece(player, "TrophyData", request.nSlotID)
    top = tables.row("IG_item", trophy["nItemID"])["dwItemIntensionMax"]
    require(request.nCount >= 1, ErrorCode.ERROR_CONDITION)
    require(trophy["nEnchant"] < top, ErrorCode.ERROR_MAX_LEVEL)
    first = _level_row(trophy, trophy["nEnchant"] + 1)
    require(first, ErrorCode.ERROR_TABLE)
    player.take(first["dwConsumeItem"], first["dwConsumeCount"])
    gained = 0
    for attempt in range(request.nCount):
        level = trophy["nEnchant"] + 1
        row = _level_row(trophy, level)
        if attempt:
            if level > top or not row or player.count(row["dwConsumeItem"]) < row["dwConsumeCount"]:
                break
            player.take(row["dwConsumeItem"], row["dwConsumeCount"])
        if player.roll(success_rate(level)):
            trophy["nEnchant"] = level
            gained += 1
    if not gained:
        return {"nReturnCode": ErrorCode.ERROR_ENCHANT_FAIL, "TrophyData": trophy}
    return {"TrophyData": trophy}


@ability_source("DungeonMasterSystem")
def trophy_abilities(player):
    """Worn trophies give the abilities of their level and their open option lines."""
    worn = set(filter(None, player.record["nEquipTrophy"]))
    for trophy in player.record["TrophyData"]:
        if trophy["nSlotID"] in worn and trophy["nCount"] > 0:
            row = _level_row(trophy, trophy["nEnchant"])
            yield from tables.listed_abilities(row) if row else ()
            yield from option_abilities(trophy)
