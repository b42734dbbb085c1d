"""Mercenaries and conjurants: putting them to use, and training them with spare gear."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.wire.enums import eEQUIPSLOT, eITEMTYPE
from sandbox.wire.errors import ErrorCode

MERCENARY_TYPES = (eITEMTYPE.ITEMTYPE_MERCENARY, eITEMTYPE.ITEMTYPE_ELITE_MERCENARY)
FIRST_CONJURANT_SLOT = eEQUIPSLOT.EQUIPSLOT_BATTLE_CONJURANT_RAGE
CONJURANT_SLOTS = range(FIRST_CONJURANT_SLOT, eEQUIPSLOT.EQUIPSLOT_BATTLE_CONJURANT_DARK + 1)
# The companions of a company or kind, each of whose ids ends in its place, from 1. Training the last in full opens them
# all, and so does each of their option lines.
STAGES = 5
OPTION_LINES = 5
# The rows that follow a companion's own: what training adds, and then its bonuses.
TRAINING, FIRST_BONUS, BONUSES = 1, 2, 4
# Training counts a mercenary's row once for every 5 experience, and a conjurant's for every 10.
MERCENARY_STEP, CONJURANT_STEP = 5, 10
# What each kind is trained with: equip slots, and the grades (with the lowest tier of each) of the spare pieces.
MERCENARY_MATERIALS = (range(eEQUIPSLOT.EQUIPSLOT_WEAPON, eEQUIPSLOT.EQUIPSLOT_HELMET + 1), {7: 4, 6: 3})
CONJURANT_MATERIALS = (range(eEQUIPSLOT.EQUIPSLOT_COMB1, eEQUIPSLOT.EQUIPSLOT_NEKLACE1 + 1), {7: 4})


def first_of(item_id):
    """Gives the first companion of the company or kind."""
    return item_id // 100 * 100 + 1


def place_of(item_id):
    return item_id % 100 - 1


def _item_row(item_id, types):
    row = tables.table("IG_item").get(item_id)
    require(row and row["dwItemType"] in types, ErrorCode.ERROR_TABLE)
    return row


def group_of(player, slot):
    """Gives the battle conjurant data of a kind."""
    require(slot in CONJURANT_SLOTS, ErrorCode.ERROR_TABLE)
    return player.record["BattleConjurantData"][slot - FIRST_CONJURANT_SLOT]


@new_player
def make_room_for_conjurants(player):
    for group in player.record["BattleConjurantData"]:
        group["BattleConjurant"] = [records.make("_CONJURANT_INFO") for _ in range(STAGES)]
        group["RandomAbility"] = [records.make("_RANDOM_ABILITY") for _ in range(OPTION_LINES)]


def _growth_rows(table, row):
    """Gives a companion's own ability row, what training adds, and its bonus rows; or None without its own."""
    rows = tables.table(table)
    base = row["dwItemAbilityIndex"]
    if base not in rows:
        return None
    bonuses = [rows[key] for key in range(base + FIRST_BONUS, base + FIRST_BONUS + BONUSES) if key in rows]
    return rows[base], rows.get(base + TRAINING), bonuses


def _lines(own, training, bonus, key, grown):
    """Yields (ability, value) of the entries of `key`: the companion's own value, what `grown` makes of training's,
    and the bonus's."""

    def at(row, index):
        return row[key][index]["dwValue"] if row and index < len(row[key]) else 0

    for index, entry in enumerate(own[key]):
        if entry["dwID"]:
            yield entry["dwID"], entry["dwValue"] + grown(at(training, index)) + at(bonus, index)


def _reached(bonuses, experience):
    return ([row for row in bonuses if row["dwBonusEXP"] <= experience] or [None])[-1]


@ability_source("MercenarySystem")
def mercenary_abilities(player):
    """An equipped mercenary lends its stats."""
    for equipped in player.record["EquipMercenary"]:
        item, row = player.item(equipped["nItemID"]), tables.table("IG_item").get(equipped["nItemID"])
        if item and row and (grows := _growth_rows("IG_mercenary_ability", row)):
            own, training, bonuses = grows
            experience = item["nItemExp"]
            # A mercenary's training is divided after the product, a conjurant's before it.
            bonus = _reached(bonuses, experience)
            yield from _lines(own, training, bonus, "Ability", lambda step: experience * step // MERCENARY_STEP)


@ability_source("BattleConjurantSystem")
def conjurant_abilities(player):
    """Every conjurant held lends its owned effect, and the equipped one its bond effect too."""
    for group in player.record["BattleConjurantData"]:
        for info in group["BattleConjurant"]:
            row = tables.table("IG_item").get(info["nItemID"])
            if not row or not (grows := _growth_rows("IG_BattleConjurant_ability", row)):
                continue
            own, training, bonuses = grows
            bonus, steps = _reached(bonuses, info["llExp"]), info["llExp"] // CONJURANT_STEP
            equipped = info["nItemID"] == player.record["BattleConjurantEquip"]
            for kind in ("OwnedEffect", "BondEffect") if equipped else ("OwnedEffect",):
                yield from _lines(own, training, bonus, kind, lambda step: step * steps)


@rule("EQUIP_MERCENARY")
def equip_mercenary(player, request):
    require(player.item(request.nItemID), ErrorCode.ERROR_OWN)
    row = _item_row(request.nItemID, MERCENARY_TYPES)
    require(row["dwEquipItemType"] == request.nSlot, ErrorCode.ERROR_CONDITION)
    equipped = [each for each in player.record["EquipMercenary"] if each["nSlot"] != request.nSlot]
    equipped.append(records.make("_MERCENARY_DATA", nSlot=request.nSlot, nItemID=request.nItemID))
    player.record["EquipMercenary"] = equipped
    return {"EquipMercenary": equipped}


@rule("BATTLE_CONJURANT_EQUIP")
def equip_conjurant(player, request):
    require(player.conjurant(request.nItemID), ErrorCode.ERROR_OWN)
    player.record["BattleConjurantEquip"] = request.nItemID
    return {"BattleConjurantEquip": request.nItemID}


def _feed(player, request, materials, experience, total):
    """Takes the materials, and gives the new experience, capped at the total, and the materials' new counts."""
    slots, grades = materials
    require(experience < total, ErrorCode.ERROR_MAX_LEVEL)
    require(request.Materials, ErrorCode.ERROR_CONDITION)
    left = []
    for material in request.Materials:
        row = tables.row("IG_item", material["nItemID"])
        usable = row["dwItemType"] == eITEMTYPE.ITEMTYPE_EQUIP_ITEM and row["dwEquipItemType"] in slots
        usable = usable and row["dwStarGrade"] == 0 and row["dwGradeSub"] <= grades.get(row["dwGradeMain"], 0)
        require(usable and row["dwegoexp"] > 0 and material["nCount"] > 0, ErrorCode.ERROR_CONDITION)
        player.take(material["nItemID"], material["nCount"])
        experience += row["dwegoexp"] * material["nCount"]
        left.append(
            records.make("_MATERIAL_DATA", nItemID=material["nItemID"], nCount=player.count(material["nItemID"]))
        )
    return min(experience, total), left


def _own_row(table, row):
    grows = _growth_rows(table, row)
    require(grows, ErrorCode.ERROR_TABLE)
    return grows[0]


def _opened(level, item_id, experience, total):
    """Training a companion in full opens the next, and another option line."""
    return max(level, place_of(item_id) + 1) if experience >= total else level


@rule("ENCHANT_MERCENARY")
def train_mercenary(player, request):
    trainee = player.item(request.nItemID)
    require(trainee, ErrorCode.ERROR_OWN)
    own = _own_row("IG_mercenary_ability", _item_row(request.nItemID, MERCENARY_TYPES))
    first = player.item(first_of(request.nItemID))
    require(first, ErrorCode.ERROR_OWN)
    total = own["dwTotalEXP"]
    trainee["nItemExp"], left = _feed(player, request, MERCENARY_MATERIALS, trainee["nItemExp"], total)
    first["nExpansionLevel"] = _opened(first["nExpansionLevel"], request.nItemID, trainee["nItemExp"], total)
    return {
        "MainItem": {"nItemID": request.nItemID, "nItemExp": trainee["nItemExp"]},
        "Mercenary": {"nItemID": first["nItemID"], "nExpansionLevel": first["nExpansionLevel"]},
        "MaterialItems": left,
    }


@rule("BATTLE_CONJURANT_ENCHANT")
def train_conjurant(player, request):
    trainee = player.conjurant(request.nItemID)
    require(trainee, ErrorCode.ERROR_OWN)
    row = _item_row(request.nItemID, (eITEMTYPE.ITEMTYPE_BATTLE_CONJURANT,))
    own = _own_row("IG_BattleConjurant_ability", row)
    locked = set(player.record["nLockList"])
    require(not any(material["nItemID"] in locked for material in request.Materials), ErrorCode.ERROR_CONDITION)
    group, total = group_of(player, row["dwEquipItemType"]), own["dwTotalEXP"]
    trainee["llExp"], left = _feed(player, request, CONJURANT_MATERIALS, trainee["llExp"], total)
    group["nExpansionLevel"] = _opened(group["nExpansionLevel"], request.nItemID, trainee["llExp"], total)
    return {
        "MainItem": {"nItemID": request.nItemID, "nItemExp": trainee["llExp"]},
        "BattleConjurant": {"nExpansionLevel": group["nExpansionLevel"]},
        "MaterialItems": left,
    }
