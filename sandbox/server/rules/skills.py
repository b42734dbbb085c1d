"""Skills and their decks."""

from sandbox.server import records, tables
from sandbox.server.registry import ability_source, new_player, require, rule
from sandbox.wire.enums import eSKILLDECKSLOT, eSKILLGROUP, eSKILLSTATE
from sandbox.wire.errors import ErrorCode

FIELD_PRESETS = range(eSKILLDECKSLOT.SKILLDECKSLOT_ZONE_3 + 1)
CHOSEN_BY_PLAYER = 1  # nType of a preset change; 0 only reports the deck of a new zone.


def enchant_row(skill_id, level):
    is_rune = tables.row("IG_skill", skill_id)["dwGroup"] == eSKILLGROUP.SKILLGROUP_RUNE
    return tables.table("IG_skill_enchantRS" if is_rune else "IG_skill_enchant").get(skill_id * 100 + level)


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


@ability_source("SkillSystem")
def passive_abilities(player):
    """A passive works once it is activated, and a rune while it is in the deck."""
    deck = player.record["SkillDeck"][player.notes.get("deck", player.record["nSkillPreset"])]["nEquipSKill"]
    for skill in filter(lambda skill: skill["nState"], player.record["SkillData"]):
        group = tables.row("IG_skill", skill["nSkillID"])["dwGroup"]
        level = enchant_row(skill["nSkillID"], skill["nLevel"])
        if group == eSKILLGROUP.SKILLGROUP_PASSIVE:
            yield from tables.listed_abilities(tables.row("IG_passive", level["dwpassiveID"]))
        elif group == eSKILLGROUP.SKILLGROUP_RUNE and skill["nSkillID"] in deck:
            yield from tables.listed_abilities(level)


@rule("SKILLPRESET_CHANGE")
def change_preset(player, request):
    require(0 <= request.nSkillPreset < len(player.record["SkillDeck"]), ErrorCode.ERROR_NOT_EXIST)
    player.notes["deck"] = request.nSkillPreset
    if request.nType == CHOSEN_BY_PLAYER and request.nSkillPreset in FIELD_PRESETS:
        player.record["nSkillPreset"] = request.nSkillPreset
    return {"nSkillPreset": request.nSkillPreset, "nType": request.nType}
