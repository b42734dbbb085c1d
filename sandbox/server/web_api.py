"""The game server's web API. Its methods stand with their features in rules/."""

import json
import zlib

from sandbox.server.json_api import JsonApi

_api = JsonApi()
web_rule = _api.method
ROUTES = _api.routes


def version_of(entries):
    """The "seq_id" of a ranking: it changes whenever the entries do, so that the game draws a changed list again and
    keeps one that is the same. A positive 32-bit number, never 0, which would ask for a new drawing each time."""
    return zlib.crc32(json.dumps(entries, sort_keys=True).encode()) % 2**31 or 1
