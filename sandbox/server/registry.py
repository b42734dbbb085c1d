"""The decorators with which the modules in rules/ plug into the server."""

from sandbox.server import records

GAME_RULES = {}  # Request name -> function.
AFTER_RULES = {}  # Request name -> functions that follow its rule.
NEW_PLAYER_STEPS = []
NEW_ITEM_STEPS = []
NEW_DAY_STEPS = []
ABILITY_SOURCES = []  # (system, function)


class Refusal(Exception):
    """Ends a request with a failure code and undoes all that its rule did. The fields go into the reply."""

    def __init__(self, code, **fields):
        super().__init__(code)
        self.code = int(code)
        self.fields = fields


def require(condition, code, **fields):
    if not condition:
        raise Refusal(code, **fields)


def rule(*names):
    """Makes function(player, request) answer the game requests of these names ("ZONE_START").

    It changes the player and gives the members of the reply as a dict, or nothing. The server adds the success code,
    and the ability block and the whole llPoint where the reply has them. Pushes go out before the reply.
    """

    def register(function):
        for name in names:
            if name not in records.REQUESTS or name in GAME_RULES:
                raise KeyError(f"{name} is no request, or has a rule already")
            GAME_RULES[name] = function
        return function

    return register


def after(*names):
    """Makes function(player, request, reply) follow the rules of these requests when they succeed, to count what a
    feature measures in another's requests (a quest's progress). It may push; the pushes go out before the reply."""

    def register(function):
        for name in names:
            if name not in records.REQUESTS:
                raise KeyError(f"{name} is no request")
            AFTER_RULES.setdefault(name, []).append(function)
        return function

    return register


def new_player(function):
    """Makes function(player) fill in a feature's share of every new player."""
    NEW_PLAYER_STEPS.append(function)
    return function


def new_item(function):
    """Makes function(player, item) settle an _ITEM_DATA that a player has just come to own."""
    NEW_ITEM_STEPS.append(function)
    return function


def new_day(function):
    """Makes function(player, period) start a feature's limits again at a new "day", "week" or "month"."""
    NEW_DAY_STEPS.append(function)
    return function


def ability_source(system):
    """Makes function(player) yield (ability id as in the tables, value) for one system of the character sheet."""

    def register(function):
        ABILITY_SOURCES.append((system, function))
        return function

    return register
