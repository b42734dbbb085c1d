"""Stars and their enchant levels: accessories gain stars from spare copies, or, at the miracle grade, from the
experience of blue-green items fed to them; potentials wake and grow one level at a time."""

from sandbox.server import tables
from sandbox.server.registry import require, rule
from sandbox.server.rules import pets, slates
from sandbox.wire.enums import eEQUIPSLOT, eITEMGRADE
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import MAX_ACC_STARGRADE_LEVEL

ACCESSORY_SLOTS = range(eEQUIPSLOT.EQUIPSLOT_COMB1, eEQUIPSLOT.EQUIPSLOT_NEKLACE1 + 1)
MOST_EXPERIENCE = 2**31 - 1
FIRST_POTENTIAL = 91001
# A potential wakes once the one before it has reached this level.
POTENTIAL_READY_LEVEL = 6


def base_of(item_id):
    """The id under which an accessory of any star level is owned."""
    return item_id // 10 * 10 + 1


def star_step(item_id, level):
    """The step that brings an accessory to `level` stars, or None."""
    return tables.table("IG_item_stargrade").get((base_of(item_id) + level) * 100 + level)


def _owned_accessory(player, item_id):
    require(base_of(item_id) == item_id, ErrorCode.ERROR_TABLE)
    item = player.item(item_id)
    require(item, ErrorCode.ERROR_OWN)
    return item


def _pay(player, materials):
    for material in materials:
        if material["dwItemID"]:
            player.take(material["dwItemID"], material["dwCount"])


def _open_lines(item):
    """An accessory's option lines open with its stars."""
    row = tables.table("IG_item_ability").get(item["nItemID"] + item["nStarGradeLevel"])
    levels = row["dwRanAbilityconditionID"][: row["dwRanAbilityMaxCount"]] if row else []
    item["nExpansionLevel"] = sum(0 < level <= item["nStarGradeLevel"] for level in levels)


def _by_copies(player, item, step, request):
    """The accessory counts as one of the copies that the step needs; the others are used up."""
    require(not request.Materials, ErrorCode.ERROR_CONDITION)
    require(step["dwitem_id"] == item["nItemID"], ErrorCode.ERROR_TABLE)
    require(item["nCount"] >= step["dwvalue1"] >= 1, ErrorCode.ERROR_CONDITION)
    player.take(item["nItemID"], step["dwvalue1"] - 1)
    _pay(player, step["Material"])
    item["nStarGradeLevel"] += 1
    return [item["nItemID"]]


def _by_experience(player, item, request):
    """Blue-green items give their experience; each step reached is a star, and what is left over stays."""
    require(request.Materials, ErrorCode.ERROR_CONDITION)
    gained, fed = 0, []
    for material in request.Materials:
        require(material["nCount"] >= 0, ErrorCode.ERROR_CONDITION)
        row = tables.row("IG_item", material["nItemID"])
        require(row["dwGradeMain"] == eITEMGRADE.ITEMGRADE_BLUEGREEN and row["dwegoexp"] > 0, ErrorCode.ERROR_TABLE)
        require(material["nItemID"] not in player.record["nLockList"], ErrorCode.ERROR_CONDITION)
        require(material["nItemID"] != item["nItemID"], ErrorCode.ERROR_SAME_INDEX)
        player.take(material["nItemID"], material["nCount"])
        gained += row["dwegoexp"] * material["nCount"]
        fed.append(material["nItemID"])
    require(gained > 0, ErrorCode.ERROR_CONDITION)
    experience = item["nItemExp"] + gained
    while (step := star_step(item["nItemID"], item["nStarGradeLevel"] + 1)) and experience >= step["dwvalue1"]:
        experience -= step["dwvalue1"]
        item["nStarGradeLevel"] += 1
    item["nItemExp"] = min(experience, MOST_EXPERIENCE)
    return fed


@rule("GRADEUP_ITEM")
def grade_up(player, request):
    """`Materials` of the reply are what is left of each item used up."""
    row = tables.row("IG_item", request.nItemID)
    if row["dwEquipItemType"] in pets.PET_SLOTS:
        return pets.grade_up_pet(player, request)
    if row["dwEquipItemType"] not in ACCESSORY_SLOTS:
        return slates.grade_up(player, request, row)
    item = _owned_accessory(player, request.nItemID)
    require(item["nStarGradeLevel"] < MAX_ACC_STARGRADE_LEVEL, ErrorCode.ERROR_MAX_LEVEL)
    step = star_step(item["nItemID"], item["nStarGradeLevel"] + 1)
    require(step, ErrorCode.ERROR_MAX_LEVEL)
    if row["dwGradeMain"] == eITEMGRADE.ITEMGRADE_MIRACLE:
        used = _by_experience(player, item, request)
    else:
        used = _by_copies(player, item, step, request)
    _open_lines(item)
    left = [{"nItemID": item_id, "nCount": player.count(item_id)} for item_id in used]
    return {"AccData": item, "Materials": left}


def enchant_accessory(player, request):
    """One enchant level, up to the accessory's stars."""
    item = _owned_accessory(player, request.nItemID)
    require(request.nCount == 1, ErrorCode.ERROR_CONDITION)
    level = item["nEnchant"] + 1
    step = tables.table("IG_item_intension_acc").get((item["nItemID"] + level) * 1000 + level)
    require(step, ErrorCode.ERROR_MAX_LEVEL)
    require(level <= item["nStarGradeLevel"], ErrorCode.ERROR_CONDITION)
    _pay(player, step["Material"])
    item["nEnchant"] = level
    return {"AccData": item, "nTotalEnchant": player.record["nTotalEnchant"]}


def potential_ready(player, item_id):
    """The first potential wakes once every rank is won, each later one once the one before it is grown."""
    if item_id == FIRST_POTENTIAL:
        ranks = [
            key for key, row in tables.table("IG_item").items() if row["dwEquipItemType"] == eEQUIPSLOT.EQUIPSLOT_SKIN
        ]
        return all(player.item(rank) and player.item(rank)["nCount"] > 0 for rank in ranks)
    before = player.item(item_id - 1) if item_id > FIRST_POTENTIAL else None
    return bool(before) and before["nEnchant"] == POTENTIAL_READY_LEVEL


def enchant_potential(player, request):
    """The cost of a level is that of the row of the level that the potential is at."""
    item = player.item(request.nItemID)
    require(item, ErrorCode.ERROR_OWN)
    require(request.nCount == 1, ErrorCode.ERROR_CONDITION)
    levels = tables.table("IG_item_intension_potential")
    current = levels.get(request.nItemID * 100 + item["nEnchant"])
    require(current, ErrorCode.ERROR_TABLE)
    require(request.nItemID * 100 + item["nEnchant"] + 1 in levels, ErrorCode.ERROR_MAX_LEVEL)
    require(potential_ready(player, request.nItemID), ErrorCode.ERROR_CONDITION)
    _pay(player, current["Material"])
    item["nEnchant"] += 1
    return {"ItemData": item, "nTotalEnchant": player.record["nTotalEnchant"]}
