"""The auction: buying from the market, listing, cancelling and collecting, the day's limits, the web lists, rubies
for diamonds, and the shop's purchase of pieces."""

import json
from datetime import datetime, timedelta

from sandbox.server.rules import auction
from sandbox.tests.client import ServerTest, fetch
from sandbox.wire.enums import eAUCTIONHISTORY, eAUCTIONSTATE, eITEMSELLTYPE, ePOINT
from sandbox.wire.errors import ErrorCode

HEROIC_FIGURE, RARE_FIGURE, LEGENDARY_FIGURE = 160041, 160031, 170051
DIAMOND_ITEM = 1


class AuctionTest(ServerTest):
    def web(self, client, method, **body):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/{method}"
        cookie = f"connect.sid={client.account['cookie']}"
        with fetch(address, {"playerid": client.account["playerid"]} | body, "POST", cookie) as response:
            return json.load(response)

    def market(self, client):
        return self.web(client, "getauctionlist")["AuctionList"]

    def own(self, client):
        return self.web(client, "getmyauctionlist")["MyAuctionList"]

    def seller(self, **points):
        pieces = [{"nItemID": HEROIC_FIGURE, "nSlotID": 9001, "nExpansionLevel": 2}]
        pieces += [{"nItemID": RARE_FIGURE, "nSlotID": 9002}, {"nItemID": LEGENDARY_FIGURE, "nSlotID": 9003}]
        return self.log_in("new", points={"RED_DIAMOND": 100_000, **points}, pieces=pieces)

    def list_figure(self, client, slot=9001, price=None):
        if price is None:
            figure = next(each for each in self.server.command("player")["FigureData"] if each["nSlotID"] == slot)
            price = auction.upper_price(figure)
        return client.ask("AUCTION_SELL", nSlot=slot, nPrice=price)

    def test_the_market_lists_other_players_figures_of_grades_4_to_8_until_the_player_buys_one(self):
        client = self.seller()
        listings = self.market(client)
        self.assertGreater(len(listings), 10)
        for listing in listings:
            self.assertNotEqual(listing["playerid"], client.account["playerid"])
            self.assertIn(listing["itemgrade"], range(4, 9))
            self.assertIn(listing["figuredata"]["nExpansionLevel"], range(1, 5))
            # On sale for the rest of the day at most, as the market's help says.
            left = datetime.strptime(listing["expiretime"], "%Y-%m-%d %H:%M:%S") - datetime.now()
            self.assertGreater(left, timedelta(0))
            self.assertLessEqual(left, timedelta(hours=auction.LISTING_HOURS))
        cheapest = min(listings, key=lambda each: each["price"])
        reply = client.ask("AUCTION_BUY", nAuctionID=cheapest["auctionid"])
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llRedDiamond"], 100_000 - cheapest["price"])
        self.assertEqual(reply["nAuctionBuyCount"], 1)
        self.assertEqual(reply["FigureData"]["nItemID"], cheapest["figuredata"]["nItemID"])
        self.assertIn(
            reply["FigureData"]["nSlotID"], [each["nSlotID"] for each in self.server.command("player")["FigureData"]]
        )
        self.assertNotIn(cheapest["auctionid"], [each["auctionid"] for each in self.market(client)])
        self.assertEqual(
            client.ask("AUCTION_BUY", nAuctionID=cheapest["auctionid"])["nReturnCode"],
            ErrorCode.ERROR_NOT_FOUND_AUCTION,
        )
        trades = self.web(client, "getmyauctionhistory")["MyAuctionTradeHistory"]
        self.assertEqual([each["historytype"] for each in trades], [eAUCTIONHISTORY.AUCTIONHISTORY_BUY])

    def test_a_buy_is_refused_when_too_poor_and_after_ten_a_day_until_the_next_day(self):
        client = self.log_in("new", points={"RED_DIAMOND": 0})
        first = self.market(client)[0]
        self.assertLessEqual(client.ask("AUCTION_BUY", nAuctionID=first["auctionid"])["nReturnCode"], 0)
        self.server.command("edit_player", fields={"nAuctionBuyCount": 10}, points={"RED_DIAMOND": 100_000})
        reply = client.ask("AUCTION_BUY", nAuctionID=first["auctionid"])
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_DONT_BUY_AUCTION)
        self.server.command("new_day")
        self.assertEqual(self.server.command("player")["nAuctionBuyCount"], 0)
        self.assertGreater(client.ask("AUCTION_BUY", nAuctionID=first["auctionid"])["nReturnCode"], 0)

    def test_a_listing_takes_the_figure_and_shows_among_the_own_and_in_the_market_but_cannot_be_bought_by_its_seller(
        self,
    ):
        client = self.seller()
        reply = self.list_figure(client)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nSlot"], reply["nAuctionSellCount"]), (9001, 1))
        self.assertNotIn(9001, [each["nSlotID"] for each in self.server.command("player")["FigureData"]])
        [listing] = self.own(client)
        self.assertEqual(
            (listing["state"], listing["figuredata"]["nItemID"]), (eAUCTIONSTATE.AUCTIONSTATE_REGIST, HEROIC_FIGURE)
        )
        self.assertIn(listing["auctionid"], [each["auctionid"] for each in self.market(client)])
        reply = client.ask("AUCTION_BUY", nAuctionID=listing["auctionid"])
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_DO_NOT_BUY_AUCTION)

    def test_a_listing_is_refused_for_a_low_grade_a_price_out_of_bounds_and_after_ten_a_day(self):
        client = self.seller()
        for slot, price in ((9002, 100), (9001, 1), (9001, 1_000_000), (404, 100)):
            with self.subTest(slot=slot, price=price):
                self.assertLessEqual(client.ask("AUCTION_SELL", nSlot=slot, nPrice=price)["nReturnCode"], 0)
        self.server.command("edit_player", fields={"nAuctionSellCount": 10})
        self.assertEqual(self.list_figure(client)["nReturnCode"], ErrorCode.ERROR_DONT_SELL_AUCTION)
        self.assertEqual(self.own(client), [])

    def test_a_sold_listing_pays_its_price_less_the_charge_once_and_an_expired_one_comes_back(self):
        client = self.seller()
        self.list_figure(client, 9001)
        self.list_figure(client, 9003, 150)
        sold = self.server.command("auction_settle", state="sold")
        expired = self.server.command("auction_settle", state="expired")
        states = {each["auctionid"]: each["state"] for each in self.own(client)}
        self.assertEqual(states, {sold: eAUCTIONSTATE.AUCTIONSTATE_SELL, expired: eAUCTIONSTATE.AUCTIONSTATE_TIMEOVER})
        self.assertLessEqual(client.ask("AUCTION_SELL_CANCLE", nAuctionID=sold)["nReturnCode"], 0)
        price = next(each["price"] for each in self.own(client) if each["auctionid"] == sold)
        reply = client.ask("AUCTION_SELL_REWARD", nAuctionID=sold)
        self.assertEqual(reply["llRedDiamond"], 100_000 + int(price * 0.95))
        self.assertLessEqual(client.ask("AUCTION_SELL_REWARD", nAuctionID=sold)["nReturnCode"], 0)
        back = client.ask("AUCTION_SELL_CANCLE", nAuctionID=expired)
        self.assertEqual(back["FigureData"]["nItemID"], LEGENDARY_FIGURE)
        self.assertIn(
            back["FigureData"]["nSlotID"], [each["nSlotID"] for each in self.server.command("player")["FigureData"]]
        )
        self.assertEqual(self.own(client), [])
        trades = self.web(client, "getmyauctionhistory")["MyAuctionTradeHistory"]
        self.assertEqual([each["historytype"] for each in trades], [eAUCTIONHISTORY.AUCTIONHISTORY_SELL])

    def test_diamonds_become_rubies_one_for_one(self):
        client = self.log_in("new", points={"DIAMOND": 500, "RED_DIAMOND": 7})
        reply = client.ask("EXCHANGE_DIA_TO_REDDIA", nCount=200)
        self.assertEqual((reply["llDiamond"], reply["llRedDiamond"]), (300, 207))
        for count in (0, 301):
            self.assertLessEqual(client.ask("EXCHANGE_DIA_TO_REDDIA", nCount=count)["nReturnCode"], 0)

    def test_the_shop_buys_the_pieces_sent_that_are_neither_worn_nor_locked(self):
        client = self.seller(DIAMOND=0)
        reply = client.ask("FIGURE_SELL", nSlots=[9001, 9002], nType=eITEMSELLTYPE.ITEMSELL_TYPE_FIGURE)
        self.assertEqual(reply["nSlots"], [9001, 9002])
        self.assertEqual(reply["reward"], [{"rewardtype": DIAMOND_ITEM, "rewardvalue": 40 + 20}])
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.DIAMOND], 60)
        self.server.command("edit_player", fields={"nFigureLockList": [9003]})
        self.assertLessEqual(client.ask("FIGURE_SELL", nSlots=[9003], nType=0)["nReturnCode"], 0)
        self.assertLessEqual(client.ask("FIGURE_SELL", nSlots=[9003], nType=7)["nReturnCode"], 0)

    def test_the_average_price_is_that_of_like_listings(self):
        client = self.log_in("new")
        listing = self.market(client)[0]
        figure = listing["figuredata"]
        grades = dict.fromkeys(("white", "green", "blue", "purple", "yellow", "red", "bluegreen", "miracle"), 0)
        reply = self.web(
            client,
            "getauctionavgprice",
            itemid=figure["nItemID"],
            itemtype=listing["itemtype"],
            itemgrade=listing["itemgrade"],
            randomcount=figure["nExpansionLevel"],
            **grades,
        )
        self.assertEqual(reply["returncode"], 1)
        self.assertGreater(reply["price"], 0)
