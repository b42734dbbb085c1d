"""Option lines: rerolls, locks and purchases of every family."""

import unittest

from sandbox.server.rules.options import shop_price
from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

WEAPON, PLAIN_SWORD, COMB = 10021, 10001, 50021
SMITHING_STONE_POINT, CHALLENGE_ESSENCE_POINT = 6, 50
# The weapon's cost of one reroll, and the option rows of its group.
REROLL_COST = 30
GEAR_ROWS = range(101, 106)
UNLOCKED, TWO_LOCKED = [0] * 5, [1, 1, 0, 0, 0]
MANUAL = {"nAuto": 0, "nGrade": 1, "nSelect": [0] * 4}


def line_summary(item):
    return [(line["nGroup"], line["nGrade"], line["nLock"]) for line in item["RandomAbility"]]


def owned(user, list_name, key, value):
    return next(item for item in user[list_name] if item[key] == value)


class PriceTest(unittest.TestCase):
    def test_the_price_follows_the_client_step_by_step(self):
        for abilities, opened, locked, cost, rate, price in (
            (10, 4, 1, 100, 500, 112000),
            (8, 5, 2, 250, 300, 466666),
            (5, 4, 4, 30, 400, 0),
            (5, 4, 0, 30, 0, 0),
            (5, 1, 0, 7, 3, 116666),
        ):
            with self.subTest(abilities=abilities, opened=opened, locked=locked, cost=cost, rate=rate):
                self.assertEqual(shop_price(abilities, opened, locked, cost, rate), price)


class OptionTest(ServerTest):
    def test_a_reroll_keeps_the_locked_lines_and_costs_once_more_for_each(self):
        client = self.log_in("mid-game")
        weapon = owned(client.user, "ItemData", "nItemID", WEAPON)
        before = line_summary(weapon)
        self.assertEqual([grade for _, grade, _ in before[:4]], [6, 5, 4, 2])

        locked = client.ask("ITEM_OPTION_LOCK", nItemID=WEAPON, nSlots=TWO_LOCKED)
        self.assertGreater(locked["nReturnCode"], 0)
        self.assertEqual([line["nLock"] for line in locked["ItemData"]["RandomAbility"]], TWO_LOCKED)
        self.assertEqual(locked["AccData"]["nItemID"], 0)

        stones = client.user["llPoint"][SMITHING_STONE_POINT]
        reply = client.ask("OPTION_CHANGE", nItemID=WEAPON, **MANUAL)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["OPTION_SMITHING_STONE"], stones - 3 * REROLL_COST)
        self.assertEqual(self.server.command("player")["llPoint"][SMITHING_STONE_POINT], stones - 3 * REROLL_COST)
        lines = reply["ItemData"]["RandomAbility"]
        self.assertEqual(line_summary(reply["ItemData"])[:2], [(101, 6, 1), (102, 5, 1)])
        for line in lines[2:4]:
            self.assertIn(line["nGroup"], GEAR_ROWS)
            self.assertIn(line["nGrade"], range(1, 7))
            self.assertGreater(line["nIndex"] * line["nPoint"], 0)
        self.assertEqual(line_summary(reply["ItemData"])[4], (0, 0, 0), "the fifth line is not open")

        # An automatic reroll aims at the grade and abilities that the client names, and rolls the same way.
        attack = lines[0]["nIndex"]
        reply = client.ask("OPTION_CHANGE", nItemID=WEAPON, nAuto=1, nGrade=6, nSelect=[attack, 0, 0, 0])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["OPTION_SMITHING_STONE"], stones - 6 * REROLL_COST)
        self.assertEqual(self.server.command("player")["llPoint"][SMITHING_STONE_POINT], stones - 6 * REROLL_COST)

    def test_what_a_reroll_or_a_lock_refuses_changes_nothing(self):
        client = self.log_in("mid-game", items={str(COMB): 1})
        client.ask("ITEM_OPTION_LOCK", nItemID=WEAPON, nSlots=[1, 1, 1, 0, 0])
        before = self.server.command("player")
        for name, fields, code in (
            (
                "OPTION_CHANGE",
                {"nItemID": WEAPON, "nAuto": 0, "nGrade": 5, "nSelect": [0] * 4},
                ErrorCode.ERROR_CONDITION,
            ),
            (
                "OPTION_CHANGE",
                {"nItemID": WEAPON, "nAuto": 0, "nGrade": 1, "nSelect": [0] * 3},
                ErrorCode.ERROR_CONDITION,
            ),
            (
                "OPTION_CHANGE",
                {"nItemID": WEAPON, "nAuto": 1, "nGrade": 4, "nSelect": [0] * 4},
                ErrorCode.ERROR_CONDITION,
            ),
            (
                "OPTION_CHANGE",
                {"nItemID": WEAPON, "nAuto": 1, "nGrade": 6, "nSelect": [9999, 0, 0, 0]},
                ErrorCode.ERROR_CONDITION,
            ),
            (
                "OPTION_CHANGE",
                {"nItemID": WEAPON, "nAuto": 2, "nGrade": 6, "nSelect": [0] * 4},
                ErrorCode.ERROR_CONDITION,
            ),
            ("OPTION_CHANGE", {"nItemID": PLAIN_SWORD, **MANUAL}, ErrorCode.ERROR_TABLE),
            ("OPTION_CHANGE", {"nItemID": WEAPON + 1, **MANUAL}, ErrorCode.ERROR_OWN),
            ("OPTION_CHANGE", {"nItemID": COMB, **MANUAL}, ErrorCode.ERROR_TABLE),
            ("ACC_OPTION_CHANGE", {"nItemID": WEAPON, **MANUAL}, ErrorCode.ERROR_TABLE),
            ("ITEM_OPTION_LOCK", {"nItemID": WEAPON, "nSlots": [1, 1, 1, 1]}, ErrorCode.ERROR_CONDITION),
            ("ITEM_OPTION_LOCK", {"nItemID": WEAPON, "nSlots": [2, 0, 0, 0, 0]}, ErrorCode.ERROR_CONDITION),
            ("FIGURE_OPTION_LOCK", {"nSlotID": 999_999, "nSlots": UNLOCKED}, ErrorCode.ERROR_OWN),
            ("BATTLE_CONJURANT_OPTION_LOCK", {"nType": 32, "nSlots": UNLOCKED}, ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        # Four locked lines of four leave nothing to roll.
        client.ask("ITEM_OPTION_LOCK", nItemID=WEAPON, nSlots=[1, 1, 1, 1, 0])
        self.assertEqual(
            client.ask("OPTION_CHANGE", nItemID=WEAPON, **MANUAL)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )

    def test_a_stone_short_of_the_cost_is_too_poor(self):
        client = self.log_in("mid-game", points={"OPTION_SMITHING_STONE": 3 * REROLL_COST - 1})
        client.ask("ITEM_OPTION_LOCK", nItemID=WEAPON, nSlots=TWO_LOCKED)
        self.assertEqual(
            client.ask("OPTION_CHANGE", nItemID=WEAPON, **MANUAL)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        self.assertEqual(
            client.ask("OPTION_BUY", nItemID=WEAPON, nSlots=TWO_LOCKED, nGroup=105, nGrade=6)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
        )

    def test_a_purchase_writes_the_option_on_every_unlocked_open_line(self):
        client = self.log_in("mid-game")
        client.ask("ITEM_OPTION_LOCK", nItemID=WEAPON, nSlots=TWO_LOCKED)
        stones = client.user["llPoint"][SMITHING_STONE_POINT]
        # Five rows, four lines of which two are unlocked, a reroll cost of 30 and the last row's red rate of 400.
        price = shop_price(5, 4, 2, REROLL_COST, 400)
        self.assertEqual(price, 18000)

        for fields, code in (
            ({"nSlots": UNLOCKED, "nGroup": 105, "nGrade": 6}, ErrorCode.ERROR_CONDITION),
            ({"nSlots": TWO_LOCKED[:4], "nGroup": 105, "nGrade": 6}, ErrorCode.ERROR_CONDITION),
            ({"nSlots": TWO_LOCKED, "nGroup": 201, "nGrade": 6}, ErrorCode.ERROR_CONDITION),
            ({"nSlots": TWO_LOCKED, "nGroup": 105, "nGrade": 4}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("OPTION_BUY", nItemID=WEAPON, **fields)["nReturnCode"], code)

        reply = client.ask("OPTION_BUY", nItemID=WEAPON, nSlots=TWO_LOCKED, nGroup=105, nGrade=6)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llPoint"][SMITHING_STONE_POINT], stones - price)
        self.assertEqual(line_summary(reply["ItemData"])[:4], [(101, 6, 1), (102, 5, 1), (105, 6, 0), (105, 6, 0)])
        gold_drop = reply["ItemData"]["RandomAbility"][2]
        self.assertGreater(gold_drop["nIndex"] * gold_drop["nPoint"], 0)

        # The same option at the same grade again is refused, and so is a purchase that the player cannot afford.
        again = client.ask("OPTION_BUY", nItemID=WEAPON, nSlots=TWO_LOCKED, nGroup=105, nGrade=6)
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_SAME_INDEX)
        self.assertGreater(
            client.ask("OPTION_BUY", nItemID=WEAPON, nSlots=TWO_LOCKED, nGroup=104, nGrade=5)["nReturnCode"], 0
        )

    def test_pieces_and_conjurants_have_requests_of_their_own(self):
        lines = [{"nGroup": 201, "nGrade": 3}] * 2
        pieces = [
            {"nItemID": 160041, "nSlotID": 901, "nExpansionLevel": 2, "RandomAbility": lines},
            {"nItemID": 600021, "nSlotID": 902, "nExpansionLevel": 1},
            {"nItemID": 400021, "nSlotID": 903, "nExpansionLevel": 3},
        ]
        account = self.server.command("create_player", preset="rich", nickname="Pieces")
        conjurants = self.server.command("player")["BattleConjurantData"]
        conjurants[1]["nExpansionLevel"] = 2
        self.server.command("edit_player", pieces=pieces, fields={"BattleConjurantData": conjurants})
        client = self.connect()
        client.ask("LOGIN", dwPlayerID=account["playerid"], szOTP=account["otp"])
        figure = client.ask("FIGURE_OPTION_CHANGE", nSlotID=901, **MANUAL)
        self.assertGreater(figure["nReturnCode"], 0)
        self.assertEqual(figure["FigureData"]["nSlotID"], 901)
        self.assertEqual(
            [line["nGroup"] != 0 for line in figure["FigureData"]["RandomAbility"]], [True] * 2 + [False] * 3
        )
        self.assertEqual(figure["OPTION_SMITHING_STONE"], 1_000_000 - 10)

        for name, key, list_name in (("TROPHY", 902, "TrophyData"), ("GUARDIANCARD", 903, "GuardianCardData")):
            with self.subTest(name):
                reply = client.ask(f"{name}_OPTION_CHANGE", nSlotID=key, **MANUAL)
                self.assertGreater(reply["nReturnCode"], 0)
                self.assertEqual(reply[list_name]["nSlotID"], key)
                self.assertEqual(
                    reply["CHALLENGE_ESSENCE"], self.server.command("player")["llPoint"][CHALLENGE_ESSENCE_POINT]
                )
        self.assertEqual(reply["CHALLENGE_ESSENCE"], 1_000_000 - 20)
        locked = client.ask("GUARDIANCARD_OPTION_LOCK", nSlotID=903, nSlots=[0, 1, 0, 0, 0])
        self.assertEqual([line["nLock"] for line in locked["GuardianCardData"]["RandomAbility"]], [0, 1, 0, 0, 0])

        # A conjurant kind has no lines until it is trained; one that is has its lines in its group.
        self.assertEqual(
            client.ask("BATTLE_CONJURANT_OPTION_CHANGE", nType=33, **MANUAL)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        changed = client.ask("BATTLE_CONJURANT_OPTION_CHANGE", nType=34, **MANUAL)
        self.assertEqual(changed["BattleConjurantData"]["nType"], 34)
        self.assertEqual(
            [line["nGrade"] > 0 for line in changed["BattleConjurantData"]["RandomAbility"]], [True] * 2 + [False] * 3
        )
        self.assertEqual(changed["option_smithing_stone"], 1_000_000 - 20)
        client.ask("BATTLE_CONJURANT_OPTION_LOCK", nType=34, nSlots=[1, 0, 0, 0, 0])
        bought = client.ask("BATTLE_CONJURANT_OPTION_BUY", nType=34, nSlots=[1, 0, 0, 0, 0], nGroup=101, nGrade=5)
        self.assertGreater(bought["nReturnCode"], 0)
        self.assertEqual(line_summary(bought["BattleConjurantData"])[1], (101, 5, 0))
        group = self.server.command("player")["BattleConjurantData"][1]
        self.assertEqual(line_summary(group)[1], (101, 5, 0))

    def test_the_lines_of_a_worn_accessory_count_once_open(self):
        client = self.log_in("mid-game")
        ring = 60021
        self.assertIn(ring, client.user["RingDeck"][0]["nEquipRing"])
        self.server.command("edit_player", owned={str(ring): {"nStarGradeLevel": 2, "nExpansionLevel": 1}})
        before = self.server.command("player")["llAbility"]
        reply = client.ask("ACC_OPTION_CHANGE", nItemID=ring, **MANUAL)
        self.assertGreater(reply["nReturnCode"], 0)
        line = reply["AccData"]["RandomAbility"][0]
        self.assertEqual(reply["llAbility"][line["nIndex"] - 1] - before[line["nIndex"] - 1], line["nPoint"])
        self.assertEqual(reply["AccData"]["RandomAbility"][1]["nGrade"], 0, "one line is open at two stars")

        locked = client.ask("ITEM_OPTION_LOCK", nItemID=ring, nSlots=[1, 0, 0, 0, 0])
        self.assertEqual((locked["ItemData"]["nItemID"], locked["AccData"]["RandomAbility"][0]["nLock"]), (0, 1))
