"""Renaming the character."""

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode


class RenameTest(ServerTest):
    def test_a_free_decent_name_costs_500_diamonds_and_anything_else_nothing(self):
        self.server.command("create_player", preset="new", nickname="Taken")
        client = self.log_in("rich")
        diamonds = client.user["llPoint"][ePOINT.DIAMOND]
        before = self.server.command("player")
        for name, code in (
            ("taken", ErrorCode.ERROR_REGIST_NICKNAME),
            ("MoronKing", ErrorCode.ERROR_REGIST_BANNAME),
            ("x", ErrorCode.ERROR_REGIST_BANNAME),
        ):
            with self.subTest(name=name):
                self.assertEqual(client.ask("CHANGE_NICKNAME", szChangeName=name)["nReturnCode"], code)
        self.assertEqual(self.server.command("player"), before)

        reply = client.ask("CHANGE_NICKNAME", szChangeName="Brave Ada")
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["szNickName"], reply["Diamond"]), ("Brave Ada", diamonds - 500))
        self.assertEqual(self.server.command("player")["szNickName"], "Brave Ada")

        self.server.command("edit_player", points={"DIAMOND": 499})
        self.assertEqual(
            client.ask("CHANGE_NICKNAME", szChangeName="Braver Ada")["nReturnCode"], ErrorCode.ERROR_NEED_DIAMOND
        )
