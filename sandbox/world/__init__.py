"""The sample world: the rows of all game tables, one module a feature."""

import functools

from sandbox.world import abilities, currencies, interface, strings, unlocks
from sandbox.world.contents import barracks, contests, dungeons, events, field, guild, mine, monsters, quests, shop
from sandbox.world.contents import looting, stages, workshop
from sandbox.world.gear import accessories, cards, equipment, looks, market, options, relics, slates, supplies
from sandbox.world.hero import auras, companions, growth, pets, skills
from sandbox.world.builder import Builder

FEATURES = (
    strings,
    abilities,
    currencies,
    options,
    equipment,
    accessories,
    pets,
    companions,
    slates,
    cards,
    market,
    relics,
    looks,
    supplies,
    growth,
    skills,
    auras,
    monsters,
    field,
    dungeons,
    unlocks,
    contests,
    stages,
    guild,
    shop,
    quests,
    events,
    mine,
    workshop,
    barracks,
    looting,
    interface,
)


def build():
    world = Builder()
    for feature in FEATURES:
        feature.build(world)
    return world


# The tables whose dates follow the day: name -> (day, rows) -> the rows dated around the day.
DATED = {"IG_Raid2_schedule": contests.schedule_on}


@functools.cache
def load():
    """Gives table name -> key -> row, in key order. A row is a dict of every declared field; do not change it."""
    return build().finish()


@functools.lru_cache(maxsize=4)
def dated(day):
    """Gives table name -> key -> row of the tables whose dates follow the day, as they are on that day."""
    tables = load()
    return {name: dating(day, tables[name]) for name, dating in DATED.items()}
