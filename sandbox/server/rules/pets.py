"""Pets: the three decks of five, of which the active one fights, and what the pets lend to the character."""

from sandbox.server import tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.server.rules.slates import condition_met
from sandbox.wire.enums import eEQUIPSLOT
from sandbox.wire.errors import ErrorCode

PET_BASE = 101000
STAR_STEP = 1000
MAX_STARS = 6
MAX_ENCHANT = 6
# Six-star pets may be enchanted from this condition on.
PET_ENCHANT_OPEN = 10019
PET_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_PET1_1, eEQUIPSLOT.EQUIPSLOT_PET2_5 + 1)


def is_pet(item_id):
    """An owned pet keeps the id of its first row; its soul stones lie below."""
    row = tables.table("IG_item").get(item_id)
    return bool(row) and row["dwEquipItemType"] in PET_SLOTS and PET_BASE <= item_id < PET_BASE + STAR_STEP


def row_of(pet):
    """The item row of the pet's stars, and at six stars of its enchant level."""
    rank = pet["nStarGradeLevel"] + (pet["nEnchant"] if pet["nStarGradeLevel"] >= MAX_STARS else 0)
    return tables.table("IG_item").get(pet["nItemID"] + rank * STAR_STEP)


def ability_entry(pet):
    row = row_of(pet)
    return tables.table("IG_item_ability").get(row["dwItemAbilityIndex"]) if row else None


def active_deck(player):
    return player.record["PetDeck"][player.record["nPetPreset"]]["nEquipPet"]


@ability_source("ItemSystem")
def pet_abilities(player):
    """The pets of the active deck fight, with their option lines; every pet keeps what its enchant holds."""
    deck = active_deck(player)
    for pet in player.record["ItemData"]:
        if not is_pet(pet["nItemID"]) or not (entry := ability_entry(pet)):
            continue
        if pet["nItemID"] in deck:
            yield from tables.abilities_of(entry)
            yield from ((line["nIndex"], line["nPoint"]) for line in pet["RandomAbility"])
        yield from tables.abilities_of(tables.table("IG_item_buff").get(entry["dwKeepAbilityID"]))


@rule("PETPRESET_CHANGE")
def change_pet_preset(player, request):
    require(request.nPetPreset in range(len(player.record["PetDeck"])), ErrorCode.ERROR_CONDITION)
    player.record["nPetPreset"] = request.nPetPreset
    return {"nPetPreset": request.nPetPreset}


@rule("EQUIP_PET")
def equip_pets(player, request):
    """A deck is sent whole: five places, each an owned pet or 0, no pet twice."""
    require(request.PetDeck in range(len(player.record["PetDeck"])), ErrorCode.ERROR_CONDITION)
    deck = player.record["PetDeck"][request.PetDeck]
    placed = list(filter(None, request.nEquipPet))
    require(len(request.nEquipPet) == len(deck["nEquipPet"]), ErrorCode.ERROR_CONDITION)
    require(len(set(placed)) == len(placed), ErrorCode.ERROR_CONDITION)
    for item_id in placed:
        require(is_pet(item_id), ErrorCode.ERROR_TABLE)
        require(player.item(item_id), ErrorCode.ERROR_OWN)
    deck["nEquipPet"] = list(request.nEquipPet)
    return {"PetDeck": player.record["PetDeck"]}


def owned_pet(player, item_id):
    require(is_pet(item_id), ErrorCode.ERROR_TABLE)
    pet = player.item(item_id)
    require(pet, ErrorCode.ERROR_OWN)
    return pet


def _pay(player, materials):
    for material in materials:
        if material["dwItemID"]:
            player.take(material["dwItemID"], material["dwCount"])


def grade_up_pet(player, request):
    """A star for the soul stones of the step, its only cost; `Materials` of the reply is what is left of them."""
    require(not request.Materials, ErrorCode.ERROR_CONDITION)
    pet = owned_pet(player, request.nItemID)
    require(pet["nStarGradeLevel"] < MAX_STARS, ErrorCode.ERROR_MAX_LEVEL)
    stars = pet["nStarGradeLevel"] + 1
    step = tables.table("IG_item_stargrade").get((pet["nItemID"] + stars * STAR_STEP) * 100 + stars)
    require(step, ErrorCode.ERROR_MAX_LEVEL)
    require(step["dwitem_id"] + STAR_STEP == pet["nItemID"], ErrorCode.ERROR_TABLE)
    player.take(step["dwitem_id"], step["dwvalue1"])
    pet["nStarGradeLevel"] = stars
    left = [{"nItemID": step["dwitem_id"], "nCount": player.count(step["dwitem_id"])}]
    return {"ItemData": pet, "Materials": left}


def enchant_pet(player, request):
    """One enchant level of a six-star pet, paid in points."""
    require(request.nCount == 1, ErrorCode.ERROR_CONDITION)
    pet = owned_pet(player, request.nItemID)
    require(pet["nStarGradeLevel"] >= MAX_STARS and condition_met(player, PET_ENCHANT_OPEN), ErrorCode.ERROR_CONDITION)
    require(pet["nEnchant"] < MAX_ENCHANT, ErrorCode.ERROR_MAX_LEVEL)
    step = tables.table("IG_item_intension_pet").get(pet["nItemID"] * 1000 + pet["nEnchant"] + 1)
    require(step, ErrorCode.ERROR_MAX_LEVEL)
    _pay(player, step["Material"])
    pet["nEnchant"] += 1
    return {"ItemData": pet}
