"""Wearing trophies and enchanting them."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

TROPHY_4, TROPHY_5 = 600041, 600051
MASTER_ESSENCE = ePOINT.DUNGEON_MASTER_ESSENCE  # What pays for trophy levels.


def price(item_id, levels):
    """What these levels of a trophy cost: ten points a grade a level."""
    return sum(10 * (item_id // 10 % 10) * level for level in levels)


def slot_of(client, item_id, enchant):
    return next(t["nSlotID"] for t in client.user["TrophyData"] if t["nItemID"] == item_id and t["nEnchant"] == enchant)


class TrophyTest(ServerTest):
    def test_a_trophy_is_worn_in_one_place_and_taken_off_with_slot_id_0(self):
        client = self.log_in("collector")
        worn, other = slot_of(client, TROPHY_4, 5), slot_of(client, TROPHY_5, 0)
        self.assertEqual(client.user["nEquipTrophy"], [worn, 0, 0, 0])

        reply = client.ask("TROPHY_EQUIP", nSlotID=other, nEquipSlot=2)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nSlotID"], reply["nEquipSlot"]), (other, 2))
        self.assertNotEqual(reply["LastAbility"], client.user["LastAbility"], "a worn trophy gives its abilities")
        self.assertEqual(reply["DungeonMasterLastAbility"], reply["LastAbility"])

        before = self.server.command("player")
        for slot_id, place, code in (
            (worn, 1, ErrorCode.ERROR_SAME_INDEX),
            (other, 4, ErrorCode.ERROR_CONDITION),
            (other, -1, ErrorCode.ERROR_CONDITION),
            (999_999, 1, ErrorCode.ERROR_OWN),
        ):
            with self.subTest(slot_id=slot_id, place=place):
                self.assertEqual(client.ask("TROPHY_EQUIP", nSlotID=slot_id, nEquipSlot=place)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        self.assertGreater(client.ask("TROPHY_EQUIP", nSlotID=0, nEquipSlot=0)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["nEquipTrophy"], [0, 0, other, 0])

    def test_an_enchant_goes_up_to_n_levels_while_the_points_and_the_maximum_allow(self):
        # Points for three levels only; the first five levels always take.
        client = self.log_in("collector", points={"DUNGEON_MASTER_ESSENCE": price(TROPHY_5, (1, 2, 3))})
        trophy = slot_of(client, TROPHY_5, 0)
        reply = client.ask("ENCHANT_TROPHY", nSlotID=trophy, nCount=10)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["TrophyData"]["nSlotID"], reply["TrophyData"]["nEnchant"]), (trophy, 3))
        self.assertEqual(reply["llPoint"][MASTER_ESSENCE], 0)

        top = slot_of(client, TROPHY_4, 15)
        before = self.server.command("player")
        for slot_id, count, code in (
            (trophy, 1, ErrorCode.ERROR_CONDITION),  # The points are gone.
            (trophy, 0, ErrorCode.ERROR_CONDITION),
            (top, 1, ErrorCode.ERROR_MAX_LEVEL),
            (999_999, 1, ErrorCode.ERROR_OWN),
        ):
            with self.subTest(slot_id=slot_id, count=count):
                self.assertEqual(client.ask("ENCHANT_TROPHY", nSlotID=slot_id, nCount=count)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_a_lost_roll_spends_the_points_keeps_the_level_and_brings_the_record(self):
        # Ten trophies one level below the top, where a level takes half the time.
        pieces = [{"nItemID": TROPHY_4, "nEnchant": 14} for _ in range(10)]
        client = self.log_in("new", pieces=pieces, points={"DUNGEON_MASTER_ESSENCE": 100_000})
        codes = set()
        points = client.user["llPoint"][MASTER_ESSENCE]
        for trophy in client.user["TrophyData"]:
            reply = client.ask("ENCHANT_TROPHY", nSlotID=trophy["nSlotID"], nCount=1)
            points -= price(TROPHY_4, (15,))
            self.assertEqual(reply["llPoint"][MASTER_ESSENCE], points)
            self.assertEqual(reply["TrophyData"]["nSlotID"], trophy["nSlotID"])
            lost = reply["nReturnCode"] == ErrorCode.ERROR_ENCHANT_FAIL
            self.assertTrue(lost or reply["nReturnCode"] > 0, reply["nReturnCode"])
            self.assertEqual(reply["TrophyData"]["nEnchant"], 14 if lost else 15)
            codes.add(lost)
        self.assertEqual(codes, {True, False})
