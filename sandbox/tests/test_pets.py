"""Pet decks: choosing the active one, filling it, and what its pets lend."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY, ePOINT
from sandbox.wire.errors import ErrorCode

EMBER_KIT, POND_TURTLE, OWLET = 101002, 101012, 101022
EMBER_SOUL = 100002
PET_ATTACK = eABILITY.PET_ATTACK_PERCENT


class PetDeckTest(ServerTest):
    def test_a_deck_is_sent_whole_and_only_the_active_one_lends_its_pets_stats(self):
        client = self.log_in("new", items={str(EMBER_KIT): 1, str(POND_TURTLE): 1, str(EMBER_SOUL): 3})
        attack = client.user["llAbility"][PET_ATTACK]

        reply = client.ask("EQUIP_PET", PetDeck=1, nEquipPet=[EMBER_KIT, 0, 0, 0, 0])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["PetDeck"][1]["nEquipPet"], [EMBER_KIT, 0, 0, 0, 0])
        self.assertEqual(reply["llAbility"][PET_ATTACK], attack, "deck 0 is still the one that fights")

        reply = client.ask("PETPRESET_CHANGE", nPetPreset=1)
        self.assertEqual((reply["nReturnCode"] > 0, reply["nPetPreset"]), (True, 1))
        self.assertGreater(reply["llAbility"][PET_ATTACK], attack)

        before = self.server.command("player")
        for deck, places, code in (
            (3, [0] * 5, ErrorCode.ERROR_CONDITION),
            (-1, [0] * 5, ErrorCode.ERROR_CONDITION),
            (0, [0] * 4, ErrorCode.ERROR_CONDITION),
            (0, [EMBER_KIT, EMBER_KIT, 0, 0, 0], ErrorCode.ERROR_CONDITION),
            (0, [EMBER_SOUL, 0, 0, 0, 0], ErrorCode.ERROR_TABLE),
            (0, [OWLET, 0, 0, 0, 0], ErrorCode.ERROR_OWN),
        ):
            with self.subTest(deck=deck, places=places):
                self.assertEqual(client.ask("EQUIP_PET", PetDeck=deck, nEquipPet=places)["nReturnCode"], code)
        for preset in (3, -1):
            with self.subTest(preset=preset):
                reply = client.ask("PETPRESET_CHANGE", nPetPreset=preset)
                self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(self.server.command("player"), before)


class PetStarsTest(ServerTest):
    def test_a_star_takes_the_soul_stones_of_its_step_and_gives_the_stats_of_the_next_row(self):
        client = self.log_in("new", items={str(EMBER_KIT): 1, str(EMBER_SOUL): 7}, points={"GOLD": 0})
        client.ask("EQUIP_PET", PetDeck=0, nEquipPet=[EMBER_KIT, 0, 0, 0, 0])
        attack = client.ask("PETPRESET_CHANGE", nPetPreset=0)["llAbility"][PET_ATTACK]

        reply = client.ask("GRADEUP_ITEM", nItemID=EMBER_KIT, Materials=[])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["ItemData"]["nItemID"], reply["ItemData"]["nStarGradeLevel"]), (EMBER_KIT, 1))
        self.assertEqual(reply["Materials"], [{"nItemID": EMBER_SOUL, "nCount": 2}])
        self.assertEqual(reply["llPoint"][ePOINT.GOLD], 0, "soul stones are the only cost")
        self.assertGreater(reply["llAbility"][PET_ATTACK], attack)

        before = self.server.command("player")
        for fields, code in (
            ({"nItemID": EMBER_KIT, "Materials": []}, ErrorCode.ERROR_CONDITION),
            ({"nItemID": EMBER_SOUL, "Materials": []}, ErrorCode.ERROR_TABLE),
            ({"nItemID": OWLET, "Materials": []}, ErrorCode.ERROR_OWN),
            ({"nItemID": EMBER_KIT, "Materials": [{"nItemID": EMBER_SOUL, "nCount": 1}]}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(fields=fields):
                self.assertEqual(client.ask("GRADEUP_ITEM", **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_only_a_six_star_pet_is_enchanted_and_each_level_is_paid_in_pet_spirit(self):
        client = self.log_in(
            "new",
            items={str(EMBER_KIT): 1, str(POND_TURTLE): 1},
            owned={str(EMBER_KIT): {"nStarGradeLevel": 6}, str(POND_TURTLE): {"nStarGradeLevel": 5}},
            points={"PET_SPIRIT": 25},
            fields={"nMaxZone": 999999},
        )
        kept = client.user["llAbility"][eABILITY.SUPER_PET_ATTACK_PERCENT]
        client.ask("EQUIP_PET", PetDeck=0, nEquipPet=[EMBER_KIT, 0, 0, 0, 0])
        in_deck = client.ask("PETPRESET_CHANGE", nPetPreset=0)["llAbility"][PET_ATTACK]
        reply = client.ask("ENCHANT_ITEM", nItemID=EMBER_KIT, nCount=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llAbility"][PET_ATTACK], in_deck, "in the deck it gives what six stars give")
        self.assertEqual(reply["ItemData"]["nEnchant"], 1)
        self.assertEqual(reply["llPoint"][ePOINT.PET_SPIRIT], 5)
        self.assertGreater(reply["llAbility"][eABILITY.SUPER_PET_ATTACK_PERCENT], kept, "what the enchant keeps")

        before = self.server.command("player")
        for item_id, count, code in (
            (EMBER_KIT, 1, ErrorCode.ERROR_CONDITION),
            (EMBER_KIT, 2, ErrorCode.ERROR_CONDITION),
            (POND_TURTLE, 1, ErrorCode.ERROR_CONDITION),
            (OWLET, 1, ErrorCode.ERROR_OWN),
        ):
            with self.subTest(item=item_id, count=count):
                self.assertEqual(client.ask("ENCHANT_ITEM", nItemID=item_id, nCount=count)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)
