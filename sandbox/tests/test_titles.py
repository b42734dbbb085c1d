"""The contents guide's goals and the title window's titles."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePOINT
from sandbox.wire.errors import ErrorCode

FIRST_STAGES = (1101, 1102, 1103)  # Cleared at stages 1-2, 1-5 and 1-10.
LEVEL_2_GOAL, LEVEL_10_GOAL = 2101, 2102
SUMMON_10_GOAL, SUMMON_50_GOAL = 3101, 3102
WEAPON_SUMMON = 10001  # The weapons' first summon level, paid in diamonds.
WANDERER, PATHFINDER, CHAMPION, STAGE_WALKER = 1000, 1010, 1020, 2000
ATTACK = eABILITY.TITLE_ATTACK_PERCENT
TITLE_COIN, DIAMOND = ePOINT.TITLE_COIN, ePOINT.DIAMOND


def record(records, key, value):
    return next(each for each in records if each[key] == value)


class GuideTest(ServerTest):
    def test_a_new_player_has_a_record_of_every_goal(self):
        goals = self.log_in("new").user["GuideQuestData"]
        self.assertEqual(len(goals), 12)
        self.assertEqual({goal["nQuestState"] for goal in goals}, {0})

    def test_a_claim_takes_all_the_named_goals_or_none(self):
        client = self.log_in("new", fields={"nMaxZone": 100501}, points={"LEVEL": 5})
        states = {goal["nQuestID"]: goal["nQuestState"] for goal in client.user["GuideQuestData"]}
        self.assertEqual([states[goal] for goal in FIRST_STAGES], [1, 1, 0])
        self.assertEqual((states[LEVEL_2_GOAL], states[LEVEL_10_GOAL]), (1, 0))

        before = self.server.command("player")
        for wanted in ([], [FIRST_STAGES[0], FIRST_STAGES[0]], [FIRST_STAGES[0], FIRST_STAGES[2]], [999]):
            with self.subTest(wanted=wanted):
                reply = client.ask("GUIDE_QUEST_REWARD", nQuestID=wanted)
                self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)
                self.assertEqual(client.pushes, [])
        self.assertEqual(self.server.command("player"), before)

        reply = client.ask("GUIDE_QUEST_REWARD", nQuestID=[FIRST_STAGES[0], FIRST_STAGES[1], LEVEL_2_GOAL])
        self.assertGreater(reply["nReturnCode"], 0)
        updates = [
            (push["nQuestID"], push["nQuestState"]) for name, push in client.pushes if name == "GUIDE_QUEST_UPDATE"
        ]
        self.assertEqual(updates, [(FIRST_STAGES[0], 2), (FIRST_STAGES[1], 2), (LEVEL_2_GOAL, 2)])
        # 100 and 200 for the first two of the card, 100 for the first of the levels.
        self.assertEqual(self.server.command("player")["llPoint"][DIAMOND], before["llPoint"][DIAMOND] + 400)
        again = client.ask("GUIDE_QUEST_REWARD", nQuestID=[FIRST_STAGES[0]])
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_a_stage_cleared_pushes_the_goals_that_it_reaches_once(self):
        client = self.log_in("new", fields={"nMaxZone": 100401, "nSaveZone": 100501})
        pushed = []
        for _ in range(2):
            client.ask("ZONE_START", nZoneID=100501, fRealTime=0)
            self.assertGreater(client.ask("ZONE_END", nZoneID=100501, fPlayTime=1)["nReturnCode"], 0)
            pushed += [push["nQuestID"] for name, push in client.pushes if name == "GUIDE_QUEST_UPDATE"]
        self.assertEqual(pushed, [FIRST_STAGES[1]])

    def test_summons_count_towards_the_summon_goals_until_each_is_reached(self):
        client = self.log_in("new", points={"DIAMOND": 100000})
        counts = []
        for count in (5, 5, 10):
            self.assertGreater(
                client.ask("SUMMON_OPEN", nSummonID=WEAPON_SUMMON, nCount=count, nType=1)["nReturnCode"], 0
            )
            counts.append(
                [
                    (push["nQuestID"], push["nQuestState"], push["nCount"])
                    for name, push in client.pushes
                    if name == "GUIDE_QUEST_UPDATE"
                ]
            )
        self.assertEqual(
            counts,
            [
                [(SUMMON_10_GOAL, 0, 5), (SUMMON_50_GOAL, 0, 5)],
                [(SUMMON_10_GOAL, 1, 10), (SUMMON_50_GOAL, 0, 10)],
                [(SUMMON_50_GOAL, 0, 20)],
            ],
        )
        goals = {goal["nQuestID"]: goal for goal in self.server.command("player")["GuideQuestData"]}
        self.assertEqual((goals[SUMMON_10_GOAL]["nQuestState"], goals[SUMMON_10_GOAL]["nCount"]), (1, 10))
        reply = client.ask("GUIDE_QUEST_REWARD", nQuestID=[SUMMON_10_GOAL])
        self.assertGreater(reply["nReturnCode"], 0)


class TitleTest(ServerTest):
    def test_a_title_is_earned_activated_levelled_and_its_level_rewards_claimed(self):
        client = self.log_in("new")
        titles = client.user["TitleData"]
        wanderer = record(titles, "nTitleID", WANDERER)
        self.assertEqual((wanderer["nState"], wanderer["nRewards"]), (1, [0] * 5), "earned at level 1")
        self.assertEqual(record(titles, "nTitleID", CHAMPION)["nState"], 0)
        self.assertEqual(record(client.user["TitleQuestData"], "nTitleID", CHAMPION)["nCount"], 1)

        reply = client.ask("TITLE_ACITVE", nTitleID=WANDERER)
        self.assertEqual((reply["nTitleID"], reply["nState"]), (WANDERER, 2))
        self.assertNotEqual(reply["llAbility"], client.user["llAbility"])
        for name, fields, code in (
            ("TITLE_ACITVE", {"nTitleID": WANDERER}, ErrorCode.ERROR_CONDITION),
            ("TITLE_ACITVE", {"nTitleID": CHAMPION}, ErrorCode.ERROR_CONDITION),
            ("TITLE_ACITVE", {"nTitleID": WANDERER + 1}, ErrorCode.ERROR_NOT_EXIST),
            ("TITLE_LEVELUP", {"nTitleID": WANDERER}, ErrorCode.ERROR_CONDITION),  # No coins yet.
            ("TITLE_LEVELUP", {"nTitleID": PATHFINDER}, ErrorCode.ERROR_CONDITION),  # Not activated.
            ("TITLE_REWARD", {"nTitleID": WANDERER, "nLevel": 1}, ErrorCode.ERROR_CONDITION),
            ("TITLE_REWARD", {"nTitleID": WANDERER, "nLevel": 9}, ErrorCode.ERROR_CONDITION),
            ("TITLE_REWARD", {"nTitleID": WANDERER, "nLevel": -1}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)

        reply = client.ask("TITLE_REWARD", nTitleID=WANDERER, nLevel=0)
        self.assertEqual((reply["nLevel"], reply["nRewards"]), (0, [2, 0, 0, 0, 0]))
        self.assertEqual(self.server.command("player")["llPoint"][TITLE_COIN], 30)

        # Level 1 has no reward, level 2 has one.
        levels = [client.ask("TITLE_LEVELUP", nTitleID=WANDERER) for _ in range(2)]
        self.assertEqual([(each["nLevel"], each["nTitleCoin"]) for each in levels], [(1, 20), (2, 0)])
        self.assertEqual(
            record(self.server.command("player")["TitleData"], "nTitleID", WANDERER)["nRewards"], [2, 2, 1, 0, 0]
        )
        self.assertGreater(levels[1]["llAbility"][ATTACK], levels[0]["llAbility"][ATTACK], "the level's ability")

    def test_an_edit_sets_a_titles_record(self):
        client = self.log_in("new", titles={str(WANDERER): {"nState": 2, "nRewards": [1, 0, 0, 0, 0]}})
        title = record(client.user["TitleData"], "nTitleID", WANDERER)
        self.assertEqual((title["nState"], title["nRewards"]), (2, [1, 0, 0, 0, 0]))
        self.assertGreater(client.ask("TITLE_REWARD", nTitleID=WANDERER, nLevel=0)["nReturnCode"], 0)

    def test_the_last_level_refuses_a_level_up(self):
        client = self.log_in("new", points={"TITLE_COIN": 1000})
        client.ask("TITLE_ACITVE", nTitleID=STAGE_WALKER)
        self.assertEqual([client.ask("TITLE_LEVELUP", nTitleID=STAGE_WALKER)["nLevel"] for _ in range(2)], [1, 2])
        self.assertEqual(client.ask("TITLE_LEVELUP", nTitleID=STAGE_WALKER)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)

    def test_two_titles_swap_slots_one_request_at_a_time(self):
        client = self.log_in("new")
        for title in (WANDERER, PATHFINDER):
            client.ask("TITLE_ACITVE", nTitleID=title)
        for title, slot in ((WANDERER, 0), (PATHFINDER, 1), (PATHFINDER, 0), (WANDERER, 1)):
            reply = client.ask("TITLE_EQUIP", nTitleID=title, nSlot=slot)
            self.assertEqual((reply["ntitleID"], reply["slot"]), (title, slot))
        self.assertEqual(self.server.command("player")["EquipTitle"], [PATHFINDER, WANDERER])
        for fields, code in (
            ({"nTitleID": WANDERER, "nSlot": 2}, ErrorCode.ERROR_CONDITION),
            ({"nTitleID": WANDERER, "nSlot": -1}, ErrorCode.ERROR_CONDITION),
            ({"nTitleID": CHAMPION, "nSlot": 0}, ErrorCode.ERROR_CONDITION),  # Not activated.
            ({"nTitleID": 12345, "nSlot": 0}, ErrorCode.ERROR_NOT_EXIST),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("TITLE_EQUIP", **fields)["nReturnCode"], code)
        self.assertGreater(client.ask("TITLE_EQUIP", nTitleID=0, nSlot=1)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["EquipTitle"], [PATHFINDER, 0])
