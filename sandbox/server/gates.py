"""Whether a player has got far enough for some content."""

from sandbox.server import tables
from sandbox.wire.enums import ePOINT


def growth_levels(player, step):
    """Gives the list in which the level of an IG_step_order row stands, at its dworder."""
    return player.record["GrowthData"]["Growth"][step["dwsteptype"]]["nGrowthLevel"]


def is_open(player, limit_id):
    """Tests a row of IG_Content_limit. A missing one is open."""
    limit = tables.table("IG_Content_limit").get(limit_id)
    if not limit:
        return True
    step = tables.table("IG_step_order").get(limit["dwSteporder"])
    return (
        player.points[ePOINT.LEVEL] >= limit["dwReqLevel"]
        and player.points[ePOINT.LEVEL2] >= limit["dwReqLevel2"]
        and player.record["nMaxZone"] >= limit["dwChapter"] * 100_000 + limit["dwStage"] * 100
        and (not step or growth_levels(player, step)[step["dworder"]] >= limit["dwSteporder_value"])
    )
