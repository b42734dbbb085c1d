"""The player ranking and the players' sheets on the web API, the daily stage reward, and the ranking's quest report."""

import json

from sandbox.server import tables
from sandbox.server.rules import ranking
from sandbox.tests.client import ServerTest, fetch
from sandbox.world.balance import STAGES, zone_id
from sandbox.wire.enums import eQUESTTRIGGER
from sandbox.wire.errors import ErrorCode

SHEET_ROWS = (
    "equipitem", "equipring", "equipneklace", "equipcomb", "equippet", "equipskill", "relic", "figuretab",
    "goldcardtab", "equiptrophy",
)  # fmt: skip


class RankingTest(ServerTest):
    def web(self, client, method, **body):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/{method}"
        cookie = f"connect.sid={client.account['cookie']}"
        with fetch(address, {"playerid": client.account["playerid"]} | body, "POST", cookie) as response:
            return json.load(response)

    def test_the_ranking_puts_the_top_three_first_and_the_player_at_their_place(self):
        client = self.log_in("mid-game")
        answer = self.web(client, "loadplayerranking")
        self.assertEqual(answer["playerid"], client.user["dwPlayerID"])
        self.assertEqual(self.web(client, "loadplayerranking")["seq_id"], answer["seq_id"], "the same list, the same")
        self.assertIn(answer["seq_id"], range(1, 2**31), "a positive 32-bit number")
        entries = answer["rankingdata"]
        self.assertEqual(len(entries), ranking.SAMPLE_PLAYERS + 1)
        self.assertEqual([entry["ranking"] for entry in entries], list(range(1, len(entries) + 1)))
        # Furthest first, and the player among the samples at the place of the own entry.
        zones = [entry["maxzoneid"] for entry in entries]
        self.assertEqual(zones, sorted(zones, reverse=True))
        own = entries[answer["ranking"] - 1]
        self.assertEqual((own["playerid"], own["maxzoneid"]), (client.user["dwPlayerID"], client.user["nMaxZone"]))
        # Every sample has a portrait, and a guild with its pictures or "None" without any.
        profiles = tables.table("IG_Profile")
        samples = [entry for entry in entries if ranking.is_sample(entry["playerid"])]
        self.assertTrue(all(entry["profileid"] in profiles for entry in samples))
        for entry in samples:
            in_guild = entry["guildname"] != ranking.NO_GUILD
            self.assertEqual(in_guild, entry["guildflag"] in profiles and entry["guildemblem"] in profiles)
        self.assertTrue(any(entry["title_1"] and entry["title_2"] for entry in samples))

    def test_a_player_who_cleared_nothing_is_not_ranked(self):
        client = self.log_in("new")
        answer = self.web(client, "loadplayerranking")
        self.assertEqual(answer["playerid"], 0)
        self.assertNotIn(client.user["dwPlayerID"], [entry["playerid"] for entry in answer["rankingdata"]])

    def test_only_the_own_ranking_is_given(self):
        client = self.log_in("mid-game")
        other = client.account["playerid"] + 1
        self.assertEqual(
            self.web(client, "loadplayerranking", playerid=other)["returncode"], ErrorCode.ERROR_INVALID_USERID
        )

    def test_every_players_sheet_has_its_rows_from_rows_that_exist(self):
        client = self.log_in("collector")
        items, skills = tables.table("IG_item"), tables.table("IG_skill")
        for player_id in (ranking.FIRST_SAMPLE_ID, ranking.FIRST_SAMPLE_ID + 999, client.account["playerid"]):
            with self.subTest(player_id=player_id):
                sheet = self.web(client, "loadplayerpopupinfo", playerid=player_id)
                self.assertEqual((sheet["returncode"], sheet["playerid"]), (1, player_id))
                for key in SHEET_ROWS:
                    self.assertTrue(sheet[key], key)
                worn = [sheet["equipitem"][slot] for slot in ranking.WORN_SLOTS]
                accessories = sheet["equipring"] + sheet["equipneklace"] + sheet["equipcomb"]
                self.assertTrue(all(item in items for item in worn + accessories + sheet["equippet"] if item))
                self.assertTrue(all(skill in skills for skill in sheet["equipskill"] if skill))
                # The slot ids of what is worn lead to owned records.
                figures = {figure["nSlotID"] for figure in sheet["figuredata"]}
                self.assertTrue(any(slot in figures for tab in sheet["figuretab"] for slot in tab["nEquipFigure"]))
                trophies = {trophy["nSlotID"] for trophy in sheet["trophydata"]}
                self.assertTrue(any(slot in trophies for slot in sheet["equiptrophy"]))
        # The arena's opponents, the contest's rivals and the chat's talkers have sheets too, under their own names.
        self.assertEqual(self.web(client, "loadplayerpopupinfo", playerid=910004)["nickname"], "Marrow")
        self.assertEqual(self.web(client, "loadplayerpopupinfo", playerid=930003)["nickname"], "Tamsin")
        self.assertEqual(self.web(client, "loadplayerpopupinfo", playerid=9002)["nickname"], "Cyra")
        sample = self.web(client, "loadplayerpopupinfo", playerid=ranking.FIRST_SAMPLE_ID + 5)
        self.assertEqual(len(sample["equipitem"]), ranking.EQUIP_SLOT_COUNT)
        self.assertEqual(self.web(client, "loadplayerpopupinfo", playerid=ranking.FIRST_SAMPLE_ID + 5), sample)
        self.assertEqual(
            self.web(client, "loadplayerpopupinfo", playerid=7_777_777)["returncode"], ErrorCode.ERROR_NOT_EXIST
        )

    def test_the_daily_stage_reward_is_claimed_once_a_day(self):
        client = self.log_in("mid-game")
        row = ranking.stage_reward_row_for(client.user["nDailyMaxZone"])
        reply = client.ask("DAILY_STAGE_REWARD")
        self.assertEqual((reply["nReturnCode"], reply["nDailyStageReward"]), (1, 1))
        (reward,) = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
        given = {each["nItemID"]: each["nCount"] for each in reward["RewardPoint"] + reward["RewardItem"]}
        self.assertEqual(given, {row["dwCompensationReward"]: row["dwCompensationCount"]})
        # A second claim is refused, and says that it is taken.
        again = client.ask("DAILY_STAGE_REWARD")
        self.assertEqual((again["nReturnCode"], again["nDailyStageReward"]), (ErrorCode.ERROR_CONDITION, 1))
        self.server.command("new_day")
        self.assertEqual(client.ask("DAILY_STAGE_REWARD")["nReturnCode"], 1)

    def test_the_daily_stage_reward_pays_the_row_that_the_client_was_told_of_until_the_day_turns(self):
        last_of_first, first_of_second = zone_id(1, STAGES), zone_id(2, 1)
        client = self.log_in(
            "new", fields={"nMaxZone": last_of_first, "nDailyMaxZone": last_of_first, "nSaveZone": first_of_second}
        )
        self.assertEqual(client.user["nDailyMaxZone"], last_of_first)
        # The next chapter won today counts from tomorrow: today pays the first chapter's row, as the log-in said.
        client.ask("ZONE_START", nZoneID=first_of_second, fRealTime=0)
        self.assertGreater(client.ask("ZONE_END", nZoneID=first_of_second, fPlayTime=1)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["nDailyMaxZone"], last_of_first)
        self.assertEqual(client.ask("DAILY_STAGE_REWARD")["nReturnCode"], 1)
        (reward,) = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
        counts = [each["nCount"] for each in reward["RewardPoint"] + reward["RewardItem"]]
        self.assertEqual(counts, [ranking.stage_reward_row_for(last_of_first)["dwCompensationCount"]])
        # The daily push tells the client of the new day's zone, and the next claim pays for it.
        self.server.command("new_day")
        reply = client.ask("DAILY_STAGE_REWARD")
        (daily,) = [packet for name, packet in client.pushes if name == "DAILY_INFO"]
        self.assertEqual(daily["nDailyMaxZone"], first_of_second)
        self.assertEqual(reply["nReturnCode"], 1)
        (reward,) = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
        counts = [each["nCount"] for each in reward["RewardPoint"] + reward["RewardItem"]]
        self.assertEqual(counts, [ranking.stage_reward_row_for(first_of_second)["dwCompensationCount"]])

    def test_the_daily_stage_reward_waits_for_the_fiftieth_stage(self):
        short, fiftieth = zone_id(1, 49), zone_id(1, 50)
        # A new player's first day begins before any stage.
        client = self.log_in("new", fields={"nMaxZone": short, "nDailyMaxZone": 0, "nSaveZone": fiftieth})
        refused = client.ask("DAILY_STAGE_REWARD")
        self.assertEqual((refused["nReturnCode"], refused["nDailyStageReward"]), (ErrorCode.ERROR_CONDITION, 0))
        # Won on a day that began short of it, the fiftieth stage is paid for that day already.
        client.ask("ZONE_START", nZoneID=fiftieth, fRealTime=0)
        self.assertGreater(client.ask("ZONE_END", nZoneID=fiftieth, fPlayTime=1)["nReturnCode"], 0)
        self.assertEqual(client.ask("DAILY_STAGE_REWARD")["nReturnCode"], 1)
        (reward,) = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
        counts = [each["nCount"] for each in reward["RewardPoint"] + reward["RewardItem"]]
        self.assertEqual(counts, [ranking.stage_reward_row_for(fiftieth)["dwCompensationCount"]])

    def test_only_the_triggers_that_the_client_sees_are_reported(self):
        client = self.log_in("new")
        opened = eQUESTTRIGGER.QUESTTRIGGER_OPEN_UI_RANKING
        self.assertEqual(client.ask("QUEST", nQuestType=opened, nQuestValue=1, nQuestCount=1)["nReturnCode"], 1)
        stage = eQUESTTRIGGER.QUESTTRIGGER_STAGE
        self.assertEqual(
            client.ask("QUEST", nQuestType=stage, nQuestValue=1, nQuestCount=50)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
        )
