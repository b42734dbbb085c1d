"""What the server refuses of skills. The client never asks for it, so no scenario does."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

CLEAVE, WHIRLWIND, RUNE, METAL_BOOK = 1000, 2000, 41000, 140001


def deck(*skills):
    return {"nSkillDeck": 0, "nSkills": [*skills, *[0] * (9 - len(skills))]}


class SkillTest(ServerTest):
    def test_a_refused_request_changes_nothing(self):
        client = self.log_in(skills={CLEAVE: {"nLevel": 10}}, items={METAL_BOOK: 100})
        before = self.server.command("player")
        for name, fields, code in (
            ("SKILL_ACITVE", {"nSkillID": WHIRLWIND}, ErrorCode.ERROR_LEVEL_CONDITION),
            ("SKILL_ACITVE", {"nSkillID": RUNE}, ErrorCode.ERROR_OWN),
            ("SKILL_EQUIP", deck(WHIRLWIND), ErrorCode.ERROR_CONDITION),
            ("SKILL_EQUIP", deck(CLEAVE, CLEAVE), ErrorCode.ERROR_CONDITION),
            ("SKILL_EQUIP", deck(0, 0, 0, 0, 0, 0, CLEAVE), ErrorCode.ERROR_CONDITION),
            ("SKILL_ENCHANT", {"nSkillID": CLEAVE, "nCount": 1}, ErrorCode.ERROR_CONDITION),
            ("SKILL_TRANSCEND", {"nSkillID": CLEAVE}, ErrorCode.ERROR_CONDITION),
            ("SKILL_EXCEEDLIMIT", {"nSkillID": CLEAVE}, ErrorCode.ERROR_LEVEL_CONDITION),
            ("SKILL_EXCEEDLIMIT_ENCHANT", {"nSkillID": CLEAVE}, ErrorCode.ERROR_MAX_LEVEL),
        ):
            with self.subTest(name, **fields):
                self.assertEqual(client.ask(name, **fields)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)
