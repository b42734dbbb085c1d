"""The relic crystal, fed with figures, and its two ladders of missions."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.server.rules.combine import PIECES
from sandbox.server.rules.inventory import owned_piece
from sandbox.wire.enums import eEQUIPSLOT, eRELICS2MISSIONSTATE, eRELICS2MISSIONTYPE
from sandbox.wire.errors import ErrorCode

CRYSTAL = 301
MISSION_IDS = range(1000, 3000)  # The ladder of a mission is its id / 1000.
FIGURE_KINDS = eEQUIPSLOT.EQUIPSLOT_MONSTER_FIGURE - 1  # A figure's kind is its equip slot less this: 1, 2 or 3.
FULL_WEIGHT = 10_000


def max_level():
    return tables.row("IG_item", CRYSTAL)["dwItemIntensionMax"]


def _levels():
    return tables.table("IG_Relics02_intension")


@new_player
def give_crystal(player):
    ability = next(iter(_levels().values()), {"dwRelicsWeightAbilityID": [0]})["dwRelicsWeightAbilityID"][:1] or [0]
    player.record["Relics2Data"] = records.make("_RELICS2_DATA", nItemID=CRYSTAL, nAbilityIndexID=ability[0])
    player.record["Relic2MissionData"] = [
        records.make("_RELICS2_MISSION", nMissionID=key) for key in tables.table("IG_Relics02_mission")
    ]


def card_experience(card):
    """A card's own experience, and that many times more by its enchant level."""
    own = tables.row("IG_item", card["nItemID"])["dwegoexp"]
    bonus = tables.table("IG_Relics02_correct").get(card["nEnchant"]) if card["nEnchant"] else None
    return own + own * bonus["dwValue"] if bonus else own


def _mission(player, mission_id):
    return next((each for each in player.record["Relic2MissionData"] if each["nMissionID"] == mission_id), None)


def _meet(player, mission, count):
    mission["nCount"] = count
    if mission["nMissionState"] == eRELICS2MISSIONSTATE.RELICS2MISSION_NONE:
        mission["nMissionState"] = eRELICS2MISSIONSTATE.RELICS2MISSION_REGIST
    player.push("RELIC2_MISSION_UPDATE", **{key: mission[key] for key in ("nMissionID", "nMissionState", "nCount")})


def _check_missions(player, fed):
    """Missions of the figure ladder are met by a fed figure of at least their grade and enchant, of their kind;
    those of the crystal's ladder by its level."""
    crystal = player.record["Relics2Data"]
    for key, row in tables.table("IG_Relics02_mission").items():
        mission = _mission(player, key)
        if not mission or mission["nMissionState"] != eRELICS2MISSIONSTATE.RELICS2MISSION_NONE:
            continue
        if row["dwTab"] == eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_FIGURE:
            matching = sum(
                1
                for card, item in fed
                if item["dwGradeMain"] >= row["dwRelicsGrade"]
                and item["dwEquipItemType"] - FIGURE_KINDS == row["dwRelicsType"]
                and card["nEnchant"] >= row["dwRelicsLevel"]
            )
            if matching:
                _meet(player, mission, mission["nCount"] + matching)
        elif row["dwTab"] == eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_RELIC2 and crystal["nLevel"] >= row["dwTabValue"]:
            _meet(player, mission, crystal["nLevel"])


@rule("RELIC2_ENCHANT")
def feed_crystal(player, request):
    """Figures, neither worn nor locked, each once, give their experience; the crystal's level is the highest whose
    experience it has, up to its maximum, where the experience stops too."""
    crystal = player.record["Relics2Data"]
    top = max_level()
    require(request.nItemID == crystal["nItemID"] == CRYSTAL, ErrorCode.ERROR_CONDITION)
    require(crystal["nLevel"] < top, ErrorCode.ERROR_MAX_LEVEL)
    slot_ids = request.Materials
    require(slot_ids and len(set(slot_ids)) == len(slot_ids), ErrorCode.ERROR_CONDITION)
    kind = PIECES["MIX_FIGURE"][2]
    require(not set(slot_ids) & (set(player.record[kind.lock_list]) | kind.worn(player)), ErrorCode.ERROR_CONDITION)
    cards = [owned_piece(player, "FigureData", slot_id) for slot_id in slot_ids]
    fed = [(card, tables.row("IG_item", card["nItemID"])) for card in cards]
    gained = sum(card_experience(card) for card in cards)
    levels = _levels()
    ceiling = levels[top]["dwExp"] if top in levels else crystal["llExp"] + gained
    crystal["llExp"] = min(crystal["llExp"] + gained, ceiling)
    reached = [level for level, row in levels.items() if level <= top and row["dwExp"] <= crystal["llExp"]]
    crystal["nLevel"] = max(reached, default=crystal["nLevel"])
    player.record["FigureData"] = [card for card in player.record["FigureData"] if card["nSlotID"] not in slot_ids]
    _check_missions(player, fed)
    return {
        "MainItem": {"nItemID": CRYSTAL, "nItemExp": crystal["llExp"], "nLevel": crystal["nLevel"]},
        "MaterialItems": [{"nSlotID": slot_id} for slot_id in slot_ids],
    }


@rule("RELIC2_MISSION_REWARD")
def claim_missions(player, request):
    """Met missions become complete; the client learns each by its push."""
    require(request.nMissionID, ErrorCode.ERROR_CONDITION)
    for mission_id in request.nMissionID:
        mission = _mission(player, mission_id) if mission_id in MISSION_IDS else None
        require(mission, ErrorCode.ERROR_NOT_EXIST)
        require(mission["nMissionState"] == eRELICS2MISSIONSTATE.RELICS2MISSION_REGIST, ErrorCode.ERROR_CONDITION)
        mission["nMissionState"] = eRELICS2MISSIONSTATE.RELICS2MISSION_COMPLETE
        player.push("RELIC2_MISSION_UPDATE", **{key: mission[key] for key in ("nMissionID", "nMissionState", "nCount")})


def completed(player, ladder):
    rows = tables.table("IG_Relics02_mission")
    for mission in player.record["Relic2MissionData"]:
        row = rows.get(mission["nMissionID"])
        if row and mission["nMissionID"] // 1000 == ladder:
            if mission["nMissionState"] == eRELICS2MISSIONSTATE.RELICS2MISSION_COMPLETE:
                yield mission["nMissionID"], row


@ability_source("Relic2System")
def crystal_abilities(player):
    """The level's bonus, weighted by the highest completed mission of the figure ladder, and the abilities of the
    completed missions of the crystal's ladder."""
    crystal = player.record["Relics2Data"]
    row = _levels().get(min(crystal["nLevel"], max_level()))
    figure_ladder = sorted(completed(player, eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_FIGURE))
    weight = figure_ladder[-1][1]["dwRelicsWeightWeight"] if figure_ladder else FULL_WEIGHT
    if row and row["dwRelicsWeightAbilityID"] and row["fRelicsWeightAbilityValue"]:
        yield row["dwRelicsWeightAbilityID"][0], row["fRelicsWeightAbilityValue"][0] * weight / FULL_WEIGHT
    for _, mission in completed(player, eRELICS2MISSIONTYPE.RELICS2MISSIONTYPE_RELIC2):
        yield from zip(mission["dwCrystalAbilityID"], mission["dwCrystalAbilityValue"])
