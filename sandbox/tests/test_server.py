import gzip
import hashlib
import json
import time
import urllib.error
import urllib.parse

import bson

from sandbox import world
from sandbox.server import abilities, presets, records
from sandbox.server.player import Player
from sandbox.tests.client import Server, ServerTest, fetch
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

FIRST_ZONE, SECOND_ZONE = 100101, 100201


class Device:
    """Goes through the web requests that lead to a player."""

    def __init__(self, server, device_id):
        self.device_id, self.cookie, self.control = device_id, "", server.url
        self.web = f"http://127.0.0.1:{server.command('addresses')['web']}/"

    def post(self, host, method, **body):
        with fetch(f"{host}users/{method}", body or None, "POST", self.cookie) as response:
            self.cookie = response.headers.get("Set-Cookie", self.cookie).split(";")[0]
            return json.load(response)

    def sign_in(self):
        reply = self.post(self.control, "login", authtype=1, account=self.device_id, version="1.0.0")
        self.account, self.otp = reply.get("accountid"), reply.get("otp")
        return reply["returncode"]

    def player_id(self):
        return self.post(self.web, "getplayerid", accountid=self.account).get("playerid")

    def register(self, nickname):
        return self.post(self.web, "registnickname", accountid=self.account, nickname=nickname)["returncode"]


class WayInTest(ServerTest):
    def new_device(self, name):
        device = Device(self.server, name)
        device.sign_in()
        self.assertIsNone(device.player_id())
        self.assertEqual(device.register(name), 1)
        return device

    def test_the_start_up_file_leads_to_an_archive_with_matching_validators(self):
        body = fetch(self.server.startup_url).read()
        self.assertEqual(body[:4], b"\x1f\x8b\x08\x00")
        url = bson.decode(gzip.decompress(body))["defaults"][0]["url"] + "/Table_re.json.1.0.0.zip"
        head, get = fetch(url, method="HEAD"), fetch(url)
        for name in ("Last-Modified", "ETag", "Content-Length", "Content-Type"):
            self.assertEqual(head.headers[name], get.headers[name])
        self.assertIn(hashlib.md5(get.read()).hexdigest(), head.headers["ETag"])
        self.server.command("archive", state="changed")
        self.assertNotEqual(fetch(url, method="HEAD").headers["ETag"], head.headers["ETag"])

    def test_the_remote_control_answers_only_the_printed_token_under_its_own_address(self):
        port = urllib.parse.urlsplit(self.server.remote_url).port
        token = f"Bearer {self.server.token}"
        cases = [
            ({}, 401),
            ({"Authorization": "Bearer " + "x" * len(self.server.token)}, 401),
            ({"Authorization": self.server.token}, 401),
            ({"Authorization": token, "Host": f"rebound.example:{port}"}, 421),
            ({"Authorization": token, "Host": "127.0.0.1"}, 421),
        ]
        for headers, status in cases:
            with self.subTest(headers=headers), self.assertRaises(urllib.error.HTTPError) as refused:
                fetch(self.server.remote_url + "requests", {}, headers=headers)
            self.assertEqual(refused.exception.code, status)
        with fetch(self.server.remote_url + "connections", {}, headers={"Authorization": token}) as reply:
            self.assertIn("open", json.load(reply))

    def test_a_paced_archive_comes_whole_and_in_its_time(self):
        url = bson.decode(gzip.decompress(fetch(self.server.startup_url).read()))["defaults"][0]["url"]
        whole = fetch(url + "/Table_re.json.1.0.0.zip").read()
        self.server.command("archive", state="normal", pieces=5, seconds=0.4)
        started = time.monotonic()
        self.assertEqual(fetch(url + "/Table_re.json.1.0.0.zip").read(), whole)
        self.assertGreaterEqual(time.monotonic() - started, 0.4)
        self.server.command("archive", state="normal")

    def test_a_player_and_their_session_survive_a_restart(self):
        device = self.new_device("Keeper")
        player_id = device.player_id()
        self.server.stop()
        type(self).server = Server(self.folder)
        again = Device(self.server, "Keeper")
        again.cookie, again.account = device.cookie, device.account
        self.assertEqual(again.player_id(), player_id)

    def test_nobody_gets_at_the_player_of_another(self):
        owner, thief = self.new_device("Owner"), Device(self.server, "Thief")
        thief.sign_in()
        self.assertEqual(thief.register("owner"), ErrorCode.ERROR_REGIST_NICKNAME)
        reply = thief.post(thief.web, "loadmail", playerid=owner.player_id())
        self.assertEqual(reply, {"returncode": ErrorCode.ERROR_INVALID_USERID})
        client = self.connect()
        reply = client.ask("LOGIN", dwPlayerID=owner.player_id(), szOTP=thief.otp)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_INVALID_OTP)
        self.assertEqual(client.ask("PC_INFO")["nReturnCode"], ErrorCode.ERROR_OFFLINE_PLAYER)

    def test_a_prepared_name_goes_to_the_first_new_account_and_the_next_is_asked_for_one(self):
        self.server.command("prepare", preset="new", nickname="Prepared")
        try:
            first, second = Device(self.server, "First"), Device(self.server, "Second")
            for device in (first, second):
                device.sign_in()
            self.assertIsNotNone(first.player_id())
            reply = second.post(second.web, "getplayerid", accountid=second.account)
            self.assertEqual(reply["returncode"], ErrorCode.ERROR_GET_PLAYERID_INVALID)
            self.assertEqual(second.register("Second"), 1)
        finally:
            self.server.command("prepare", preset="new")

    def test_a_link_code_moves_a_device_to_the_account_once(self):
        old, new = self.new_device("Old"), self.new_device("New")
        token = old.post(old.web, "accounttokencreate", playerid=old.player_id(), authtype=1, markettype=2)["token"]
        for expected in (1, ErrorCode.ERROR_NOT_FOUND_ACCOUNT_TOKEN):
            reply = new.post(new.web, "accountlink", playerid=new.player_id(), authtype=1, markettype=2, token=token)
            self.assertEqual(reply["returncode"], expected)
            new.sign_in()
            self.assertEqual(new.player_id(), old.player_id())

    def test_a_deletion_can_be_withdrawn(self):
        device = self.new_device("Leaver")
        device.post(device.web, "unregistaccount", playerid=device.player_id(), authtype=1)
        self.assertEqual(device.sign_in(), ErrorCode.ERROR_LOGIN_ACCOUNT_DELETE_ING)
        device.post(device.control, "cancelunregist", account="Leaver")
        self.assertEqual(device.sign_in(), 1)
        self.assertTrue(device.player_id())


class GameTest(ServerTest):
    def play(self, client, zone, **outcome):
        self.assertEqual(client.ask("ZONE_START", nZoneID=zone)["nReturnCode"], 1)
        return client.ask("ZONE_END", nZoneID=zone, **outcome)

    def test_every_prepared_player_can_fight_and_gets_answers_after_log_in(self):
        attacks = []
        for preset in presets.PRESETS:
            client = self.log_in(preset)
            self.assertEqual([len(client.user[key]) for key in ("llPoint", "llAbility", "nEquipItem")], [70, 270, 100])
            self.assertTrue(all(stat.isdigit() and int(stat) for stat in client.user["LastAbility"][:5]), preset)
            attacks.append(int(client.user["LastAbility"][0]))
            for name in ("CHATBLOCKID_LIST", "PREVIOUS_CHAT", "FIGURE_REDDOT_SET", "SKILLPRESET_CHANGE", "PC_INFO"):
                self.assertEqual(client.ask(name)["nReturnCode"], 1, name)
            self.assertEqual(client.ask("INVENTORY_INFO")["ItemData"], client.user["ItemData"])
            self.assertEqual(self.play(client, client.user["nZone"])["nReturnCode"], 1)
        self.assertLess(attacks[0], attacks[1])

    def test_a_clear_pays_once_before_the_reply_and_opens_the_next_zone(self):
        client = self.log_in()
        self.assertEqual(client.ask("ZONE_START", nZoneID=SECOND_ZONE)["nReturnCode"], ErrorCode.ERROR_LIMIT_ZONELEVEL)
        reply = self.play(client, FIRST_ZONE)
        self.assertEqual((reply["nMaxZone"], reply["dwNextZoneID"]), (FIRST_ZONE, SECOND_ZONE))
        tables = world.load()
        gold = tables["IG_ZoneReward"][tables["IG_zone"][FIRST_ZONE]["dwClearReward"]]["dwGold"]
        # The quests that count clears are told of it too.
        ((name, push),) = [each for each in client.pushes if each[0] != "QUEST_UPDATE"]
        self.assertEqual(
            (name, push["llPoint"][ePOINT.GOLD] - client.user["llPoint"][ePOINT.GOLD]), ("PLAYER_REWARD", gold)
        )
        self.assertLess(client.ask("ZONE_END", nZoneID=FIRST_ZONE)["nReturnCode"], 0)
        self.assertEqual(self.server.command("player")["llPoint"], push["llPoint"])

    def test_a_loss_pays_nothing_and_repeats_the_zone_before(self):
        client = self.log_in(fields={"nMaxZone": FIRST_ZONE})
        for outcome, code in (({"nDie": 1}, -401), ({"fPlayTime": 9999.0}, -400)):
            reply = self.play(client, SECOND_ZONE, **outcome)
            self.assertEqual((reply["nReturnCode"], reply["dwNextZoneID"], reply["nReapeat"]), (code, FIRST_ZONE, 1))
            self.assertEqual(client.pushes, [])

    def test_a_held_reply_tells_of_the_points_that_a_push_gave_meanwhile(self):
        client = self.log_in("mid-game")
        tickets = client.user["llPoint"][ePOINT.PVP_TICKET]
        self.server.command("delay", request="ZONE_START", seconds=1)
        start = records.make(records.REQUESTS["ZONE_START"], nZoneID=client.user["nZone"])
        client.send(start)
        deadline = time.monotonic() + 10
        while not self.server.command("requests", request="ZONE_START") and time.monotonic() < deadline:
            time.sleep(0.01)
        self.server.command("reward", items={"31": 2}, shown=7)
        reply = client.reply_to(start)
        self.assertEqual([name for name, _ in client.pushes], ["PLAYER_REWARD"])
        # The client takes the reply's points as they stand, so a reply sent after the push must not undo it.
        self.assertEqual(reply["llPoint"][ePOINT.PVP_TICKET], tickets + 2)

    def test_a_malformed_request_fails_and_is_reported(self):
        client = self.log_in()
        for members in ({"nZoneID": 1}, {"fRealTime": 0, "nZoneID": 1}, {"nZoneID": "1", "fRealTime": 0}):
            self.assertEqual(client.exchange({"nID": 11001} | members)["nReturnCode"], ErrorCode.ERROR_PACKET_PARSE)
            self.assertEqual(len(self.server.command("take_problems")), 1)

    def test_a_second_log_in_closes_the_first(self):
        first = self.log_in()
        self.connect().ask("LOGIN", dwPlayerID=first.account["playerid"], szOTP=first.account["otp"])
        self.assertEqual(first.receive(), {"nID": 900001, "nReturnCode": ErrorCode.ERROR_LOGIN_ALREADY_CLOSE})

    def test_final_stats_multiply_a_base_value_into_itself(self):
        values = [10_000] * 270
        values[:5] = 1_000, 2_000, 300, 15_000, 20_000
        values[13] = 15_000
        self.assertEqual(abilities.final_stats(values), ["800", "1200", "1200", "1200", "150", "9"])

    def test_the_rolls_of_one_kind_of_request_are_not_moved_by_those_of_another(self):
        def rolls(kinds):
            """What each request of these kinds draws first, each from the player as loaded anew."""
            notes, drawn = {}, []
            for kind in kinds:
                player = Player({"dwPlayerID": 7}, notes)
                player.luck = kind
                drawn.append((kind, player.random.random()))
            return drawn

        alone = rolls(["GROWTH_PATTERN_COMBINE"] * 4)
        mixed = rolls(["GROWTH_BLESS_OPTION_CHANGE", "GROWTH_PATTERN_COMBINE", None] * 4)
        self.assertEqual([each for each in mixed if each[0] == "GROWTH_PATTERN_COMBINE"], alone)
        self.assertEqual(len({value for _, value in mixed}), len(mixed), "each request rolls anew")
