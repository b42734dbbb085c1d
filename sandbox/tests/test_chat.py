from sandbox.server.rules.chat import LINE_LENGTH, SAYINGS, TALKERS
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import eLANGUAGE, ePERMISSION
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import ALLOW_CHAT_ZONEID, MAX_CHATBLOCK

NORMAL, GUILD, SERVER = 1, 2, 3


def lines(pushes):
    return [packet for name, packet in pushes if name == "CHAT"]


class ChatTest(ServerTest):
    def chatter(self, **edits):
        client = self.log_in("mid-game", **edits)
        self.server.command("chat_hush")
        self.assertGreaterEqual(client.user["nMaxZone"], ALLOW_CHAT_ZONEID)
        return client

    def test_a_line_comes_back_to_its_sender_as_sent_and_joins_the_history(self):
        client = self.chatter()
        history = client.ask("PREVIOUS_CHAT")["chat"]
        self.assertTrue({line["chattype"] for line in history} <= {NORMAL, SERVER})
        self.assertGreater(client.ask("CHAT", nChatType=SERVER, strChatContents="d**n≡darn")["nReturnCode"], 0)
        (echo,) = lines(client.pushes)
        self.assertEqual((echo["playerid"], echo["chattype"]), (client.account["playerid"], SERVER))
        self.assertEqual(echo["contents"], "d**n≡darn")
        # Its rank is the sender's place in the player ranking.
        self.assertEqual(
            echo["rank"], self.web(client, "loadplayerranking", playerid=client.account["playerid"])["ranking"]
        )
        self.assertGreater(echo["rank"], 0)
        self.assertEqual(client.ask("PREVIOUS_CHAT")["chat"][-1]["contents"], "d**n≡darn")

        # Outside a guild there is no guild room, and blank lines go nowhere; nor does a line longer than a client lets
        # anyone type, counted in UTF-16 units on either side of the mask.
        longest, emoji = "x" * LINE_LENGTH, "\U0001f600" * (LINE_LENGTH // 2)
        for text in (longest, emoji, f"{longest}\u2261{longest}"):
            self.assertGreater(client.ask("CHAT", nChatType=SERVER, strChatContents=text)["nReturnCode"], 0)
        for channel, text in (
            (GUILD, "hello"),
            (NORMAL, "   "),
            (4, "hello"),
            (SERVER, longest + "x"),
            (SERVER, emoji + "x"),
            (SERVER, f"short\u2261{longest}x"),
        ):
            self.assertLess(client.ask("CHAT", nChatType=channel, strChatContents=text)["nReturnCode"], 0)

    def test_normal_is_per_language_and_a_language_change_answers_that_rooms_history(self):
        client = self.chatter()
        client.ask("PREVIOUS_CHAT")
        client.ask("CHAT", nChatType=NORMAL, strChatContents="in English")
        changed = client.ask("CHANGE_CHAT_LANGUAGE", eLanguage=eLANGUAGE.LANGUAGE_JAPAN)["chat"]
        normal = [line["contents"] for line in changed if line["chattype"] == NORMAL]
        self.assertNotIn("in English", normal)
        self.assertTrue(normal)
        self.assertTrue(all(line["language"] == eLANGUAGE.LANGUAGE_JAPAN for line in changed if line["chattype"] == 1))
        back = client.ask("CHANGE_CHAT_LANGUAGE", eLanguage=eLANGUAGE.LANGUAGE_ENGLISH)["chat"]
        self.assertIn("in English", [line["contents"] for line in back])

    def test_a_new_player_may_not_chat_and_a_banned_one_is_told_and_refused(self):
        client = self.log_in("new")
        self.assertEqual(
            client.ask("CHAT", nChatType=NORMAL, strChatContents="hi")["nReturnCode"], ErrorCode.ERROR_LIMIT_ZONELEVEL
        )
        client = self.chatter()
        end = self.server.command("chat_ban", minutes=90)
        # The ban's end comes before the ban, so the client can say when it ends.
        dates = client.receive()
        self.assertEqual(dates["DateTime"][3], end)
        push = client.receive()
        self.assertEqual(push["ePermission"], ePERMISSION.PERMISSION_EDITUSER)
        self.assertEqual(self.server.command("player")["DateTime"][3], end)
        self.assertLess(client.ask("CHAT", nChatType=NORMAL, strChatContents="hi")["nReturnCode"], 0)

    def test_sample_players_speak_and_joining_the_guild_pushes_its_history(self):
        client = self.log_in("mid-game")
        client.ask("PREVIOUS_CHAT")
        said = self.server.command("chat_say", text="Hello there", channel=SERVER, talker=1)
        line = client.receive()
        self.assertEqual((line["contents"], line["nickname"], line["chattype"]), ("Hello there", said["nickname"], 3))

        joined = self.server.command("chat_join_guild")
        self.assertGreater(joined["nGuildID"], 0)
        pushed = client.receive()
        self.assertEqual(pushed["nReturnCode"], 1)
        self.assertTrue(pushed["chat"])
        self.assertTrue(all(line["chattype"] == GUILD for line in pushed["chat"]))
        self.assertGreater(client.ask("CHAT", nChatType=GUILD, strChatContents="hi all")["nReturnCode"], 0)

        # Unhushed, the beat brings lines of the sample players in every room by itself.
        heard = {client.receive()["chattype"] for _ in range(3)}
        self.assertEqual(heard, {NORMAL, GUILD, SERVER})
        self.server.command("chat_hush")

    def test_beats_asked_for_speak_in_turn_while_the_chat_is_hushed(self):
        client = self.log_in("mid-game")
        client.ask("PREVIOUS_CHAT")
        self.server.command("chat_hush")
        # The timer stays still meanwhile, so each beat says the next sayings of its rooms and nothing else.
        self.server.command("chat_beat", times=2)
        client.socket.settimeout(10)
        said = [client.receive() for _ in range(4)]
        contents = {(line["chattype"], line["contents"]) for line in said}
        expected = {(room, SAYINGS[(turn + 4 * room) % len(SAYINGS)]) for turn in (0, 1) for room in (NORMAL, SERVER)}
        self.assertEqual(contents, expected)

    def test_only_members_speak_in_a_guild_room_and_no_room_repeats_itself_soon(self):
        for preset in ("guild-member", "guild-master"):
            client = self.log_in(preset)
            client.ask("PREVIOUS_CHAT")
            guild = self.server.command("guild")
            members = {
                entry["nPlayerID"]: entry["szNickName"] for entry in guild["GuildMember"] if entry["eMemberGrade"] > 1
            }
            heard = {NORMAL: [], GUILD: [], SERVER: []}
            # Four beats at once, rather than waiting out the timer's.
            self.server.command("chat_beat", times=4)
            while min(len(said) for said in heard.values()) < 4:
                line = client.receive()
                if line.get("nID") == 10602:
                    heard[line["chattype"]].append(line)
            self.server.command("chat_hush")
            for line in heard[GUILD]:
                self.assertEqual(members.get(line["playerid"]), line["nickname"], preset)
                self.assertEqual(line["guildname"], guild["szGuildName"], preset)
            for channel, said in heard.items():
                contents = [line["contents"] for line in said[:4]]
                self.assertEqual(len(set(contents)), 4, (preset, channel, contents))

    def test_every_rank_that_a_line_shows_is_the_senders_place_in_the_ranking(self):
        # The player stands in the ranking too, before the sample players that it has come as far as, and the chat's
        # own talkers stand there under their names. The rich player comes first; the others among the samples, with
        # members of their guild on either side.
        for preset, join in (("mid-game", True), ("guild-member", False), ("rich", False)):
            client = self.log_in(preset)
            client.ask("PREVIOUS_CHAT")
            if join:
                self.server.command("chat_join_guild")  # The sample guild, whose room the talkers of its name speak in.
            own = client.account["playerid"]
            entries = self.web(client, "loadplayerranking", playerid=own)["rankingdata"]
            places = {entry["playerid"]: entry["ranking"] for entry in entries}
            self.server.command("chat_beat", times=4)
            heard = []
            while len(heard) < 8:
                packet = client.receive()
                lines = packet.get("chat", []) if packet.get("nID") != 10602 else [packet]
                heard += [line for line in lines if line.get("playerid", own) != own]
            self.server.command("chat_hush")
            for line in heard:
                self.assertEqual(line["rank"], places.get(line["playerid"]), (preset, line["nickname"]))

    def test_a_talker_shows_the_flag_and_emblem_of_its_guild_as_the_ranking_does(self):
        # In every room, and in the guild's own once the player has joined it: a talker of the sample guild wears that
        # guild's flag and emblem, and one without a guild none.
        client = self.log_in("mid-game")
        own = client.account["playerid"]
        entries = {
            entry["playerid"]: entry for entry in self.web(client, "loadplayerranking", playerid=own)["rankingdata"]
        }
        client.ask("PREVIOUS_CHAT")
        self.server.command("chat_join_guild")
        self.server.command("chat_hush")
        history = client.ask("PREVIOUS_CHAT")["chat"]
        talkers = {talker[0] for talker in TALKERS}
        heard = [line for line in history if line["playerid"] in talkers]
        self.assertEqual({line["playerid"] for line in heard}, talkers)
        self.assertIn(GUILD, {line["chattype"] for line in heard})
        for line in heard:
            entry = entries[line["playerid"]]
            shown = (line["guildname"], line["guildFlag"], line["guildEmblem"])
            if entry["guildflag"] > 0:
                self.assertEqual(
                    shown, (entry["guildname"], entry["guildflag"], entry["guildemblem"]), line["nickname"]
                )
            else:
                self.assertEqual(shown, ("", -1, -1), line["nickname"])

    def test_the_block_list_refuses_a_copy_and_a_seventy_first_and_reports_are_kept(self):
        client = self.chatter(fields={"chatblockid": [{"blockid": 100 + n, "nickname": f"p{n}"} for n in range(69)]})
        reply = client.ask("REGIST_BLOCKCHAT", nBlockID=930001, nickname="Brannoc")
        self.assertEqual((reply["ReturnCode"] > 0, reply["blockid"], reply["nickname"]), (True, 930001, "Brannoc"))
        self.assertEqual(
            client.ask("REGIST_BLOCKCHAT", nBlockID=930001, nickname="Brannoc")["ReturnCode"],
            ErrorCode.ERROR_EXIST_CHATBLOCK,
        )
        self.assertEqual(
            client.ask("REGIST_BLOCKCHAT", nBlockID=930002, nickname="Ysolde")["ReturnCode"],
            ErrorCode.ERROR_MAX_CHATBLOCK,
        )
        self.assertEqual(len(client.ask("CHATBLOCKID_LIST")["blocklist"]), MAX_CHATBLOCK)
        self.assertEqual(client.ask("UNREGIST_BLOCKCHAT", nBlockID=930001)["blockid"], 930001)
        self.assertLess(client.ask("UNREGIST_BLOCKCHAT", nBlockID=930001)["ReturnCode"], 0)
        self.assertNotIn(930001, [entry["blockid"] for entry in client.ask("CHATBLOCKID_LIST")["blocklist"]])

        self.assertGreater(client.ask("REPORT_CHAT", dwBlockID=930003)["ReturnCode"], 0)
        self.assertEqual(self.server.command("chat_reports"), [930003])
