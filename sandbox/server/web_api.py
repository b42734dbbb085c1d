"""The game server's web API. Its methods stand with their features in rules/."""

from sandbox.server.json_api import JsonApi

_api = JsonApi()
web_rule = _api.method
ROUTES = _api.routes
