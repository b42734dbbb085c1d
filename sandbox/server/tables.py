"""The rules' view of the sample world."""

import functools

from sandbox import world
from sandbox.server import clock
from sandbox.server.registry import require
from sandbox.wire.errors import ErrorCode

FIRST_POINT_ITEM_TYPE = 100


def table(name):
    """Gives key -> row, in key order: the tables whose dates follow the day as they are on the server's day."""
    dated = world.dated(clock.now().date())
    return dated[name] if name in dated else world.load()[name]


def row(name, key):
    """Gives a row that the request cannot do without."""
    require(key in table(name), ErrorCode.ERROR_TABLE)
    return table(name)[key]


def point_of(item_id):
    """Gives the index in llPoint that the item stands for, or None for an ordinary item."""
    point = row("IG_item", item_id)["dwItemType"] - FIRST_POINT_ITEM_TYPE
    return point if point > 0 else None


@functools.cache
def point_items():
    """Gives index in llPoint -> item id."""
    return {point_of(item_id): item_id for item_id in table("IG_item") if point_of(item_id)}


def abilities_of(entry):
    """Gives the (ability id, value) pairs of a row with the usual two parallel arrays; none for a missing row."""
    return zip(entry["dwabilityIndex"], entry["dwabilitycount"]) if entry else ()


def listed_abilities(entry):
    """The same for a row with an "Ability" list."""
    return [(ability["dwID"], ability["dwValue"]) for ability in entry["Ability"]]


def start_set():
    """Gives what a new player begins with."""
    return next(iter(table("IG_character_start_set").values()))
