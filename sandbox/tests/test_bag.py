"""The rules of boxes, accessory presets, figures and gold cards, beyond what the scenario of the bag plays."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

WEAPON_BOX, CHOICE_BOX, MIXED_BOX, FIGURE_BOX, LEVEL_BOX = 500001, 500007, 500008, 520001, 510001
GOLD_POUCH = 540001
CHOICE_RING, MIXED_RING = 60021, 60031
FIGURE, MASTER_FIGURE, WING_CARD = 160021, 170031, 310031
ENCHANT_STONE = 3


def counts(reply, member):
    return {entry["nItemID"]: entry["nCount"] for entry in reply[member]}


class BagTest(ServerTest):
    def test_a_box_gives_new_totals_and_its_gains(self):
        client = self.log_in(items={WEAPON_BOX: 250, MIXED_BOX: 3})
        reply = client.ask("BOX_OPEN", nBoxID=WEAPON_BOX, nCount=200, nReward=0)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(counts(reply, "ItemData")[WEAPON_BOX], 50)
        self.assertEqual(sum(counts(reply, "RewardItem").values()), 200)
        player = self.server.command("player")
        for item_id, count in counts(reply, "ItemData").items():
            owned = [item for item in player["ItemData"] + player["Inventory"] if item["nItemID"] == item_id]
            self.assertEqual([item["nCount"] for item in owned], [count])

        # A choice goes with what is drawn; without one, only what is drawn comes.
        chosen = client.ask("BOX_OPEN", nBoxID=MIXED_BOX, nCount=2, nReward=MIXED_RING)
        self.assertEqual(counts(chosen, "RewardItem"), {ENCHANT_STONE: 200, MIXED_RING: 2})
        self.assertEqual(counts(chosen, "AccData"), {MIXED_RING: 2})
        self.assertEqual(chosen["llPoint"][ePOINT.ENCHANT_STONE] - reply["llPoint"][ePOINT.ENCHANT_STONE], 200)
        drawn = client.ask("BOX_OPEN", nBoxID=MIXED_BOX, nCount=1, nReward=0)
        self.assertEqual(counts(drawn, "RewardItem"), {ENCHANT_STONE: 100})

    def test_what_a_box_refuses_changes_nothing(self):
        client = self.log_in(items={WEAPON_BOX: 300, CHOICE_BOX: 2, FIGURE_BOX: 10, FIGURE: 395})
        before = self.server.command("player")
        for fields, code in (
            ({"nBoxID": WEAPON_BOX, "nCount": 201}, ErrorCode.ERROR_CONDITION),
            ({"nBoxID": WEAPON_BOX, "nCount": 0}, ErrorCode.ERROR_CONDITION),
            ({"nBoxID": CHOICE_BOX, "nCount": 3, "nReward": CHOICE_RING}, ErrorCode.ERROR_CONDITION),
            ({"nBoxID": CHOICE_BOX, "nCount": 1}, ErrorCode.ERROR_CONDITION),
            ({"nBoxID": CHOICE_BOX, "nCount": 1, "nReward": MIXED_RING}, ErrorCode.ERROR_CONDITION),
            ({"nBoxID": FIGURE_BOX, "nCount": 6}, ErrorCode.ERROR_INVENTORY_OVER),
            ({"nBoxID": FIGURE, "nCount": 1}, ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("BOX_OPEN", **{"nReward": 0} | fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        figures = client.ask("BOX_OPEN", nBoxID=FIGURE_BOX, nCount=5, nReward=0)
        self.assertEqual(len(figures["FigureData"]), 5)
        self.assertTrue(all(entry["nSlotID"] and entry["nCount"] == 1 for entry in figures["FigureData"]))

    def test_level_packs_and_pouches_pay_by_progress(self):
        client = self.log_in("mid-game", items={LEVEL_BOX: 2, GOLD_POUCH: 1})
        stones = client.ask("BOX_OPEN", nBoxID=LEVEL_BOX, nCount=2, nReward=0)
        self.assertIn(counts(stones, "RewardItem")[ENCHANT_STONE], range(100, 201))
        owned = next(
            item["nCount"] for item in self.server.command("player")["Inventory"] if item["nItemID"] == GOLD_POUCH
        )
        gold = client.ask("BOX_OPEN", nBoxID=GOLD_POUCH, nCount=1, nReward=0)
        self.assertGreater(gold["nReturnCode"], 0)
        self.assertEqual(counts(gold, "ItemData"), {GOLD_POUCH: owned - 1})

    def test_a_preset_changes_only_its_kind_and_its_abilities_follow(self):
        ring_decks = [{"nEquipRing": [0, 0, 0]}, {"nEquipRing": [CHOICE_RING, 0, 0]}, {"nEquipRing": [0, 0, 0]}]
        client = self.log_in(items={CHOICE_RING: 1}, fields={"RingDeck": ring_decks})
        reply = client.ask("ACCPRESET_CHANGE", nType=1, nAccPreset=1)
        self.assertEqual(reply["nAccPreset"], 1)
        player = self.server.command("player")
        self.assertEqual((player["nCombPreset"], player["nRingPreset"], player["nNeklacePreset"]), (0, 1, 0))
        back = client.ask("ACCPRESET_CHANGE", nType=1, nAccPreset=0)
        self.assertNotEqual(back["llAbility"], reply["llAbility"])
        for fields in ({"nType": 3, "nAccPreset": 0}, {"nType": 0, "nAccPreset": 3}):
            with self.subTest(**fields):
                self.assertEqual(client.ask("ACCPRESET_CHANGE", **fields)["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_a_figure_takes_the_place_of_its_grade(self):
        client = self.log_in(items={MASTER_FIGURE: 1})
        slot = self.server.command("player")["FigureData"][0]["nSlotID"]
        for fields, code in (
            ({"nSlotID": slot, "nType": 1, "nEquipSlot": 1}, ErrorCode.ERROR_CONDITION),
            ({"nSlotID": slot, "nType": 0, "nEquipSlot": 2}, ErrorCode.ERROR_TABLE),
            ({"nSlotID": slot + 1, "nType": 1, "nEquipSlot": 2}, ErrorCode.ERROR_OWN),
            ({"nSlotID": 0, "nType": 3, "nEquipSlot": 2}, ErrorCode.ERROR_CONDITION),
            ({"nSlotID": 0, "nType": 1, "nEquipSlot": 8}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("FIGURE_EQUIP", **fields)["nReturnCode"], code)
        worn = client.ask("FIGURE_EQUIP", nSlotID=slot, nType=1, nEquipSlot=2)
        self.assertEqual(self.server.command("player")["FigureTab"][1]["nEquipFigure"][2], slot)
        bare = client.ask("FIGURE_EQUIP", nSlotID=0, nType=1, nEquipSlot=2)
        self.assertNotEqual(worn["llAbility"], bare["llAbility"])

    def test_gold_cards_keep_within_their_kind_s_capacity(self):
        client = self.log_in(items={WING_CARD: 3})
        cards = self.server.command("player")["GoldCardData"]
        self.assertTrue(all(card["nCost"] in (2, 3) for card in cards))
        (first, second, third), costs = ([card[key] for card in cards] for key in ("nSlotID", "nCost"))
        capacity = costs[0] + costs[1]
        # The server reads the player anew at each request.
        self.server.command("edit_player", points={"GOLD_CARD_WING_COST": capacity})
        reply = client.ask("GOLDCARD_EQUIP", nSlotID=first, nType=0, nEquipSlot=0)
        self.assertEqual(reply["GOLD_CARD_WING_COST"], capacity)
        self.assertEqual(client.ask("GOLDCARD_EQUIP", nSlotID=first, nType=0, nEquipSlot=1)["nReturnCode"], -14)
        self.assertGreater(client.ask("GOLDCARD_EQUIP", nSlotID=second, nType=0, nEquipSlot=1)["nReturnCode"], 0)
        refused = client.ask("GOLDCARD_EQUIP", nSlotID=third, nType=0, nEquipSlot=2)
        self.assertEqual(refused["nReturnCode"], ErrorCode.ERROR_CONDITION)
        # Replacing a card frees its cost.
        replaced = client.ask("GOLDCARD_EQUIP", nSlotID=third, nType=0, nEquipSlot=1)["nReturnCode"]
        self.assertEqual(replaced > 0, costs[2] <= costs[1])
