"""Levels and growth steps."""

from sandbox.server import abilities, gates, tables
from sandbox.server.registry import ability_source, new_player, rule
from sandbox.wire.enums import ePOINT

STEP_TABLES = ("IG_step_money", "IG_step_exp", "IG_step_exp2")  # By step type.


@new_player
def start_at_level_one(player):
    player.points[ePOINT.LEVEL] = 1


@ability_source("GrowthSystem")
def step_abilities(player):
    for step in tables.table("IG_step_order").values():
        level = gates.growth_levels(player, step)[step["dworder"]]
        if level:
            reached = tables.row(STEP_TABLES[step["dwsteptype"]], level)
            yield step["dwability"], reached["Growth"][step["dworder"]]["dwability"]


@rule("PC_INFO")
def character_sheet(player, request):
    return abilities.by_system(player)
