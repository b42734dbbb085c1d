"""The barracks: building them up, recruiting in the slots, and the soldiers' teams, enchants, locks and sales."""

from datetime import timedelta

from sandbox.server import arcana, clock
from sandbox.server.player import Player
from sandbox.server.rules import mine_barracks
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT, eSOLDIERRECRUITSTATE
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents import barracks as world

COPPER, AMBER, IRON, DIAMOND_ITEM = 71, 72, 73, 1
FREE, RUNNING, FINISHED = (
    eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_NONE,
    eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_ING,
    eSOLDIERRECRUITSTATE.eSOLDIERRECRUITSTATE_REWARD,
)


def succeeded(reply):
    return reply["nReturnCode"] > 0


class BarracksLevelTest(ServerTest):
    def test_a_level_up_takes_the_four_materials_and_answers_totals(self):
        client = self.log_in("mine-barracks-unbuilt")
        copper = client.user["llPoint"][ePOINT.MINE1_BASIC]
        reply = client.ask("BARRACK_LEVELUP")
        self.assertTrue(succeeded(reply))
        self.assertEqual(reply["Barrack"]["nLevel"], 1)
        self.assertEqual(len(reply["Barrack"]["SoldierRecruit"]), world.RECRUIT_SLOTS, "an entry per slot view")
        totals = {material["nMaterialID"]: material["nCount"] for material in reply["Materials"]}
        self.assertEqual(totals[COPPER], copper - 400, "totals, not what was taken")
        self.assertEqual(len(totals), 4)

    def test_too_poor_or_at_the_top_is_refused_and_changes_nothing(self):
        client = self.log_in("mine-barracks-unbuilt", points={"MINE3_BAISC": 0})
        before = self.server.command("player")
        self.assertEqual(client.ask("BARRACK_LEVELUP")["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(self.server.command("player"), before)

        self.server.command(
            "edit_player", points={name: 10**9 for name in (*mine_barracks.PREPARED_ORE, "MINE3_BAISC")}
        )
        for _ in range(world.TOP_LEVEL):
            self.assertTrue(succeeded(client.ask("BARRACK_LEVELUP")))
        self.assertEqual(client.ask("BARRACK_LEVELUP")["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)

    def test_nothing_is_answered_before_the_base_is_open(self):
        client = self.log_in("mine-ready")
        before = self.server.command("player")
        for name in (
            "BARRACK_LEVELUP",
            "SOLDIER_RECRUIT",
            "SOLDIER_IMMEDIATE_RECRUIT",
            "SOLDIER_RECRUIT_REWARD",
            "SOLDIER_EQUIP",
            "SOLDIER_UNEQUIP",
            "SOLDIER_SELL",
            "SOLDIER_ENCHANT",
            "SOLDIER_LOCK",
        ):
            self.assertEqual(client.ask(name)["nReturnCode"], ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE, name)
        self.assertEqual(self.server.command("player"), before)


class RecruitTest(ServerTest):
    def test_a_slot_runs_is_finished_for_diamonds_and_collected(self):
        client = self.log_in("mine-barracks")
        reply = client.ask("SOLDIER_RECRUIT", nSlot=0, nIndex=2 + world.BASIC_RECRUIT)
        self.assertTrue(succeeded(reply))
        slot = reply["Barrack"]["SoldierRecruit"][0]
        self.assertEqual((slot["eRecruitState"], slot["nRecruitID"]), (RUNNING, 10002))
        self.assertGreater(arcana.end_time(slot, "nCompleteDate", "nCompleteTime"), clock.now())

        diamonds = client.user["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("SOLDIER_IMMEDIATE_RECRUIT", nSlot=0)
        self.assertTrue(succeeded(reply))
        barracks = reply["Barrack"]
        self.assertEqual(barracks["SoldierRecruit"][0]["eRecruitState"], FINISHED)
        self.assertEqual(reply["Materials"], [{"nMaterialID": DIAMOND_ITEM, "nCount": diamonds - 50}])
        newest = barracks["SoldierData"][-1]
        self.assertEqual(newest["nSerial"], barracks["nSoldierSerial"] - 1, "the last recruit has the serial before")
        self.assertIn(newest["SpeAbility"][0]["nType"], world.TYPES)
        self.assertIn(newest["SpeAbility"][0]["nID"], range(227, 233))

        reply = client.ask("SOLDIER_RECRUIT_REWARD", nSlot=0)
        self.assertEqual(reply["Barrack"]["SoldierRecruit"][0]["eRecruitState"], FREE)
        self.assertEqual(len(reply["Barrack"]["SoldierData"]), len(barracks["SoldierData"]))

    def test_refusals(self):
        client = self.log_in("mine-barracks", points={"MINE1_RARE": 0})
        before = self.server.command("player")
        for name, fields, code in (
            ("SOLDIER_RECRUIT", dict(nSlot=2, nIndex=10002), ErrorCode.ERROR_CONDITION),  # opens at level 3
            ("SOLDIER_RECRUIT", dict(nSlot=9, nIndex=10002), ErrorCode.ERROR_CONDITION),
            ("SOLDIER_RECRUIT", dict(nSlot=0, nIndex=10001), ErrorCode.ERROR_CONDITION),  # another level's row
            ("SOLDIER_RECRUIT", dict(nSlot=0, nIndex=20002), ErrorCode.ERROR_CONDITION),  # no amber
            ("SOLDIER_IMMEDIATE_RECRUIT", dict(nSlot=0), ErrorCode.ERROR_CONDITION),  # nothing runs
            ("SOLDIER_RECRUIT_REWARD", dict(nSlot=0), ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(name=name, fields=fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_a_load_finishes_recruitments_that_ran_out(self):
        player = Player({"dwPlayerID": 1}, notes={})
        base = arcana.base(player)
        slots = base["Barrack"]["SoldierRecruit"]
        slots[0].update(nRecruitID=10001, eRecruitState=RUNNING, **arcana.ends_in(-1, "nCompleteDate", "nCompleteTime"))
        slots[1].update(
            nRecruitID=10001, eRecruitState=RUNNING, **arcana.ends_in(600, "nCompleteDate", "nCompleteTime")
        )
        mine_barracks.finish_overdue(player, base, clock.now() + timedelta(seconds=1))
        self.assertEqual([slot["eRecruitState"] for slot in slots[:2]], [FINISHED, RUNNING])
        self.assertEqual([soldier["nSerial"] for soldier in base["Barrack"]["SoldierData"]], [1])


class SoldierTest(ServerTest):
    def test_teams_of_five_take_a_soldier_once(self):
        client = self.log_in("mine-barracks")
        reply = client.ask("SOLDIER_EQUIP", nSelect=0, nSoldierSerial=6)
        self.assertEqual((reply["AttackEquip"], reply["DefenceEquip"]), ([1, 2, 6, 0, 0], [3, 4, 5, 0, 0]))
        self.assertEqual(
            client.ask("SOLDIER_EQUIP", nSelect=1, nSoldierSerial=6)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        reply = client.ask("SOLDIER_UNEQUIP", nSelect=1, nSoldierSerial=4)
        self.assertEqual(reply["DefenceEquip"], [3, 0, 5, 0, 0])
        self.assertEqual(
            client.ask("SOLDIER_UNEQUIP", nSelect=1, nSoldierSerial=4)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )

        reply = client.ask("SOLDIER_EQUIP", nSelect=0, nSoldierSerial=4)
        self.assertEqual(reply["AttackEquip"], [1, 2, 6, 4, 0])
        self.assertEqual(
            client.ask("SOLDIER_EQUIP", nSelect=0, nSoldierSerial=5)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        client.ask("SOLDIER_UNEQUIP", nSelect=1, nSoldierSerial=5)
        self.assertTrue(succeeded(client.ask("SOLDIER_EQUIP", nSelect=0, nSoldierSerial=5)))
        client.ask("SOLDIER_UNEQUIP", nSelect=1, nSoldierSerial=3)
        self.assertEqual(
            client.ask("SOLDIER_EQUIP", nSelect=0, nSoldierSerial=3)["nReturnCode"], ErrorCode.ERROR_MAX_ADD_COUNT
        )

    def test_enchant_lock_and_sell(self):
        client = self.log_in("mine-barracks")
        iron = client.user["llPoint"][ePOINT.MINE2_BAISC]
        reply = client.ask("SOLDIER_ENCHANT", nSoldierSerial=6)
        self.assertEqual((reply["nSoldierSerial"], reply["nEnchant"]), (6, 1))
        self.assertEqual(reply["Materials"], [{"nMaterialID": IRON, "nCount": iron - 20}], "grade 1, enchant 1")

        self.assertEqual(client.ask("SOLDIER_LOCK", nSoldierSerial=6)["nLock"], 1)
        self.assertEqual(
            client.ask("SOLDIER_SELL", nSoldierSerial=6)["nReturnCode"], ErrorCode.ERROR_ALREADY_LOCK_FIGURE
        )
        self.assertEqual(client.ask("SOLDIER_LOCK", nSoldierSerial=6)["nLock"], 0)
        self.assertEqual(
            client.ask("SOLDIER_SELL", nSoldierSerial=1)["nReturnCode"], ErrorCode.ERROR_CONDITION, "teamed"
        )

        gold = self.server.command("player")["llPoint"][ePOINT.GOLD]
        reply = client.ask("SOLDIER_SELL", nSoldierSerial=6)
        self.assertEqual(reply["nSoldierSerial"], 6)
        self.assertEqual(client.pushes[0][1]["llPoint"][ePOINT.GOLD], gold + 100, "the quick price of grade 1")
        self.assertEqual(client.ask("SOLDIER_SELL", nSoldierSerial=6)["nReturnCode"], ErrorCode.ERROR_NOT_EXIST)

        for _ in range(len(world.ENCHANTS) - 1):
            client.ask("SOLDIER_ENCHANT", nSoldierSerial=5)
        self.assertEqual(client.ask("SOLDIER_ENCHANT", nSoldierSerial=5)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)
