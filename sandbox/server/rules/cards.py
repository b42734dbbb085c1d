"""Putting figures and gold cards into their places, and what they give while they are there."""

from sandbox.server import tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.server.rules.inventory import ability_row, option_abilities, owned_piece
from sandbox.wire.enums import eEQUIPSLOT, ePOINT
from sandbox.wire.errors import ErrorCode

# By the first word of the request: the pieces, the tabs and their places, the first equip slot.
FIGURES = ("FigureData", "FigureTab", "nEquipFigure", eEQUIPSLOT.EQUIPSLOT_MONSTER_FIGURE)
GOLD_CARDS = ("GoldCardData", "GoldCardTab", "nEquipGoldCard", eEQUIPSLOT.EQUIPSLOT_GOLDCARD_WING)
COST_POINTS = (ePOINT.GOLD_CARD_WING_COST, ePOINT.GOLD_CARD_SHIELD_COST, ePOINT.GOLD_CARD_CROWN_COST)


def places_of(player, kind, request):
    """Gives the places of the request's tab, checking that it names one of them."""
    _, tabs, places, _ = kind
    require(request.nType in range(len(player.record[tabs])), ErrorCode.ERROR_CONDITION)
    row = player.record[tabs][request.nType][places]
    require(request.nEquipSlot in range(len(row)), ErrorCode.ERROR_CONDITION)
    return row


def piece_to_place(player, kind, request):
    """Gives the piece that the request puts in, checking that it is of the tab's kind."""
    pieces, _, _, first_slot = kind
    piece = owned_piece(player, pieces, request.nSlotID)
    row = tables.row("IG_item", piece["nItemID"])
    require(row["dwEquipItemType"] == first_slot + request.nType, ErrorCode.ERROR_TABLE)
    return piece, row


def placed(request):
    return {"nSlotID": request.nSlotID, "nType": request.nType, "nEquipSlot": request.nEquipSlot}


@rule("FIGURE_EQUIP")
def equip_figure(player, request):
    """A figure has the place of its grade."""
    places = places_of(player, FIGURES, request)
    if request.nSlotID:
        _, row = piece_to_place(player, FIGURES, request)
        require(row["dwGradeMain"] - 1 == request.nEquipSlot, ErrorCode.ERROR_CONDITION)
    places[request.nEquipSlot] = request.nSlotID
    return placed(request)


def worn_cost(player, places, leaving):
    cards = {card["nSlotID"]: card for card in player.record["GoldCardData"]}
    return sum(cards[slot]["nCost"] for index, slot in enumerate(places) if slot in cards and index != leaving)


@rule("GOLDCARD_EQUIP")
def equip_gold_card(player, request):
    """Gold cards of a kind may cost together no more than the kind's capacity."""
    places = places_of(player, GOLD_CARDS, request)
    if request.nSlotID:
        card, _ = piece_to_place(player, GOLD_CARDS, request)
        require(request.nSlotID not in places, ErrorCode.ERROR_SAME_INDEX)
        cost = worn_cost(player, places, request.nEquipSlot) + card["nCost"]
        require(cost <= player.points[COST_POINTS[request.nType]], ErrorCode.ERROR_CONDITION)
    places[request.nEquipSlot] = request.nSlotID
    return placed(request) | {point.name: player.points[point] for point in COST_POINTS}


def placed_pieces(player, kind):
    pieces, tabs, places, _ = kind
    by_slot = {piece["nSlotID"]: piece for piece in player.record[pieces] if piece["nSlotID"]}
    for tab in player.record[tabs]:
        yield from (by_slot[slot] for slot in tab[places] if slot in by_slot)


def piece_abilities(piece, enchant_table):
    """The row's values, with those of the piece's enchant level added slot by slot."""
    enchant = tables.table(enchant_table).get(piece["nItemID"] * 100 + piece["nEnchant"]) if piece["nEnchant"] else None
    bonus = enchant["Ability"] if enchant else []
    for index, (ability_id, value) in enumerate(tables.abilities_of(ability_row(piece["nItemID"]))):
        yield ability_id, value + (bonus[index]["dwValue"] if index < len(bonus) else 0)
    yield from option_abilities(piece)


@ability_source("FigureSystem")
def figure_abilities(player):
    for figure in placed_pieces(player, FIGURES):
        yield from piece_abilities(figure, "IG_item_intension_figure")


@ability_source("GoldCardSystem")
def gold_card_abilities(player):
    for card in placed_pieces(player, GOLD_CARDS):
        yield from piece_abilities(card, "IG_item_intension_GC")
