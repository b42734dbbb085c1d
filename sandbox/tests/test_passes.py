"""The passes: their steps open with the level and the stages, and pay by the reward push."""

import unittest
from types import SimpleNamespace
from unittest import mock

from sandbox.server.player import Player
from sandbox.server.rules import growth, passes
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePASSTYPE, ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.currencies import Currency

LEVEL_PASS, VETERAN_PASS, STAGE_PASS = 8001, 8002, 9001
ENCHANT_STONE, DIAMOND = Currency.ENCHANT_STONE, Currency.DIAMOND


def pass_of(user, shop_id):
    return next(each for each in user["Pass"] if each["nShopID"] == shop_id)


def states(pass_data):
    return [(step["nPassID"], step["nNormal"], step["nPremium"]) for step in pass_data["PassReward"]]


def rewards(client):
    pushed = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
    return {
        entry["nItemID"]: entry["nCount"] for packet in pushed for entry in packet["RewardPoint"] + packet["RewardItem"]
    }


class PassTest(ServerTest):
    def test_a_new_player_has_every_step_and_the_first_are_open(self):
        user = self.log_in().user
        self.assertEqual([each["nShopID"] for each in user["Pass"]], [LEVEL_PASS, VETERAN_PASS, STAGE_PASS])
        # Level 1 opens the first step of the level pass, and nothing else.
        self.assertEqual(states(pass_of(user, LEVEL_PASS))[:2], [(800101, 1, 1), (800102, 0, 0)])
        self.assertEqual(len(pass_of(user, LEVEL_PASS)["PassReward"]), 6)
        self.assertTrue(all(step[1:] == (0, 0) for step in states(pass_of(user, STAGE_PASS))))

    def test_claims_pay_by_the_reward_push_and_premium_needs_the_pass(self):
        client = self.log_in(points={"LEVEL": 10})
        reply = client.ask("PASS_REWARD", nShopID=LEVEL_PASS, nPassID=800101, nPremium=0)
        self.assertEqual((reply["nReturnCode"] > 0, reply["nNormal"], reply["nPremium"]), (True, 2, 1))
        self.assertEqual(rewards(client), {ENCHANT_STONE: 200})

        refused = (
            (dict(nShopID=LEVEL_PASS, nPassID=800101, nPremium=0), ErrorCode.ERROR_CONDITION),  # Claimed.
            (dict(nShopID=LEVEL_PASS, nPassID=800101, nPremium=1), ErrorCode.ERROR_CONDITION),  # Not bought.
            (dict(nShopID=LEVEL_PASS, nPassID=800104, nPremium=0), ErrorCode.ERROR_CONDITION),  # Level 20.
            (dict(nShopID=STAGE_PASS, nPassID=800102, nPremium=0), ErrorCode.ERROR_TABLE),  # Another pass's step.
            (dict(nShopID=LEVEL_PASS, nPassID=800102, nPremium=2), ErrorCode.ERROR_TABLE),
        )
        for request, code in refused:
            with self.subTest(**request):
                self.assertEqual(client.ask("PASS_REWARD", **request)["nReturnCode"], code)

        # Claim-all takes the free rewards of the open steps, and the premium ones once the pass is bought.
        reply = client.ask("PASS_REWARD_ALL", nShopID=LEVEL_PASS)
        self.assertEqual(states(reply)[:4], [(800101, 2, 1), (800102, 2, 1), (800103, 2, 1), (800104, 0, 0)])
        self.assertEqual(rewards(client), {ENCHANT_STONE: 400 + 600})
        self.assertEqual(client.ask("PASS_REWARD_ALL", nShopID=LEVEL_PASS)["nReturnCode"], ErrorCode.ERROR_CONDITION)

        bought = {"nShopID": LEVEL_PASS, "nCount": 1, "nDate": 0, "nTime": 0}
        self.server.command("edit_player", fields={"LimitShopData": [bought]})
        reply = client.ask("PASS_REWARD", nShopID=LEVEL_PASS, nPassID=800102, nPremium=1)
        self.assertEqual((reply["nNormal"], reply["nPremium"]), (2, 2))
        self.assertEqual(rewards(client), {DIAMOND: 300})
        reply = client.ask("PASS_REWARD_ALL", nShopID=LEVEL_PASS)
        self.assertEqual(rewards(client), {DIAMOND: 150 + 450})
        self.assertEqual(self.server.command("player")["Pass"][0]["nTicket"], 1)

    def test_steps_open_by_push_as_the_level_rises(self):
        client = self.log_in()
        self.server.command("edit_player", points={"EXP": 10**9})
        client.ask("PLAYER_LEVELUP", nCount=1)
        pushed = [packet for name, packet in client.pushes if name == "PASS_UPDATE"]
        self.assertEqual(
            [(each["nShopID"], each["nPassID"], each["nNormal"], each["nPremium"]) for each in pushed],
            [(LEVEL_PASS, 800102, 1, 1)],
        )


class AwakeningPassTest(unittest.TestCase):
    """An awakening pass (none in the sample world) opens its steps with the awakening level, not the hero's."""

    STEP = {"dwpasstype": ePASSTYPE.PASSTYPE_LEVEL2, "dwpassgroup": 1, "dwopen": 8101, "dwtrigger": 3}

    def test_an_awakening_level_up_opens_the_steps_of_its_level(self):
        record = {"llPoint": [0] * 100, "nMaxZone": 0, "LimitShopData": [], "Pass": []}
        record["llPoint"][ePOINT.LEVEL] = growth.AWAKENING_LEVEL
        record["llPoint"][ePOINT.LEVEL2] = 2
        player = Player(record, {})

        def gain(player, count, *args):
            player.points[ePOINT.LEVEL2] += count

        with mock.patch.object(passes, "_steps", return_value={810101: self.STEP}):
            passes.give_passes(player)
            passes.open_steps(player)
            self.assertEqual(states(pass_of(record, 8101)), [(810101, 0, 0)], "the hero's level opens nothing")
            with mock.patch.object(growth, "gain_levels", gain):
                growth.awaken(player, SimpleNamespace(nCount=1))
        self.assertEqual(states(pass_of(record, 8101)), [(810101, 1, 1)])
        self.assertEqual(
            player.pushes, [("PASS_UPDATE", {"nShopID": 8101, "nPassID": 810101, "nNormal": 1, "nPremium": 1})]
        )
