"""Buffs."""

from sandbox.server import clock, tables
from sandbox.server.registry import ability_source


def is_running(buff):
    """A buff without a date has no end."""
    return not buff["nDate"] or clock.from_wire(buff) > clock.now()


@ability_source("BuffSystem")
def buff_abilities(player):
    for buff in filter(is_running, player.record["BuffData"]):
        aura = tables.row("IG_aura", buff["nBuffID"])
        yield aura["dwAbility"], aura["dwAbilityValue"]
