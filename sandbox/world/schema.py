"""The declared fields of the tables, as listed in schema.txt."""

import re
from pathlib import Path
from typing import NamedTuple

INTEGER_RANGES = {"i32": range(-(2**31), 2**31), "u32": range(2**32), "i64": range(-(2**63), 2**63)}
SCALAR_DEFAULTS = {"i32": 0, "u32": 0, "i64": 0, "real": 0.0, "str": "", "text": ""}

# Arrays that are read side by side, in whichever record has them all.
PARALLEL_ARRAYS = (
    ("dwabilityIndex", "dwabilitycount"),
    ("dwAbilityIndex", "dwAbilityCount"),
    ("dwability", "info"),
    ("dwGroup", "dwGrouprate"),
    ("dwreward", "dwrewardRate"),
    ("dwreward", "dwrewardrate"),
    ("dwItemGroupIndex", "dwItemGroupRate"),
    ("dwItemIndex", "dwItemrate", "dwItemcount"),
    ("dwSummonGroup", "dwSummonMonster"),
    ("dwWaveMonster", "dwValue"),
    ("dwRewardItemIndex", "dwRewardItemValue"),
    ("dwRewardIndex", "dwRewardCount"),
)

_FIELD = re.compile(r"(\w+)(\[\])?(?::(\w+))?(?:>([\w|]+))?")


class Field(NamedTuple):
    type: str
    is_array: bool
    targets: tuple  # The tables whose keys the field holds.


def _parse(text):
    records = {}
    for line in text.replace("\n    ", " ").splitlines():
        if line and not line.startswith("#"):
            record, fields = line.split(" = ")
            records[record] = dict(map(_parse_field, fields.split()))
    return records


def _parse_field(word):
    name, array, kind, targets = _FIELD.fullmatch(word).groups()
    return name, Field(kind or "i32", bool(array), tuple(targets.split("|")) if targets else ())


# Record name -> field name -> Field, for tables and the entry records nested in them.
RECORDS = _parse(Path(__file__).with_name("schema.txt").read_text())
TABLES = [name for name in RECORDS if name.startswith("IG_")]
STRING_TABLE = "IG_total_table_string"


def key_field(table):
    return next(iter(RECORDS[table]))


def complete(record, values):
    """Gives every declared field in order. `values` is a dict by name, or a tuple of the leading fields."""
    fields = RECORDS[record]
    if isinstance(values, tuple):
        values = dict(zip(list(fields)[: len(values)], values, strict=True))
    if unknown := values.keys() - fields.keys():
        raise KeyError(f"{record} has no field {', '.join(sorted(unknown))}")
    return {name: _complete_field(field, values.get(name)) for name, field in fields.items()}


def _complete_field(field, value):
    if field.type in SCALAR_DEFAULTS:
        if field.is_array:
            return list(value or ())
        return SCALAR_DEFAULTS[field.type] if value is None else value
    if field.is_array:
        return [complete(field.type, entry) for entry in value or ()]
    return complete(field.type, value or {})
