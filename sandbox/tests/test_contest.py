import io
import json
import tempfile
import unittest
import zipfile
from datetime import datetime, timedelta
from pathlib import Path
from unittest import mock

from sandbox import pack
from sandbox.server import clock, downloads, tables
from sandbox.server.rules import contest
from sandbox.server.rules.stages import MID_GAME_RUSH_KILLS
from sandbox.tests.client import ServerTest, fetch
from sandbox.wire.enums import eDUNGEON_MASTER_PARTY_STATE as State
from sandbox.wire.enums import ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode

MASTER_ZONE, RUNNING_SEASON = 24001, 2


class ContestTest(ServerTest):
    def party_list(self, client, season=RUNNING_SEASON):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/loaddungeonmasterpartylist"
        cookie = f"connect.sid={client.account['cookie']}"
        body = {"playerid": client.account["playerid"], "seeznid": season}
        with fetch(address, body, "POST", cookie) as response:
            return json.load(response)

    def test_a_registration_gathers_a_party_that_ends_with_the_seasons_trophy(self):
        client = self.log_in(points={"DUNGEON_MASTER_COIN": 1})
        self.assertEqual(self.party_list(client)["dungeonmasterparty"], [])
        self.assertLess(client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE + 1)["nReturnCode"], 0)
        reply = client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["dwPlayerID"], client.account["playerid"])
        self.assertEqual(
            client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE)["nReturnCode"],
            ErrorCode.ERROR_DUNGEON_MASTER_PARTY_MATCHING,
        )

        self.server.command("contest_match")
        pushes = [client.receive() for _ in range(4)]
        self.assertEqual([push.get("nMemberCount") for push in pushes[:3]], [2, 3, 4])
        end = pushes[3]
        self.assertEqual((end["eState"], end["nSeeznID"]), (State.eDUNGEON_MASTER_PARTY_STATE_COMPLETE, RUNNING_SEASON))
        self.assertEqual((end["TrophyData"]["nItemID"] // 10) % 1000 > 0, True)
        player = self.server.command("player")
        self.assertEqual(player["nDunGeonMasterPartyID"], end["nDungeonMasterPartyID"])
        self.assertIn(end["TrophyData"]["nItemID"], [trophy["nItemID"] for trophy in player["TrophyData"]])

        members = self.party_list(client)["dungeonmasterparty"]
        (own,) = [member for member in members if member.get("memberid") == client.account["playerid"]]
        self.assertEqual((own["groupid"], len(own["dungeonmasterlastability"])), (1, 6))
        self.assertEqual(own["nickname"], client.user["szNickName"])
        self.assertEqual(sorted(member["ranking"] for member in members if member["ranking"]), [1, 2, 3])
        self.assertEqual(self.party_list(client, season=RUNNING_SEASON + 1)["dungeonmasterparty"], [])

    def test_registering_takes_a_ticket_and_a_season_change_ends_the_party(self):
        client = self.log_in()
        self.assertEqual(
            client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE)["nReturnCode"],
            ErrorCode.ERROR_NEED_DUNGEON_MASTER_TICKET,
        )
        self.server.command("edit_player", points={"DUNGEON_MASTER_COIN": 2})
        self.assertGreater(client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DUNGEON_MASTER_COIN], 1)
        self.server.command("contest_match")
        end = [client.receive() for _ in range(4)][-1]
        # The reply tells only the red diamonds; the party's end tells the client of the ticket spent.
        self.assertEqual(end["llPoint"][ePOINT.DUNGEON_MASTER_COIN], 1)
        self.server.command("contest_season", season=RUNNING_SEASON + 1)
        change = client.receive()
        self.assertEqual((change["nOldSeeznID"], change["nSeeznID"]), (RUNNING_SEASON, RUNNING_SEASON + 1))
        self.assertEqual(self.server.command("player")["nDunGeonMasterPartyID"], 0)

    def test_the_contestant_registers_and_its_party_gathers_by_itself(self):
        client = self.log_in("contestant")
        self.assertGreaterEqual(client.user["nMaxZone"], 700101)
        self.assertGreater(client.ask("DUNGEON_MASTER_REGIST_MATCH", nZoneID=MASTER_ZONE)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DUNGEON_MASTER_COIN], 0)
        pushes = [client.receive() for _ in range(4)]
        self.assertEqual([push.get("nMemberCount") for push in pushes[:3]], [2, 3, 4])
        self.assertEqual(pushes[3]["eState"], State.eDUNGEON_MASTER_PARTY_STATE_COMPLETE)
        self.assertEqual(self.server.command("player")["nDunGeonMasterPartyID"], pushes[3]["nDungeonMasterPartyID"])
        # The remote command finds nothing left to gather.
        self.server.command("contest_match")
        self.assertEqual(len(self.server.command("player")["TrophyData"]), len(client.user["TrophyData"]) + 1)


def season_bounds(row):
    """A schedule row's start and end, read as the client reads them."""
    return tuple(
        datetime.strptime(f"{row[f'dw{edge}Date']:08}{row[f'dw{edge}Time']:06}", "%Y%m%d%H%M%S")
        for edge in ("Start", "End")
    )


class SeasonTest(unittest.TestCase):
    # A week's first and last second, a year's end and a leap day.
    MOMENTS = (
        datetime(2027, 1, 4, 0, 0, 0),
        datetime(2027, 6, 13, 23, 59, 59),
        datetime(2027, 12, 31, 12, 0, 0),
        datetime(2028, 2, 29, 6, 30, 0),
    )

    def served_schedule(self):
        with zipfile.ZipFile(io.BytesIO(downloads.archive("normal"))) as archive:
            return json.loads(archive.read("PC_IG_Raid2_schedule.json"))

    def test_on_any_day_the_running_season_has_one_to_two_weeks_left_and_the_archive_says_so(self):
        with tempfile.TemporaryDirectory() as folder:
            built = Path(folder) / "tables.zip"
            built.write_bytes(pack.archive_bytes())
            # The archive packed on the spot, and the build's as the server serves it with --archive.
            for packed in (None, built):
                # Each way of packing serves its own archive, not the other's of the same day.
                downloads._archive.cache_clear()
                for moment in self.MOMENTS:
                    with self.subTest(packed=packed, moment=moment), mock.patch.object(
                        downloads, "packed_archive", packed
                    ), mock.patch.object(clock, "now", return_value=moment):
                        running = contest.running_season()
                        self.assertEqual(running["dwID"], RUNNING_SEASON)
                        start, end = season_bounds(running)
                        self.assertLess(start, moment)
                        self.assertGreaterEqual(end - moment, timedelta(days=7))
                        self.assertLessEqual(end - moment, timedelta(days=14))
                        # The client finds the season that the rules find, the one before over, the next to come.
                        served = self.served_schedule()
                        self.assertEqual(served, list(tables.table("IG_Raid2_schedule").values()))
                        self.assertLess(season_bounds(served[0])[1], moment)
                        self.assertGreater(season_bounds(served[2])[0], end)

    def test_the_served_archive_changes_at_a_weeks_turn_only(self):
        # A client that holds the archive fetches it again only when the server's differs.
        monday = datetime(2027, 1, 4)
        weeks = {}
        for moment in (monday - timedelta(seconds=1), monday, monday + timedelta(days=6, hours=23)):
            with mock.patch.object(clock, "now", return_value=moment):
                weeks.setdefault(downloads.archive("normal"), []).append(moment)
        self.assertEqual(
            list(weeks.values()), [[monday - timedelta(seconds=1)], [monday, monday + timedelta(days=6, hours=23)]]
        )


class RushRecordTest(ServerTest):
    def test_the_mid_game_players_daily_rush_reward_pays_the_stage_bracket_too(self):
        client = self.log_in("mid-game")
        (record,) = [each for each in client.user["DungeonData"] if each["nType"] == eZONETYPE.ZONETYPE_RUSH_DUNGEON]
        self.assertEqual(record["nDungeonID"], MID_GAME_RUSH_KILLS)
        before = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE]
        self.assertGreater(client.ask("DAILY_RUSH_DUNGEON_REWARD")["nReturnCode"], 0)
        gained = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE] - before
        # The last step's own enchant stones, and ten times the five of its bracket's second reward.
        self.assertEqual(gained, 2000 * 10 + 5 * 2 * 10)
