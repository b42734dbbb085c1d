"""The workshops of the base: recipes learned and raised, products made, collected and called off, and the quests."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePOINT
from sandbox.wire.errors import ErrorCode

SMITHY, KITCHEN = 0, 1
FIRST, SECOND, LATE = 0, 1, 2  # The smithy's recipes: enchant stones, smithing stones, awakening stones (chapter 2).
GOLD, COPPER, ENCHANT_STONE = 2, 71, 3  # Items: gold, the smithy's ore, and what its first recipe makes.
FIRST_ORDER, FIVE_ORDERS = 70101, 70102
MAKING, FINISHED, IDLE = 1, 2, 0
BONUS = eABILITY.ALCHEMY_ATTACK_PERCENT


def totals(reply):
    return {entry["nMaterialID"]: entry["nCount"] for entry in reply["Materials"]}


class WorkshopTest(ServerTest):
    def smith(self, **points):
        return self.log_in("mine", fields={"nMaxZone": 100501}, points={"GOLD": 100000, "MINE1_BASIC": 1000} | points)

    def test_a_recipe_learned_makes_a_product_that_counts_for_a_quest_whose_claim_adds_a_bonus(self):
        client = self.smith()
        learned = client.ask("GET_WORKSHOP_RECIPE", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertGreater(learned["nReturnCode"], 0)
        self.assertEqual((learned["WorkShop"]["eRecipe"], learned["WorkShop"]["nLevel"]), (FIRST, 1))
        # Totals, not differences: 2000 gold and 20 ore for level 1.
        self.assertEqual(totals(learned), {GOLD: 98000, COPPER: 980})

        made = client.ask("RECIPE_ACTIVE", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertGreater(made["nReturnCode"], 0)
        self.assertEqual((made["WorkShop"]["eMakingState"], made["WorkShop"]["nMakingID"]), (MAKING, 10101))
        self.assertEqual(totals(made), {COPPER: 940})
        self.assertGreater(made["WorkShop"]["nComplateDate"], 0)
        early = client.ask("RECIPE_REWARD", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertEqual(early["nReturnCode"], ErrorCode.ERROR_CONDITION)
        busy = client.ask("RECIPE_ACTIVE", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertEqual(busy["nReturnCode"], ErrorCode.ERROR_CONDITION, "one making at a time")

        # A load finishes a making whose time is up.
        self.assertEqual(client.ask("LOAD_ARCANA")["ArcanaMine"]["WorkShop"][SMITHY]["eMakingState"], MAKING)
        self.server.command("workshop_ready", workshop=SMITHY)
        self.assertEqual(client.ask("LOAD_ARCANA")["ArcanaMine"]["WorkShop"][SMITHY]["eMakingState"], FINISHED)
        collected = client.ask("RECIPE_REWARD", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertGreater(collected["nReturnCode"], 0)
        self.assertEqual(collected["WorkShop"]["eMakingState"], IDLE)
        rewards = [push for name, push in client.pushes if name == "PLAYER_REWARD"]
        self.assertEqual(
            [(entry["nItemID"], entry["nCount"]) for entry in rewards[0]["RewardPoint"]], [(ENCHANT_STONE, 500)]
        )
        updates = {push["nQuestID"]: push for name, push in client.pushes if name == "ARCANA_QUEST_UPDATE"}
        self.assertEqual((updates[FIRST_ORDER]["nQuestState"], updates[FIRST_ORDER]["nMission"]), (1, [1, 0]))
        self.assertEqual((updates[FIVE_ORDERS]["nQuestState"], updates[FIVE_ORDERS]["nMission"]), (0, [1, 0]))

        for refused in ([FIVE_ORDERS], [FIRST_ORDER, FIRST_ORDER], []):
            with self.subTest(claim=refused):
                self.assertEqual(
                    client.ask("ARCANA_QUEST_REWARD", nQuestID=refused)["nReturnCode"], ErrorCode.ERROR_QUEST_INVALID
                )
        claimed = client.ask("ARCANA_QUEST_REWARD", nQuestID=[FIRST_ORDER])
        self.assertGreater(claimed["nReturnCode"], 0)
        self.assertEqual(claimed["llAbility"][BONUS], 10100)
        again = client.ask("ARCANA_QUEST_REWARD", nQuestID=[FIRST_ORDER])
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_QUEST_INVALID)

    def test_a_base_not_open_yet_has_no_workshops(self):
        client = self.log_in("new")
        workshop = {"nWorkShop": SMITHY, "nRecipe": FIRST}
        for name, fields in (
            ("GET_WORKSHOP_RECIPE", workshop),
            ("RECIPE_ACTIVE", workshop),
            ("ARCANA_QUEST_REWARD", {"nQuestID": [FIRST_ORDER]}),
        ):
            with self.subTest(name):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], ErrorCode.ERROR_ARCANA_IS_NOT_ACTIVE)

    def test_the_recipes_rise_together_behind_their_zones_and_prices(self):
        client = self.smith(GOLD=2500)
        self.assertGreater(client.ask("GET_WORKSHOP_RECIPE", nWorkShop=SMITHY, nRecipe=FIRST)["nReturnCode"], 0)
        cases = (
            ("above the others", FIRST, ErrorCode.ERROR_CONDITION),
            ("before its chapter", LATE, ErrorCode.ERROR_CONDITION),
            # 500 gold left; the second recipe's first level asks 4000.
            ("too poor", SECOND, ErrorCode.ERROR_CONDITION),
            ("no such recipe", 6, ErrorCode.ERROR_TABLE),
        )
        for name, recipe, code in cases:
            with self.subTest(name):
                reply = client.ask("GET_WORKSHOP_RECIPE", nWorkShop=SMITHY, nRecipe=recipe)
                self.assertEqual(reply["nReturnCode"], code)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.GOLD], 500, "a refusal takes nothing")
        unlearned = client.ask("RECIPE_ACTIVE", nWorkShop=KITCHEN, nRecipe=FIRST)
        self.assertEqual(unlearned["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_a_making_called_off_gives_nothing_back_and_leaves_the_workshop_idle(self):
        client = self.smith()
        client.ask("GET_WORKSHOP_RECIPE", nWorkShop=SMITHY, nRecipe=FIRST)
        idle = client.ask("RECIPE_CANCLE", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertEqual(idle["nReturnCode"], ErrorCode.ERROR_CONDITION)
        client.ask("RECIPE_ACTIVE", nWorkShop=SMITHY, nRecipe=FIRST)
        other = client.ask("RECIPE_CANCLE", nWorkShop=SMITHY, nRecipe=SECOND)
        self.assertEqual(other["nReturnCode"], ErrorCode.ERROR_CONDITION, "only the recipe being made")
        cancelled = client.ask("RECIPE_CANCLE", nWorkShop=SMITHY, nRecipe=FIRST)
        self.assertGreater(cancelled["nReturnCode"], 0)
        self.assertEqual((cancelled["WorkShop"]["eMakingState"], cancelled["WorkShop"]["nMakingID"]), (IDLE, 0))
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.MINE1_BASIC], 940)
        self.assertGreater(client.ask("RECIPE_ACTIVE", nWorkShop=SMITHY, nRecipe=FIRST)["nReturnCode"], 0)
