"""The wire format of the game connection, as the server knows it.

A type is int32, uint32, int64, uint64, uint8, float32, float64, bool, string, datetime (text), any,
or the name of an enumeration or a record. "T[]" is an array of T, and "T?" may be null.
"""

from . import enums, errors, limits
from .packet import Packet, Request
from .pushes import PUSHES
from .records import RECORDS
from .replies import REPLIES
from .requests import REQUESTS
from .values import blank, fault, request_fault

__all__ = [
    "PUSHES",
    "RECORDS",
    "REPLIES",
    "REQUESTS",
    "Packet",
    "Request",
    "blank",
    "enums",
    "errors",
    "fault",
    "limits",
    "request_fault",
]
