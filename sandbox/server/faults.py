"""Trouble at random, for random play: requests are delayed, refused or dropped, and the game connection is closed
or hung up on now and then.

Each request draws from a generator of its own seed, in the order in which requests come, so that the same seed deals
the same trouble to a client that asks the same things.
"""

import asyncio
import logging
import random
from dataclasses import dataclass, field

from sandbox.server.script import Intercept
from sandbox.wire.errors import ErrorCode

# What any request may be refused with: the server failed, or the request does not fit the player's state.
REFUSALS = (ErrorCode.ERROR_UPDATE_FAIL, ErrorCode.ERROR_CONDITION)
# How the server may close the game connection: the client reconnects, starts again, or is told to quit.
CLOSINGS = (ErrorCode.ERROR_HEARTBEAT_TIMEOUT, ErrorCode.ERROR_UPDATE_FAIL, ErrorCode.ERROR_LOGIN_ALREADY_CLOSE)
CLOSING_WEIGHTS = (6, 3, 1)
# The kinds of trouble, and how often each comes among the troubled requests.
KINDS = {"delay": 40, "long_delay": 6, "refuse": 20, "drop": 10, "close": 8, "hang_up": 16}
SHORT_DELAY = (0.3, 4.0)
LONG_DELAY = (10.0, 20.0)  # Longer than a client waits.
HANG_UP_AFTER = (0.05, 2.0)  # After the answer, so that it may or may not have arrived.


@dataclass
class Faults:
    seed: int
    game: object  # The GamePort, whose connections are closed.
    rate: float = 0.15  # The share of requests that meet trouble.
    dealt: list = field(default_factory=list)  # (request, kind), for whoever looks into a run.

    def __post_init__(self):
        self._random = random.Random(self.seed)
        self._tasks = set()  # The event loop holds its tasks only weakly.

    def intercept(self, name):
        """Gives how to answer this request, or None for the usual way. May close the game connection soon after."""
        if self._random.random() >= self.rate:
            return None
        kind = self._random.choices(list(KINDS), list(KINDS.values()))[0]
        self.dealt.append((name, kind))
        logging.info("trouble for %s: %s", name, kind)
        if kind in ("delay", "long_delay"):
            return Intercept(name, delay=self._random.uniform(*(SHORT_DELAY if kind == "delay" else LONG_DELAY)))
        if kind == "refuse":
            return Intercept(name, code=self._random.choice(REFUSALS))
        if kind == "drop":
            return Intercept(name, drop=True)
        code = self._random.choices(CLOSINGS, CLOSING_WEIGHTS)[0] if kind == "close" else None
        self._later(self._random.uniform(*HANG_UP_AFTER), self._hang_up(code))
        return None

    def _later(self, seconds, work):
        async def run():
            await asyncio.sleep(seconds)
            await work

        task = asyncio.get_running_loop().create_task(run())
        self._tasks.add(task)
        task.add_done_callback(self._tasks.discard)

    async def _hang_up(self, code):
        for connection in list(self.game.connections):
            await (connection.close(code) if code is not None else connection.hang_up())
