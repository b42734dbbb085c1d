"""Combines of copies, of groups of units and of pieces, and the trade of slates."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

FOREST_SWORD, LAST_HELMET = 10005, 40032
PEBBLE_COMB, PEBBLE_RING, JADE_COMB, COMET_COMB = 50011, 60011, 50021, 50081
GRADE_TWO_ACCESSORIES = (50021, 60021, 70021)
FIGURE_4, FIGURE_5 = 160041, 160051
TROPHY_2, TROPHY_3 = 600021, 600031
FIRE_I, FIRE_II, WATER_I, EARTH_I = 200101, 200201, 201101, 202101


def counts(records):
    return {record["nItemID"]: record["nCount"] for record in records}


class CombineTest(ServerTest):
    def test_copies_of_equipment_combine_by_hand_and_all_at_once(self):
        client = self.log_in("rich")
        before = counts(client.user["ItemData"])
        self.assertEqual(before[FOREST_SWORD], 2_502)

        reply = client.ask("MIX_ITEM", nMixType=1, nItemID=FOREST_SWORD, nCount=1000)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(
            counts(reply["ItemData"]), {FOREST_SWORD: 502, FOREST_SWORD + 1: before[FOREST_SWORD + 1] + 1000}
        )

        for fields, code in (
            ({"nMixType": 1, "nItemID": FOREST_SWORD, "nCount": 1001}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 1, "nItemID": FOREST_SWORD, "nCount": 0}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 1, "nItemID": FOREST_SWORD, "nCount": 252}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "nItemID": FOREST_SWORD, "nCount": 1}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 1, "nItemID": LAST_HELMET, "nCount": 1}, ErrorCode.ERROR_TABLE),
            ({"nMixType": 1, "nItemID": JADE_COMB, "nCount": 1}, ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("MIX_ITEM", **fields)["nReturnCode"], code)

        # Everything of the weapons' kind combines as far as it goes; the worn weapon keeps its copy, and a locked one
        # all of them.
        worn, locked = client.user["nEquipItem"][1], FOREST_SWORD + 1
        client.ask("ITEM_LOCK", nItemID=locked, nLockState=1)
        reply = client.ask("ALL_MIX_ITEM", nEquipType=1)
        self.assertGreater(reply["nReturnCode"], 0)
        after = counts(self.server.command("player")["ItemData"])
        self.assertEqual((after[worn], after[locked]), (1, before[locked] + 1000 + 502 // 2))
        self.assertEqual(counts(reply["ItemData"]), {item_id: after[item_id] for item_id in counts(reply["ItemData"])})
        self.assertIn(FOREST_SWORD, counts(reply["ItemData"]))
        self.assertTrue(all(count < 2 or item_id == locked for item_id, count in after.items() if item_id < 20000))
        again = client.ask("ALL_MIX_ITEM", nEquipType=1)
        self.assertEqual((again["nReturnCode"] > 0, again["ItemData"]), (True, []))
        self.assertEqual(client.ask("ALL_MIX_ITEM", nEquipType=5)["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_groups_of_accessories_make_those_of_the_next_grade(self):
        client = self.log_in("rich")
        owned = counts(client.user["AccData"])
        units = [PEBBLE_COMB] * 5 + [PEBBLE_RING] * 3
        reply = client.ask("MIX_ACC_ITEM", nMixType=2, ItemArray=units, nGradeSlots=3)
        self.assertGreater(reply["nReturnCode"], 0)
        made = counts(reply["AccData"])
        self.assertEqual((made.pop(PEBBLE_COMB), made.pop(PEBBLE_RING)), (10, 12))
        self.assertTrue(set(made) <= set(GRADE_TWO_ACCESSORIES))
        self.assertEqual(sum(made[item_id] - owned[item_id] for item_id in made), 2, "two groups make two")
        self.assertEqual(reply["nGradeSlots"], 3)

        client.ask("ITEM_LOCK", nItemID=PEBBLE_RING, nLockState=1)
        before = self.server.command("player")
        for fields, code in (
            ({"nMixType": 2, "ItemArray": [PEBBLE_COMB] * 3}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "ItemArray": [PEBBLE_COMB] * 3 + [JADE_COMB]}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "ItemArray": [PEBBLE_COMB] * 3 + [PEBBLE_RING]}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "ItemArray": [PEBBLE_COMB] * 12}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "ItemArray": [COMET_COMB] * 4}, ErrorCode.ERROR_CONDITION),
            ({"nMixType": 2, "ItemArray": []}, ErrorCode.ERROR_TABLE),
            ({"nMixType": 4, "ItemArray": [PEBBLE_COMB] * 4}, ErrorCode.ERROR_TABLE),
            ({"nMixType": 5, "ItemArray": [PEBBLE_COMB] * 4}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("MIX_ACC_ITEM", nGradeSlots=0, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_spare_slates_of_an_element_make_one_of_its_nine(self):
        client = self.log_in(items={str(FIRE_I): 3, str(FIRE_II): 2, str(WATER_I): 3})
        reply = client.ask("MIX_ACC_ITEM", nMixType=4, ItemArray=[FIRE_I, FIRE_I, FIRE_I, FIRE_II], nGradeSlots=63)
        self.assertGreater(reply["nReturnCode"], 0)
        made = counts(reply["ItemData"])
        self.assertEqual(sum(made.values()), 5 - 4 + 1, "four of five used up, and one made")
        self.assertTrue(all(200101 <= item_id <= 200901 for item_id in made))
        mixed = client.ask("MIX_ACC_ITEM", nMixType=4, ItemArray=[FIRE_II, WATER_I, WATER_I, WATER_I], nGradeSlots=63)
        self.assertEqual(mixed["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_pet_souls_of_one_grade_combine_across_families(self):
        souls = [100002] * 3 + [100012]
        client = self.log_in(items={str(100002): 3, str(100012): 1})
        reply = client.ask("MIX_ACC_ITEM", nMixType=3, ItemArray=souls, nGradeSlots=0)
        self.assertGreater(reply["nReturnCode"], 0)
        made = counts(reply["ItemData"])
        self.assertEqual((made.pop(100002), made.pop(100012)), (0, 0))
        self.assertEqual(list(made.values()), [1])
        self.assertIn(list(made)[0], (100003, 100013, 100023))

    def test_pieces_that_combine_go_and_new_ones_come(self):
        pieces = [{"nItemID": TROPHY_2, "nSlotID": 801 + n, "nEnchant": 15 - n // 2 * 5} for n in range(4)]
        client = self.log_in("rich", pieces=pieces)
        figures = [piece["nSlotID"] for piece in client.user["FigureData"] if piece["nItemID"] == FIGURE_4]
        self.assertEqual(len(figures), 6)

        reply = client.ask("MIX_FIGURE", FigureArray=figures, nGradeSlots=8)
        self.assertGreater(reply["nReturnCode"], 0)
        gone = [piece for piece in reply["FigureData"] if piece["nCount"] == 0]
        made = [piece for piece in reply["FigureData"] if piece["nCount"] == 1]
        self.assertEqual(sorted(piece["nSlotID"] for piece in gone), sorted(figures))
        self.assertEqual([piece["nItemID"] for piece in made], [FIGURE_5] * 2)
        known = {piece["nSlotID"] for piece in client.user["FigureData"]}
        self.assertFalse({piece["nSlotID"] for piece in made} & known, "new slot ids")
        kept = {piece["nSlotID"] for piece in self.server.command("player")["FigureData"]}
        self.assertFalse(kept & set(figures))
        self.assertTrue({piece["nSlotID"] for piece in made} <= kept)

        player = self.server.command("player")
        fives = [piece["nSlotID"] for piece in player["FigureData"] if piece["nItemID"] == FIGURE_5]
        worn = set(player["FigureTab"][0]["nEquipFigure"])
        spare_two = next(piece["nSlotID"] for piece in player["FigureData"] if piece["nSlotID"] not in worn)
        client.ask("FIGURE_LOCK", nSlotID=fives[0], nLockState=1)
        client.ask("FIGURE_EQUIP", nSlotID=fives[1], nType=0, nEquipSlot=4)
        before = self.server.command("player")
        for name, fields, code in (
            ("MIX_FIGURE", {"FigureArray": fives[0:1] + fives[2:4]}, ErrorCode.ERROR_CONDITION),
            ("MIX_FIGURE", {"FigureArray": fives[1:4]}, ErrorCode.ERROR_CONDITION),
            ("MIX_FIGURE", {"FigureArray": fives[2:4]}, ErrorCode.ERROR_CONDITION),
            ("MIX_FIGURE", {"FigureArray": fives[2:4] + [spare_two]}, ErrorCode.ERROR_CONDITION),
            ("MIX_FIGURE", {"FigureArray": [fives[2], fives[2], fives[3]]}, ErrorCode.ERROR_SAME_INDEX),
            ("MIX_FIGURE", {"FigureArray": fives[2:4] + [999_999]}, ErrorCode.ERROR_OWN),
            ("MIX_TROPHY", {"TrophyArray": [801, 803]}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, nGradeSlots=0, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        trophy = client.ask("MIX_TROPHY", TrophyArray=[801, 802], nGradeSlots=0)
        self.assertEqual(
            [(piece["nItemID"], piece["nCount"]) for piece in trophy["TrophyData"]],
            [(TROPHY_2, 0)] * 2 + [(TROPHY_3, 1)],
        )

    def test_slates_trade_for_the_same_tier_of_another_element(self):
        client = self.log_in(items={str(FIRE_I): 3, str(WATER_I): 1})
        reply = client.ask("SLATE_TRADE", nItemID=FIRE_I, nTargetItemID=WATER_I, nCount=2)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(counts(reply["ItemData"]), {FIRE_I: 1, WATER_I: 3})

        # The last copy of a slate with stars stays where it is.
        self.server.command("edit_player", owned={str(FIRE_I): {"nStarGradeLevel": 2}})
        before = self.server.command("player")
        for given, target, count, code in (
            (FIRE_I, EARTH_I, 1, ErrorCode.ERROR_OWN),
            (WATER_I, FIRE_II, 1, ErrorCode.ERROR_CONDITION),
            (WATER_I, WATER_I, 1, ErrorCode.ERROR_CONDITION),
            (WATER_I, FIRE_I, 4, ErrorCode.ERROR_CONDITION),
            (WATER_I, FIRE_I, 0, ErrorCode.ERROR_CONDITION),
            (WATER_I, 10001, 1, ErrorCode.ERROR_TABLE),
            (FIRE_I, WATER_I, 1, ErrorCode.ERROR_SLATE_TRADE_LEV_FAIL),
        ):
            with self.subTest(given=given, target=target, count=count):
                reply = client.ask("SLATE_TRADE", nItemID=given, nTargetItemID=target, nCount=count)
                self.assertEqual(reply["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)
        reply = client.ask("SLATE_TRADE", nItemID=WATER_I, nTargetItemID=FIRE_I, nCount=3)
        self.assertEqual(counts(reply["ItemData"]), {WATER_I: 0, FIRE_I: 4})
