"""Relics and seals levelled by their copies, sold or melted in the crucibles; and their records at log-in."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

CANDLE, URN, SCALES, ORB, IDOL = 130001, 130002, 130003, 130005, 130006
LION, BEAR = 190001, 190002
CRUCIBLE, STAR_CRUCIBLE = 131001, 131002
FULL_CRUCIBLE = 2000


def copies(records, item_id):
    return next((record["nCount"] for record in records if record["nItemID"] == item_id), 0)


def levels(record, kind):
    return {entry[f"n{kind}Group"]: entry[f"n{kind}Level"] for entry in record["RelicData"][kind]}


class TreasureTest(ServerTest):
    def test_every_relic_seal_and_crucible_has_a_level_from_the_start(self):
        relics = self.log_in("new").user["RelicData"]
        self.assertEqual(levels({"RelicData": relics}, "Relic"), {item: 0 for item in range(130001, 130007)})
        self.assertEqual(levels({"RelicData": relics}, "Seal"), {LION: 0, BEAR: 0, 190003: 0})
        self.assertEqual(
            relics["RelicConverts"], [{"nItemID": item, "nLevel": 0, "llExp": 0} for item in (CRUCIBLE, STAR_CRUCIBLE)]
        )

    def test_a_relic_levels_on_its_copies_and_a_refusal_tells_the_real_level(self):
        client = self.log_in("collector")
        # Level 5 takes two copies a try, and succeeds 85 times in 100.
        reply = client.ask("RELIC_LEVELUP", nRelicID=CANDLE * 1000 + 5)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nRelicGroup"], reply["ItemData"]["nCount"]), (CANDLE, 10))
        self.assertIn(reply["nRelicLevel"], (5, 6), "a lost roll keeps the level")
        self.assertEqual(levels(self.server.command("player"), "Relic")[CANDLE], reply["nRelicLevel"])
        level = reply["nRelicLevel"]

        before = self.server.command("player")
        for relic_id, code, real in (
            (CANDLE * 1000 + level + 1, ErrorCode.ERROR_CONDITION, level),
            (URN * 1000 + 20, ErrorCode.ERROR_MAX_LEVEL, 20),
            (SCALES * 1000, ErrorCode.ERROR_CONDITION, 0),  # No copies.
        ):
            with self.subTest(relic_id=relic_id):
                reply = client.ask("RELIC_LEVELUP", nRelicID=relic_id)
                self.assertEqual((reply["nReturnCode"], reply["nRelicLevel"]), (code, real))
                self.assertEqual(reply["nRelicGroup"], relic_id // 1000)
        self.assertEqual(client.ask("RELIC_LEVELUP", nRelicID=999_000)["nReturnCode"], ErrorCode.ERROR_NOT_EXIST)
        self.assertEqual(self.server.command("player"), before)

    def test_a_top_relic_of_the_first_page_sells_a_copy_for_diamonds(self):
        client = self.log_in("collector")
        diamonds = client.user["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("RELIC_SELL", nRelicID=URN * 1000 + 20)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["ItemData"]["nCount"], 2)
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], diamonds + 200)
        for relic_id in (CANDLE * 1000 + 5, ORB * 1000 + 100, URN * 1000 + 19):
            with self.subTest(relic_id=relic_id):
                self.assertEqual(client.ask("RELIC_SELL", nRelicID=relic_id)["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_a_seal_levels_on_its_copies_and_stones_and_a_lost_roll_answers_level_0(self):
        client = self.log_in("collector")
        stones = client.user["llPoint"][ePOINT.ENCHANT_STONE]
        # Level 4 takes two copies and a thousand stones a try, and opens the first option line when it takes.
        reply = client.ask("SEAL_LEVELUP", nSealID=LION * 1000 + 4)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nSealGroup"], reply["ItemData"]["nCount"]), (LION, 8))
        self.assertEqual(reply["llPoint"][ePOINT.ENCHANT_STONE], stones - 1000)
        won = reply["nSealLevel"] == 5
        self.assertIn(reply["nSealLevel"], (0, 5))
        self.assertEqual(reply["ItemData"]["nExpansionLevel"], int(won))
        self.assertEqual(levels(self.server.command("player"), "Seal")[LION], 5 if won else 4)

        before = self.server.command("player")
        for seal_id, code in (
            (LION * 1000 + 6, ErrorCode.ERROR_CONDITION),
            (190003 * 1000, ErrorCode.ERROR_CONDITION),  # No copies.
        ):
            with self.subTest(seal_id=seal_id):
                self.assertEqual(client.ask("SEAL_LEVELUP", nSealID=seal_id)["nReturnCode"], code)
        self.server.command("edit_player", points={"ENCHANT_STONE": 10})
        level = 5 if won else 4
        self.assertEqual(
            client.ask("SEAL_LEVELUP", nSealID=LION * 1000 + level)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        self.assertEqual(self.server.command("player")["ItemData"], before["ItemData"])

    def test_top_relics_of_the_second_page_fill_the_crucibles_one_after_another(self):
        client = self.log_in("collector")

        def melt(crucible, *materials):
            pairs = [{"nItemID": item_id, "nCount": count} for item_id, count in materials]
            return client.ask("RELIC_CONVERT", nItemID=crucible, Materials=pairs)

        reply = melt(CRUCIBLE, (ORB, 3))  # Fifty each; a level every hundred.
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["RelicConvert"], {"nItemID": CRUCIBLE, "nLevel": 37, "llExp": 150})
        self.assertEqual(reply["MaterialItems"], [{"nItemID": ORB, "nCount": 27}])

        before = self.server.command("player")
        for crucible, materials, code in (
            (STAR_CRUCIBLE, ((ORB, 1),), ErrorCode.ERROR_CONDITION),  # Its page opens with a full first crucible.
            (CRUCIBLE, ((IDOL, 1),), ErrorCode.ERROR_CONDITION),  # Not at its top.
            (CRUCIBLE, ((URN, 1),), ErrorCode.ERROR_CONDITION),  # Of the first page.
            (CRUCIBLE, ((ORB, 31),), ErrorCode.ERROR_CONDITION),
            (CRUCIBLE, ((ORB, 0),), ErrorCode.ERROR_CONDITION),
            (CRUCIBLE, ((ORB, 1), (ORB, 1)), ErrorCode.ERROR_CONDITION),
            (CRUCIBLE, (), ErrorCode.ERROR_CONDITION),
            (ORB, ((ORB, 1),), ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(crucible=crucible, materials=materials):
                self.assertEqual(melt(crucible, *materials)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        # What goes beyond the top is lost; the full crucible takes no more, and the next page opens.
        relics = before["RelicData"]
        relics["RelicConverts"][0].update(nLevel=497, llExp=1990)
        self.server.command("edit_player", fields={"RelicData": relics})
        reply = melt(CRUCIBLE, (ORB, 2))
        self.assertEqual(reply["RelicConvert"], {"nItemID": CRUCIBLE, "nLevel": 500, "llExp": FULL_CRUCIBLE})
        self.assertNotEqual(reply["llAbility"], before["llAbility"])
        self.assertEqual(melt(CRUCIBLE, (ORB, 1))["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)
        self.assertGreater(melt(STAR_CRUCIBLE, (ORB, 1))["nReturnCode"], 0)
