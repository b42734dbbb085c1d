"""The relic crystal fed with figures, and its missions."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

CRYSTAL = 301
SLIME_4, MASTER_4, MASTER_5, DANCER_6 = 160041, 170041, 170051, 180061
# The figure ladder's first mission wants a monster figure of grade 4; the crystal ladder's first, level 2.
FIRST_FIGURE_MISSION, FIRST_LEVEL_MISSION, SECOND_LEVEL_MISSION = 1001, 2001, 2002


def slots(records, item_id, enchant=0):
    return [record["nSlotID"] for record in records if record["nItemID"] == item_id and record["nEnchant"] == enchant]


def mission_pushes(client):
    return [
        (push["nMissionID"], push["nMissionState"]) for name, push in client.pushes if name == "RELIC2_MISSION_UPDATE"
    ]


class CrystalTest(ServerTest):
    def test_figures_give_their_experience_and_meet_missions(self):
        client = self.log_in("collector")
        self.assertEqual(client.user["Relics2Data"]["nItemID"], CRYSTAL)
        self.assertEqual((client.user["Relics2Data"]["nLevel"], client.user["Relics2Data"]["llExp"]), (3, 900))
        figures = client.user["FigureData"]
        # A grade-4 figure gives 160, and at enchant level 3 three times more: 640. Level 4 begins at 1600.
        fed = [*slots(figures, MASTER_4)[:2], slots(figures, SLIME_4, 3)[0], *slots(figures, SLIME_4)[:1]]
        reply = client.ask("RELIC2_ENCHANT", nItemID=CRYSTAL, Materials=fed)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["MainItem"], {"nItemID": CRYSTAL, "nItemExp": 900 + 160 * 3 + 640, "nLevel": 4})
        self.assertEqual(reply["MaterialItems"], [{"nSlotID": slot_id} for slot_id in fed])
        self.assertEqual(mission_pushes(client), [(FIRST_FIGURE_MISSION, 1)])
        record = self.server.command("player")
        self.assertFalse(set(fed) & {figure["nSlotID"] for figure in record["FigureData"]})

        before = self.server.command("player")
        spare = slots(figures, SLIME_4)[1]
        for materials, item_id, code in (
            ([slots(figures, MASTER_5, 2)[0]], CRYSTAL, ErrorCode.ERROR_CONDITION),  # Locked.
            ([slots(figures, DANCER_6, 4)[0]], CRYSTAL, ErrorCode.ERROR_CONDITION),  # Worn.
            ([spare, spare], CRYSTAL, ErrorCode.ERROR_CONDITION),
            ([], CRYSTAL, ErrorCode.ERROR_CONDITION),
            ([fed[0]], CRYSTAL, ErrorCode.ERROR_OWN),
            ([spare], CRYSTAL + 1, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(materials=materials, item_id=item_id):
                self.assertEqual(
                    client.ask("RELIC2_ENCHANT", nItemID=item_id, Materials=materials)["nReturnCode"], code
                )
        self.assertEqual(self.server.command("player"), before)

        # At the top the experience stops, and the crystal takes no more.
        crystal = before["Relics2Data"] | {"nLevel": 19, "llExp": 39_500}
        self.server.command("edit_player", fields={"Relics2Data": crystal}, pieces=[{"nItemID": 180081}] * 2)
        eights = slots(self.server.command("player")["FigureData"], 180081)
        reply = client.ask("RELIC2_ENCHANT", nItemID=CRYSTAL, Materials=eights[:1])
        self.assertEqual(reply["MainItem"], {"nItemID": CRYSTAL, "nItemExp": 40_000, "nLevel": 20})
        self.assertIn((SECOND_LEVEL_MISSION, 1), mission_pushes(client))
        reply = client.ask("RELIC2_ENCHANT", nItemID=CRYSTAL, Materials=eights[1:])
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)

    def test_a_met_mission_is_claimed_once_and_gives_its_ability(self):
        client = self.log_in("collector")
        states = {mission["nMissionID"]: mission["nMissionState"] for mission in client.user["Relic2MissionData"]}
        self.assertEqual(states, {1001: 0, 1002: 0, 1003: 0, 2001: 1, 2002: 0, 2003: 0})
        reply = client.ask("RELIC2_MISSION_REWARD", nMissionID=[FIRST_LEVEL_MISSION])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(mission_pushes(client), [(FIRST_LEVEL_MISSION, 2)])
        self.assertNotEqual(reply["llAbility"], client.user["llAbility"])
        for missions, code in (
            ([FIRST_LEVEL_MISSION], ErrorCode.ERROR_CONDITION),
            ([SECOND_LEVEL_MISSION], ErrorCode.ERROR_CONDITION),
            ([999], ErrorCode.ERROR_NOT_EXIST),
            ([3001], ErrorCode.ERROR_NOT_EXIST),
            ([], ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(missions=missions):
                self.assertEqual(client.ask("RELIC2_MISSION_REWARD", nMissionID=missions)["nReturnCode"], code)

    def test_a_completed_mission_of_the_figure_ladder_weighs_the_level_bonus(self):
        client = self.log_in("collector")
        missions = client.user["Relic2MissionData"]
        for mission in missions:
            if mission["nMissionID"] == FIRST_FIGURE_MISSION:
                mission["nMissionState"] = 2
        self.server.command("edit_player", fields={"Relic2MissionData": missions})
        # The crystal's own ability, 100 a level, by 1.2 for that mission.
        bonus = 166
        weighted = self.server.command("player")["llAbility"][bonus]
        self.assertEqual(weighted - client.user["llAbility"][bonus], 3 * 100 * 2 // 10)
