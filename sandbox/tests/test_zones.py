from sandbox import world
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eEQUIPSLOT, ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode
from sandbox.world.balance import zone_id
from sandbox.world.contents import stages
from sandbox.world.hero import auras

QUARRY, FIRST_RUSH_STEP = 1001, 6001
TRIAL = eZONETYPE.ZONETYPE_PROMOTE_DUNGEON
RUSH = eZONETYPE.ZONETYPE_RUSH_DUNGEON


class ZoneTest(ServerTest):
    def test_a_ticket_sweeps_only_what_was_cleared(self):
        client = self.log_in(points={"ENCHANT_DUNGEON_CLEARTICKET": 2})

        def sweep(count):
            return client.ask("SKIP_ZONE_CLEAR", nZoneID=QUARRY, nCount=count)["nReturnCode"]

        self.assertLess(sweep(1), 0)
        client.ask("ZONE_START", nZoneID=QUARRY)
        self.assertEqual(client.ask("ZONE_END", nZoneID=QUARRY)["nIndex"], QUARRY)
        for_one = self.server.command("player")["llPoint"][ePOINT.ENCHANT_STONE]
        self.assertLess(sweep(3), 0)
        self.assertEqual(sweep(2), 1)
        points = self.server.command("player")["llPoint"]
        self.assertEqual((points[ePOINT.ENCHANT_STONE], points[ePOINT.ENCHANT_DUNGEON_CLEARTICKET]), (3 * for_one, 0))

    def test_a_lost_rush_keeps_the_most_kills_which_pay_once_a_day(self):
        client = self.log_in()
        self.assertLess(client.ask("DAILY_RUSH_DUNGEON_REWARD")["nReturnCode"], 0)
        for kills in (40, 7):
            client.ask("ZONE_START", nZoneID=FIRST_RUSH_STEP)
            reply = client.ask("ZONE_END", nZoneID=FIRST_RUSH_STEP, nKillCount=kills)
            self.assertEqual(
                (reply["nReturnCode"], reply["nZoneType"], reply["nIndex"]),
                (ErrorCode.ERROR_ZONE_TIMEOUT, eZONETYPE.ZONETYPE_RUSH_DUNGEON, 40),
            )
        self.assertEqual([client.ask("DAILY_RUSH_DUNGEON_REWARD")["nReturnCode"] > 0 for _ in range(2)], [True, False])

    def test_the_rush_is_open_to_whom_its_record_belongs_and_no_two_steps_pass_its_monster_limit(self):
        # A rush step is lost as soon as more than 80 monsters are alive; the first step spawns at once and the
        # next follows before the field is clear, so two steps together must stay within the limit.
        tables = world.load()
        steps = sorted(tables["IG_ZoneBreakthroughStep"].values(), key=lambda step: step["dwID"])
        counts = [stages.rush_monsters(tables, step["dwStageZone_ID"]) for step in steps]
        for before, after in zip(counts, counts[1:]):
            self.assertLessEqual(before + after, 80, counts)
        # Every count of kills that a run can reach lies in one step, and the last step's goal, which the HUD shows, is
        # the most that a run can reach: every monster from its start on.
        most = max(step["dwStartKillCount"] + sum(counts[place:]) for place, step in enumerate(steps))
        self.assertEqual(steps[-1]["dwKillcountMax"], most)
        for kills in range(most + 1):
            holding = [step["dwStep"] for step in steps if step["dwKillcountMin"] <= kills <= step["dwKillcountMax"]]
            self.assertEqual(len(holding), 1, (kills, holding))
        # The mid-game player holds a rush record, so it has reached the stage that opens the rush.
        player = self.log_in("mid-game").user
        opening = tables["IG_Condition"][30007]["dwCondition_Value"]
        self.assertLessEqual(opening, player["nMaxZone"])
        # A rush begins again at the step of its record: that step and those after it must be ones that the hero who
        # set it can fight, no tougher than the field a chapter beyond the stages that the hero has cleared.
        (record,) = [each["nDungeonID"] for each in player["DungeonData"] if each["nType"] == RUSH]
        resumed = next(
            place for place, step in enumerate(steps) if step["dwKillcountMin"] <= record <= step["dwKillcountMax"]
        )
        furthest = tables["IG_zone"][player["nMaxZone"]]
        beyond = tables["IG_zone"][zone_id(furthest["dwZoneChapter"] + 1, furthest["dwZoneStage"])]
        for step in steps[resumed:]:
            zone = tables["IG_zone"][step["dwStageZone_ID"]]
            self.assertLessEqual(zone["fBalance"], beyond["fBalance"], (step["dwStep"], zone["fBalance"]))

    def test_a_skill_boost_does_not_stack_and_ends_with_its_battle(self):
        client = self.log_in()
        attacks = [int(client.ask("REGIST_AURA", nAuraID=auras.BATTLE_CRY)["LastAbility"][0]) for _ in range(2)]
        plain = int(client.ask("ZONE_START", nZoneID=client.user["nZone"])["LastAbility"][0])
        self.assertEqual(attacks[0], attacks[1])
        self.assertAlmostEqual(attacks[0], 1.5 * plain, delta=2)
        self.assertLess(client.ask("REGIST_AURA", nAuraID=1 + auras.PERMANENT_OFFSET)["nReturnCode"], 0)

    def test_a_seasoned_players_ranks_are_those_that_the_trials_they_cleared_win(self):
        client = self.log_in("mid-game")
        (progress,) = [each["nDungeonID"] for each in client.user["DungeonData"] if each["nType"] == TRIAL]
        tables = world.load()
        trials = [zone for zone in tables["IG_zone"].values() if zone["dwZoneType"] == TRIAL]
        won = {
            entry["ItemId"]
            for zone in trials
            if zone["dwID"] <= progress
            for entry in tables["IG_ZoneReward"][zone["dwClearReward"]]["dwReward"]
            if entry["ItemId"]
        }
        skins = {
            item_id
            for item_id, item in tables["IG_item"].items()
            if item["dwEquipItemType"] == eEQUIPSLOT.EQUIPSLOT_SKIN
        }
        self.assertEqual({item["nItemID"] for item in client.user["ItemData"]} & skins, won)

    def test_trials_are_challenged_in_order_once_the_field_is_far_enough_and_win_their_rank(self):
        tables = world.load()
        first, second = (tables["IG_zone"][zone_id] for zone_id in (7001, 7002))
        client = self.log_in(fields={"nMaxZone": first["dw_Condition"] - 100})

        def start(zone_id):
            return client.ask("ZONE_START", nZoneID=zone_id)

        self.assertEqual(start(7001)["nReturnCode"], ErrorCode.ERROR_LIMIT_ZONELEVEL)
        self.server.command("edit_player", fields={"nMaxZone": second["dw_Condition"]})
        self.assertEqual(start(7002)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        reply = start(7001)
        self.assertEqual(reply["nReturnCode"], 1)
        self.assertEqual(len(reply["llAbility"]), 270)

        rank = tables["IG_ZoneReward"][first["dwClearReward"]]["dwReward"][0]["ItemId"]
        end = client.ask("ZONE_END", nZoneID=7001)
        self.assertEqual((end["nZoneType"], end["nIndex"]), (TRIAL, 7001))
        self.assertIn(rank, {item["nItemID"] for item in self.server.command("player")["ItemData"]})
        self.assertLess(start(7001)["nReturnCode"], 0, "a trial is won once")
        self.assertEqual(start(7002)["nReturnCode"], 1)
