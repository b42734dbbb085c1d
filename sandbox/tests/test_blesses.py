"""Emblems bought in their chain, blessings after the last of them, and a blessing's enchant levels."""

from sandbox.server import tables
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

FIRST_EMBLEM, LAST_EMBLEM, FIRST_BLESSING = 110001, 110048, 1110001
EMBLEM_SHARD = 12  # The item that stands for the emblem point.


class BlessTest(ServerTest):
    def shards(self, client):
        return client.ask("PC_INFO")["llPoint"][ePOINT.EMBLEM]

    def with_growth(self, client, **members):
        growth = client.user["GrowthData"] | members
        self.server.command("edit_player", fields={"GrowthData": growth})

    def test_emblems_come_in_their_chain_for_their_price(self):
        client = self.log_in("new", points={"EMBLEM": 25})
        self.assertEqual(
            client.ask("GROWTH_GET_EMBLEM", nEmblemIndex=FIRST_EMBLEM + 1)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        reply = client.ask("GROWTH_GET_EMBLEM", nEmblemIndex=FIRST_EMBLEM)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nEmblemIndex"], reply["ePOINT"], reply["llPoint"]), (FIRST_EMBLEM, ePOINT.EMBLEM, 15))
        self.assertTrue(reply["llAbility"], "the whole ability block")
        self.assertEqual(
            client.ask("GROWTH_GET_EMBLEM", nEmblemIndex=FIRST_EMBLEM)["nReturnCode"], ErrorCode.ERROR_SAME_INDEX
        )
        too_dear = client.ask("GROWTH_GET_EMBLEM", nEmblemIndex=FIRST_EMBLEM + 1)
        self.assertLess(too_dear["nReturnCode"], 0)
        self.assertEqual(self.shards(client), 15)
        self.assertEqual(
            client.ask("GROWTH_GET_BLESS", nBlessID=FIRST_BLESSING)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "blessings wait for the last emblem",
        )

    def test_a_blessing_is_bought_once_and_enchanted_with_its_next_levels_materials(self):
        client = self.log_in("new", points={"EMBLEM": 100_000})
        self.with_growth(client, nEmblemIndex=LAST_EMBLEM)
        self.assertEqual(
            client.ask("GROWTH_GET_BLESS", nBlessID=FIRST_BLESSING + 1)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "the one before it is not mastered",
        )
        bought = client.ask("GROWTH_GET_BLESS", nBlessID=FIRST_BLESSING)
        self.assertGreater(bought["nReturnCode"], 0)
        self.assertEqual(bought["BlessData"]["nBlessID"], FIRST_BLESSING)
        self.assertEqual(len(bought["BlessData"]["RandomAbility"]), 5)
        self.assertEqual(bought["llPoint"], 100_000 - 1000)
        self.assertEqual(
            client.ask("GROWTH_GET_BLESS", nBlessID=FIRST_BLESSING)["nReturnCode"], ErrorCode.ERROR_SAME_INDEX
        )

        shards = 100_000 - 1000
        for level in range(1, 11):
            reply = client.ask("GROWTH_ENCHANT_BLESS", nBlessID=FIRST_BLESSING)
            self.assertGreater(reply["nReturnCode"], 0)
            shards -= 50 * (level + 1)
            self.assertEqual(reply["Materials"], [{"nItemID": EMBLEM_SHARD, "nCount": shards}])
            bless = reply["BlessData"]
            self.assertEqual(bless["nEnchant"], level)
        self.assertEqual((bless["nStarGrade"], bless["nExpansionLevel"]), (2, 1), "level 10 opens the first line")
        self.assertTrue(reply["llAbility"])

    def test_the_last_level_and_a_blessing_not_owned_are_refused(self):
        client = self.log_in("new", points={"EMBLEM": 100_000})
        self.assertEqual(
            client.ask("GROWTH_ENCHANT_BLESS", nBlessID=FIRST_BLESSING)["nReturnCode"], ErrorCode.ERROR_OWN
        )
        last = dict(
            nBlessID=FIRST_BLESSING, nAbilityIndex=0, nEnchant=30, nStarGrade=6, nExpansionLevel=3, RandomAbility=[]
        )
        self.with_growth(client, nEmblemIndex=LAST_EMBLEM, Bless=[last])
        self.assertEqual(
            client.ask("GROWTH_ENCHANT_BLESS", nBlessID=FIRST_BLESSING)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL
        )
        self.assertEqual(self.shards(client), 100_000)

    def test_option_lines_reroll_for_stones_by_their_locks(self):
        client = self.log_in("new", points={"OPTION_SMITHING_STONE": 100})
        opened = dict(nBlessID=FIRST_BLESSING, nAbilityIndex=0, nEnchant=20, nStarGrade=4, nExpansionLevel=2)
        self.with_growth(client, nEmblemIndex=LAST_EMBLEM, Bless=[opened | {"RandomAbility": []}])
        single = dict(nBlessID=FIRST_BLESSING, nAuto=0, nGrade=1, nSelect=[0, 0, 0, 0])
        reply = client.ask("GROWTH_BLESS_OPTION_CHANGE", **single)
        self.assertGreater(reply["nReturnCode"], 0)
        lines = reply["BlessData"]["RandomAbility"]
        self.assertTrue(all(line["nIndex"] for line in lines[:2]) and not any(line["nIndex"] for line in lines[2:]))
        self.assertEqual(reply["OPTION_SMITHING_STONE"], 90)

        locked = client.ask("GROWTH_BLESS_OPTION_LOCK", nBlessID=FIRST_BLESSING, nSlots=[1, 0, 0, 0, 0])
        self.assertEqual([line["nLock"] for line in locked["BlessData"]["RandomAbility"]], [1, 0, 0, 0, 0])
        kept = locked["BlessData"]["RandomAbility"][0]
        reply = client.ask("GROWTH_BLESS_OPTION_CHANGE", **single)
        self.assertEqual(reply["OPTION_SMITHING_STONE"], 70, "a lock doubles the cost")
        self.assertEqual(reply["BlessData"]["RandomAbility"][0], kept)

        client.ask("GROWTH_BLESS_OPTION_LOCK", nBlessID=FIRST_BLESSING, nSlots=[1, 1, 0, 0, 0])
        self.assertEqual(client.ask("GROWTH_BLESS_OPTION_CHANGE", **single)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        manual_with_wishes = single | {"nSelect": [5, 0, 0, 0]}
        self.assertLess(client.ask("GROWTH_BLESS_OPTION_CHANGE", **manual_with_wishes)["nReturnCode"], 0)

    def test_an_option_is_bought_onto_every_unlocked_open_line(self):
        client = self.log_in("new", points={"OPTION_SMITHING_STONE": 1_000_000})
        opened = dict(nBlessID=FIRST_BLESSING, nAbilityIndex=0, nEnchant=20, nStarGrade=4, nExpansionLevel=2)
        self.with_growth(client, nEmblemIndex=LAST_EMBLEM, Bless=[opened | {"RandomAbility": []}])
        row = tables.row("IG_item_ability", tables.row("IG_emblem", FIRST_BLESSING)["dwitemability"])
        choice = tables.row("IG_Random_ability_group", row["dwRanAbilityGroup"])["dwGroup"][0]
        buy = dict(nBlessID=FIRST_BLESSING, nSlots=[0] * 5, nGroup=choice, nGrade=5)
        reply = client.ask("GROWTH_BLESS_OPTION_BUY", **buy)
        self.assertGreater(reply["nReturnCode"], 0)
        lines = reply["BlessData"]["RandomAbility"]
        self.assertEqual([(line["nGroup"], line["nGrade"]) for line in lines[:2]], [(choice, 5)] * 2)
        self.assertFalse(lines[2]["nIndex"], "a closed line stays empty")
        self.assertLess(reply["llPoint"][ePOINT.OPTION_SMITHING_STONE], 1_000_000)
        self.assertEqual(client.ask("GROWTH_BLESS_OPTION_BUY", **buy)["nReturnCode"], ErrorCode.ERROR_SAME_INDEX)
