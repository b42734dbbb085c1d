"""Equipping and training mercenaries and conjurants."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

STEEL, CROSS, RAGE, NATURE = 4001, 4101, 8001, 8101
# Pieces that train: an ancient sword (grade 7, tier 4) and a mythic trident (grade 6, tier 1); and one that doesn't.
ANCIENT_SWORD, MYTHIC_TRIDENT, MYTHIC_SWORD = 10025, 10024, 10021
ANCIENT_RING, ANCIENT_RING_STARRED, LEGENDARY_RING = 60071, 60072, 60061


def material(item_id, count):
    return {"nItemID": item_id, "nCount": count}


class CompanionTest(ServerTest):
    def test_a_mercenary_is_equipped_in_its_company(self):
        client = self.log_in(items={STEEL: 1, STEEL + 1: 1})
        reply = client.ask("EQUIP_MERCENARY", nItemID=STEEL, nSlot=14)
        self.assertEqual(reply["EquipMercenary"], [{"nSlot": 14, "nItemID": STEEL}])
        attack_before = reply["llAbility"]
        reply = client.ask("EQUIP_MERCENARY", nItemID=STEEL + 1, nSlot=14)
        self.assertEqual(reply["EquipMercenary"], [{"nSlot": 14, "nItemID": STEEL + 1}])
        self.assertNotEqual(reply["llAbility"], attack_before, "the second stage lends more")
        for fields, code in (
            ({"nItemID": CROSS, "nSlot": 15}, ErrorCode.ERROR_OWN),
            ({"nItemID": STEEL, "nSlot": 15}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(**fields):
                self.assertEqual(client.ask("EQUIP_MERCENARY", **fields)["nReturnCode"], code)

    def test_a_conjurant_is_held_in_its_place_and_equipped(self):
        client = self.log_in(items={RAGE + 2: 1})
        groups = self.server.command("player")["BattleConjurantData"]
        self.assertEqual([info["nItemID"] for info in groups[0]["BattleConjurant"]], [0, 0, RAGE + 2, 0, 0])
        self.assertEqual(client.ask("BATTLE_CONJURANT_EQUIP", nItemID=RAGE)["nReturnCode"], ErrorCode.ERROR_OWN)
        reply = client.ask("BATTLE_CONJURANT_EQUIP", nItemID=RAGE + 2)
        self.assertEqual(reply["BattleConjurantEquip"], RAGE + 2)

    def test_training_takes_its_materials_and_opens_the_next_stage_once_full(self):
        client = self.log_in(items={STEEL: 1, ANCIENT_SWORD: 20, MYTHIC_TRIDENT: 2, MYTHIC_SWORD: 1})
        reply = client.ask("ENCHANT_MERCENARY", nItemID=STEEL, Materials=[material(MYTHIC_TRIDENT, 2)])
        self.assertEqual(reply["MainItem"], {"nItemID": STEEL, "nItemExp": 160})
        self.assertEqual(reply["Mercenary"], {"nItemID": STEEL, "nExpansionLevel": 0})
        self.assertEqual(reply["MaterialItems"], [material(MYTHIC_TRIDENT, 0)])
        self.assertEqual(len(reply["llAbility"]), 270)

        # The last piece may go past the total, which stops there.
        reply = client.ask("ENCHANT_MERCENARY", nItemID=STEEL, Materials=[material(ANCIENT_SWORD, 11)])
        self.assertEqual(reply["MainItem"]["nItemExp"], 1000)
        self.assertEqual(reply["Mercenary"]["nExpansionLevel"], 1)
        self.assertEqual(reply["MaterialItems"], [material(ANCIENT_SWORD, 9)])
        full = client.ask("ENCHANT_MERCENARY", nItemID=STEEL, Materials=[material(ANCIENT_SWORD, 1)])
        self.assertEqual(full["nReturnCode"], ErrorCode.ERROR_MAX_LEVEL)

    def test_training_refuses_what_does_not_train(self):
        items = {STEEL: 1, MYTHIC_SWORD: 1, ANCIENT_SWORD: 1, RAGE: 1, ANCIENT_RING: 2, ANCIENT_RING_STARRED: 1}
        client = self.log_in(items=items | {LEGENDARY_RING: 1}, fields={"nLockList": [ANCIENT_RING]})
        before = self.server.command("player")
        for name, item_id, materials, code in (
            ("ENCHANT_MERCENARY", STEEL, [material(MYTHIC_SWORD, 1)], ErrorCode.ERROR_CONDITION),
            ("ENCHANT_MERCENARY", STEEL, [material(ANCIENT_SWORD, 2)], ErrorCode.ERROR_CONDITION),
            ("ENCHANT_MERCENARY", STEEL, [material(ANCIENT_SWORD, 0)], ErrorCode.ERROR_CONDITION),
            ("ENCHANT_MERCENARY", STEEL, [], ErrorCode.ERROR_CONDITION),
            ("ENCHANT_MERCENARY", STEEL, [material(ANCIENT_RING, 1)], ErrorCode.ERROR_CONDITION),
            ("ENCHANT_MERCENARY", CROSS, [material(ANCIENT_SWORD, 1)], ErrorCode.ERROR_OWN),
            ("BATTLE_CONJURANT_ENCHANT", RAGE, [material(ANCIENT_RING, 1)], ErrorCode.ERROR_CONDITION),
            ("BATTLE_CONJURANT_ENCHANT", RAGE, [material(ANCIENT_RING_STARRED, 1)], ErrorCode.ERROR_CONDITION),
            ("BATTLE_CONJURANT_ENCHANT", RAGE, [material(LEGENDARY_RING, 1)], ErrorCode.ERROR_CONDITION),
            ("BATTLE_CONJURANT_ENCHANT", RAGE, [material(ANCIENT_SWORD, 1)], ErrorCode.ERROR_CONDITION),
            ("BATTLE_CONJURANT_ENCHANT", NATURE, [material(ANCIENT_RING, 1)], ErrorCode.ERROR_OWN),
        ):
            with self.subTest(name, item=item_id, materials=materials):
                self.assertEqual(client.ask(name, nItemID=item_id, Materials=materials)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

    def test_a_conjurant_trains_with_accessories_and_opens_its_kind(self):
        client = self.log_in(items={RAGE: 1, ANCIENT_RING: 7})
        reply = client.ask("BATTLE_CONJURANT_ENCHANT", nItemID=RAGE, Materials=[material(ANCIENT_RING, 7)])
        self.assertEqual(reply["MainItem"], {"nItemID": RAGE, "nItemExp": 1000})
        self.assertEqual(reply["BattleConjurant"], {"nExpansionLevel": 1})
        self.assertEqual(reply["MaterialItems"], [material(ANCIENT_RING, 0)])
        rage = self.server.command("player")["BattleConjurantData"][0]
        self.assertEqual((rage["nExpansionLevel"], rage["BattleConjurant"][0]["llExp"]), (1, 1000))
