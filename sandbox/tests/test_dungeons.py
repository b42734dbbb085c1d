from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode

PET_STAGE, NEXT_PET_CHAPTER = 2013, 2011


class DungeonTest(ServerTest):
    def test_a_sweep_takes_its_tickets_and_pushes_the_rewards_before_its_reply(self):
        client = self.log_in(preset="mid-game")
        tickets = client.user["llPoint"][ePOINT.PET_DUNGEON_CLEARTICKET]
        reply = client.ask("SKIP_ZONE_CLEAR", nZoneID=PET_STAGE, nCount=tickets)
        self.assertEqual(reply["nReturnCode"], 1)
        self.assertEqual([name for name, _ in client.pushes], ["PLAYER_REWARD"])
        self.assertTrue(client.pushes[0][1]["RewardItem"])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.PET_DUNGEON_CLEARTICKET], 0)

    def test_a_sweep_is_refused_without_tickets_or_past_the_progress(self):
        client = self.log_in(preset="mid-game", points={"EMBLEM_DUNGEON_TICKET": 1})
        cases = (
            (4002, 2, ErrorCode.ERROR_CONDITION),
            (4003, 1, ErrorCode.ERROR_LIMIT_ZONELEVEL),
            (3001, 1, ErrorCode.ERROR_CONDITION),  # the treasure has no sweep
            (4002, 0, ErrorCode.ERROR_CONDITION),
            (99999, 1, ErrorCode.ERROR_ZONE_NOT_EXIST),
        )
        for zone, count, code in cases:
            with self.subTest(zone=zone, count=count):
                reply = client.ask("SKIP_ZONE_CLEAR", nZoneID=zone, nCount=count)
                self.assertEqual(reply["nReturnCode"], code)
                self.assertEqual(client.pushes, [])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.EMBLEM_DUNGEON_TICKET], 1)

    def test_the_yield_of_a_dungeon_multiplies_what_its_sweep_gives(self):
        client = self.log_in(preset="mid-game", points={"ENCHANT_DUNGEON_CLEARTICKET": 2})
        self.assertEqual(client.user["llAbility"][eABILITY.PET_DUNGEON_CLEAR_RATE_INCREASE], 10_000)
        before = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE]
        client.ask("SKIP_ZONE_CLEAR", nZoneID=1003, nCount=1)
        once = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE] - before
        self.assertEqual(once, 3000)

    def test_the_mid_game_player_has_played_the_dungeons(self):
        client = self.log_in(preset="mid-game")
        progress = {each["nType"]: each["nDungeonID"] for each in client.user["DungeonData"]}
        self.assertEqual(progress[eZONETYPE.ZONETYPE_PET_DUNGEON], PET_STAGE)
        self.assertEqual(progress[eZONETYPE.ZONETYPE_TREASURE_DUNGEON], 3002)
