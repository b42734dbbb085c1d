"""The dungeons beside the main road: their sweeps, and the progress that a grown player has made in them."""

from collections import Counter

from sandbox.server import abilities, tables
from sandbox.server.player import RATE_UNIT
from sandbox.server.registry import require, rule
from sandbox.server.rules.slates import condition_met
from sandbox.server.rules.zones import SWEEP_TICKETS, best_in, roll_reward
from sandbox.wire.enums import eABILITY, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode
from sandbox.world.currencies import Currency

# Zone type -> the ability that raises what a sweep of it gives, and the items that it raises (None: all of them).
SWEEP_BONUSES = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: (
        (eABILITY.ENCHANT_STONE_DUNGEON_ENCHANT_STONE_CLEAR_RATE_INCREASE, {Currency.ENCHANT_STONE}),
        (eABILITY.ENCHANT_STONE_DUNGEON_STONE_SMITH_STONE_INCREASE, {Currency.OPTION_SMITHING_STONE}),
    ),
    eZONETYPE.ZONETYPE_PET_DUNGEON: ((eABILITY.PET_DUNGEON_CLEAR_RATE_INCREASE, None),),
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: ((eABILITY.EMBLEM_DUNGEON_CLEAR_RATE_INCREASE, None),),
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: ((eABILITY.PATTERN_DUNGEON_CLEAR_RATE_INCREASE, None),),
}
# The condition that opens each dungeon of the first menu (blessings and patterns the other way round from their types).
OPENED_BY = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: 30002,
    eZONETYPE.ZONETYPE_PET_DUNGEON: 30003,
    eZONETYPE.ZONETYPE_TREASURE_DUNGEON: 30004,
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: 30006,
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: 30005,
}
# What a grown player has played of each dungeon that its stage has opened: the last cleared stage, and its tickets.
MID_GAME_PROGRESS = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: 1003,
    eZONETYPE.ZONETYPE_PET_DUNGEON: 2013,
    eZONETYPE.ZONETYPE_TREASURE_DUNGEON: 3002,
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: 4002,
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: 5001,
}
# No skills are chosen for the treasure floors: the deck that they fight with is empty.
TREASURE_DECK = 7
MID_GAME_TICKETS = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: (ePOINT.ENCHANT_DUNGEON_CLEARTICKET, 5),
    eZONETYPE.ZONETYPE_PET_DUNGEON: (ePOINT.PET_DUNGEON_CLEARTICKET, 12),
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: (ePOINT.EMBLEM_DUNGEON_TICKET, 3),
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: (ePOINT.PATTERN_DUNGEON_CLEARTICKET, 2),
}


def with_bonus(player, zone_type, gains):
    """Raises a sweep's gains by the player's yields of that dungeon, per RATE_UNIT."""
    totals = abilities.totals(player)
    raised = Counter(gains)
    for ability, items in SWEEP_BONUSES.get(zone_type, ()):
        for item_id, count in gains.items():
            if items is None or item_id in items:
                raised[item_id] = count * totals[ability] // RATE_UNIT
    return raised


@rule("SKIP_ZONE_CLEAR")
def sweep(player, request):
    """Replays a cleared stage without a fight, a ticket a time. The rewards are pushed before the reply."""
    zone = tables.table("IG_zone").get(request.nZoneID)
    require(zone, ErrorCode.ERROR_ZONE_NOT_EXIST)
    zone_type = zone["dwZoneType"]
    require(zone_type in SWEEP_TICKETS and request.nCount > 0, ErrorCode.ERROR_CONDITION)
    require(0 < request.nZoneID <= best_in(player, zone_type), ErrorCode.ERROR_LIMIT_ZONELEVEL)
    player.spend(SWEEP_TICKETS[zone_type], request.nCount)
    gains = sum((roll_reward(player, zone["dwSweepReward"]) for _ in range(request.nCount)), Counter())
    player.reward(with_bonus(player, zone_type, gains))


def is_open(player, zone_type):
    return condition_met(player, OPENED_BY[zone_type])


def grow(player):
    """The dungeons that a grown player has played, those that its stage has opened, and tickets for their sweeps. One
    that opens later is new to it, as the notice that it is unlocked will say."""
    played = {zone_type: zone for zone_type, zone in MID_GAME_PROGRESS.items() if is_open(player, zone_type)}
    others = [each for each in player.record["DungeonData"] if each["nType"] not in MID_GAME_PROGRESS]
    progress = [{"nType": zone_type, "nDungeonID": zone} for zone_type, zone in played.items()]
    player.record["DungeonData"] = others + progress
    for zone_type, (point, count) in MID_GAME_TICKETS.items():
        if zone_type in played:
            player.points[point] = count
    deck = player.record["SkillDeck"][TREASURE_DECK]["nEquipSKill"]
    deck[:] = [0] * len(deck)
