"""Buying shop goods by each price and way of receiving, their limits, the video goods at once, and a new day."""

from sandbox.server import clock
from sandbox.tests.client import PUSH_NAMES, ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

DAILY_GIFT, STONES, BOOKS, RUNES = 6001, 6002, 6003, 6004
WANDERER_STONES, QUICK_STONES = 6101, 6102
STARTER, ADVENTURER = 1001, 1002
EXPLORER, WEEKLY = 1201, 1101
MILEAGE_SCROLL, MASTER_CHEST = 7001, 15001
FIRST_AD = 3001
GUILD_MIGHT_GOODS = 13001
GOLDEN_TOUCH_GOODS, GOLDEN_TOUCH = 17001, 102
DAY = 86400
ENCHANT_STONE_ITEM, FREE_COIN_ITEM = 3, 10


def purchases(reply, shop_id):
    return next((each["nCount"] for each in reply["LimitShopData"] if each["nShopID"] == shop_id), 0)


def pushed(client, name):
    """Waits for a push that comes unasked."""
    while True:
        packet = client.receive()
        if PUSH_NAMES.get(packet["nID"]) == name:
            return packet


def gained(client, item_id):
    return sum(
        entry["nCount"]
        for name, push in client.pushes
        if name == "PLAYER_REWARD"
        for entry in push["RewardPoint"] + push["RewardItem"]
        if entry["nItemID"] == item_id
    )


class ShopTest(ServerTest):
    def buy(self, client, shop_id, count=1, select=0):
        return client.ask("BUY_SHOP", nShopID=shop_id, nPaymentSelect=select, nCount=count)

    def test_prices_are_taken_and_goods_given_for_each_kind_of_price(self):
        points = {"DIAMOND": 1000, "MILEAGE": 0, "GOLD": 1_000_000}
        client = self.log_in("new", points=points, items={str(FREE_COIN_ITEM): 20})
        for shop_id, count, select, point, cost, item, gain in (
            (DAILY_GIFT, 1, 0, ePOINT.DIAMOND, -50, 1, 50),  # Free, and gives diamonds.
            (STONES, 3, 0, ePOINT.DIAMOND, 300, ENCHANT_STONE_ITEM, 1500),
            (WANDERER_STONES, 2, 0, ePOINT.FREE_COIN, 10, ENCHANT_STONE_ITEM, 400),  # Paid in an item.
            (QUICK_STONES, 10, 1, ePOINT.GOLD, 200_000, ENCHANT_STONE_ITEM, 500),  # The second price.
        ):
            with self.subTest(shop_id=shop_id):
                before = self.server.command("player")["llPoint"][point]
                reply = self.buy(client, shop_id, count, select)
                self.assertGreater(reply["nReturnCode"], 0)
                self.assertEqual(reply["llPoint"][point], before - cost)
                self.assertEqual(gained(client, item), gain)

    def connect_again(self, client):
        client.socket.close()
        again = self.connect()
        account = client.account
        again.account = account
        again.ask("LOGIN", dwPlayerID=account["playerid"], szOTP=account["otp"])
        return again

    def test_limits_refuse_past_their_count_and_a_new_day_gives_them_back(self):
        client = self.log_in("new", points={"DIAMOND": 10_000})
        self.assertEqual(purchases(self.buy(client, BOOKS, 2), BOOKS), 2)
        self.assertEqual(self.buy(client, BOOKS, 2)["nReturnCode"], ErrorCode.ERROR_MAX_ADD_COUNT)
        self.assertEqual(purchases(self.buy(client, BOOKS, 1), BOOKS), 3)
        self.assertEqual(self.buy(client, QUICK_STONES, 11)["nReturnCode"], ErrorCode.ERROR_MAX_ADD_COUNT)
        self.assertEqual(purchases(self.buy(client, STARTER), STARTER), 1)

        self.server.command("new_day")
        day = pushed(client, "DAILY_INFO")
        self.assertEqual([each["nShopID"] for each in day["LimitShopData"]], [STARTER], "only the day's limits end")
        self.assertEqual(purchases(self.buy(client, BOOKS, 3), BOOKS), 3)
        self.assertEqual(self.buy(client, STARTER)["nReturnCode"], ErrorCode.ERROR_MAX_ADD_COUNT)

    def test_a_guild_buffs_limit_lasts_while_its_buff_runs(self):
        client = self.log_in("new", fields={"nGuildID": 7}, items={"8": 1000})
        self.assertEqual(purchases(self.buy(client, GUILD_MIGHT_GOODS), GUILD_MIGHT_GOODS), 1)
        self.assertEqual(self.buy(client, GUILD_MIGHT_GOODS)["nReturnCode"], ErrorCode.ERROR_MAX_ADD_COUNT)
        self.server.command("new_day")
        day = pushed(client, "DAILY_INFO")
        self.assertEqual(purchases(day, GUILD_MIGHT_GOODS), 1, "the buff still runs")

        self.server.command("edit_player", fields={"BuffData": []})
        self.server.command("new_day")
        self.assertEqual(purchases(pushed(client, "DAILY_INFO"), GUILD_MIGHT_GOODS), 0, "the buff has ended")
        self.assertEqual(purchases(self.buy(client, GUILD_MIGHT_GOODS), GUILD_MIGHT_GOODS), 1)

    def test_a_bought_buff_is_pushed_before_the_reply_and_the_buff_lists_last_days(self):
        client = self.log_in("new", points={"DIAMOND": 1000, "MILEAGE": 0})
        for shop_id, buff_id, at_least in ((GOLDEN_TOUCH_GOODS, GOLDEN_TOUCH, 2 * DAY), (FIRST_AD, 101, 60)):
            with self.subTest(shop_id=shop_id):
                self.assertGreater(self.buy(client, shop_id)["nReturnCode"], 0)
                told = [push for name, push in client.pushes if name == "AURA_INFO"]
                self.assertEqual(len(told), 1)
                buff = next(each for each in told[0]["BuffData"] if each["nBuffID"] == buff_id)
                self.assertEqual(buff, next(b for b in self.server.command("player")["BuffData"] if b == buff))
                left = (clock.from_wire(buff) - clock.now()).total_seconds()
                self.assertGreater(left, at_least)
                self.assertLess(left, 4 * DAY)
        self.buy(client, STONES)
        self.assertNotIn("AURA_INFO", [name for name, _ in client.pushes], "goods without a buff tell nothing")

    def test_refusals_change_nothing(self):
        client = self.log_in("new", points={"DIAMOND": 150})
        for shop_id, count, select, code in (
            (STONES, 2, 0, ErrorCode.ERROR_NEED_DIAMOND),
            (RUNES, 1, 0, ErrorCode.ERROR_LIMIT_ZONELEVEL),
            (MASTER_CHEST, 1, 0, ErrorCode.ERROR_LEVEL_CONDITION),
            (DAILY_GIFT, 2, 0, ErrorCode.ERROR_CONDITION),  # A free good comes one at a time.
            (STONES, 1, 1, ErrorCode.ERROR_CONDITION),  # No second price.
            (STONES, 0, 0, ErrorCode.ERROR_CONDITION),
            (WANDERER_STONES, 1, 0, ErrorCode.ERROR_CONDITION),  # No coins.
            (999_999, 1, 0, ErrorCode.ERROR_TABLE),
        ):
            with self.subTest(shop_id=shop_id, count=count):
                self.assertEqual(self.buy(client, shop_id, count, select)["nReturnCode"], code)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DIAMOND], 150)
        self.assertEqual(self.server.command("player")["LimitShopData"], [])

    def test_a_chain_moves_on_and_packages_give_their_contents(self):
        client = self.log_in("mid-game", points={"DIAMOND": 10_000, "MILEAGE": 0})
        reply = self.buy(client, STARTER)
        self.assertEqual(reply["NextShopData"], [STARTER])
        self.assertEqual(gained(client, ENCHANT_STONE_ITEM), 1000)
        self.assertEqual(self.buy(client, ADVENTURER)["NextShopData"], [STARTER, ADVENTURER])

        reply = self.buy(client, WEEKLY)
        self.assertEqual([(each["nShopID"], each["nCount"]) for each in reply["DailyPackage"]], [(WEEKLY, 6)])
        self.server.command("new_day")
        day = pushed(client, "DAILY_INFO")
        self.assertEqual([(each["nShopID"], each["nCount"]) for each in day["DailyPackage"]], [(WEEKLY, 5)])

    def test_mileage_is_earned_and_spent(self):
        client = self.log_in("mid-game", points={"DIAMOND": 0, "GOLD": 1_000_000, "MILEAGE": 0})
        reply = self.buy(client, 5001)
        self.assertEqual(reply["nMileage"], 30)
        self.assertEqual(self.buy(client, MILEAGE_SCROLL)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.server.command("edit_player", points={"MILEAGE": 100})
        client = self.connect_again(client)
        self.assertEqual(self.buy(client, MILEAGE_SCROLL)["nMileage"], 50)

    def test_video_goods_come_all_at_once_only_without_videos(self):
        client = self.log_in("new")
        self.assertEqual(client.ask("SHOP_AD_ALL_REWARD")["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertGreater(self.buy(client, FIRST_AD)["nReturnCode"], 0)
        self.assertEqual(self.buy(client, FIRST_AD, 2)["nReturnCode"], ErrorCode.ERROR_CONDITION)

        client = self.log_in("mid-game", fields={"nCheckADDelete": 1})
        reply = client.ask("SHOP_AD_ALL_REWARD")
        self.assertGreater(reply["nReturnCode"], 0)
        # Beside the packages that the player bought on the way, the video goods, each taken all five times.
        videos = [each for each in reply["LimitShopData"] if each["nShopID"] // 1000 == FIRST_AD // 1000]
        self.assertTrue(videos)
        self.assertTrue(all(each["nCount"] == 5 for each in videos))
        self.assertEqual(client.ask("SHOP_AD_ALL_REWARD")["nReturnCode"], ErrorCode.ERROR_CONDITION)
