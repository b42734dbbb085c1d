"""Emblems and blessings: emblems bought in their chain, blessings bought once the last emblem is reached, and a
blessing's enchant levels, which add stars and open its option lines."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, require, rule
from sandbox.server.rules import options
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

FIRST_EMBLEM, FIRST_BLESSING = 110001, 1110001
LAST_EMBLEM_BEFORE_BLESSINGS = 110047  # A blessing is offered once the last emblem is past this one.
MASTERED = 30  # The enchant level at which a blessing opens the next one.
LEVELS_PER_STAR = 5
LEVELS_PER_BLESSING = 100
LINES = 5


def growth(player):
    return player.record["GrowthData"]


def find_bless(player, bless_id):
    return next((bless for bless in growth(player)["Bless"] if bless["nBlessID"] == bless_id), None)


def level_row(bless_id, level):
    return tables.table("IG_item_intension_emblem").get(bless_id * LEVELS_PER_BLESSING + level)


@ability_source("GrowthSystem")
def emblem_abilities(player):
    owned = growth(player)["nEmblemIndex"]
    for key, row in tables.table("IG_emblem").items():
        if key < FIRST_BLESSING and key <= owned:
            yield from zip(row["dwabilityIndex"], row["dwabilitycount"])
    for bless in growth(player)["Bless"]:
        if row := level_row(bless["nBlessID"], bless["nEnchant"]):
            yield from ((ability["dwID"], ability["dwValue"]) for ability in row["Ability"] if ability["dwID"])
        yield from ((line["nIndex"], line["nPoint"]) for line in bless["RandomAbility"] if line["nIndex"])


def _price(player, row):
    player.spend(ePOINT.EMBLEM, row["dwvalue1"])
    return {"ePOINT": ePOINT.EMBLEM, "llPoint": player.points[ePOINT.EMBLEM]}


@rule("GROWTH_GET_EMBLEM")
def get_emblem(player, request):
    row = tables.table("IG_emblem").get(request.nEmblemIndex)
    require(row and request.nEmblemIndex < FIRST_BLESSING, ErrorCode.ERROR_TABLE)
    owned = growth(player)["nEmblemIndex"]
    require(request.nEmblemIndex > owned, ErrorCode.ERROR_SAME_INDEX)
    require(row["dwcondition"] == owned, ErrorCode.ERROR_CONDITION)
    reply = _price(player, row)
    growth(player)["nEmblemIndex"] = request.nEmblemIndex
    return reply | {"nEmblemIndex": request.nEmblemIndex}


@rule("GROWTH_GET_BLESS")
def get_bless(player, request):
    row = tables.table("IG_emblem").get(request.nBlessID)
    require(row and request.nBlessID >= FIRST_BLESSING, ErrorCode.ERROR_TABLE)
    require(growth(player)["nEmblemIndex"] > LAST_EMBLEM_BEFORE_BLESSINGS, ErrorCode.ERROR_CONDITION)
    require(not find_bless(player, request.nBlessID), ErrorCode.ERROR_SAME_INDEX)
    if request.nBlessID != FIRST_BLESSING:
        before = find_bless(player, row["dwcondition"])
        require(before and before["nEnchant"] >= MASTERED, ErrorCode.ERROR_CONDITION)
    reply = _price(player, row)
    lines = [records.make("_RANDOM_ABILITY") for _ in range(LINES)]
    bless = records.make("_BLESS_DATA", nBlessID=request.nBlessID, RandomAbility=lines)
    growth(player)["Bless"].append(bless)
    return reply | {"BlessData": bless}


@rule("GROWTH_ENCHANT_BLESS")
def enchant_bless(player, request):
    """`Materials` of the reply are the totals of what the level took."""
    bless = find_bless(player, request.nBlessID)
    require(bless, ErrorCode.ERROR_OWN)
    current = level_row(bless["nBlessID"], bless["nEnchant"])
    require(current, ErrorCode.ERROR_TABLE)
    require(current["dwNextLevel"], ErrorCode.ERROR_MAX_LEVEL)
    reached = tables.table("IG_item_intension_emblem").get(current["dwNextLevel"])
    require(reached, ErrorCode.ERROR_TABLE)
    used = [material for material in reached["condition"] if material["dwItemID"]]
    for material in used:
        player.take(material["dwItemID"], material["dwCount"])
    bless["nEnchant"] = reached["dwID"] % LEVELS_PER_BLESSING
    bless["nStarGrade"] = bless["nEnchant"] // LEVELS_PER_STAR
    if reached["dwexpansion"]:
        bless["nExpansionLevel"] += 1
    left = [{"nItemID": material["dwItemID"], "nCount": player.count(material["dwItemID"])} for material in used]
    return {"BlessData": bless, "Materials": left}


class BlessTarget:
    """A blessing's option lines, as the option rules see an item's: its lines open one by one with its enchant."""

    def __init__(self, player, request):
        self.record = find_bless(player, request.nBlessID)
        require(self.record, ErrorCode.ERROR_OWN)
        emblem = tables.row("IG_emblem", request.nBlessID)
        self.abilities = tables.table("IG_item_ability").get(emblem["dwitemability"])
        require(self.abilities and self.abilities["dwRanAbilityGroup"], ErrorCode.ERROR_TABLE)
        lines = self.record["RandomAbility"]
        lines += [records.make("_RANDOM_ABILITY") for _ in range(LINES - len(lines))]
        self.lines = lines
        self.opened = min(self.record["nExpansionLevel"], self.abilities["dwRanAbilityMaxCount"], LINES)

    def open_lines(self):
        return self.lines[: self.opened]

    def locked(self):
        return sum(line["nLock"] == 1 for line in self.open_lines())


@rule("GROWTH_BLESS_OPTION_CHANGE")
def change_bless_options(player, request):
    """Rerolls every unlocked open line; `OPTION_SMITHING_STONE` of the reply is that point's total, whatever the
    cost."""
    target = BlessTarget(player, request)
    require(request.nAuto in (0, 1) and len(request.nSelect) == options.SELECTED, ErrorCode.ERROR_CONDITION)
    if request.nAuto:
        require(request.nGrade in options.AUTO_GRADES, ErrorCode.ERROR_CONDITION)
    else:
        require(request.nGrade == options.MANUAL_GRADE and not any(request.nSelect), ErrorCode.ERROR_CONDITION)
    require(target.locked() < target.opened, ErrorCode.ERROR_CONDITION)
    player.take(
        target.abilities["dwRanAbilitycostIndex"], target.abilities["dwRanAbilitycostvalue"] * (1 + target.locked())
    )
    for line in target.open_lines():
        if line["nLock"] != 1:
            options.roll(player, target, line)
    return {"BlessData": target.record, "OPTION_SMITHING_STONE": player.points[ePOINT.OPTION_SMITHING_STONE]}


@rule("GROWTH_BLESS_OPTION_LOCK")
def lock_bless_options(player, request):
    target = BlessTarget(player, request)
    for line, locked in zip(target.lines, options.lock_array(request)):
        line["nLock"] = locked
    return {"BlessData": target.record}


@rule("GROWTH_BLESS_OPTION_BUY")
def buy_bless_option(player, request):
    """Writes the chosen option at the chosen grade onto every unlocked open line, at the option shop's price."""
    target = BlessTarget(player, request)
    options.buy_lines(player, target, request)
    return {"BlessData": target.record}
