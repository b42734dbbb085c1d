"""The shape of one message of the game connection."""

from typing import NamedTuple


class Packet(NamedTuple):
    name: str
    id: int
    fields: dict  # key -> type, in wire order, without the leading "nID"


class Request(NamedTuple):
    name: str
    id: int
    reply_id: int
    fields: dict
