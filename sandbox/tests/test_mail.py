"""The mailbox's letters and receiving them, and the portrait."""

import json

from sandbox.server.rules import mail as mail_rules
from sandbox.tests.client import ServerTest, fetch
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

FIRST_CHIEF, MID_GAME_LOCK = 100501, 202601  # The zones that the two locked sample letters wait for.
FREE, LOCKED, OTHER_KIND = 2, 6, 101  # Portraits: one that may be chosen, one that may not, a guild flag.


class MailTest(ServerTest):
    def mails(self, client):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/loadmail"
        cookie = f"connect.sid={client.account['cookie']}"
        with fetch(address, {"playerid": client.account["playerid"]}, "POST", cookie) as response:
            return json.load(response)["mails"]

    def by_title(self, client, title):
        return next(mail for mail in self.mails(client) if mail["title"] == title)

    def test_each_preset_has_a_locked_a_lasting_and_a_many_item_letter(self):
        for preset, lock in (("new", FIRST_CHIEF), ("mid-game", MID_GAME_LOCK)):
            with self.subTest(preset=preset):
                client = self.log_in(preset)
                mails = self.mails(client)
                locked = [mail for mail in mails if mail["stageid"]]
                self.assertEqual(len(locked), 1)
                self.assertEqual(mail_rules.tables.row("IG_Post", locked[0]["stageid"])["dwConditionDetail"], lock)
                self.assertLess(client.user["nMaxZone"], lock)
                self.assertTrue(any(mail["infinite"] in (1, 2) for mail in mails))
                self.assertTrue(any(len(mail["itemData"]) > 2 for mail in mails))
                self.assertEqual({mail["state"] for mail in mails}, {0})

    def test_a_letter_is_received_once_and_its_items_come_by_the_reward_push(self):
        client = self.log_in("new")
        supply = self.by_title(client, "UI_mail_supply_title")
        gold = self.server.command("player")["llPoint"][ePOINT.GOLD]
        reply = client.ask("RECV_MAIL", dwMailID=supply["mailid"])
        self.assertGreater(reply["nReturnCode"], 0)
        rewards = [push for name, push in client.pushes if name == "PLAYER_REWARD"]
        self.assertEqual(len(rewards), 1)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.GOLD], gold + 20_000)
        self.assertEqual(self.by_title(client, "UI_mail_supply_title")["state"], 1)

        for mail_id, code in (
            (supply["mailid"], ErrorCode.ERROR_MAIL_ALREADY_RECEIVED),
            (99_999, ErrorCode.ERROR_NULL),
            (self.by_title(client, "UI_mail_frontier_title")["mailid"], ErrorCode.ERROR_CONDITION),
        ):
            with self.subTest(mail_id=mail_id):
                reply = client.ask("RECV_MAIL", dwMailID=mail_id)
                self.assertEqual(reply["nReturnCode"], code)
                self.assertEqual(client.pushes, [])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.GOLD], gold + 20_000)

    def test_a_letter_that_runs_out_unclaimed_is_listed_no_more_and_refused_if_asked_for(self):
        client = self.log_in("new")
        expired = self.by_title(client, "UI_mail_expired_title")
        self.server.command("mail_expire", title="UI_mail_expired_title")
        self.assertNotIn(expired["mailid"], [mail["mailid"] for mail in self.mails(client)])
        # A list loaded before it ran out still holds it.
        before = self.server.command("player")["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("RECV_MAIL", dwMailID=expired["mailid"])
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_MAIL_OVERTIME)
        self.assertEqual(client.pushes, [])
        self.assertNotIn(expired["mailid"], [mail["mailid"] for mail in self.mails(client)])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DIAMOND], before)

    def test_receiving_all_gives_the_open_letters_and_tells_of_the_expired_one(self):
        client = self.log_in("new")
        self.server.command("mail_expire", title="UI_mail_expired_title")
        before = self.server.command("player")["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("RECV_MAILS", dwMailID=0)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_MAIL_OVERTIME)
        self.assertEqual(len([name for name, _ in client.pushes if name == "PLAYER_REWARD"]), 1)
        # The welcome's 300 and the event's 100; the expired 1,000 and the locked 500 stay out.
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DIAMOND], before + 400)
        states = {mail["title"]: mail["state"] for mail in self.mails(client)}
        self.assertEqual(
            states,
            {
                "UI_mail_welcome_title": 1,
                "UI_mail_supply_title": 1,
                "UI_mail_event_title": 1,
                "UI_mail_frontier_title": 0,
            },
        )
        self.assertEqual(client.ask("RECV_MAILS", dwMailID=0)["nReturnCode"], ErrorCode.ERROR_MAIL_ALREADY_RECEIVED)

    def test_a_locked_letter_opens_once_its_zone_is_won(self):
        client = self.log_in("new", fields={"nMaxZone": FIRST_CHIEF - 100, "nSaveZone": FIRST_CHIEF})
        frontier = self.by_title(client, "UI_mail_frontier_title")
        self.assertEqual(client.ask("RECV_MAIL", dwMailID=frontier["mailid"])["nReturnCode"], ErrorCode.ERROR_CONDITION)
        client.ask("ZONE_START", nZoneID=FIRST_CHIEF, fRealTime=0)
        self.assertGreater(client.ask("ZONE_END", nZoneID=FIRST_CHIEF, fPlayTime=1)["nReturnCode"], 0)
        self.assertGreater(client.ask("RECV_MAIL", dwMailID=frontier["mailid"])["nReturnCode"], 0)
        items = [item["nItemID"] for item in frontier["itemData"]]
        pushed = [push for name, push in client.pushes if name == "PLAYER_REWARD"][-1]
        self.assertEqual(sorted(entry["nItemID"] for entry in pushed["RewardPoint"]), sorted(items))


class ProfileTest(ServerTest):
    def test_a_portrait_that_may_be_used_is_taken_and_the_others_refused_with_the_current_one(self):
        client = self.log_in("new")
        first = client.user["nProfileID"]
        for wanted, code in ((LOCKED, ErrorCode.ERROR_CONDITION), (OTHER_KIND, ErrorCode.ERROR_TABLE), (999, -5)):
            with self.subTest(wanted=wanted):
                reply = client.ask("CHANGE_PROFILE", nProfileID=wanted)
                self.assertEqual((reply["nReturnCode"], reply["nProfileID"]), (code, first))
        reply = client.ask("CHANGE_PROFILE", nProfileID=FREE)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["nProfileID"], FREE)
        self.assertEqual(client.ask("PROFILE", dwPlayerID=client.account["playerid"])["nProfileID"], FREE)
        self.assertEqual(client.ask("PROFILE", dwPlayerID=client.account["playerid"] + 1)["nReturnCode"], -4)

    def test_only_a_few_portraits_are_locked_and_not_the_first_one_that_new_players_have(self):
        first = self.log_in("new").user["nProfileID"]
        portraits = [row for row in mail_rules.tables.table("IG_Profile").values() if row["dwImageType"] == 1]
        locked = [row["dwID"] for row in portraits if row["dwProvide"] == 1]
        self.assertIn(LOCKED, locked)
        self.assertLessEqual(len(locked), 2)
        self.assertNotIn(first, locked)
