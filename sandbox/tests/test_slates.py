"""Slates: their places, their grade-up, the gates of their groups, and what they add to the hero."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

FIRE_I, FIRE_II, WATER_I = 200101, 200201, 201101
REVEALED_FIRE_I = 207101
FUSED_IRON_I = 214101
# The first step takes two copies and 100 stones.
FIRST_STEP = {"points": {"ENCHANT_STONE": 100}, "items": {str(FIRE_I): 3, str(WATER_I): 1}}


def stars(user, item_id):
    return next(item["nStarGradeLevel"] for item in user["ItemData"] if item["nItemID"] == item_id)


class SlateTest(ServerTest):
    def test_a_slate_takes_its_place_and_gains_stars_from_copies_and_stones(self):
        client = self.log_in(**FIRST_STEP)
        self.assertEqual(client.user["SlateData"]["Fire"], [FIRE_I] + [0] * 8)
        self.assertEqual(client.user["SlateData"]["Water"][0], WATER_I)

        reply = client.ask("GRADEUP_ITEM", nItemID=FIRE_I, Materials=[])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["ItemData"]["nStarGradeLevel"], reply["ItemData"]["nCount"]), (1, 1))
        self.assertEqual(reply["Materials"], [{"nItemID": FIRE_I, "nCount": 1}])
        self.assertEqual(reply["llPoint"][3], 0)
        self.assertNotEqual(reply["llAbility"], client.user["llAbility"], "the slate's stars count")

        self.assertEqual(
            client.ask("GRADEUP_ITEM", nItemID=FIRE_I, Materials=[])["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        self.assertEqual(stars(self.server.command("player"), FIRE_I), 1)

    def test_what_is_refused(self):
        client = self.log_in(**FIRST_STEP)
        for item_id, materials, code in (
            (FIRE_II, [], ErrorCode.ERROR_OWN),
            (FIRE_I + 1, [], ErrorCode.ERROR_TABLE),
            (10001, [], ErrorCode.ERROR_TABLE),
            (FIRE_I, [{"nItemID": FIRE_I, "nCount": 1}], ErrorCode.ERROR_CONDITION),
            (REVEALED_FIRE_I, [], ErrorCode.ERROR_CONDITION),
            (FUSED_IRON_I, [], ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(item_id=item_id, materials=materials):
                self.assertEqual(client.ask("GRADEUP_ITEM", nItemID=item_id, Materials=materials)["nReturnCode"], code)

    def test_the_revealed_slates_wait_for_seven_complete_elements(self):
        for preset, complete, code in (("mid-game", 6, ErrorCode.ERROR_CONDITION), ("rich", 7, None)):
            with self.subTest(preset):
                client = self.log_in(preset, items={str(REVEALED_FIRE_I): 1, str(FIRE_I): 2})
                placed = [client.user["SlateData"][group] for group in client.user["SlateData"]][:7]
                self.assertEqual(sum(all(place != 0 for place in group) for group in placed), complete)
                self.assertEqual(stars(client.user, FIRE_I), 7)
                reply = client.ask("GRADEUP_ITEM", nItemID=REVEALED_FIRE_I, Materials=[])
                if code:
                    self.assertEqual(reply["nReturnCode"], code)
                else:
                    self.assertEqual(reply["Materials"], [{"nItemID": FIRE_I, "nCount": 1}], "fed by the basic slate")
