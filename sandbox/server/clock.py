"""The server's wall clock, and the forms that it takes on the wire."""

from datetime import datetime, timedelta

WEB_FORMAT = "%Y-%m-%d %H:%M:%S"


def now():
    return datetime.now().replace(microsecond=0)


def to_wire(moment):
    """Gives the members of a _DATETIME."""
    return {"nDate": int(f"{moment:%Y%m%d}"), "nTime": int(f"{moment:%H%M%S}")}


def from_wire(record):
    return datetime.strptime(f"{record['nDate']:08}{record['nTime']:06}", "%Y%m%d%H%M%S")


def to_web(moment):
    return moment.strftime(WEB_FORMAT)


def from_web(text):
    return datetime.strptime(text, WEB_FORMAT)


def next_resets():
    """Gives the next midnight, the next Monday and the first of next month."""
    today = now().replace(hour=0, minute=0, second=0)
    next_month = (today.replace(day=1) + timedelta(days=31)).replace(day=1)
    return today + timedelta(days=1), today + timedelta(days=7 - today.weekday()), next_month
