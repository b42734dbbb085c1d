"""Relics and seals, levelled by their own copies; spare relics sold or melted down in the crucibles; and what they
give."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.server.rules.inventory import ability_row, option_abilities
from sandbox.wire.enums import eITEMTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

LEVELS = 1000  # A relic's or seal's row is its group x 1000 + its level.
SOLD_PAGE = 1  # Only relics of the first page are sold, and only at their top level.
MELTED_PAGE = 2  # Only those of the second page feed the crucibles, likewise.
DIAMONDS_PER_GRADE = 50  # What a sold copy brings, for each grade of the relic.


def _base_rows(table):
    return [row for row in tables.table(table).values() if row["dwenchantlv"] == 0]


def crucibles():
    """The conversion items, in the order of their pages."""
    items = tables.table("IG_item").items()
    return [key for key, row in items if row["dwItemType"] == eITEMTYPE.ITEMTYPE_RELIC_CONVERT]


@new_player
def keep_relic_levels(player):
    """A level record for every relic, seal and crucible, owned or not."""
    player.record["RelicData"] = records.make(
        "_RELIC_DATA",
        Relic=[{"nRelicGroup": row["dwitemgroup"], "nRelicLevel": 0} for row in _base_rows("IG_relic")],
        Seal=[{"nSealGroup": row["dwitemgroup"], "nSealLevel": 0} for row in _base_rows("IG_seal")],
        RelicConverts=[{"nItemID": item, "nLevel": 0, "llExp": 0} for item in crucibles()],
    )


def _entry(entries, key, value):
    entry = next((each for each in entries if each[key] == value), None)
    require(entry, ErrorCode.ERROR_NOT_EXIST)
    return entry


def relic_of(player, group):
    return _entry(player.record["RelicData"]["Relic"], "nRelicGroup", group)


def _relic_request(player, relic_id, tell_level):
    """Gives the relic's record and its row, refusing a request that does not name the relic's current level. A
    refusal of a level-up tells the client the real level."""
    group, level = divmod(relic_id, LEVELS)
    relic = relic_of(player, group)
    actual = {"nRelicGroup": group, "nRelicLevel": relic["nRelicLevel"]} if tell_level else {}
    require(level == relic["nRelicLevel"], ErrorCode.ERROR_CONDITION, **actual)
    row = tables.table("IG_relic").get(relic_id)
    require(row, ErrorCode.ERROR_TABLE, **actual)
    return relic, row, actual


@rule("RELIC_LEVELUP")
def level_relic(player, request):
    """Copies of the relic for a try at the next level; a lost roll keeps the level and the copies are gone."""
    relic, row, actual = _relic_request(player, request.nRelicID, tell_level=True)
    require(not row["dwmax"], ErrorCode.ERROR_MAX_LEVEL, **actual)
    require(player.count(row["dwitemgroup"]) >= row["dwitemnum"], ErrorCode.ERROR_CONDITION, **actual)
    player.take(row["dwitemgroup"], row["dwitemnum"])
    if player.roll(row["dwrate"]):
        relic["nRelicLevel"] += 1
    return {
        "nRelicID": request.nRelicID,
        "nRelicGroup": row["dwitemgroup"],
        "nRelicLevel": relic["nRelicLevel"],
        "ItemData": player.item(row["dwitemgroup"]),
    }


@rule("RELIC_SELL")
def sell_relic(player, request):
    """One spare copy of a relic of the first page at its top level, for diamonds."""
    _, row, _ = _relic_request(player, request.nRelicID, tell_level=False)
    require(row["dwtype"] == SOLD_PAGE and row["dwmax"] == 1, ErrorCode.ERROR_CONDITION)
    require(player.count(row["dwitemgroup"]) >= 1, ErrorCode.ERROR_CONDITION)
    player.take(row["dwitemgroup"], 1)
    grade = tables.row("IG_item", row["dwitemgroup"])["dwGradeMain"]
    player.give(tables.point_items()[ePOINT.DIAMOND], DIAMONDS_PER_GRADE * grade)
    return {"nRelicID": request.nRelicID, "ItemData": player.item(row["dwitemgroup"])}


def open_seal_lines(player, group, level):
    """A seal's option lines open at the levels of its ability row."""
    seal = player.item(group)
    entry = ability_row(group)
    if seal and entry:
        openings = entry["dwRanAbilityconditionID"][: entry["dwRanAbilityMaxCount"]]
        seal["nExpansionLevel"] = sum(1 for opening in openings if opening and opening <= level)


@rule("SEAL_LEVELUP")
def level_seal(player, request):
    """Copies of the seal and enchant stones for a try at the next level. The reply's level is 0 for a lost roll."""
    group, level = divmod(request.nSealID, LEVELS)
    seal = _entry(player.record["RelicData"]["Seal"], "nSealGroup", group)
    require(level == seal["nSealLevel"], ErrorCode.ERROR_CONDITION)
    row = tables.row("IG_seal", request.nSealID)
    require(not row["dwmax"], ErrorCode.ERROR_MAX_LEVEL)
    require(player.count(group) >= row["dwitemnum"], ErrorCode.ERROR_CONDITION)
    player.spend(ePOINT.ENCHANT_STONE, row["dwstonenum"])
    player.take(group, row["dwitemnum"])
    reached = 0
    if player.roll(row["dwrate"]):
        seal["nSealLevel"] = reached = level + 1
        open_seal_lines(player, group, reached)
    return {"nSealID": request.nSealID, "nSealGroup": group, "nSealLevel": reached, "ItemData": player.item(group)}


def thresholds(item):
    """The experience at which each level of a crucible begins."""
    rows = tables.table("IG_intension_relic").items()
    return [0] + [row["dwExp"] for key, row in rows if key // LEVELS == item and row["dwNextLevel"]]


def level_of(bounds, experience):
    return max(index for index, bound in enumerate(bounds) if bound <= experience)


def _is_full(entry):
    return entry["llExp"] >= thresholds(entry["nItemID"])[-1]


@rule("RELIC_CONVERT")
def melt_relics(player, request):
    """Copies of relics of the second page at their top level give their experience to a crucible, which must not be
    full, and whose page is open once the crucible before it is full. Experience beyond the top is lost."""
    require(
        tables.row("IG_item", request.nItemID)["dwItemType"] == eITEMTYPE.ITEMTYPE_RELIC_CONVERT, ErrorCode.ERROR_TABLE
    )
    converts = player.record["RelicData"]["RelicConverts"]
    entry = _entry(converts, "nItemID", request.nItemID)
    pages = crucibles()
    earlier = pages[: pages.index(request.nItemID)]
    require(all(_is_full(_entry(converts, "nItemID", item)) for item in earlier[-1:]), ErrorCode.ERROR_CONDITION)
    require(not _is_full(entry), ErrorCode.ERROR_MAX_LEVEL)
    materials = request.Materials
    item_ids = [material["nItemID"] for material in materials]
    require(materials and len(set(item_ids)) == len(item_ids), ErrorCode.ERROR_CONDITION)
    gained = 0
    for material in materials:
        relic = relic_of(player, material["nItemID"])
        row = tables.row("IG_relic", material["nItemID"] * LEVELS + relic["nRelicLevel"])
        require(row["dwtype"] == MELTED_PAGE and row["dwmax"] == 1, ErrorCode.ERROR_CONDITION)
        require(material["nCount"] >= 1, ErrorCode.ERROR_CONDITION)
        player.take(material["nItemID"], material["nCount"])
        gained += tables.row("IG_item", material["nItemID"])["dwegoexp"] * material["nCount"]
    bounds = thresholds(request.nItemID)
    entry["llExp"] = min(entry["llExp"] + gained, bounds[-1])
    entry["nLevel"] = level_of(bounds, entry["llExp"])
    left = [{"nItemID": item_id, "nCount": player.count(item_id)} for item_id in item_ids]
    return {"RelicConvert": entry, "MaterialItems": left}


@ability_source("RelicSystem")
def treasure_abilities(player):
    relics, seals = tables.table("IG_relic"), tables.table("IG_seal")
    for relic in player.record["RelicData"]["Relic"]:
        if row := relics.get(relic["nRelicGroup"] * LEVELS + relic["nRelicLevel"]):
            yield row["dwabilityIndex"], row["dwabilitycount"][0]
    for seal in player.record["RelicData"]["Seal"]:
        if row := seals.get(seal["nSealGroup"] * LEVELS + seal["nSealLevel"]):
            yield row["dwabilityIndex"], row["dwabilitycount"][0]
        if item := player.item(seal["nSealGroup"]):
            yield from option_abilities(item)
    levels = tables.table("IG_intension_relic")
    for entry in player.record["RelicData"]["RelicConverts"]:
        if row := levels.get(entry["nItemID"] * LEVELS + entry["nLevel"]):
            yield from tables.listed_abilities(row)
