"""Pet decks: choosing the active one, filling it, and what its pets lend."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eABILITY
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
