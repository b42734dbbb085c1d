"""Accessory stars from copies and from experience, their enchant levels, and the potentials."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

AZURE_COMB, COMET_COMB = 50031, 50081
ANCIENT = (50071, 60071, 70071)
JADE_RING = 60021
INNER_FLAME, DEEP_WELL, UNMOVING_MOUNTAIN = 91001, 91002, 91003
ENCHANT_STONE, MOON_STONE, CHALLENGE_ESSENCE = 12, 34, 50


def grade_up(client, item_id, materials=()):
    return client.ask("GRADEUP_ITEM", nItemID=item_id, Materials=[{"nItemID": i, "nCount": n} for i, n in materials])


def stars_of(record):
    return record["nStarGradeLevel"], record["nEnchant"], record["nCount"], record["nExpansionLevel"]


class StarTest(ServerTest):
    def test_copies_give_stars_and_stones_give_enchant_levels_up_to_them(self):
        client = self.log_in("rich")
        stones = client.user["llPoint"][ENCHANT_STONE]
        # Each step needs one copy more than its star, the accessory itself among them.
        for copies_left, stars in ((7, 1), (5, 2), (2, 3)):
            reply = grade_up(client, AZURE_COMB)
            self.assertGreater(reply["nReturnCode"], 0)
            self.assertEqual(reply["Materials"], [{"nItemID": AZURE_COMB, "nCount": copies_left}])
            self.assertEqual(stars_of(reply["AccData"])[::2], (stars, copies_left))
        self.assertEqual(reply["llPoint"][ENCHANT_STONE], stones - 150 * (1 + 2 + 3))
        self.assertEqual(reply["AccData"]["nExpansionLevel"], 1, "the first option line opens at two stars")

        before = self.server.command("player")
        for item_id, materials, code in (
            (AZURE_COMB, (), ErrorCode.ERROR_CONDITION),
            (AZURE_COMB, ((AZURE_COMB, 1),), ErrorCode.ERROR_CONDITION),
            (AZURE_COMB + 1, (), ErrorCode.ERROR_TABLE),
            (50041, (), ErrorCode.ERROR_OWN),
        ):
            with self.subTest(item_id=item_id, materials=materials):
                self.assertEqual(grade_up(client, item_id, materials)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        moons = reply["llPoint"][MOON_STONE]
        for level in (1, 2, 3):
            enchanted = client.ask("ENCHANT_ITEM", nItemID=AZURE_COMB, nCount=1)
            self.assertGreater(enchanted["nReturnCode"], 0)
            self.assertEqual(enchanted["AccData"]["nEnchant"], level)
        self.assertEqual(enchanted["llPoint"][MOON_STONE], moons - 3 * (1 + 2 + 3))
        for count, code in ((1, ErrorCode.ERROR_CONDITION), (2, ErrorCode.ERROR_CONDITION)):
            with self.subTest(count=count):
                self.assertEqual(client.ask("ENCHANT_ITEM", nItemID=AZURE_COMB, nCount=count)["nReturnCode"], code)

        self.server.command("edit_player", owned={str(AZURE_COMB): {"nStarGradeLevel": 6, "nEnchant": 6}})
        self.assertEqual(grade_up(client, AZURE_COMB)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)
        self.assertEqual(
            client.ask("ENCHANT_ITEM", nItemID=AZURE_COMB, nCount=1)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL
        )

    def test_a_miracle_accessory_grows_on_experience(self):
        client = self.log_in("rich")
        # 600 experience make the first star, and what is fed beyond a step stays.
        reply = grade_up(client, COMET_COMB, ((ANCIENT[0], 2), (ANCIENT[1], 2), (ANCIENT[2], 0)))
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["AccData"]["nStarGradeLevel"], reply["AccData"]["nItemExp"]), (1, 0))
        left = {material["nItemID"]: material["nCount"] for material in reply["Materials"]}
        self.assertEqual(left, {ANCIENT[0]: 8, ANCIENT[1]: 8, ANCIENT[2]: 10})
        reply = grade_up(client, COMET_COMB, ((ANCIENT[2], 3),))
        self.assertEqual((reply["AccData"]["nStarGradeLevel"], reply["AccData"]["nItemExp"]), (1, 450))
        self.assertEqual(reply["Materials"], [{"nItemID": ANCIENT[2], "nCount": 7}])

        client.ask("ITEM_LOCK", nItemID=ANCIENT[1], nLockState=1)
        before = self.server.command("player")
        for materials, code in (
            ((), ErrorCode.ERROR_CONDITION),
            (((ANCIENT[0], 0),), ErrorCode.ERROR_CONDITION),
            (((ANCIENT[0], 9),), ErrorCode.ERROR_CONDITION),
            (((ANCIENT[0], -1),), ErrorCode.ERROR_CONDITION),
            (((ANCIENT[1], 1),), ErrorCode.ERROR_CONDITION),
            (((JADE_RING, 1),), ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(materials=materials):
                self.assertEqual(grade_up(client, COMET_COMB, materials)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_potentials_wake_one_after_another(self):
        client = self.log_in("rich")
        essence = client.user["llPoint"][CHALLENGE_ESSENCE]
        reply = client.ask("ENCHANT_ITEM", nItemID=DEEP_WELL, nCount=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["ItemData"]["nEnchant"], 1)
        self.assertEqual(reply["llPoint"][CHALLENGE_ESSENCE], essence - 20)
        for item_id, code in (
            (UNMOVING_MOUNTAIN, ErrorCode.ERROR_CONDITION),
            (INNER_FLAME, ErrorCode.ERROR_MAX_LEVEL),
        ):
            with self.subTest(item_id):
                self.assertEqual(client.ask("ENCHANT_ITEM", nItemID=item_id, nCount=1)["nReturnCode"], code)

        # The first wakes only once every rank is won.
        client = self.log_in("mid-game", items={str(INNER_FLAME): 1}, points={"CHALLENGE_ESSENCE": 100})
        self.assertEqual(
            client.ask("ENCHANT_ITEM", nItemID=INNER_FLAME, nCount=1)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        ranks = {str(item_id): 1 for item_id in range(90001, 90007)}
        self.server.command("edit_player", items=ranks)
        self.assertGreater(client.ask("ENCHANT_ITEM", nItemID=INNER_FLAME, nCount=1)["nReturnCode"], 0)
