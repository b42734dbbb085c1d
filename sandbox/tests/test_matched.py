"""The arena's matches, league rewards and ranking, and a party raid from registration to its rewards."""

import json

from sandbox.tests.client import PUSH_NAMES, ServerTest, fetch
from sandbox.server import tables
from sandbox.server.rules import pvp
from sandbox.wire.enums import eEQUIPSLOT, ePOINT, eRAID_PARTY_STATE
from sandbox.wire.errors import ErrorCode
from sandbox.world.gear.looks import FIRST_SKIN

ARENA, FIRST_RAID = 9001, 31001
REGIST, READY, COMPLETE = (
    eRAID_PARTY_STATE.eRAID_PARTY_STATE_REGIST,
    eRAID_PARTY_STATE.eRAID_PARTY_STATE_READY,
    eRAID_PARTY_STATE.eRAID_PARTY_STATE_COMPLETE,
)
COSTUME_SLOTS = (
    eEQUIPSLOT.EQUIPSLOT_COSTUME_CLOTHES,
    eEQUIPSLOT.EQUIPSLOT_COSTUME_HAIR,
    eEQUIPSLOT.EQUIPSLOT_COSTUME_ACC,
)


def wait_for(client, name):
    """Gives the pushes that came up to and including the first of that name."""
    seen = []
    while True:
        packet = client.receive()
        seen.append((PUSH_NAMES.get(packet["nID"], ""), packet))
        if seen[-1][0] == name:
            return seen


class ArenaTest(ServerTest):
    def web(self, client, method, **body):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/{method}"
        cookie = f"connect.sid={client.account['cookie']}"
        with fetch(address, {"playerid": client.account["playerid"]} | body, "POST", cookie) as response:
            return json.load(response)

    def test_a_match_takes_tickets_and_names_an_opponent_near_the_league(self):
        client = self.log_in("mid-game")
        self.assertEqual(client.user["llPoint"][18], 4)
        refused = client.ask("PVP_MATCH", nCount=5)
        # The tickets come back with a refusal too.
        self.assertEqual((refused["nReturnCode"], refused["llTicket"]), (ErrorCode.ERROR_OWN, 4))
        self.assertLess(client.ask("ZONE_START", nZoneID=ARENA, fRealTime=0)["nReturnCode"], 0)

        reply = client.ask("PVP_MATCH", nCount=3)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llTicket"], 1)
        self.assertIn(reply["szNickName"], ("Wren", "Osric"))
        # The opponent wears the rank that its portrait shows, not the player's own look.
        skin = reply["nEquipItem"][eEQUIPSLOT.EQUIPSLOT_SKIN]
        self.assertEqual(skin, FIRST_SKIN + reply["nProfileID"] - 1)
        self.assertNotEqual(skin, client.user["nEquipItem"][eEQUIPSLOT.EQUIPSLOT_SKIN])
        # Nor does any other fighter of the arena.
        worn = [FIRST_SKIN + profile - 1 for *_, profile in pvp.OPPONENTS]
        self.assertNotIn(client.user["nEquipItem"][eEQUIPSLOT.EQUIPSLOT_SKIN], worn)
        self.assertGreater(client.ask("ZONE_START", nZoneID=ARENA, fRealTime=0)["nReturnCode"], 0)
        end = client.ask("ZONE_END", nZoneID=ARENA, nDie=0, fPlayTime=20)
        self.assertGreater(end["nReturnCode"], 0)
        # The standing comes before the reply: three tickets' worth of a win reach the next league.
        (standing,) = [packet for name, packet in client.pushes if name == "PVP_INFO"]
        self.assertEqual((standing["PvpData"]["nLeague"], standing["PvpData"]["nLeaguePoint"]), (3, 450))
        rewards = {each["nID"]: each["eReward"] for each in standing["PvpData"]["PvpReward"]}
        self.assertEqual(rewards, {1: 1, 2: 1})
        # A second arena zone needs a second match.
        self.assertLess(client.ask("ZONE_START", nZoneID=ARENA, fRealTime=0)["nReturnCode"], 0)

    def test_a_league_reward_is_claimed_once(self):
        client = self.log_in("mid-game")
        reply = client.ask("PVP_REWARD", nLeague=1)
        self.assertEqual((reply["nReturnCode"] > 0, reply["nLeague"], reply["eReward"]), (True, 1, 2))
        self.assertTrue(any(name == "PLAYER_REWARD" for name, _ in client.pushes))
        self.assertEqual(client.ask("PVP_REWARD", nLeague=1)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(client.ask("PVP_REWARD", nLeague=3)["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_the_ranking_has_the_own_entry_on_top_and_sample_players(self):
        client = self.log_in("mid-game")
        ranking = self.web(client, "loadpvpranking")
        self.assertEqual((ranking["playerid"], ranking["league"]), (client.user["dwPlayerID"], 2))
        # The player stands in the list too, at the place of the own entry, between Brannock's 450 and Wren's 260.
        listed = [(each["ranking"], each["nickname"], each["leaguepoint"]) for each in ranking["rankingdata"]]
        self.assertEqual([place for place, _, _ in listed], list(range(1, 11)))
        self.assertEqual(listed[5:8], [(6, "Brannock", 450), (7, client.user["szNickName"], 390), (8, "Wren", 260)])
        self.assertEqual(ranking["ranking"], 7)

        # Risen to Brannock's 450: the list is another, and holds the player once, at the new place.
        self.assertEqual(self.web(client, "loadpvpranking")["seq_id"], ranking["seq_id"])
        data = client.user["PvpData"] | {"nLeaguePoint": 450}
        self.server.command("edit_player", fields={"PvpData": data})
        risen = self.web(client, "loadpvpranking")
        self.assertNotEqual(risen["seq_id"], ranking["seq_id"], "a changed list is drawn again")
        self.assertIn(risen["seq_id"], range(1, 2**31), "a positive 32-bit number")
        listed = [(each["ranking"], each["nickname"], each["leaguepoint"]) for each in risen["rankingdata"]]
        self.assertEqual(listed[5:7], [(6, client.user["szNickName"], 450), (7, "Brannock", 450)])
        self.assertEqual(sum(each["playerid"] == client.user["dwPlayerID"] for each in risen["rankingdata"]), 1)
        self.assertEqual(risen["ranking"], 6)

    def test_the_own_ranking_row_shows_the_guild_and_none_without_one(self):
        for preset, guilded in (("guild-master", True), ("mid-game", False)):
            with self.subTest(preset):
                client = self.log_in(preset)
                guild = self.server.command("guild") if guilded else None
                ranking = self.web(client, "loadpvpranking")
                (row,) = [each for each in ranking["rankingdata"] if each["playerid"] == client.user["dwPlayerID"]]
                name = guild["szGuildName"] if guilded else ""
                self.assertEqual((row["guildname"], ranking["guildname"]), (name, name))
                self.assertEqual(row["guildflag"] != 0, guilded)


class RaidTest(ServerTest):
    def test_a_team_fills_enters_and_ends_ranked(self):
        client = self.log_in("mid-game")
        self.assertEqual(
            client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID + 2, nCount=1, nType=1)["nReturnCode"],
            ErrorCode.ERROR_LIMIT_ZONELEVEL,
        )
        reply = client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=1, nType=1)
        self.assertGreater(reply["nPartyID"], 0)
        # The counts follow the reply, rising.
        self.assertEqual(client.pushes, [])
        pushes = wait_for(client, "RAID_PARTY_ZONE_START")
        updates = [
            (packet["eState"], packet["nMemberCount"]) for name, packet in pushes if name == "RAID_PARTY_UPDATE_INFO"
        ]
        self.assertEqual(updates, [(REGIST, 1), (REGIST, 2), (REGIST, 3), (READY, 4)])
        self.assertEqual(
            client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=1, nType=1)["nReturnCode"],
            ErrorCode.ERROR_RAID_PARTY_ALREADY_PARTY,
        )
        members = pushes[-1][1]["MemberData"]
        self.assertEqual(len(members), 4)
        self.assertEqual(members[0]["nMemberID"], client.user["dwPlayerID"])
        # Each sample member wears the rank that its portrait shows, with no costume over it: four fighters, four looks.
        skins = [member["EquipItem"][eEQUIPSLOT.EQUIPSLOT_SKIN] for member in members]
        self.assertEqual(skins[0], client.user["nEquipItem"][eEQUIPSLOT.EQUIPSLOT_SKIN])
        for member, skin in zip(members[1:], skins[1:]):
            self.assertEqual(skin, FIRST_SKIN + member["nProfileID"] - 1, member["szNickName"])
            costumes = [member["EquipItem"][slot] for slot in COSTUME_SLOTS]
            self.assertEqual(costumes, [0] * len(COSTUME_SLOTS), member["szNickName"])
        self.assertEqual(len(set(skins)), len(skins), skins)
        # Ready: no withdrawing any more.
        self.assertEqual(
            client.ask("RAID_UNREGIST_MATCH", nZoneID=0)["nReturnCode"],
            ErrorCode.ERROR_ALEADY_RAID_START_DO_NOT_UNREGIST,
        )

        self.assertGreater(client.ask("ZONE_START", nZoneID=FIRST_RAID, fRealTime=0)["nReturnCode"], 0)
        wait_for(client, "RAID_PARTY_ATTACK_START")
        client.ask("RAID_ATTACK", llDamage=1000)
        (info,) = [packet for name, packet in client.pushes if name == "RAID_PARTY_BATTLE_INFO"]
        self.assertEqual([each["llDamage"] for each in info["MemberData"]], [1000, 1300, 800, 550])
        end = wait_for(client, "RAID_PARTY_ZONE_END")[-1][1]
        self.assertEqual(end["eState"], COMPLETE)
        self.assertEqual([each["nRank"] for each in end["MemberData"]], [1, 2, 3, 4])
        # Moon stones by rank, and draws from the step's groups that the lobby shows: chests, then souls.
        chests, souls = (set(tables.row("IG_item_Rewardgroup", group)["dwreward"]) for group in (101, 201))
        moon = tables.point_items()[ePOINT.MOON_STONE]
        for member, stones, draws in zip(end["MemberData"], (30, 20, 20, 10), (2, 1, 1, 1)):
            rewards = {each["nItemID"]: each["nCount"] for each in member["RewardData"]}
            self.assertEqual(rewards.pop(moon), stones)
            self.assertEqual(sum(count for item, count in rewards.items() if item in chests), draws)
            self.assertEqual(sum(count for item, count in rewards.items() if item in souls), draws)
            self.assertEqual(sum(rewards.values()), 2 * draws)

    def test_a_withdrawal_is_by_player_and_gives_the_tickets_back(self):
        client = self.log_in("mid-game")
        client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=3, nType=1)
        # Whatever zone it names.
        self.assertGreater(client.ask("RAID_UNREGIST_MATCH", nZoneID=12345)["nReturnCode"], 0)
        self.assertEqual(
            client.ask("RAID_UNREGIST_MATCH", nZoneID=FIRST_RAID)["nReturnCode"], ErrorCode.ERROR_INVALID_PARTY
        )
        self.assertGreater(client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=3, nType=1)["nReturnCode"], 0)

    def test_a_short_registration_is_refused_for_tickets_and_a_new_log_in_ends_the_party(self):
        client = self.log_in("mid-game")
        self.assertEqual(
            client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=5, nType=0)["nReturnCode"],
            ErrorCode.ERROR_NEED_RAID_TICKET,
        )
        self.assertGreater(client.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=1, nType=1)["nReturnCode"], 0)
        # The connection drops before the party fills; the next log-in may register again.
        again = self.connect()
        again.ask("LOGIN", dwPlayerID=client.account["playerid"], szOTP=client.account["otp"])
        self.assertGreater(again.ask("RAID_REGIST_MATCH", nZoneID=FIRST_RAID, nCount=1, nType=0)["nReturnCode"], 0)
