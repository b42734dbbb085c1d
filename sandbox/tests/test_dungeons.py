from sandbox.server import presets
from sandbox.server.rules import dungeons
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode

PET_STAGE, NEXT_PET_CHAPTER = 2013, 2011
# A grown player who has come as far as the Sigil Maze's stage, 5-50, and so has the five dungeons open.
FIVE_OPEN = 505001
PLAYED = {
    "nMaxZone": FIVE_OPEN,
    "DungeonData": [
        {"nType": eZONETYPE.ZONETYPE_ENCHANT_DUNGEON, "nDungeonID": 1003},
        {"nType": eZONETYPE.ZONETYPE_PET_DUNGEON, "nDungeonID": PET_STAGE},
        {"nType": eZONETYPE.ZONETYPE_EMBLEM_DUNGEON, "nDungeonID": 4002},
    ],
}


class DungeonTest(ServerTest):
    def test_a_sweep_takes_its_tickets_and_pushes_the_rewards_before_its_reply(self):
        client = self.log_in(preset="mid-game", fields=PLAYED, points={"PET_DUNGEON_CLEARTICKET": 12})
        tickets = client.user["llPoint"][ePOINT.PET_DUNGEON_CLEARTICKET]
        reply = client.ask("SKIP_ZONE_CLEAR", nZoneID=PET_STAGE, nCount=tickets)
        self.assertEqual(reply["nReturnCode"], 1)
        self.assertEqual([name for name, _ in client.pushes], ["PLAYER_REWARD"])
        self.assertTrue(client.pushes[0][1]["RewardItem"])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.PET_DUNGEON_CLEARTICKET], 0)

    def test_a_sweep_is_refused_without_tickets_or_past_the_progress(self):
        client = self.log_in(preset="mid-game", fields=PLAYED, points={"EMBLEM_DUNGEON_TICKET": 1})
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
        client = self.log_in(preset="mid-game", fields=PLAYED, points={"ENCHANT_DUNGEON_CLEARTICKET": 2})
        self.assertEqual(client.user["llAbility"][eABILITY.PET_DUNGEON_CLEAR_RATE_INCREASE], 10_000)
        before = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE]
        client.ask("SKIP_ZONE_CLEAR", nZoneID=1003, nCount=1)
        once = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE] - before
        self.assertEqual(once, 3000)

    def test_a_grown_player_has_played_only_the_dungeons_that_its_stage_has_opened(self):
        # The mid-game player's stage, 2-25, opens none of the five: each of them is still to be unlocked.
        for preset in ("mid-game", "rich"):
            with self.subTest(preset=preset):
                player = presets.make(preset, preset)
                progress = {each["nType"]: each["nDungeonID"] for each in player.record["DungeonData"]}
                self.assertFalse(progress.keys() & dungeons.OPENED_BY.keys())
                self.assertTrue(all(not dungeons.is_open(player, zone_type) for zone_type in dungeons.OPENED_BY))
                self.assertEqual(player.points[ePOINT.PET_DUNGEON_CLEARTICKET], 0 if preset == "mid-game" else 10**6)
        # Further on, the same growth has played them all, with the tickets to sweep them.
        player = presets.make("further", "new")
        player.record["nMaxZone"] = FIVE_OPEN
        dungeons.grow(player)
        progress = {each["nType"]: each["nDungeonID"] for each in player.record["DungeonData"]}
        self.assertEqual(progress[eZONETYPE.ZONETYPE_PET_DUNGEON], PET_STAGE)
        self.assertEqual(progress[eZONETYPE.ZONETYPE_TREASURE_DUNGEON], 3002)
        self.assertEqual(player.points[ePOINT.PET_DUNGEON_CLEARTICKET], 12)
