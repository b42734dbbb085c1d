"""The stage map's and the rush's share beyond the zones: the rush's daily reward from the stage bracket, and the
mid-game player's rush record."""

from collections import Counter

from sandbox.server import tables
from sandbox.wire.enums import eZONETYPE

# The mid-game player has run the rush to its last step once, and has not claimed today's reward.
MID_GAME_RUSH_KILLS = 275


def bracket_zone(player):
    """Gives the zone whose reward row the rush multiplies: the stage bracket of the player's max zone, or 0."""
    cleared = tables.table("IG_zone").get(player.record["nMaxZone"])
    if not cleared:
        return 0
    chapter, stage = cleared["dwZoneChapter"], cleared["dwZoneStage"]
    if chapter == 1:
        bracket = 25 if stage >= 25 else 1
    elif stage >= 50:
        bracket = 50 if stage == 50 else stage
    elif stage >= 25:
        bracket = 25
    else:
        chapter, bracket = chapter - 1, 50
    return chapter * 100_000 + bracket * 100 + 1


def bracket_gains(player, step):
    """Gives the two items of the bracket's reward row that a rush step multiplies."""
    gains = Counter()
    row = tables.table("IG_ZoneReward").get(bracket_zone(player))
    if not row:
        return gains
    for entry, column in zip(row["dwReward"], ("dwBigReward_Num", "dwAccReward_Num")):
        count = entry["count"] * step[column]
        if entry["ItemId"] > 0 and count > 0:
            gains[entry["ItemId"]] += count
    return gains


def mid_game(player):
    others = [each for each in player.record["DungeonData"] if each["nType"] != eZONETYPE.ZONETYPE_RUSH_DUNGEON]
    player.record["DungeonData"] = [
        *others,
        {"nType": eZONETYPE.ZONETYPE_RUSH_DUNGEON, "nDungeonID": MID_GAME_RUSH_KILLS},
    ]
    player.record["nDailyRushDungeonReward"] = 0
