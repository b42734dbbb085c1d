"""Quests, special missions and attendance: records from the start, progress by pushes, claims that pay by the
reward push."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eATTEND, eQUESTSTATE
from sandbox.wire.errors import ErrorCode
from sandbox.world.currencies import Currency

FIRST_MAIN, SECOND_MAIN = 1001, 1002
DAILY_TRAINING, REPEAT_STAGES = 3, 102
REGIST, REWARD, COMPLETE = eQUESTSTATE.QUESTSTATE_REGIST, eQUESTSTATE.QUESTSTATE_REWARD, eQUESTSTATE.QUESTSTATE_COMPLETE


def quest(quest_id, state=REGIST, count=0):
    return {"nQuestID": quest_id, "nQuestState": state, "nCount": [count, 0]}


def updates(client):
    return [
        (packet["nQuestID"], packet["nQuestState"], packet["nMission"][0])
        for name, packet in client.pushes
        if name == "QUEST_UPDATE"
    ]


def rewards(client):
    pushed = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
    return [
        (entry["nItemID"], entry["nCount"])
        for packet in pushed
        for entry in packet["RewardPoint"] + packet["RewardItem"]
    ]


class QuestTest(ServerTest):
    def test_a_new_player_has_a_record_of_every_quest_day_and_attendance(self):
        user = self.log_in().user
        ids = [each["nQuestID"] for each in user["QuestData"]]
        # The chain has one record, at its start; every other quest has its own.
        self.assertEqual(ids, [FIRST_MAIN, 1, 2, 3, 101, 102, 2001, 2002, 2003, 2004, 2005, 2006])
        self.assertEqual(
            [(day["nGroup"], day["nDate"] > 0) for day in user["SpecialMissionData"]],
            [(1, True), (2, False), (3, False)],
        )
        self.assertEqual(len(user["AttendData"]), 5)
        self.assertEqual([each["nAttendID"] > 0 for each in user["AttendData"]], [True, True, False, True, True])
        # The second event's board is there to see and claim: it starts past the first day, on which it hides.
        self.assertEqual(user["AttendData"][eATTEND.ATTEND_EVENT_SECOND], {"nAttendID": 402, "eAttendState": 1})

    def test_training_fulfils_the_first_main_quest_and_its_claim_moves_the_chain_on(self):
        client = self.log_in(items={str(Currency.GOLD): 10**12})
        client.ask("GROWTH_LEVELUP", nGrowthType=0, nGrowthAbility=0, nCount=3)
        self.assertIn((FIRST_MAIN, REGIST, 3), updates(client))
        client.ask("GROWTH_LEVELUP", nGrowthType=0, nGrowthAbility=0, nCount=2)
        self.assertIn((FIRST_MAIN, REWARD, 5), updates(client))
        self.assertIn((DAILY_TRAINING, REWARD, 5), updates(client))

        reply = client.ask("QUEST_REWARD", nQuestID=FIRST_MAIN, nRewardAll=1)
        self.assertGreater(reply["nReturnCode"], 0)
        # The claimed state first, then at once the next quest, which counts from the player's level.
        self.assertEqual(updates(client), [(FIRST_MAIN, COMPLETE, 5), (SECOND_MAIN, REGIST, 1)])
        self.assertEqual(rewards(client), [(Currency.DIAMOND, 50)])
        refused = client.ask("QUEST_REWARD", nQuestID=FIRST_MAIN, nRewardAll=1)
        self.assertEqual(refused["nReturnCode"], ErrorCode.ERROR_TABLE)

    def test_a_record_stored_without_counts_counts_from_nothing(self):
        client = self.log_in(
            fields={"QuestData": [{"nQuestID": FIRST_MAIN, "nQuestState": REGIST, "nCount": []}]},
            items={str(Currency.GOLD): 10**12},
        )
        client.ask("GROWTH_LEVELUP", nGrowthType=0, nGrowthAbility=0, nCount=1)
        self.assertEqual(updates(client), [(FIRST_MAIN, REGIST, 1)])

    def test_claims_that_do_not_fit_are_refused(self):
        client = self.log_in()
        for request in (
            dict(nQuestID=SECOND_MAIN, nRewardAll=1),  # No record.
            dict(nQuestID=FIRST_MAIN, nRewardAll=1),  # Under way.
            dict(nQuestID=2001, nRewardAll=1),  # A special mission goes by its day.
            dict(nQuestID=0, nRewardAll=3),  # No daily quest done.
            dict(nQuestID=0, nRewardAll=4),
        ):
            with self.subTest(**request):
                self.assertLess(client.ask("QUEST_REWARD", **request)["nReturnCode"], 0)

    def test_claim_all_takes_one_kind_and_repeats_pay_for_each_round(self):
        fields = {
            "QuestData": [
                quest(FIRST_MAIN, REWARD),
                quest(1, REWARD, 20),
                quest(2, REWARD, 10),
                quest(REPEAT_STAGES, REWARD, 7),
            ]
        }
        client = self.log_in(fields=fields)
        self.assertGreater(client.ask("QUEST_REWARD", nQuestID=0, nRewardAll=3)["nReturnCode"], 0)
        self.assertEqual(updates(client), [(1, COMPLETE, 20), (2, COMPLETE, 10)])
        self.assertEqual(rewards(client), [(Currency.DIAMOND, 200)])
        # Seven stages of a quest of three pay twice; the one left over counts on.
        self.assertGreater(client.ask("QUEST_REWARD", nQuestID=0, nRewardAll=2)["nReturnCode"], 0)
        self.assertEqual(updates(client), [(REPEAT_STAGES, REGIST, 1)])
        self.assertEqual(rewards(client), [(Currency.ENCHANT_STONE, 200)])


class SpecialMissionTest(ServerTest):
    def test_an_open_day_counts_when_listed_pays_once_and_fills_the_bar(self):
        client = self.log_in(points={"LEVEL": 3})
        reply = client.ask("SPECIAL_MISSION_LIST", nType=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(
            [(each["nQuestID"], each["nQuestState"]) for each in reply["QuestData"]], [(2001, REWARD), (2002, REWARD)]
        )
        self.assertEqual(reply["SpecialMissionData"]["nGroup"], 1)

        self.assertLess(client.ask("SPECIAL_MISSION_BAR_REWARD", nType=0)["nReturnCode"], 0)  # No stars yet.
        self.assertGreater(client.ask("SPECIAL_MISSION_ALL_REWARD", nType=1)["nReturnCode"], 0)
        self.assertEqual(sorted(rewards(client)), [(Currency.DIAMOND, 100), (Currency.SPECIAL_MISSION_POINT, 60)])
        self.assertLess(client.ask("SPECIAL_MISSION_ALL_REWARD", nType=1)["nReturnCode"], 0)

        reply = client.ask("SPECIAL_MISSION_BAR_REWARD", nType=0)
        self.assertEqual(reply["nSpecialMissionLevel"][0], 1)
        self.assertEqual(rewards(client), [(Currency.DIAMOND, 100)])

    def test_a_locked_day_counts_nothing_and_days_out_of_range_are_refused(self):
        client = self.log_in(points={"LEVEL": 30})
        reply = client.ask("SPECIAL_MISSION_LIST", nType=2)
        self.assertEqual([each["nQuestState"] for each in reply["QuestData"]], [REGIST, REGIST])
        self.assertLess(client.ask("SPECIAL_MISSION_ALL_REWARD", nType=2)["nReturnCode"], 0)
        for name, n_type in (
            ("SPECIAL_MISSION_LIST", 0),
            ("SPECIAL_MISSION_LIST", 4),
            ("SPECIAL_MISSION_BAR_REWARD", 6),
            ("SPECIAL_MISSION_BAR_REWARD", -1),
        ):
            with self.subTest(name=name, nType=n_type):
                self.assertEqual(client.ask(name, nType=n_type)["nReturnCode"], ErrorCode.ERROR_TABLE)

    def test_a_new_day_opens_the_next_day_gives_the_daily_quests_again_and_moves_attendance_on(self):
        client = self.log_in(fields={"QuestData": [quest(1, COMPLETE, 20), quest(101, REWARD, 12)]})
        default = client.user["AttendData"][1]["nAttendID"]
        client.ask("ATTEND_REWARD", nAttendID=default)
        self.server.command("new_day")
        again = self.connect()
        user = again.ask("LOGIN", dwPlayerID=client.account["playerid"], szOTP=client.account["otp"])["UserData"]
        self.assertEqual([quest(1), quest(101, REWARD, 12)], user["QuestData"])
        self.assertEqual([day["nDate"] > 0 for day in user["SpecialMissionData"]], [True, True, False])
        self.assertEqual(user["AttendData"][1], {"nAttendID": default + 1, "eAttendState": 1})

    def test_a_player_who_is_on_sees_the_daily_quests_start_over(self):
        client = self.log_in(fields={"QuestData": [quest(1, REWARD, 20), quest(101, REWARD, 12)]})
        self.server.command("new_day")
        # The pushes come before the reply to whatever is asked next.
        client.ask("ATTEND_REWARD", nAttendID=0)
        self.assertEqual(updates(client), [(1, REGIST, 0)])


class AttendanceTest(ServerTest):
    def test_the_reached_day_is_claimed_once(self):
        client = self.log_in()
        default = client.user["AttendData"][1]
        reply = client.ask("ATTEND_REWARD", nAttendID=default["nAttendID"])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(rewards(client), [(Currency.DIAMOND, 100)])
        self.assertEqual(
            client.ask("ATTEND_REWARD", nAttendID=default["nAttendID"])["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        # A day that no running attendance has reached, and none at all.
        for day in (default["nAttendID"] + 1, 0, -1):
            with self.subTest(day=day):
                self.assertEqual(client.ask("ATTEND_REWARD", nAttendID=day)["nReturnCode"], ErrorCode.ERROR_TABLE)
