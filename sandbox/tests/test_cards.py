"""Enchants and successions of cards, the gold-card titles and the collection book."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

SLIME_4, MASTER_4, MASTER_5, DANCER_6 = 160041, 170041, 170051, 180061
WING_4, SHIELD_4, CROWN_4, WING_5 = 310041, 320041, 330041, 310051
ENCHANT_STONE, GILDED_LEAF = 12, 43
FIRST_WING_TITLE, FIRST_SHIELD_TITLE = 51001, 52001
GRADE_4_BOOK = 4  # The collection of the three gold cards of grade 4.


def slots(records, item_id, enchant=0):
    return [record["nSlotID"] for record in records if record["nItemID"] == item_id and record["nEnchant"] == enchant]


def title(records, title_id):
    return next(record for record in records if record["nTitleID"] == title_id)


class CardEnchantTest(ServerTest):
    def test_an_enchant_takes_the_cards_of_its_level(self):
        client = self.log_in("collector")
        figures = client.user["FigureData"]
        target, material = slots(figures, SLIME_4)[:2]
        stones = client.user["llPoint"][ENCHANT_STONE]
        reply = client.ask("ENCHANT_FIGURE", nSlotID=target, SlotArray=[material])
        self.assertGreater(reply["nReturnCode"], 0)
        changed = {record["nSlotID"]: (record["nEnchant"], record["nCount"]) for record in reply["FigureData"]}
        self.assertEqual(changed, {target: (1, 1), material: (0, 0)}, "a consumed card comes back with count 0")
        record = self.server.command("player")
        # A figure's reply carries no points, so its levels cost none; the gold card's do (below).
        self.assertEqual(record["llPoint"][ENCHANT_STONE], stones)
        self.assertNotIn(material, [figure["nSlotID"] for figure in record["FigureData"]])

        spare = slots(figures, SLIME_4)[2:]
        locked, worn = slots(figures, MASTER_5, 2)[0], slots(figures, DANCER_6, 4)[0]
        before = self.server.command("player")
        for slot_id, materials, code in (
            (target, [], ErrorCode.ERROR_CONDITION),  # Level 2 takes one card.
            (target, spare[:2], ErrorCode.ERROR_CONDITION),
            (target, [spare[0], spare[0]], ErrorCode.ERROR_SAME_INDEX),
            (target, [target], ErrorCode.ERROR_SAME_INDEX),
            (target, [slots(figures, MASTER_5)[0]], ErrorCode.ERROR_CONDITION),  # Another grade.
            (slots(figures, MASTER_5)[0], [locked], ErrorCode.ERROR_CONDITION),
            (slots(figures, DANCER_6)[0], [worn], ErrorCode.ERROR_CONDITION),
            (target, [999_999], ErrorCode.ERROR_OWN),
        ):
            with self.subTest(slot_id=slot_id, materials=materials):
                self.assertEqual(
                    client.ask("ENCHANT_FIGURE", nSlotID=slot_id, SlotArray=materials)["nReturnCode"], code
                )
        self.assertEqual(self.server.command("player"), before)
        # A card of another kind but the same grade will do.
        reply = client.ask("ENCHANT_FIGURE", nSlotID=target, SlotArray=[slots(figures, MASTER_4)[0]])
        self.assertGreater(reply["nReturnCode"], 0)

    def test_a_lost_roll_keeps_the_level_but_not_the_materials(self):
        # Six gold cards one level below the top, which takes three cards and succeeds 37 times in 100.
        targets = [{"nItemID": WING_4, "nEnchant": 9} for _ in range(6)]
        materials = [{"nItemID": SHIELD_4} for _ in range(18)]
        client = self.log_in("new", pieces=targets + materials, points={"GOLD_CARD": 10_000})
        cards = client.user["GoldCardData"]
        spare, lost = slots(cards, SHIELD_4), 0
        for target in slots(cards, WING_4, 9):
            used, spare = spare[:3], spare[3:]
            reply = client.ask("ENCHANT_GOLDCARD", nSlotID=target, SlotArray=used)
            changed = {record["nSlotID"]: (record["nEnchant"], record["nCount"]) for record in reply["GoldCardData"]}
            if reply["nReturnCode"] == ErrorCode.ERROR_ENCHANT_FAIL:
                lost += 1
                self.assertEqual(changed[target], (9, 1))
            else:
                self.assertGreater(reply["nReturnCode"], 0)
                self.assertEqual(changed[target], (10, 1))
            self.assertEqual([changed[slot_id] for slot_id in used], [(0, 0)] * 3)
        self.assertGreater(lost, 0)
        record = self.server.command("player")
        self.assertEqual(record["llPoint"][GILDED_LEAF], 10_000 - 6 * 400)
        self.assertEqual(len(record["GoldCardData"]), 6)

    def test_a_succession_passes_the_enchant_to_a_card_of_the_same_kind_and_grade_with_less(self):
        client = self.log_in("collector")
        figures = client.user["FigureData"]
        source, lower, plain = slots(figures, SLIME_4, 3)[0], slots(figures, SLIME_4, 1)[0], slots(figures, SLIME_4)[0]
        before = self.server.command("player")
        for source_id, target_id, code in (
            (lower, source, ErrorCode.ERROR_CONDITION),  # The target has more.
            (source, source, ErrorCode.ERROR_SAME_INDEX),
            (source, slots(figures, MASTER_4)[0], ErrorCode.ERROR_CONDITION),  # Another kind.
            (source, 999_999, ErrorCode.ERROR_OWN),
        ):
            with self.subTest(source=source_id, target=target_id):
                reply = client.ask("SUCCESSION_ITEM", nFromSlotID=source_id, nTargetSlotID=target_id)
                self.assertEqual(reply["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        reply = client.ask("SUCCESSION_ITEM", nFromSlotID=source, nTargetSlotID=plain)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(
            {record["nSlotID"]: record["nEnchant"] for record in reply["FigureData"]}, {source: 0, plain: 3}
        )
        cards = client.user["GoldCardData"]
        reply = client.ask(
            "SUCCESSION_GOLDCARD", nFromSlotID=slots(cards, WING_4, 2)[0], nTargetSlotID=slots(cards, WING_4)[0]
        )
        self.assertGreater(reply["nReturnCode"], 0)


class GoldCardTitleTest(ServerTest):
    def test_titles_are_fulfilled_by_zones_then_activated_then_claimed(self):
        client = self.log_in("collector")
        titles = client.user["TitleData"]
        self.assertEqual(len([t for t in titles if t["nTitleID"] // 1000 in (51, 52, 53)]), 30)
        self.assertEqual(title(titles, FIRST_SHIELD_TITLE + 5)["nState"], 0, "stage 2-30 is not cleared")

        self.server.command("edit_player", fields={"nMaxZone": 203001})
        client.ask("QUEST_UPDATE_GOLDCARD")
        self.assertEqual(
            [(name, push["nTitleID"], push["nTitleState"]) for name, push in client.pushes],
            [("TITLE_QUEST_UPDATE", FIRST_SHIELD_TITLE + 5, 1)],
        )
        self.assertGreater(client.ask("QUEST_UPDATE_GOLDCARD")["nReturnCode"], 0)
        self.assertEqual(client.pushes, [], "a title is fulfilled once")

        reply = client.ask("TITLE_ACITVE", nTitleID=FIRST_WING_TITLE)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nTitleID"], reply["nState"]), (FIRST_WING_TITLE, 2))
        self.assertNotEqual(reply["llAbility"], client.user["llAbility"])
        for name, fields, code in (
            ("TITLE_ACITVE", {"nTitleID": FIRST_WING_TITLE}, ErrorCode.ERROR_CONDITION),
            ("TITLE_ACITVE", {"nTitleID": FIRST_SHIELD_TITLE + 9}, ErrorCode.ERROR_CONDITION),  # Not fulfilled.
            ("TITLE_ACITVE", {"nTitleID": 1}, ErrorCode.ERROR_NOT_EXIST),
            ("TITLE_REWARD", {"nTitleID": FIRST_WING_TITLE, "nLevel": 2}, ErrorCode.ERROR_CONDITION),
            ("TITLE_REWARD", {"nTitleID": FIRST_WING_TITLE + 1, "nLevel": 2}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)

        leaves = self.server.command("player")["llPoint"][GILDED_LEAF]
        reply = client.ask("TITLE_REWARD", nTitleID=FIRST_WING_TITLE, nLevel=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nLevel"], reply["nRewards"]), (1, [2]))
        self.assertEqual([name for name, _ in client.pushes], ["PLAYER_REWARD"])
        self.assertEqual(self.server.command("player")["llPoint"][GILDED_LEAF], leaves + 10)
        self.assertEqual(
            client.ask("TITLE_REWARD", nTitleID=FIRST_WING_TITLE, nLevel=1)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )


class CollectionTest(ServerTest):
    def test_cards_fill_the_slots_of_a_collection_which_then_gives_its_abilities(self):
        client = self.log_in("collector")
        cards = client.user["GoldCardData"]
        book = next(entry for entry in client.user["GoldCardCollection"] if entry["nCollectionID"] == GRADE_4_BOOK)
        self.assertEqual(book["nCollectionSlot"], [0] * 5)

        def register(slot_index, slot_id):
            materials = [0] * 5
            materials[slot_index] = slot_id
            return client.ask("GOLDCARD_ADD_COLLECTION", nCollectionID=GRADE_4_BOOK, Materials=materials)

        wing = slots(cards, WING_4)[0]
        reply = register(0, wing)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["Material"], wing)
        self.assertEqual(reply["GoldCardCollection"]["nCollectionSlot"], [WING_4, 0, 0, 0, 0])
        self.assertNotIn(wing, [card["nSlotID"] for card in self.server.command("player")["GoldCardData"]])

        before = self.server.command("player")
        for slot_index, slot_id, code in (
            (0, slots(cards, WING_4)[1], ErrorCode.ERROR_CONDITION),  # Registered already.
            (1, slots(cards, WING_4)[1], ErrorCode.ERROR_CONDITION),  # Not the slot's card.
            (0, slots(cards, WING_4, 2)[0], ErrorCode.ERROR_CONDITION),
            (1, slots(cards, SHIELD_4)[0], ErrorCode.ERROR_CONDITION),  # Locked.
            (3, slots(cards, SHIELD_4)[1], ErrorCode.ERROR_CONDITION),  # An empty slot.
            (2, 999_999, ErrorCode.ERROR_OWN),
        ):
            with self.subTest(slot_index=slot_index, slot_id=slot_id):
                self.assertEqual(register(slot_index, slot_id)["nReturnCode"], code)
        two = [0, slots(cards, SHIELD_4)[1], slots(cards, CROWN_4)[0], 0, 0]
        reply = client.ask("GOLDCARD_ADD_COLLECTION", nCollectionID=GRADE_4_BOOK, Materials=two)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(self.server.command("player"), before)

        self.assertGreater(register(1, slots(cards, SHIELD_4)[1])["nReturnCode"], 0)
        reply = register(2, slots(cards, CROWN_4)[0])
        self.assertEqual(reply["GoldCardCollection"]["nCollectionSlot"], [WING_4, SHIELD_4, CROWN_4, 0, 0])
        self.assertNotEqual(self.server.command("player")["llAbility"], before["llAbility"])

    def test_favourites_take_the_free_places_of_a_list_of_ten(self):
        client = self.log_in("collector")
        self.assertEqual(client.user["FavoriteCollectionList"], [0] * 10)
        for collection in (2, 3):
            reply = client.ask("GOLDCARD_FAVORITE_ADD_COLLECTION", nCollectionID=collection)
            self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["FavoriteCollectionList"], [2, 3] + [0] * 8)
        reply = client.ask("GOLDCARD_FAVORITE_DELETE_COLLECTION", nCollectionID=2)
        self.assertEqual(reply["FavoriteCollectionList"], [0, 3] + [0] * 8)
        for name, collection in (
            ("GOLDCARD_FAVORITE_ADD_COLLECTION", 3),
            ("GOLDCARD_FAVORITE_ADD_COLLECTION", 99),
            ("GOLDCARD_FAVORITE_DELETE_COLLECTION", 2),
            ("GOLDCARD_FAVORITE_DELETE_COLLECTION", 0),
        ):
            with self.subTest(name, collection=collection):
                self.assertLess(client.ask(name, nCollectionID=collection)["nReturnCode"], 0)
        self.server.command("edit_player", fields={"FavoriteCollectionList": list(range(3, 13))})
        reply = client.ask("GOLDCARD_FAVORITE_ADD_COLLECTION", nCollectionID=2)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)
