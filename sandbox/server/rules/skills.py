"""Skills and their decks."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.wire.enums import ePOINT, eSKILLDECKSLOT, eSKILLGROUP, eSKILLSLOT, eSKILLSTATE
from sandbox.wire.errors import ErrorCode

FIELD_PRESETS = range(eSKILLDECKSLOT.SKILLDECKSLOT_ZONE_3 + 1)
CHOSEN_BY_PLAYER = 1  # nType of a preset change; 0 only reports the deck of a new zone.
TOP_LEVEL, TOP_TRANSCEND, TOP_LIMIT_LEVEL = 50, 5, 10
LOST_ROLL = 0  # A failure for which the client shows no error.


def group_of(skill_id):
    return tables.row("IG_skill", skill_id)["dwGroup"]


def is_rune(skill_id):
    return group_of(skill_id) == eSKILLGROUP.SKILLGROUP_RUNE


def enchant_row(skill_id, level):
    return tables.table("IG_skill_enchantRS" if is_rune(skill_id) else "IG_skill_enchant").get(skill_id * 100 + level)


def limit_row(skill_id, limit, level):
    """Gives the row of a limit, or of a level within it, or None."""
    exceed_id = skill_id + 100 + limit
    if level:
        return tables.table("IG_skill_exceedlimits_ench").get(exceed_id * 100 + level)
    return tables.table("IG_skill_exceedlimits").get(exceed_id)


def transcend_row(skill_id, transcends):
    return tables.table("IG_skill_transcendence").get(skill_id * 100 + 1000 + transcends)


@new_player
def list_skills(player):
    """The record lists every skill that a player can learn, which are those with enchant levels."""
    first = tables.start_set()["dwSkill"]
    for skill_id in tables.table("IG_skill"):
        if enchant_row(skill_id, 0):
            state = eSKILLSTATE.SKILLSTATE_ACTIVE if skill_id == first else eSKILLSTATE.SKILLSTATE_NONE
            player.record["SkillData"].append(records.make("_SKILL_DATA", nSkillID=skill_id, nState=state))
    for deck in player.record["SkillDeck"]:
        deck["nEquipSKill"][0] = first


@ability_source("SkillSystem")
def retained_abilities(player):
    for skill in player.record["SkillData"]:
        for level in range(1, skill["nLevel"] + 1):
            if reached := enchant_row(skill["nSkillID"], level):
                yield reached["dwRetentionAbility"], reached["dwAbilityValue"]
        if exceeded := limit_row(skill["nSkillID"], skill["nLimit"], skill["nLimitLevel"]):
            yield from ((effect["dwAbilityID"], effect["dwAbilityNum"]) for effect in exceeded["OwnedEffect"])


@ability_source("SkillSystem")
def passive_abilities(player):
    """A passive works once it is activated, and a rune while it is in the deck."""
    deck = player.record["SkillDeck"][player.notes.get("deck", player.record["nSkillPreset"])]["nEquipSKill"]
    for skill in filter(lambda skill: skill["nState"], player.record["SkillData"]):
        group = group_of(skill["nSkillID"])
        level = enchant_row(skill["nSkillID"], skill["nLevel"])
        if group == eSKILLGROUP.SKILLGROUP_PASSIVE:
            stars = transcend_row(skill["nSkillID"], skill["nTranscend"])
            for ability, value in tables.listed_abilities(tables.row("IG_passive", level["dwpassiveID"])):
                yield ability, value + (int(stars["fDamageRevision"]) if stars else 0)
        elif group == eSKILLGROUP.SKILLGROUP_RUNE and skill["nSkillID"] in deck:
            yield from tables.listed_abilities(level)


@rule("SKILLPRESET_CHANGE")
def change_preset(player, request):
    require(0 <= request.nSkillPreset < len(player.record["SkillDeck"]), ErrorCode.ERROR_NOT_EXIST)
    player.notes["deck"] = request.nSkillPreset
    if request.nType == CHOSEN_BY_PLAYER and request.nSkillPreset in FIELD_PRESETS:
        player.record["nSkillPreset"] = request.nSkillPreset
    return {"nSkillPreset": request.nSkillPreset, "nType": request.nType}


def owned_skill(player, skill_id):
    skill = next((skill for skill in player.record["SkillData"] if skill["nSkillID"] == skill_id), None)
    require(skill, ErrorCode.ERROR_NOT_EXIST)
    return skill


def activated_skill(player, skill_id):
    skill = owned_skill(player, skill_id)
    require(skill["nState"], ErrorCode.ERROR_CONDITION)
    return skill


def pay(player, materials):
    """Takes the materials of a row, and gives what is left of each, as replies list it."""
    needed = [(material["dwItemID"], material["dwCount"]) for material in materials if material["dwItemID"]]
    for item_id, count in needed:
        player.take(item_id, count)
    return [{"nItemID": item_id, "nCount": player.count(item_id)} for item_id, _ in needed]


def members(skill, *names):
    return {name: skill[name] for name in ("nSkillID", *names)}


@rule("SKILL_EQUIP")
def save_deck(player, request):
    require(0 <= request.nSkillDeck < len(player.record["SkillDeck"]), ErrorCode.ERROR_NOT_EXIST)
    skill_ids = list(request.nSkills or ())
    chosen = {place: skill_id for place, skill_id in enumerate(skill_ids) if skill_id}
    require(len(skill_ids) == eSKILLSLOT.TOTAL_SKILLSLOT, ErrorCode.ERROR_CONDITION)
    require(len(set(chosen.values())) == len(chosen), ErrorCode.ERROR_CONDITION)
    for place, skill_id in chosen.items():
        activated_skill(player, skill_id)
        require(group_of(skill_id) != eSKILLGROUP.SKILLGROUP_PASSIVE, ErrorCode.ERROR_CONDITION)
        require(is_rune(skill_id) == (place >= eSKILLSLOT.SKILLSLOT_RUNE_1), ErrorCode.ERROR_CONDITION)
    player.record["SkillDeck"][request.nSkillDeck]["nEquipSKill"] = skill_ids
    return {"nSkills": skill_ids}


@rule("SKILL_ACITVE")
def activate(player, request):
    skill = owned_skill(player, request.nSkillID)
    required = tables.row("IG_skill", request.nSkillID)["dwRequireLevel"]
    if is_rune(request.nSkillID):
        require(player.count(required), ErrorCode.ERROR_OWN)
    else:
        require(player.points[ePOINT.LEVEL] >= required, ErrorCode.ERROR_LEVEL_CONDITION)
    skill["nState"] = eSKILLSTATE.SKILLSTATE_ACTIVE
    return members(skill, "nState")


@rule("SKILL_ENCHANT")
def enchant(player, request):
    """A refusal must not name the skill: the client takes the level from a failed reply too."""
    skill = activated_skill(player, request.nSkillID)
    reached = enchant_row(request.nSkillID, skill["nLevel"] + 1)
    require(reached, ErrorCode.ERROR_MAX_LEVEL)
    require(request.nCount == 1, ErrorCode.ERROR_CONDITION)
    if is_rune(request.nSkillID):
        left = pay(player, reached["Material"])
        if player.random.randrange(100) >= reached["dwRate"]:
            return {"nReturnCode": LOST_ROLL, "Materials": left, **members(skill, "nLevel")}
    else:
        require(skill["nTranscend"] >= reached["dwTranscendenceLevel"], ErrorCode.ERROR_CONDITION)
        left = pay(player, [{"dwItemID": reached["dwResourceID"], "dwCount": reached["dwResourceCount"]}])
    skill["nLevel"] += 1
    return {"Materials": left, **members(skill, "nLevel")}


@rule("SKILL_TRANSCEND")
def transcend(player, request):
    skill = activated_skill(player, request.nSkillID)
    reached = transcend_row(request.nSkillID, skill["nTranscend"] + 1)
    require(reached, ErrorCode.ERROR_MAX_LEVEL)
    require(skill["nLevel"] >= reached["dwSkillLevel"], ErrorCode.ERROR_LEVEL_CONDITION)
    skill["nTranscend"] += 1
    left = [records.make("_ITEM_DATA", **material) for material in pay(player, reached["Material"])]
    return {"ItemData": left, **members(skill, "nTranscend")}


def exceed_to(player, skill, limit, level):
    reached = limit_row(skill["nSkillID"], limit, level)
    require(reached, ErrorCode.ERROR_MAX_LEVEL)
    require(skill["nLevel"] >= TOP_LEVEL and skill["nTranscend"] >= TOP_TRANSCEND, ErrorCode.ERROR_LEVEL_CONDITION)
    skill.update(nLimit=limit, nLimitLevel=level)
    return {"Materials": pay(player, reached["Material"]), **members(skill, "nLimitLevel")}


@rule("SKILL_EXCEEDLIMIT")
def exceed_limit(player, request):
    skill = activated_skill(player, request.nSkillID)
    require(not skill["nLimit"] or skill["nLimitLevel"] == TOP_LIMIT_LEVEL, ErrorCode.ERROR_LEVEL_CONDITION)
    return exceed_to(player, skill, skill["nLimit"] + 1, 0) | members(skill, "nLimit")


@rule("SKILL_EXCEEDLIMIT_ENCHANT")
def enchant_within_limit(player, request):
    skill = activated_skill(player, request.nSkillID)
    return exceed_to(player, skill, skill["nLimit"], skill["nLimitLevel"] + 1)
