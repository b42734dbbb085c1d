from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents import mine as sample
from sandbox.world.currencies import Currency

COPPER, AMBER = Currency.MINE1_BASIC, Currency.MINE1_RARE


def pushed(client, name):
    return [packet for kind, packet in client.pushes if kind == name]


class MineTest(ServerTest):
    def base(self, client):
        reply = client.ask("LOAD_ARCANA")
        self.assertEqual(reply["nReturnCode"], 1)
        return reply["ArcanaMine"]

    def test_the_base_opens_with_the_zone_of_its_condition(self):
        client = self.log_in("mine-ready")
        self.assertEqual(client.ask("LOAD_ARCANA")["nReturnCode"], ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)
        zone = self.server.command("player")["nZone"]
        client.ask("ZONE_START", nZoneID=zone)
        client.ask("ZONE_END", nZoneID=zone)
        self.assertEqual([push["nReturnCode"] for push in pushed(client, "ACTIVE_ARCANA")], [1])
        mines = self.base(client)["Mine"]
        keys = [mine["nIndex"] + mine["nGrade"] + mine["nLevel"] * 100 for mine in mines]
        self.assertEqual(keys, [10101, 20101, 30101])

    def test_a_mine_climbs_its_chain_and_expands_once(self):
        client = self.log_in("mine")
        keys = []
        for _ in range(len(sample.steps(1)) - 1):
            reply = client.ask("LEVELUP_ARCANAMINE", eMine=0)
            self.assertEqual(reply["nReturnCode"], 1)
            keys.append(10000 + reply["nGrade"] + reply["nLevel"] * 100)
            totals = {material["nMaterialID"]: material["nCount"] for material in reply["Materials"]}
            self.assertEqual(totals[COPPER], self.server.command("player")["llPoint"][ePOINT.MINE1_BASIC])
        self.assertEqual(keys, [10201, 10301, 10302, 10402, 10502])
        self.assertEqual(client.ask("LEVELUP_ARCANAMINE", eMine=0)["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)

    def test_collecting_empties_the_storage_into_a_reward_push_and_time_fills_it_again(self):
        client = self.log_in("mine")
        stored = self.base(client)["Mine"][0]
        before = self.server.command("player")["llPoint"]
        self.assertEqual(client.ask("GET_REWARD_ARCANAMINE", eMine=0)["nReturnCode"], 1)
        [push] = pushed(client, "PLAYER_REWARD")
        self.assertEqual(push["llPoint"][ePOINT.MINE1_BASIC], before[ePOINT.MINE1_BASIC] + stored["nSave"])
        self.assertEqual(client.ask("GET_REWARD_ARCANAMINE", eMine=0)["nReturnCode"], -982)
        self.assertEqual(client.ask("GET_REWARD_ARCANAMINE", eMine=2)["nReturnCode"], -982)

        self.server.command("mine_age", minutes=sample.CYCLE_MINUTES * 2 + 1)
        mine = self.base(client)["Mine"][0]
        self.assertEqual(mine["nSave"], 2 * 5)
        self.assertGreater((mine["nRewardDate"], mine["nRewardTime"]), (0, 0))
        self.server.command("mine_age", minutes=10**5)
        self.assertEqual(self.base(client)["Mine"][0]["nSave"], 500, "no more than the storage holds")
        self.assertEqual(client.ask("GET_REWARD_ARCANAMINE_ALL")["nReturnCode"], 1)
        self.assertEqual(client.ask("GET_REWARD_ARCANAMINE_ALL")["nReturnCode"], -982)

    def test_a_sweep_spends_tickets_for_hours_of_ore(self):
        client = self.log_in("mine")
        self.base(client)
        self.assertLess(client.ask("SKIP_ARCANAMINE_REWARD", eMine=0, nCount=4)["nReturnCode"], 0)
        reply = client.ask("SKIP_ARCANAMINE_REWARD", eMine=0, nCount=2)
        # Two tickets of an hour: four cycles of 5 copper, and 5 % of four ambers, which comes to none.
        self.assertEqual({item["nItemID"]: item["nCount"] for item in reply["RewardItem"]}, {COPPER: 20})
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.MINE_1_SKIP_TICKET], 1)

    def test_the_gauge_needs_a_barrack_and_the_combine_its_materials(self):
        client = self.log_in("mine", points={"MINE3_BAISC": 110})
        self.base(client)
        self.assertLess(client.ask("CHARGE_SOLDIERGAGE")["nReturnCode"], 0)
        reply = client.ask("SOULSTONE_COMBINE", nCount=2)
        totals = {material["nMaterialID"]: material["nCount"] for material in reply["Materials"]}
        self.assertEqual(
            (totals[COPPER], totals[Currency.MINE3_BAISC], totals[Currency.SPIRITSTONE] > 0), (20_000 - 100, 10, True)
        )
        self.assertLess(client.ask("SOULSTONE_COMBINE", nCount=100)["nReturnCode"], 0)
        self.assertLess(client.ask("SOULSTONE_COMBINE", nCount=1)["nReturnCode"], 0, "too few materials")

    def test_a_guardian_card_goes_only_to_the_place_of_its_grade(self):
        card = 400000 + 3 * 1000 + 4 * 10 + 3  # The fourth type's card of grade 4.
        client = self.log_in("mine", pieces=[{"nItemID": card, "nSlotID": 901}])

        def equip(slot, kind, place):
            return client.ask("GUARDIANCARD_EQUIP", nSlotID=slot, nType=kind, nEquipSlot=place)["nReturnCode"]

        self.assertEqual([equip(901, 3, 1), equip(901, 2, 2), equip(901, 3, 9), equip(902, 3, 2)], [-6, -6, -6, -7])
        self.assertEqual(equip(901, 3, 2), 1)
        self.assertEqual(equip(901, 3, 2), ErrorCode.ERROR_ALREADY_EQUIP_GUARDIANCARD)
        tabs = client.ask("LOAD_ARCANA")["GuardianCardTab"]
        self.assertEqual(tabs[3]["nEquipGuardianCard"][2], 901)
        self.assertEqual(equip(0, 3, 2), 1)
