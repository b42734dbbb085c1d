"""The dungeons beside the main road: their sweeps, and the progress that a grown player has made in them."""

from collections import Counter

from sandbox.server import abilities, tables
from sandbox.server.player import RATE_UNIT
from sandbox.server.registry import require, rule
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
# The progress and tickets of the mid-game player: the last cleared stage of each dungeon.
MID_GAME_PROGRESS = {
    eZONETYPE.ZONETYPE_ENCHANT_DUNGEON: 1003,
    eZONETYPE.ZONETYPE_PET_DUNGEON: 2013,
    eZONETYPE.ZONETYPE_TREASURE_DUNGEON: 3002,
    eZONETYPE.ZONETYPE_EMBLEM_DUNGEON: 4002,
    eZONETYPE.ZONETYPE_PATTERN_DUNGEON: 5001,
}
# Its treasure floors were played without choosing skills for them: the deck that they fight with is empty.
TREASURE_DECK = 7
MID_GAME_TICKETS = {
    ePOINT.ENCHANT_DUNGEON_CLEARTICKET: 5,
    ePOINT.PET_DUNGEON_CLEARTICKET: 12,
    ePOINT.EMBLEM_DUNGEON_TICKET: 3,
    ePOINT.PATTERN_DUNGEON_CLEARTICKET: 2,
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


def grow(player):
    """The dungeons that the mid-game player has played, and tickets for their sweeps."""
    others = [each for each in player.record["DungeonData"] if each["nType"] not in MID_GAME_PROGRESS]
    progress = [{"nType": zone_type, "nDungeonID": zone} for zone_type, zone in MID_GAME_PROGRESS.items()]
    player.record["DungeonData"] = others + progress
    for point, count in MID_GAME_TICKETS.items():
        player.points[point] = count
    deck = player.record["SkillDeck"][TREASURE_DECK]["nEquipSKill"]
    deck[:] = [0] * len(deck)
