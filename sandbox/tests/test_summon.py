"""Summons paid in points, by a video or in pick power, and the rewards of the summon levels."""

from datetime import datetime

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode

DIAMOND, WEAPON_SCROLLS, RUBY = 4, 30, 5  # Places in llPoint.
WEAPON, FIGURE, GUARDIAN, JACKPOT = 1, 14, 37, 41  # Summon types.
WEAPON_INDEX, FIGURE_INDEX, GUARDIAN_INDEX, JACKPOT_INDEX = 0, 11, 18, 21
SECOND_WEAPON = 10005  # The first weapon of grade 2.
SPIRIT_STONE, SPIRIT_STONES = 77, 61  # The item, and its place in llPoint.
TOP = 320  # The experience of the last row of a kind, whose level is the one below it.


def summon_id(summon_type, level=1):
    return summon_type * 10000 + level


class SummonTest(ServerTest):
    def test_each_payment_takes_its_price(self):
        client = self.log_in(points={"DIAMOND": 1000, "WEAPON_SUMMON_TICKET": 5})
        cases = [(1, 10, DIAMOND, 200), (2, 3, WEAPON_SCROLLS, 3)]
        for payment, count, point, price in cases:
            before = client.user["llPoint"][point] if payment == 1 else 5
            reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=count, nType=payment)
            self.assertGreater(reply["nReturnCode"], 0)
            self.assertEqual(reply["llPoint"][point], before - price)
            self.assertEqual(sum(reward["nCount"] for reward in reply["RewardItem"]), count)
        self.assertEqual(reply["nSummonExp"][WEAPON_INDEX], 13)
        self.assertEqual(reply["nSummontype"], WEAPON_INDEX)

    def test_refusals_take_nothing(self):
        client = self.log_in(points={"DIAMOND": 30})
        cases = [
            (summon_id(WEAPON), 10, 1, ErrorCode.ERROR_CONDITION),  # too poor
            (summon_id(WEAPON), 0, 1, ErrorCode.ERROR_CONDITION),
            (summon_id(WEAPON), 1, 3, ErrorCode.ERROR_CONDITION),  # no such payment
            (99999, 1, 1, ErrorCode.ERROR_TABLE),
        ]
        for summon, count, payment, code in cases:
            reply = client.ask("SUMMON_OPEN", nSummonID=summon, nCount=count, nType=payment)
            self.assertLessEqual(reply["nReturnCode"], 0, (summon, count, payment))
        self.assertEqual(
            client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=1, nType=1)["llPoint"][DIAMOND], 10
        )

    def test_a_video_pays_once_a_day(self):
        client = self.log_in()
        first = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=30, nType=0)
        self.assertGreater(first["nReturnCode"], 0)
        self.assertEqual(first["SummonADReward"][WEAPON_INDEX], 1)
        again = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=30, nType=0)
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_NEED_AD_LIMIT_COUNT)
        relic = client.ask("SUMMON_OPEN", nSummonID=summon_id(13), nCount=1, nType=0)
        self.assertLessEqual(relic["nReturnCode"], 0, "a summon without videos")

    def test_a_stale_level_summons_at_the_level_reached(self):
        client = self.log_in(points={"DIAMOND": 10000}, fields={"nSummonExp": [100] + [0] * 21})
        reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON, 1), nCount=1, nType=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llPoint"][DIAMOND], 10000 - 20)

    def test_every_ten_summons_bring_the_levels_bonus(self):
        # Level 3 adds two to every ten, as its buttons read: "x10 (+2)", "x30 (+6)", "x100 (+20)". The summons stay
        # within level 3 (experience 80 to 179).
        experience, diamonds = 80, 100000
        client = self.log_in(points={"DIAMOND": diamonds}, fields={"nSummonExp": [experience] + [0] * 21})
        cases = [(1, 1, 1), (9, 1, 9), (10, 1, 12), (30, 0, 36), (30, 1, 36), (100, 1, 120)]
        for count, payment, summoned in cases:
            reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON, 3), nCount=count, nType=payment)
            self.assertGreater(reply["nReturnCode"], 0, count)
            self.assertEqual(sum(reward["nCount"] for reward in reply["RewardItem"]), summoned, (count, payment))
            experience += count
            self.assertEqual(reply["nSummonExp"][WEAPON_INDEX], experience, "the bonus earns no experience")
            diamonds -= 20 * count if payment else 0
            self.assertEqual(reply["llPoint"][DIAMOND], diamonds, "the bonus is free")

    def test_the_jackpot_allows_ten_a_week(self):
        client = self.log_in(fields={"nMaxRuby": 5000, "nGainRuby": 0, "nWeeklySummonCount": 9})
        reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(JACKPOT), nCount=1, nType=1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nWeeklySummonCount"], reply["nGainRuby"]), (10, 100))
        self.assertEqual(reply["llPoint"][RUBY], 20)
        refused = client.ask("SUMMON_OPEN", nSummonID=summon_id(JACKPOT), nCount=1, nType=1)
        self.assertLessEqual(refused["nReturnCode"], 0)

    def test_the_top_level_is_the_one_below_the_last_row(self):
        client = self.log_in(points={"DIAMOND": 10000}, fields={"nSummonExp": [TOP + 50] + [0] * 21})
        reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON, 4), nCount=1, nType=1)
        self.assertEqual(reply["llPoint"][DIAMOND], 10000 - 20, "priced from the row of level 4")

    def test_a_new_day_gives_back_the_videos_and_a_new_week_the_jackpots(self):
        client = self.log_in(fields={"nMaxRuby": 5000, "nWeeklySummonCount": 4})
        client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=30, nType=0)
        self.server.command("new_day")
        day = client.ask("SUMMON_OPEN", nSummonID=summon_id(WEAPON), nCount=30, nType=0)
        self.assertGreater(day["nReturnCode"], 0, "the day's video again")
        # The server's week begins on Mondays, so a plain new day then begins a week too.
        self.assertEqual(day["nWeeklySummonCount"], 0 if datetime.now().weekday() == 0 else 4)
        self.server.command("new_day", period="week")
        week = client.ask("SUMMON_OPEN", nSummonID=summon_id(JACKPOT), nCount=10, nType=1)
        told = [packet for name, packet in client.pushes if name == "DAILY_INFO"]
        self.assertEqual(
            [(each["nWeeklySummonCount"], each["SummonADReward"][WEAPON_INDEX]) for each in told], [(0, 0)]
        )
        self.assertGreater(week["nReturnCode"], 0, "ten again in a new week")

    def test_cards_need_room(self):
        figures = [{"nItemID": 160021} for _ in range(395)]
        client = self.log_in(points={"DIAMOND": 100000}, pieces=figures)
        full = client.ask("SUMMON_OPEN", nSummonID=summon_id(FIGURE), nCount=10, nType=1)
        self.assertEqual(full["nReturnCode"], ErrorCode.ERROR_INVENTORY_OVER)
        self.assertGreater(client.ask("SUMMON_OPEN", nSummonID=summon_id(FIGURE), nCount=5, nType=1)["nReturnCode"], 0)

    def test_the_paid_summons_must_fit_and_free_ones_without_room_come_by_mail(self):
        # Level 3 adds two free figures to ten. The store lets ten be summoned into room for ten, and so does the
        # server: the free ones take what room is left, and the rest wait in a letter.
        experience = [0] * FIGURE_INDEX + [80] + [0] * (21 - FIGURE_INDEX)
        for room, kept, posted in ((10, 0, 2), (11, 1, 1), (12, 2, 0)):
            figures = [{"nItemID": 160021} for _ in range(400 - room)]
            client = self.log_in(points={"DIAMOND": 100000}, pieces=figures, fields={"nSummonExp": experience})
            reply = client.ask("SUMMON_OPEN", nSummonID=summon_id(FIGURE, 3), nCount=10, nType=1)
            self.assertGreater(reply["nReturnCode"], 0, room)
            self.assertEqual(sum(reward["nCount"] for reward in reply["RewardItem"]), 10 + kept, room)
            self.assertEqual(reply["llPoint"][DIAMOND], 100000 - 10 * 200, "the free ones cost nothing")
            held = [item for item in self.server.command("player")["FigureData"] if item["nItemID"]]
            self.assertEqual(len(held), 400 - room + 10 + kept)
            mails = self.web(client, "loadmail", playerid=client.account["playerid"])["mails"]
            letters = [mail for mail in mails if mail["title"] == "UI_mail_summon_bonus_title"]
            self.assertEqual(len(letters), int(posted > 0), room)
            self.assertEqual(sum(item["nCount"] for letter in letters for item in letter["itemData"]), posted, room)


class LevelRewardTest(ServerTest):
    def test_a_reached_level_pays_once(self):
        client = self.log_in(fields={"nSummonExp": [20] + [0] * 21})
        reply = client.ask("SUMMON_LEVEL_UP_REWARD", nSummonID=summon_id(WEAPON, 1))
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["nSummonLev"][WEAPON_INDEX], 2)
        self.assertEqual([(item["nItemID"], item["nCount"]) for item in reply["ItemData"]], [(SECOND_WEAPON, 1)])
        again = client.ask("SUMMON_LEVEL_UP_REWARD", nSummonID=summon_id(WEAPON, 1))
        self.assertLessEqual(again["nReturnCode"], 0, "the same claim twice")

    def test_an_unreached_level_pays_nothing(self):
        client = self.log_in()
        reply = client.ask("SUMMON_LEVEL_UP_REWARD", nSummonID=summon_id(WEAPON, 1))
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_a_reward_in_points_comes_by_a_reward_push(self):
        client = self.log_in(fields={"nSummonExp": [0] * GUARDIAN_INDEX + [20] + [0] * 3})
        reply = client.ask("SUMMON_LEVEL_UP_REWARD", nSummonID=summon_id(GUARDIAN, 1))
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["ItemData"], [])
        (reward,) = [packet for name, packet in client.pushes if name == "PLAYER_REWARD"]
        self.assertEqual([(each["nItemID"], each["nCount"]) for each in reward["RewardPoint"]], [(SPIRIT_STONE, 2)])
        self.assertEqual(self.server.command("player")["llPoint"][SPIRIT_STONES], 2)
