"""The player's base as the server keeps it: one _ARCANAMINE_DATA in the player's notes.

Its parts belong to the rules of the mines, the workshops and the barracks, which say here how a new base's part looks
and what a load must finish first. The rest of a rule's work is its own.
"""

from datetime import datetime, timedelta

from sandbox.server import clock

_FRESH = {}  # Part name -> function(player) giving that part of a new base.
_ON_LOAD = []  # Functions(player, base, now) that finish the jobs that ran out before a load.


def part(name):
    """Declares how a new base's part `name` ("Mine", "WorkShop", "Sanctum", "Barrack") is made."""

    def declare(fresh):
        _FRESH[name] = fresh
        return fresh

    return declare


def on_load(finish):
    """Declares work done before the base is sent: jobs whose time ran out are finished, so only future dates go."""
    _ON_LOAD.append(finish)
    return finish


def base(player):
    """The player's base, made on first use; a part added since the player's base was made is made then."""
    record = player.notes.setdefault("arcana", {})
    for name, fresh in _FRESH.items():
        if name not in record:
            record[name] = fresh(player)
    return record


def loaded(player):
    """The base as a load sends it, with every overdue job finished first."""
    record = base(player)
    moment = clock.now()
    for finish in _ON_LOAD:
        finish(player, record, moment)
    return record


def end_of(moment, date="date", time="time"):
    """The members of a timer that ends at `moment`: the day as yyyyMMdd and the time of day as HHmmss."""
    return {date: int(f"{moment:%Y%m%d}"), time: int(f"{moment:%H%M%S}")}


def ends_in(seconds, date="date", time="time"):
    return end_of(clock.now() + timedelta(seconds=seconds), date, time)


def end_time(timer, date="date", time="time"):
    """When a timer that `end_of` wrote ends; None when it holds no date."""
    try:
        return datetime.strptime(f"{timer[date]:08d}{timer[time]:06d}", "%Y%m%d%H%M%S")
    except (KeyError, TypeError, ValueError):
        return None


TIMERS = (("nRewardDate", "nRewardTime"), ("nComplateDate", "nComplateTime"), ("nCompleteDate", "nCompleteTime"))


def age(record, span):
    """Moves every timer in the base, its parts' records within it, that span earlier."""
    if isinstance(record, list):
        for value in record:
            age(value, span)
        return
    if not isinstance(record, dict):
        return
    for date, time in TIMERS:
        if (end := end_time(record, date, time)) is not None:
            record.update(end_of(end - span, date, time))
    for value in record.values():
        age(value, span)
