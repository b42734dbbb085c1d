"""The sample world: the rows of all game tables, one module a feature."""

import functools

from sandbox.world import strings
from sandbox.world.builder import Builder

FEATURES = (strings,)


def build():
    world = Builder()
    for feature in FEATURES:
        feature.build(world)
    return world


@functools.cache
def load():
    """Gives table name -> key -> row, in key order. A row is a dict of every declared field; do not change it."""
    return build().finish()
