import asyncio
import unittest
from collections import Counter
from types import SimpleNamespace

from sandbox.server.faults import KINDS, Faults
from sandbox.server.script import Intercept, Script

NAMES = ["ZONE_END", "ITEM_EQUIP", "login", "GROWTH_LEVELUP"] * 500


class Connection:
    def __init__(self, log):
        self.log = log

    async def close(self, code):
        self.log.append(("close", code))

    async def hang_up(self):
        self.log.append(("hang_up", None))


def deal(seed, names=NAMES, rate=0.15):
    """Gives what the faults made of the requests, and what happened to the one connection meanwhile."""
    log = []
    game = SimpleNamespace(connections={Connection(log)})

    async def play():
        faults = Faults(seed, game, rate)
        made = [faults.intercept(name) for name in names]
        await asyncio.sleep(2.1)
        return faults, made

    faults, made = asyncio.run(play())
    return faults.dealt, made, log


class FaultsTest(unittest.TestCase):
    def test_a_seed_deals_the_same_trouble_again_and_another_seed_other_trouble(self):
        first, second, other = deal(7), deal(7), deal(8)
        self.assertEqual(first[0], second[0])
        self.assertEqual(
            [vars(each) if each else None for each in first[1]], [vars(e) if e else None for e in second[1]]
        )
        self.assertNotEqual(first[0], other[0])

    def test_every_kind_comes_at_about_the_rate_and_hang_ups_reach_the_connection(self):
        dealt, made, log = deal(3)
        kinds = Counter(kind for _, kind in dealt)
        self.assertEqual(set(kinds), set(KINDS))
        self.assertAlmostEqual(len(dealt) / len(NAMES), 0.15, delta=0.03)
        self.assertEqual(len(log), kinds["close"] + kinds["hang_up"])
        self.assertEqual(sum(1 for each in made if each and each.drop), kinds["drop"])
        self.assertTrue(all(each.code in (-11, -6) for each in made if each and each.code is not None))
        self.assertTrue(all(0 < each.delay <= 20 for each in made if each and each.delay))

    def test_an_intercept_that_a_test_set_comes_before_the_faults(self):
        script = Script(faults=Faults(1, SimpleNamespace(connections=set()), rate=1))
        script.intercepts.append(Intercept("ZONE_END", code=-7))

        async def receive():
            return script.receive("ZONE_END", {}), script.receive("ZONE_END", {})

        chosen, troubled = asyncio.run(receive())
        self.assertEqual(chosen.code, -7)
        self.assertEqual(script.faults.dealt[0][0], "ZONE_END")
        self.assertEqual(len(script.faults.dealt), 1)
