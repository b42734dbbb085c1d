"""How every kind of item is added."""

from sandbox.wire.enums import eITEMTYPE
from sandbox.world.builder import Text

ICON_BASE = 4000000
GRADES = range(1, 9)
# As each language puts them before a name: "Legendary Trophy", "전설 트로피", "伝説のトロフィー". Each is the word of
# the grade's own text (IG_string_szText_40 and on), and Japanese joins it to the name as that word needs.
GRADE_WORDS = {
    1: Text("Common", "일반", "一般の"),
    2: Text("Fine", "고급", "上質な"),
    3: Text("Rare", "희귀", "希少な"),
    4: Text("Heroic", "영웅", "英雄の"),
    5: Text("Legendary", "전설", "伝説の"),
    6: Text("Mythic", "신화", "神話の"),
    7: Text("Ancient", "고대", "古代の"),
    8: Text("Miracle", "기적", "奇跡の"),
}
GRADED = Text("{0} {1}", "{0} {1}", "{0}{1}")  # A grade word, a name


def add(world, item, name, comment, sprite, *, atlas="Icons", **fields):
    """Adds an item with its name and comment, each a Text, and its icon, and gives its id. Unless `fields` say
    otherwise it is a piece of gear."""
    defaults = {"dwItemType": eITEMTYPE.ITEMTYPE_EQUIP_ITEM, "dwGradeMain": 1, "dwGradeSub": 1, "dwmaxoverlap": 10**9}
    return world.add(
        "IG_item",
        item,
        szItemName=world.text(f"IG_item_szItemName{item}", name),
        szItemComment=world.text(f"IG_item_szItemComment{item}", comment),
        dwIconIndex=world.icon(ICON_BASE + item, sprite, atlas),
        **defaults | fields,
    )


def add_starred(world, base, item, stars):
    """Adds the row shown for an item once it has `stars`. Its abilities are under its own id."""
    fields = world.tables["IG_item"][base] | {"dwID": item, "dwStarGrade": stars, "dwItemAbilityIndex": item}
    return world.add("IG_item", item, **fields)


def add_abilities(world, item, abilities, **fields):
    """Adds the ability row of an item under the item's id. `abilities` maps ability ids to values."""
    row = world.tables["IG_item"][item]
    row["dwItemAbilityIndex"] = item
    kind = {name: row[name] for name in ("dwEquipItemType", "dwGradeMain", "dwGradeSub", "dwStarGrade")}
    world.add("IG_item_ability", item, **kind | columns(abilities) | {"dwEquipconditionbuff": [0]} | fields)


def add_buff(world, buff, abilities, **fields):
    return world.add("IG_item_buff", buff, **columns(abilities), **fields)


def columns(abilities):
    return {"dwabilityIndex": list(abilities), "dwabilitycount": list(abilities.values())}


def star_row_id(item, stars):
    """The key of the step that brings an accessory or a slate to `stars`."""
    return (item + stars) * 100 + stars


def costs(*materials):
    """Windows show two materials, so a single one is followed by an empty entry."""
    return [*materials, (0, 0)][:2]
