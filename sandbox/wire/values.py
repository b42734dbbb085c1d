"""Making and checking JSON values by their wire types."""

from . import enums
from .records import RECORDS
from .requests import REQUESTS

_INTEGERS = {
    "uint8": range(2**8),
    "int32": range(-(2**31), 2**31),
    "uint32": range(2**32),
    "int64": range(-(2**63), 2**63),
    "uint64": range(2**64),
}
_BLANKS = {"float32": 0.0, "float64": 0.0, "bool": False, "string": "", "datetime": "0001-01-01 00:00:00", "any": None}


def blank(record):
    """A new packet, or record of that name, with every key: zeros, empty texts and arrays, blank nested records."""
    if isinstance(record, str):
        return {key: _blank_value(kind) for key, kind in RECORDS[record].items()}
    return {"nID": record.id} | {key: _blank_value(kind) for key, kind in record.fields.items()}


def _blank_value(kind):
    if kind.endswith("[]"):
        return []
    if kind.endswith("?"):
        return None
    return blank(kind) if kind in RECORDS else _BLANKS.get(kind, 0)


def request_fault(payload):
    """What is wrong with a decoded request (its id, its keys, their order or their types), or None."""
    if not isinstance(payload, dict) or fault(payload.get("nID"), "int32") or payload["nID"] not in REQUESTS:
        return "not a known request"
    request = REQUESTS[payload["nID"]]
    return _record_fault(payload, {"nID": "int32"} | request.fields, request.name)


def fault(value, kind, path="value"):
    """Why the value is not of that type, or None. Texts, arrays and records may be null."""
    if value is None and (kind.endswith(("[]", "?")) or kind == "string" or kind in RECORDS):
        return None
    if kind.endswith("[]") and isinstance(value, list):
        return _first(fault(item, kind[:-2], f"{path}[{index}]") for index, item in enumerate(value))
    if kind in RECORDS and isinstance(value, dict):
        return _record_fault(value, RECORDS[kind], path)
    return None if _is_scalar(value, kind.removesuffix("?")) else f"{path} is {value!r}, not {kind}"


def _record_fault(value, fields, path):
    if list(value) != list(fields):
        return f"{path} has the keys {list(value)}, not {list(fields)}"
    return _first(fault(value[key], kind, f"{path}.{key}") for key, kind in fields.items())


def _is_scalar(value, kind):
    if hasattr(enums, kind):
        kind = "int32"
    if isinstance(value, bool):
        return kind in ("bool", "any")
    if kind in _INTEGERS:
        return isinstance(value, int) and int(value) in _INTEGERS[kind]
    if kind in ("float32", "float64"):
        return isinstance(value, (int, float))
    if kind in ("string", "datetime"):
        return isinstance(value, str)
    return kind == "any"


def _first(faults):
    return next(filter(None, faults), None)
