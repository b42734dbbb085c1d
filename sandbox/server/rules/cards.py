"""Figures, gold cards and guardian cards: their places, enchants and successions; the gold-card titles and the
collection book; and what they give."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.server.rules.combine import PIECES
from sandbox.server.rules.inventory import ability_row, option_abilities, owned_piece
from sandbox.wire.enums import eEQUIPSLOT, ePOINT, eTITLEQUESTSTATE, eTITLESTATE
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


# Enchants, by the request: the pieces, the enchant table, and the combine kind that knows their locks and places.
ENCHANTS = {
    "ENCHANT_FIGURE": ("FigureData", "IG_item_intension_figure", PIECES["MIX_FIGURE"][2]),
    "ENCHANT_GOLDCARD": ("GoldCardData", "IG_item_intension_GC", PIECES["MIX_GOLDCARD"][2]),
    "ENCHANT_GUARDIANCARD": ("GuardianCardData", "IG_item_intension_sentinel", PIECES["MIX_GUARDIANCARD"][2]),
}
SUCCESSIONS = {"SUCCESSION_ITEM": "FigureData", "SUCCESSION_GOLDCARD": "GoldCardData"}


def grade_digit(item_id):
    return item_id // 10 % 10


def _materials(player, pieces, kind, target, slot_ids):
    """The cards that an enchant consumes: of the target's grade, neither worn nor locked, each once."""
    require(len(set(slot_ids)) == len(slot_ids) and target["nSlotID"] not in slot_ids, ErrorCode.ERROR_SAME_INDEX)
    in_use = set(player.record[kind.lock_list]) | kind.worn(player)
    require(not set(slot_ids) & in_use, ErrorCode.ERROR_CONDITION)
    cards = [owned_piece(player, pieces, slot_id) for slot_id in slot_ids]
    require(
        all(grade_digit(card["nItemID"]) == grade_digit(target["nItemID"]) for card in cards), ErrorCode.ERROR_CONDITION
    )
    return cards


@rule(*ENCHANTS)
def enchant_card(player, request):
    """One level, for the cards and the currency that its row asks. The roll may fail; what it took stays taken, and
    the consumed cards come back with count 0 either way."""
    pieces, table, kind = ENCHANTS[records.request_name(vars(request))]
    target = owned_piece(player, pieces, request.nSlotID)
    require(
        target["nEnchant"] < tables.row("IG_item", target["nItemID"])["dwItemIntensionMax"], ErrorCode.ERROR_MAX_LEVEL
    )
    row = tables.row(table, target["nItemID"] * 100 + target["nEnchant"] + 1)
    cards_needed, currency = (list(row["Material"]) + [{"dwItemID": 0, "dwCount": 0}] * 2)[:2]
    cards = _materials(player, pieces, kind, target, request.SlotArray)
    require(len(cards) == cards_needed["dwCount"], ErrorCode.ERROR_CONDITION)
    if currency["dwItemID"]:
        player.take(currency["dwItemID"], currency["dwCount"])
    used = {card["nSlotID"] for card in cards}
    player.record[pieces] = [piece for piece in player.record[pieces] if piece["nSlotID"] not in used]
    changed = [target] + [card | {"nCount": 0} for card in cards]
    if not player.roll(row["dwRate"] * 100):
        return {"nReturnCode": ErrorCode.ERROR_ENCHANT_FAIL, pieces: changed}
    target["nEnchant"] += 1
    return {pieces: changed}


@rule(*SUCCESSIONS)
def pass_enchant(player, request):
    """The source's enchant goes to a card of the same kind and grade with less; the source starts again at 0."""
    pieces = SUCCESSIONS[records.request_name(vars(request))]
    require(request.nFromSlotID != request.nTargetSlotID, ErrorCode.ERROR_SAME_INDEX)
    source = owned_piece(player, pieces, request.nFromSlotID)
    target = owned_piece(player, pieces, request.nTargetSlotID)
    same_kind = source["nItemID"] // 10000 == target["nItemID"] // 10000
    require(same_kind and grade_digit(source["nItemID"]) == grade_digit(target["nItemID"]), ErrorCode.ERROR_CONDITION)
    require(target["nEnchant"] < source["nEnchant"], ErrorCode.ERROR_CONDITION)
    target["nEnchant"], source["nEnchant"] = source["nEnchant"], 0
    return {pieces: [source, target]}


# Gold-card titles

GOLD_CARD_TITLE_TYPE = 2


def gold_card_titles():
    return {key: row for key, row in tables.table("IG_title").items() if row["dwTitleType"] == GOLD_CARD_TITLE_TYPE}


@new_player
def hold_gold_card_titles(player):
    player.record["TitleData"] += [
        records.make("_TITLE_DATA", nTitleID=key, nRewards=[eTITLEQUESTSTATE.TITLE_QUESTSTATE_REGIST])
        for key in gold_card_titles()
    ]


def fulfil_gold_card_titles(player):
    """Titles whose zone the player has cleared are fulfilled, and the client is told of each."""
    rows = gold_card_titles()
    for title in player.record["TitleData"]:
        row = rows.get(title["nTitleID"])
        if (
            row
            and title["nState"] == eTITLESTATE.TITLESTATE_NONE
            and row["dwConditionDetail"] <= player.record["nMaxZone"]
        ):
            title["nState"] = eTITLESTATE.TITLESTATE_REGIST
            player.push("TITLE_QUEST_UPDATE", nTitleID=title["nTitleID"], nTitleState=title["nState"], nMission=0)


@rule("QUEST_UPDATE_GOLDCARD")
def check_gold_card_titles(player, request):
    fulfil_gold_card_titles(player)


def _title(player, title_id):
    title = next((each for each in player.record["TitleData"] if each["nTitleID"] == title_id), None)
    require(title, ErrorCode.ERROR_NOT_EXIST)
    return title


def activate_title(player, request):
    """A fulfilled title gives its ability from now on, and its reward waits to be claimed."""
    title = _title(player, request.nTitleID)
    require(title["nState"] == eTITLESTATE.TITLESTATE_REGIST, ErrorCode.ERROR_CONDITION)
    title["nState"] = eTITLESTATE.TITLESTATE_ACTIVE
    title["nRewards"] = [eTITLEQUESTSTATE.TITLE_QUESTSTATE_REWARD, *title["nRewards"][1:]]
    return {"nTitleID": request.nTitleID, "nState": title["nState"]}


def claim_title_reward(player, request):
    title, row = _title(player, request.nTitleID), tables.row("IG_title", request.nTitleID)
    waiting = title["nState"] == eTITLESTATE.TITLESTATE_ACTIVE and title["nRewards"][:1] == [
        eTITLEQUESTSTATE.TITLE_QUESTSTATE_REWARD
    ]
    require(waiting and request.nLevel == row["dwLevel"], ErrorCode.ERROR_CONDITION)
    if row["dwRewardItem"]:
        player.reward({row["dwRewardItem"]: row["dwRewardCount"]})
    title["nRewards"] = [eTITLEQUESTSTATE.TITLE_QUESTSTATE_COMPLETE, *title["nRewards"][1:]]
    title["nLevel"] = request.nLevel
    return {"nTitleID": request.nTitleID, "nLevel": title["nLevel"], "nRewards": title["nRewards"]}


# The collection book

COLLECTION_SLOTS = 5
FAVORITE_PLACES = 10
ADDED_COSTS = ("dwAddCost_1", "dwAddCost_2", "dwAddCost_3")


@new_player
def open_collection_book(player):
    player.record["GoldCardCollection"] = [
        records.make("_COLLECTION_DATA", nCollectionID=key, nCollectionSlot=[0] * COLLECTION_SLOTS)
        for key in tables.table("IG_item_Collection")
    ]
    player.record["FavoriteCollectionList"] = [0] * FAVORITE_PLACES


def _collection(player, collection_id):
    row = tables.row("IG_item_Collection", collection_id)
    entry = next((each for each in player.record["GoldCardCollection"] if each["nCollectionID"] == collection_id), None)
    require(entry, ErrorCode.ERROR_NOT_EXIST)
    return row, entry


def _is_complete(row, entry):
    return all(slot_id for info, slot_id in zip(row["Coll"], entry["nCollectionSlot"]) if info["dwItemID"])


@rule("GOLDCARD_ADD_COLLECTION")
def register_gold_card(player, request):
    """One card into one open slot: the slot's card, of its cost if it names one and of its enchant exactly, neither
    worn nor locked. The card is used up. A complete collection raises the capacities by its bonuses."""
    row, entry = _collection(player, request.nCollectionID)
    chosen = [(index, slot_id) for index, slot_id in enumerate(request.Materials) if slot_id]
    require(len(request.Materials) == COLLECTION_SLOTS and len(chosen) == 1, ErrorCode.ERROR_CONDITION)
    index, slot_id = chosen[0]
    require(index < len(row["Coll"]) and not entry["nCollectionSlot"][index], ErrorCode.ERROR_CONDITION)
    info = row["Coll"][index]
    card = owned_piece(player, "GoldCardData", slot_id)
    kind = PIECES["MIX_GOLDCARD"][2]
    require(slot_id not in set(player.record[kind.lock_list]) | kind.worn(player), ErrorCode.ERROR_CONDITION)
    fits = card["nItemID"] == info["dwItemID"] and card["nEnchant"] == info["dwUpgrade"]
    require(fits and (not info["dwCost"] or card["nCost"] == info["dwCost"]), ErrorCode.ERROR_CONDITION)
    player.record["GoldCardData"].remove(card)
    entry["nCollectionSlot"][index] = card["nItemID"]
    if _is_complete(row, entry):
        entry["nCollectionReward"] = 1
        for point, field in zip(COST_POINTS, ADDED_COSTS):
            player.points[point] += row[field]
    return {"Material": slot_id, "GoldCardCollection": entry}


@rule("GOLDCARD_FAVORITE_ADD_COLLECTION")
def add_favorite(player, request):
    tables.row("IG_item_Collection", request.nCollectionID)
    favorites = player.record["FavoriteCollectionList"]
    require(request.nCollectionID not in favorites and 0 in favorites, ErrorCode.ERROR_CONDITION)
    favorites[favorites.index(0)] = request.nCollectionID
    return {"FavoriteCollectionList": favorites}


@rule("GOLDCARD_FAVORITE_DELETE_COLLECTION")
def delete_favorite(player, request):
    favorites = player.record["FavoriteCollectionList"]
    require(request.nCollectionID and request.nCollectionID in favorites, ErrorCode.ERROR_CONDITION)
    favorites[favorites.index(request.nCollectionID)] = 0
    return {"FavoriteCollectionList": favorites}


@ability_source("GoldCardSystem")
def collection_abilities(player):
    rows = tables.table("IG_item_Collection")
    for entry in player.record["GoldCardCollection"]:
        row = rows.get(entry["nCollectionID"])
        if row and _is_complete(row, entry):
            yield from tables.listed_abilities(row)
