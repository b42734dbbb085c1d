import json
import time

from sandbox.server import frames, records
from sandbox.server.rules.guild import LEAVE_PENALTY, MAX_SUB_MASTERS, prize
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.wire.limits import MAX_GUILD_MEMBER_BUFF_VALUE
from sandbox.world.abilities import Ability

FREE_GUILD, ACCEPTING, VETERANS, REFUSING = 7001, 7002, 7004, 7005
MEMBER, SUB_MASTER, MASTER = 2, 3, 4
RUBY = Ability.RUBY_DROP_RATE_INCREASE  # Raised by guild buffs.


def pushed(client, name):
    return [packet for kind, packet in client.pushes if kind == name]


def grades(guild):
    return {entry["nPlayerID"]: entry["eMemberGrade"] for entry in guild["GuildMember"]}


class GuildTest(ServerTest):
    def wait_for(self, client, push_id):
        """The pushes up to the one of that id, which comes last."""
        received = [client.receive()]
        while received[-1]["nID"] != push_id:
            received.append(client.receive())
        return received

    def found(self, client, name, **fields):
        request = dict(
            nPlayerID=client.user["dwPlayerID"],
            szNickName=client.user["szNickName"],
            szGuildName=name,
            szGuildIntro="Hello",
            nJoinType=1,
            nJoinLevel=0,
            nFlag=102,
            nEmblem=203,
        )
        return client.ask("REGIST_GUILD", **request | fields)

    def test_founding_costs_the_charter_takes_a_free_decent_name_and_waits_out_the_penalty(self):
        client = self.log_in("mid-game")
        diamonds = client.user["llPoint"][ePOINT.DIAMOND]
        self.assertEqual(self.web(client, "checknickname", playerid=client.user["dwPlayerID"], nickname="Starfall")[
            "returncode"], ErrorCode.ERROR_REGIST_NICKNAME)  # fmt: skip
        # A taken name in any case, a banned word, and a price that the player cannot pay change nothing.
        for name, intro, code in (
            ("starfall", "Hello", ErrorCode.ERROR_INVALID_GUILDNAME),
            ("IdiotsUnited", "Hello", ErrorCode.ERROR_INVALID_GUILDNAME),
            ("Lanterns", "No morons", ErrorCode.ERROR_CONDITION),
        ):
            self.assertEqual(self.found(client, name, szGuildIntro=intro)["nReturnCode"], code)
        self.server.command("edit_player", points={"DIAMOND": 10})
        self.assertEqual(self.found(client, "Lanterns")["nReturnCode"], ErrorCode.ERROR_NEED_DIAMOND)
        self.assertEqual(self.server.command("player")["nGuildID"], 0)
        self.server.command("edit_player", points={"DIAMOND": diamonds})
        self.server.command("guild_penalty", hours=1)
        self.assertEqual(self.found(client, "Lanterns")["nReturnCode"], ErrorCode.ERROR_INVALID_JOIN_GUILD_TIME)
        self.server.command("guild_penalty", hours=0)

        reply = self.found(client, "Lanterns")
        self.assertGreater(reply["nReturnCode"], 0)
        guild = reply["GuildData"]
        self.assertEqual((guild["szGuildName"], guild["nFlag"], guild["nEmblem"]), ("Lanterns", 102, 203))
        self.assertEqual(grades(guild), {client.user["dwPlayerID"]: MASTER})
        (pushed_guild,) = pushed(client, "GUILD_INFO")
        self.assertEqual(pushed_guild["GuildData"]["nGuildID"], guild["nGuildID"])
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], diamonds - 1000)
        self.assertEqual(self.server.command("player")["nGuildID"], guild["nGuildID"])
        other = self.log_in("mid-game")
        self.assertEqual(self.found(other, "LANTERNS")["nReturnCode"], ErrorCode.ERROR_INVALID_GUILDNAME)

    def test_a_free_guild_is_joined_at_once_and_an_application_waits_for_its_answer(self):
        client = self.log_in("mid-game")
        listed = client.ask("GUILD_LIST", nJoinType=0)["GuildList"]
        self.assertTrue(listed and all(guild["nJoinType"] == 0 for guild in listed))
        self.assertEqual(
            client.ask("APPLY_GUILD", nGuildID=VETERANS)["nReturnCode"], ErrorCode.ERROR_INVALID_JOIN_GUILD_LEVEL
        )

        # The master of the approving guild accepts after a few seconds; another application is withdrawn then.
        for guild_id in (REFUSING, ACCEPTING):
            reply = client.ask("APPLY_GUILD", nGuildID=guild_id)
            self.assertEqual((reply["nReturnCode"], reply["GuildData"]["nGuildID"]), (1, 0))
        self.assertEqual([entry["nGuildID"] for entry in reply["ApplyGuildList"]], [REFUSING, ACCEPTING])
        self.assertEqual(
            client.ask("APPLY_GUILD", nGuildID=ACCEPTING)["nReturnCode"], ErrorCode.ERROR_AREADY_APPLY_GUILD
        )
        refused = self.wait_for(client, 200554)
        self.assertEqual((refused[-1]["nType"], refused[-1]["nGuildID"]), (2, 0))
        self.assertEqual([entry["nGuildID"] for entry in refused[-2]["ApplyGuildList"]], [ACCEPTING])
        accepted = self.wait_for(client, 200512)
        self.assertEqual([push["nID"] for push in accepted], [200531, 200554, 200512])
        self.assertEqual((accepted[1]["nType"], accepted[1]["nGuildID"]), (4, ACCEPTING))
        self.assertEqual(grades(accepted[2]["GuildData"])[client.user["dwPlayerID"]], MEMBER)

        # Free joining, once out of the guild.
        self.assertEqual(client.ask("LEAVE_GUILD", nGuildID=ACCEPTING)["nReturnCode"], 1)
        self.server.command("guild_penalty", hours=0)
        reply = client.ask("APPLY_GUILD", nGuildID=FREE_GUILD)
        self.assertEqual((reply["nGuildID"], reply["GuildData"]["nGuildID"]), (FREE_GUILD, FREE_GUILD))
        self.assertEqual([push["GuildData"]["nGuildID"] for push in pushed(client, "GUILD_INFO")], [FREE_GUILD])
        self.assertEqual(self.server.command("player")["nGuildID"], FREE_GUILD)

    def test_an_applicant_taken_by_another_officer_is_807_and_a_full_guild_takes_no_one(self):
        client = self.log_in("guild-master")
        guild = self.server.command("guild")
        waiting = [player for player, grade in grades(guild).items() if grade == 1]
        self.assertEqual(client.user["nGuildID"], guild["nGuildID"])
        taken = self.server.command("guild_take", push=False)
        self.assertEqual(taken, waiting[0])
        reply = client.ask("ALLOW_GUILD_MEMBER", nGuildID=guild["nGuildID"], nAllowPlayerID=taken, nAllow=1)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_AREADY_APPLY_GUILD)
        self.assertEqual(grades(reply["GuildData"])[taken], MEMBER)

        reply = client.ask("ALLOW_GUILD_MEMBER", nGuildID=guild["nGuildID"], nAllowPlayerID=waiting[1], nAllow=0)
        self.assertNotIn(waiting[1], grades(reply["GuildData"]))
        self.assertEqual(len(pushed(client, "GUILD_INFO")), 1)
        self.server.command("guild_fill")
        client.receive()
        reply = client.ask("ALLOW_GUILD_MEMBER", nGuildID=guild["nGuildID"], nAllowPlayerID=waiting[2], nAllow=1)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_MAX_GUILD_MEMBER)
        # Sample players apply, and the officers hear of it.
        (applicant,) = self.server.command("guild_apply")
        self.assertEqual(grades(client.receive()["GuildData"])[applicant], 1)

    def test_the_master_appoints_up_to_the_limit_hands_over_and_expels(self):
        client = self.log_in("guild-master")
        me = client.user["dwPlayerID"]
        guild = self.server.command("guild")
        members = [player for player, grade in grades(guild).items() if grade == MEMBER]
        subs = sum(grade == SUB_MASTER for grade in grades(guild).values())
        for player in members[: MAX_SUB_MASTERS - subs]:
            reply = client.ask("CHANGE_GUILD_MEMBER_GRADE", nChangePlayerID=player, eMemberGrade=SUB_MASTER)
            self.assertEqual(grades(reply["GuildData"])[player], SUB_MASTER)
        one_more = members[MAX_SUB_MASTERS - subs]
        reply = client.ask("CHANGE_GUILD_MEMBER_GRADE", nChangePlayerID=one_more, eMemberGrade=SUB_MASTER)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_MAX_GUILD_SUB_MASTER)

        reply = client.ask("KICKOUT_GUILD_MEMBER", nKickOutPlayerID=one_more)
        self.assertNotIn(one_more, grades(reply["GuildData"]))
        self.assertEqual(
            client.ask("LEAVE_GUILD", nGuildID=guild["nGuildID"])["nReturnCode"], ErrorCode.ERROR_INVALID_LEAVE_GUILD
        )
        reply = client.ask("CHANGE_GUILD_MEMBER_GRADE", nChangePlayerID=members[0], eMemberGrade=MASTER)
        self.assertEqual((grades(reply["GuildData"])[members[0]], grades(reply["GuildData"])[me]), (MASTER, MEMBER))
        # A member may neither expel nor appoint.
        for name, fields in (
            ("KICKOUT_GUILD_MEMBER", {"nKickOutPlayerID": members[-1]}),
            ("CHANGE_GUILD_MEMBER_GRADE", {"nChangePlayerID": members[-1], "eMemberGrade": SUB_MASTER}),
        ):
            self.assertEqual(client.ask(name, **fields)["nReturnCode"], ErrorCode.ERROR_INVALID_GUILD_GRADE)

    def test_leaving_sets_the_penalty_and_an_expulsion_is_pushed_without_one(self):
        client = self.log_in("guild-member")
        self.assertEqual(client.user["nGuildID"], FREE_GUILD)
        (login,) = pushed(client, "GUILD_INFO")  # With the log-in.
        self.assertEqual(login["GuildData"]["nGuildID"], FREE_GUILD)
        self.assertEqual(client.ask("LEAVE_GUILD", nGuildID=FREE_GUILD)["nReturnCode"], 1)
        (info,) = pushed(client, "GUILD_PLAYER_INFO")
        self.assertEqual((info["nType"], info["nGuildID"]), (5, 0))
        self.assertEqual(info["LastGuildTime"], self.server.command("player")["LastGuildTime"])
        self.assertGreater(info["LastGuildTime"]["nDate"] * 1_000_000 + info["LastGuildTime"]["nTime"], 0)
        self.assertEqual(LEAVE_PENALTY.total_seconds(), 12 * 3600)
        self.assertEqual(
            client.ask("APPLY_GUILD", nGuildID=FREE_GUILD)["nReturnCode"], ErrorCode.ERROR_INVALID_JOIN_GUILD_TIME
        )
        self.assertNotIn(client.user["dwPlayerID"], grades(self.server.command("guild", guildid=FREE_GUILD)))

        client = self.log_in("guild-member")
        self.server.command("guild_expel")
        info = self.wait_for(client, 200554)[-1]
        self.assertEqual((info["nType"], info["nGuildID"], info["LastGuildTime"]["nDate"]), (1, 0, 0))
        self.assertEqual(client.ask("APPLY_GUILD", nGuildID=FREE_GUILD)["nReturnCode"], 1)

    def test_attendance_once_a_day_and_the_lottery_after_a_day_of_membership(self):
        client = self.log_in("guild-member")
        self.assertGreater(client.ask("GUILD_ATTEND")["nReturnCode"], 0)
        self.assertTrue(pushed(client, "PLAYER_REWARD"))
        self.assertEqual(client.ask("GUILD_ATTEND")["nReturnCode"], ErrorCode.ERROR_AREADY_ATTEND_GUILD)

        self.server.command("guild_edit", fields={"nTodayUseDia": 1000})
        guild = client.receive()["GuildData"]
        diamonds = self.server.command("player")["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("GET_GUILD_DIA")
        self.assertGreater(reply["nPickIndex"], 0)
        rate = {1: 30, 2: 10, 3: 2}[reply["nPickIndex"]]
        self.assertEqual(reply["nGetDia"], prize(guild["nSumUseDia"], rate))
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], diamonds + reply["nGetDia"])
        self.assertEqual(client.ask("GET_GUILD_DIA")["nReturnCode"], ErrorCode.ERROR_AREADY_PICK_DIA)

        # A newcomer waits a day.
        newcomer = self.log_in("mid-game")
        newcomer.ask("APPLY_GUILD", nGuildID=FREE_GUILD)
        self.assertEqual(newcomer.ask("GET_GUILD_DIA")["nReturnCode"], ErrorCode.ERROR_NOT_PICK_DIA)
        self.server.command("guild_age", days=1.1)
        self.assertGreater(newcomer.ask("GET_GUILD_DIA")["nReturnCode"], 0)

    def test_the_best_boss_fight_counts_and_its_steps_are_claimed_once(self):
        client = self.log_in("guild-member")
        me = client.user["dwPlayerID"]
        reply = client.ask("GUILD_BOSS_DAMAGE", dbDamage=2.5, nDamageUnit=2)  # 2.5 million
        self.assertEqual((reply["dbGuildBossDamage"], reply["nGuildBossUnit"]), (2.5, 2))
        reply = client.ask("GUILD_BOSS_DAMAGE", dbDamage=900.0, nDamageUnit=1)
        self.assertEqual((reply["dbGuildBossDamage"], reply["nGuildBossUnit"]), (2.5, 2))
        own = next(entry for entry in reply["GuildData"]["GuildMember"] if entry["nPlayerID"] == me)
        self.assertEqual((own["dbDamage"], own["nUnit"]), (2.5, 2))

        # Steps of 10,000, 100,000 and 1,000,000 are reached; the next is not.
        reply = client.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=1, nAllReward=0)
        self.assertEqual(reply["BossDamageReward"][0], {"nIndex": 1, "nGetReward": 1})
        self.assertEqual(client.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=1, nAllReward=0)["nReturnCode"],
                         ErrorCode.ERROR_ALREAD_BOSS_DAMAGE_REAWRD)  # fmt: skip
        self.assertEqual(client.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=4, nAllReward=0)["nReturnCode"],
                         ErrorCode.ERROR_INVALID_BOSS_DAMAGE_REWRAD)  # fmt: skip
        reply = client.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=0, nAllReward=1)
        self.assertEqual([entry["nGetReward"] for entry in reply["BossDamageReward"][:4]], [1, 1, 1, 0])
        self.assertEqual(client.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=0, nAllReward=1)["nReturnCode"],
                         ErrorCode.ERROR_INVALID_BOSS_DAMAGE_REWRAD)  # fmt: skip

        # Outside a guild, the fight is the player's alone.
        loner = self.log_in("mid-game")
        reply = loner.ask("GUILD_BOSS_DAMAGE", dbDamage=7.0, nDamageUnit=3)
        self.assertEqual((reply["nReturnCode"], reply["GuildData"]["nGuildID"], reply["nGuildBossUnit"]), (1, 0, 3))
        self.assertEqual(
            loner.ask("GUILD_BOSS_DAMAGE_REWARD", nIndex=1, nAllReward=0)["nReturnCode"], ErrorCode.ERROR_NOT_GUILD
        )

        answer = self.web(client, "loadplayerbossdamageranking", playerid=me)
        places = [entry["ranking"] for entry in answer["rankingdata"]]
        self.assertEqual(places, list(range(1, len(places) + 1)))
        self.assertEqual((answer["playerid"], answer["damage"], answer["unit"]), (me, 2.5, 2))
        self.assertEqual(answer["rankingdata"][answer["ranking"] - 1]["playerid"], me)

    def test_the_guild_ranking_puts_the_own_guild_on_top_and_last_week_pays_once(self):
        client = self.log_in("guild-member")
        answer = self.web(client, "loadtotalguildpointrankinglastweek", guildid=FREE_GUILD)
        self.assertEqual(answer["guildid"], FREE_GUILD)
        ranked = [entry["ranking"] for entry in answer["rankingdata"] if entry["ranking"]]
        self.assertEqual(ranked, list(range(1, len(ranked) + 1)))
        self.assertIn("seq_id", answer)
        rank = self.web(client, "getguildrank", guildid=FREE_GUILD)
        self.assertEqual(rank["nlastranking"], answer["ranking"])
        # The player ranking and the sheets show a member's guild.
        me = client.user["dwPlayerID"]
        self.assertEqual(self.web(client, "loadplayerranking", playerid=me)["guildname"], "Ember Hall")
        master = self.server.command("guild")["GuildMember"][0]["nPlayerID"]
        sheet = self.web(client, "loadplayerpopupinfo", playerid=master)
        self.assertEqual((sheet["guildname"], sheet["guildflag"], sheet["guildemblem"]), ("Ember Hall", 101, 203))

        reply = client.ask("WEEK_GUILD_RANKING_POINT_REWARD")
        self.assertEqual((reply["nWeekGuildPointRankingReward"], reply["nRanking"]), (1, answer["ranking"]))
        self.assertEqual(
            client.ask("WEEK_GUILD_RANKING_POINT_REWARD")["nReturnCode"], ErrorCode.ERROR_AREADY_WEEK_REWARD
        )
        self.assertGreater(client.ask("GUILD_WEEK_REWARD")["nReturnCode"], 0)
        season = client.ask("GUILD_TOTAL_POINT_RANKING")
        self.assertNotIn("nReturnCode", season)
        self.assertEqual((season["nRankingOpen"], season["nRanking"]), (1, answer["ranking"]))

        # A new week: this week's points make the standing, the rewards open again, and the boss starts afresh.
        client.ask("GUILD_BOSS_DAMAGE", dbDamage=3.0, nDamageUnit=1)
        self.server.command("new_day", period="week")
        this_week = self.web(client, "loadtotalguildpointranking", guildid=FREE_GUILD)
        self.assertEqual(this_week["llpoint"], 0)
        standing = {each["nPlayerID"]: each["llPoint"] for each in self.server.command("guild")["GuildPointRank"]}
        self.assertEqual(standing[client.user["dwPlayerID"]], 120 + 50)  # The preset's points, and the fight's.
        self.assertEqual(client.ask("WEEK_GUILD_RANKING_POINT_REWARD")["nWeekGuildPointRankingReward"], 1)
        self.assertGreater(client.ask("GUILD_WEEK_REWARD")["nReturnCode"], 0)
        season = client.ask("GUILD_TOTAL_POINT_RANKING")
        self.assertEqual(season["nLastRanking"], answer["ranking"])
        self.assertEqual(self.server.command("player")["dbGuildBossDamage"], 0)

    def test_a_guilds_points_this_week_are_its_members_points(self):
        # The member ranking adds up the members' points; the guild ranking must show the same total.
        def members_total():
            guild = self.server.command("guild")
            members = [entry for entry in guild["GuildMember"] if entry["eMemberGrade"] in (MEMBER, SUB_MASTER, MASTER)]
            return guild, sum(entry["llPoint"] for entry in members)

        for preset in ("guild-member", "guild-master"):
            client = self.log_in(preset)
            guild, total = members_total()
            self.assertGreater(total, 0, preset)
            ranking = self.web(client, "loadtotalguildpointranking", guildid=guild["nGuildID"])
            self.assertEqual((ranking["llpoint"], guild["llPoint"]), (total, total), preset)
            self.server.command("guild_fill", count=2)
            guild, total = members_total()
            self.assertEqual(guild["llPoint"], total, f"{preset}, filled")

    def test_a_bought_guild_buff_raises_every_members_rubies_and_the_dungeon_pays_once_a_day(self):
        client = self.log_in("guild-member", items={"8": 1000})
        me = client.user["dwPlayerID"]
        share = guild_share(self.server.command("guild"))
        before = client.user["llAbility"][RUBY - 1]
        self.assertEqual(
            client.ask("GUILD_BUFF_APPLY", nGuildID=FREE_GUILD, nShopID=13001)["nReturnCode"], ErrorCode.ERROR_CONDITION
        )
        bought = client.ask("BUY_SHOP", nShopID=13001, nPaymentSelect=0, nCount=1)
        self.assertGreater(bought["nReturnCode"], 0)
        # The buyer runs its own share; the guild's runs through the guild.
        running = self.server.command("player")["BuffData"]
        self.assertEqual({buff["nBuffID"] for buff in running} & {203, 204}, {203})
        reply = client.ask("GUILD_BUFF_APPLY", nGuildID=FREE_GUILD, nShopID=13001)
        (own,) = [entry for entry in reply["GuildData"]["GuildBuffApplyMember"] if entry["nPlayerID"] == me]
        self.assertEqual(own["nShopID"], [13001])
        self.assertEqual(guild_share(reply["GuildData"]), min(share + 500, MAX_GUILD_MEMBER_BUFF_VALUE))
        self.assertEqual(reply["llAbility"][RUBY - 1], before + 2000 + guild_share(reply["GuildData"]) - share)
        again = client.ask("GUILD_BUFF_APPLY", nGuildID=FREE_GUILD, nShopID=13001)
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_AREADY_GUILD_BUFF_APPLY)

        self.assertEqual(client.ask("DAILY_GUILD_DUNGEON_REWARD")["nReturnCode"], ErrorCode.ERROR_CONDITION)
        progress = self.server.command("player")["DungeonData"] + [{"nType": 41, "nDungeonID": 21002}]
        self.server.command("edit_player", fields={"DungeonData": progress})
        self.assertEqual(client.ask("DAILY_GUILD_DUNGEON_REWARD")["nDailyGuildDungeonReward"], 1)
        self.assertTrue(pushed(client, "PLAYER_REWARD"))
        self.assertEqual(client.ask("DAILY_GUILD_DUNGEON_REWARD")["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.server.command("new_day")
        self.assertEqual(client.ask("DAILY_GUILD_DUNGEON_REWARD")["nReturnCode"], 1)

    def test_an_application_whose_reply_is_lost_is_listed_at_the_next_log_in(self):
        client = self.log_in("mid-game")
        self.server.command("delay", request="APPLY_GUILD", seconds=1)
        client.socket.sendall(
            frames.encode(json.dumps(records.make(records.REQUESTS["APPLY_GUILD"], nGuildID=7003)).encode())
        )
        client.socket.close()
        # The server takes it up once its delay is over, on its own clock: the next log-in comes after that.
        player, deadline = client.account["playerid"], time.monotonic() + 30
        while not self.server.command("player", playerid=player)["ApplyGuildList"] and time.monotonic() < deadline:
            time.sleep(0.05)
        again = self.connect()
        user = again.ask("LOGIN", dwPlayerID=client.account["playerid"], szOTP=client.account["otp"])["UserData"]
        self.assertEqual(user["ApplyGuildList"], [{"nGuildID": 7003}])


def guild_share(guild):
    """The guild-wide ruby share of the guild's running purchases, as the server counts it: 5% a purchase."""
    bought = sum(len(entry["nShopID"]) for entry in guild["GuildBuffApplyMember"])
    return min(500 * bought, MAX_GUILD_MEMBER_BUFF_VALUE)
