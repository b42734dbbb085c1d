"""Slates: each takes its place in its element as it is won, gains stars from spare copies and stones, and with the
others of its element grants a set effect by the tier of the weakest."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_item, require
from sandbox.wire.enums import eEQUIPSLOT
from sandbox.wire.errors import ErrorCode

FIRST_SLOT = eEQUIPSLOT.EQUIPSLOT_SLATE_FIRE
PLACES = 9
TOP_STARS = 7
BASIC_ELEMENTS = 7
# The revealed elements open once more elements than this are complete, and the fusions by a condition.
COMPLETE_TO_REVEAL = 6
FUSION_CONDITION = 1014
# The set effect of the i-th bracket holds while the weakest slate's tier lies in (BRACKETS[i + 1], BRACKETS[i]].
BRACKETS = (7, 5, 3, 1, 0)
FUSED_BRACKETS = (14, 10, 6, 3, 1, 0)


def groups():
    """The members of _SLATE_DATA, an element each, in the order of their equip slots."""
    return list(records.types("_SLATE_DATA"))


def element_of(row):
    """Gives the element of a slate's row, counted from fire, or None for another item."""
    element = row["dwEquipItemType"] - FIRST_SLOT
    return element if 0 <= element < len(groups()) else None


def first_slate(element):
    """The id of the element's first slate, whose record holds the element's option lines."""
    return 200101 + element * 1000


def star_row_id(item_id, stars):
    """The key of the step that brings a slate to `stars`."""
    return (item_id + stars) * 100 + stars


def placed(player, element):
    return player.record["SlateData"][groups()[element]]


def complete_elements(player):
    def complete(element):
        owned = [player.item(item_id) for item_id in placed(player, element) if item_id]
        return len(owned) == PLACES and all(item and item["nStarGradeLevel"] == TOP_STARS for item in owned)

    return sum(complete(element) for element in range(len(groups())))


def condition_met(player, condition_id):
    """A missing condition counts as met."""
    condition = tables.table("IG_Condition").get(condition_id)
    return not condition or player.record["nMaxZone"] >= condition["dwCondition_Value"]


@new_item
def take_place(player, item):
    row = tables.row("IG_item", item["nItemID"])
    place = item["nItemID"] // 100 % 10 - 1
    if element_of(row) is not None and row["dwStarGrade"] == 0 and 0 <= place < PLACES:
        placed(player, element_of(row))[place] = item["nItemID"]


def grade_up(player, request, row):
    """A slate gains a star from spare copies (of its basic counterpart, for a revealed one) and stones."""
    element = element_of(row)
    require(element is not None and row["dwStarGrade"] == 0, ErrorCode.ERROR_TABLE)
    require(not request.Materials, ErrorCode.ERROR_CONDITION)
    if element >= 2 * BASIC_ELEMENTS:
        require(condition_met(player, FUSION_CONDITION), ErrorCode.ERROR_CONDITION)
    elif element >= BASIC_ELEMENTS:
        require(complete_elements(player) > COMPLETE_TO_REVEAL, ErrorCode.ERROR_CONDITION)
    item = player.item(request.nItemID)
    require(item, ErrorCode.ERROR_OWN)
    step = tables.table("IG_item_stargrade").get(star_row_id(request.nItemID, item["nStarGradeLevel"] + 1))
    require(step, ErrorCode.ERROR_MAX_LEVEL)
    player.take(step["dwitem_id"], step["dwvalue1"])
    for material in step["Material"]:
        if material["dwItemID"]:
            player.take(material["dwItemID"], material["dwCount"])
    item["nStarGradeLevel"] += 1
    return {"ItemData": item, "Materials": [{"nItemID": step["dwitem_id"], "nCount": player.count(step["dwitem_id"])}]}


def set_effect(player, element, lowest):
    """Gives the set effect of the bracket that the weakest slate's tier lies in, or None."""
    first = tables.table("IG_item").get(first_slate(element))
    if not first:
        return None
    tier = first["dwGradeSub"] - lowest
    brackets = FUSED_BRACKETS if element >= 2 * BASIC_ELEMENTS else BRACKETS
    bracket = next((i for i in range(len(brackets) - 1) if brackets[i] >= tier > brackets[i + 1]), None)
    effects = [each for each in tables.table("IG_elemental_tablet").values() if each["dwTablet"] == element + 1]
    return effects[bracket] if bracket is not None and bracket < len(effects) else None


@ability_source("ItemSystem")
def slate_abilities(player):
    """What each placed slate grants at its stars, each element's set effect and its open option lines."""
    for element in range(len(groups())):
        stars = []
        for item_id in placed(player, element):
            item = player.item(item_id) if item_id else None
            stars.append(item["nStarGradeLevel"] if item else None)
            if item:
                row = tables.table("IG_item").get(item_id + item["nStarGradeLevel"])
                yield from tables.abilities_of(row and tables.table("IG_item_ability").get(row["dwItemAbilityIndex"]))
        # An empty place counts as no stars at all.
        if effect := set_effect(player, element, 0 if None in stars else min(stars, default=0)):
            yield from zip(effect["dwAbilityIndex"], effect["dwAbilityCount"])
        keeper_id = first_slate(element)
        keeper = player.item(keeper_id) if keeper_id in tables.table("IG_item") else None
        if keeper:
            lines = keeper["RandomAbility"][: keeper["nExpansionLevel"]]
            yield from ((line["nIndex"], line["nPoint"]) for line in lines if line["nIndex"])
