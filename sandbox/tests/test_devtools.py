from sandbox.server import tables
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePERMISSION, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode

# A box: an item that is no point, and stacks.
SPOIL = next(item for item in tables.table("IG_item") if 500000 <= item < 550000)
# A zone that is no field: a dungeon, which is entered its own way.
DUNGEON = next(key for key, row in tables.table("IG_zone").items() if row["dwZoneType"] != eZONETYPE.ZONETYPE_FIELD)


class DevtoolsTest(ServerTest):
    def command(self, client, text):
        return client.ask("COMMAND", szCommand=text)

    def test_only_the_servers_record_of_a_staff_account_is_answered(self):
        client = self.log_in("rich")
        before = self.server.command("player")
        self.assertEqual(self.command(client, "get item 1 5")["nReturnCode"], ErrorCode.ERROR_USER)

        staff = self.log_in("developer")
        self.assertEqual(self.command(staff, "get item 1 5")["nReturnCode"], 1)
        self.server.command("edit_player", fields={"ePermission": ePERMISSION.PERMISSION_USER})
        self.assertEqual(self.command(staff, "get item 1 7")["nReturnCode"], ErrorCode.ERROR_USER)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DIAMOND], 5)
        self.assertEqual(self.server.command("player", playerid=before["dwPlayerID"]), before)

        self.server.command("edit_player", fields={"ePermission": ePERMISSION.PERMISSION_GAMEMASTER})
        self.assertEqual(self.command(staff, "get item 1 9")["nReturnCode"], 1)

    def test_each_command_of_the_table_and_the_whole_record_that_it_answers_with(self):
        client = self.log_in("developer")
        reply = self.command(client, "get item 1 1234")
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], 1234)
        self.assertEqual(reply["dwPlayerID"], client.user["dwPlayerID"])
        self.assertEqual(len(reply["llAbility"]), len(client.user["llAbility"]))
        self.assertEqual(reply["ePermission"], ePERMISSION.PERMISSION_DEVELOPER)

        def held(record):
            return sum(item["nCount"] for item in record["Inventory"] + record["ItemData"] if item["nItemID"] == SPOIL)

        self.assertEqual(held(self.command(client, f"get item {SPOIL} 3")), held(reply) + 3)

        attack = reply["llAbility"][eABILITY.ATTACK]
        self.assertGreater(self.command(client, "superman")["llAbility"][eABILITY.ATTACK], attack)
        self.assertEqual(self.command(client, "superman")["llAbility"][eABILITY.ATTACK], attack)
        health = reply["llAbility"][eABILITY.HP]
        self.assertGreater(self.command(client, "superwoman")["llAbility"][eABILITY.HP], health)

        later = max(key for key, row in tables.table("IG_zone").items() if row["dwNextStage"] and key > 200000)
        moved = self.command(client, f"zone {later}")
        self.assertEqual(moved["nSaveZone"], later)
        self.assertEqual(client.ask("ZONE_START", nZoneID=later)["nReturnCode"], 1)

        self.assertEqual(self.command(client, "set level 10")["llPoint"][ePOINT.LEVEL], 10)
        locked = self.command(client, "lock zone")
        self.assertLess(locked["nMaxZone"], later)
        self.assertEqual(self.command(client, "tutorial 3")["nReturnCode"], 1)
        self.assertEqual(self.command(client, "set arcana")["Arcana"]["nState"], 1)
        self.assertEqual(self.command(client, "resetQuest")["QuestData"], self.log_in("new").user["QuestData"])

    def test_a_reset_makes_a_new_player_who_keeps_name_id_and_permission(self):
        client = self.log_in("developer")
        reply = self.command(client, "reset account")
        self.assertEqual(reply["nReturnCode"], 1)
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], 0)
        for key in ("dwPlayerID", "szNickName", "ePermission"):
            self.assertEqual(reply[key], client.user[key], key)
        self.assertEqual(self.server.command("player")["llPoint"], reply["llPoint"])

    def test_anything_but_the_table_is_refused_and_changes_nothing(self):
        client = self.log_in("developer")
        before = self.server.command("player")
        cases = {
            "Zone 100101": ErrorCode.ERROR_CONDITION,
            "zone 1 2": ErrorCode.ERROR_CONDITION,
            "zone  100101": ErrorCode.ERROR_CONDITION,
            "zone 12": ErrorCode.ERROR_TABLE,
            "zone -100101": ErrorCode.ERROR_CONDITION,
            f"zone {DUNGEON}": ErrorCode.ERROR_CONDITION,
            "get item 1 1e9": ErrorCode.ERROR_CONDITION,
            "get item 1 ١٢": ErrorCode.ERROR_CONDITION,
            "get item 999999999 1": ErrorCode.ERROR_TABLE,
            f"get item {SPOIL} 0": ErrorCode.ERROR_TABLE,
            f"get item {SPOIL} 101": ErrorCode.ERROR_TABLE,
            "get item 1 9999999999999999999": ErrorCode.ERROR_TABLE,
            "get item 1 " + "9" * 5000: ErrorCode.ERROR_CONDITION,
            "set level 0": ErrorCode.ERROR_TABLE,
            "tutorial 36": ErrorCode.ERROR_TABLE,
            "superman; reset account": ErrorCode.ERROR_CONDITION,
            "__import__('os')": ErrorCode.ERROR_CONDITION,
            "": ErrorCode.ERROR_CONDITION,
        }
        for text, code in cases.items():
            with self.subTest(text):
                self.assertEqual(self.command(client, text)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)
