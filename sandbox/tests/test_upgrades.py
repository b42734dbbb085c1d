"""What the server refuses of growth and equipment. The client never asks for it, so no scenario does."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

SWORD, MYTHIC_SWORD = 10001, 10021
ATTACK = {"nGrowthType": 0, "nGrowthAbility": 0}


class UpgradeTest(ServerTest):
    def test_a_refused_request_changes_nothing(self):
        client = self.log_in(points={"GOLD": 20, "ENCHANT_STONE": 7, "DIAMOND": 999}, items={MYTHIC_SWORD: 1})
        before = self.server.command("player")
        for name, fields, code in (
            ("PLAYER_LEVELUP", {"nCount": 1}, ErrorCode.ERROR_CONDITION),
            ("PLAYER_LEVELUP2", {"nCount": 1}, ErrorCode.ERROR_LEVEL_CONDITION),
            ("GROWTH_LEVELUP", ATTACK | {"nCount": 2}, ErrorCode.ERROR_CONDITION),
            ("GROWTH_LEVELUP", ATTACK | {"nCount": -1}, ErrorCode.ERROR_CONDITION),
            ("GROWTH_LEVELUP", ATTACK | {"nCount": 501}, ErrorCode.ERROR_MAX_LEVEL),
            ("GROWTH_EXP_LEVEL_RESET", {"nGrowthType": 1}, ErrorCode.ERROR_CONDITION),
            ("ITEM_EQUIP", {"nItemID": SWORD + 1, "nEquipSlot": 1}, ErrorCode.ERROR_OWN),
            ("ITEM_EQUIP", {"nItemID": SWORD, "nEquipSlot": 2}, ErrorCode.ERROR_TABLE),
            ("ITEM_EQUIP", {"nItemID": 0, "nEquipSlot": 1}, ErrorCode.ERROR_CONDITION),
            ("ENCHANT_ITEM", {"nItemID": SWORD, "nCount": 2}, ErrorCode.ERROR_CONDITION),
            ("ENCHANT_ITEM", {"nItemID": MYTHIC_SWORD, "nCount": 51}, ErrorCode.ERROR_MAX_LEVEL),
            ("EXPENSION_ITEM", {"nItemID": MYTHIC_SWORD}, ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)
