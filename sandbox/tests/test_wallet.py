"""The partner wallet as the server plays it: the log-in, both exchanges, the mint and the return, each through its
page's answer and its check, and the failures that the remote control makes."""

import json

from sandbox.server.rules.wallet import FIRST_TOKEN_ID, GAME_CODE, SUCCESS_MESSAGE, TOKEN
from sandbox.tests.client import PUSH_NAMES, ServerTest, fetch
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

PAGES = "https://pages.wallet.invalid"
TROPHY, GUARDIAN_CARD, MINTED_TROPHY = 600041, 400021, 600051


class WalletTest(ServerTest):
    def setUp(self):
        self.client = self.log_in("wallet")
        self.player_id = self.client.account["playerid"]
        self.web = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/"

    def post(self, method, **body):
        cookie = f"connect.sid={self.client.account['cookie']}"
        with fetch(self.web + method, body or None, "POST", cookie) as response:
            return json.load(response)

    def ok(self, method, **body):
        """Gives the "data" of a successful partner answer."""
        reply = self.post(method, **body)
        self.assertEqual((reply.get("status"), reply.get("message")), (True, SUCCESS_MESSAGE), reply)
        return reply["data"]

    def fails(self, method, **body):
        reply = self.post(method, **body)
        self.assertEqual(reply["returncode"], 1)
        self.assertFalse(reply["status"], reply)
        self.assertNotEqual(reply["message"], SUCCESS_MESSAGE)

    def answer_page(self, page, *parts, confirmed=True):
        address = "/".join([PAGES, page, GAME_CODE, "mobile", "chrome", *parts])
        self.assertEqual(self.post("vornexpage", address=address, confirmed=confirmed)["returncode"], 1)

    def point(self, point):
        return self.server.command("player")["llPoint"][point]

    def log_in_wallet(self):
        qid = self.ok("getqid", gcd=GAME_CODE)["qid"]
        self.answer_page("login", qid, "derived%20device")
        return self.ok("loginqrcheck", qid=qid, gcd=GAME_CODE, playerid=self.player_id)["email"]

    def test_a_log_in_counts_only_once_its_page_was_confirmed_and_links_the_wallet(self):
        self.assertEqual(self.post("getemail", playerid=self.player_id)["returncode"], ErrorCode.ERROR_NOT_EXIST)
        abandoned = self.ok("getqid", gcd=GAME_CODE)["qid"]
        self.answer_page("login", abandoned, "device", confirmed=False)
        self.fails("loginqrcheck", qid=abandoned, gcd=GAME_CODE, playerid=self.player_id)

        qid = self.ok("getqid", gcd=GAME_CODE)["qid"]
        self.assertNotEqual(qid, abandoned)
        self.answer_page("login", qid, "device", confirmed=True)
        verified = self.ok("loginqrcheck", qid=qid, gcd=GAME_CODE, playerid=self.player_id)
        self.assertEqual(verified["nickname"], self.client.user["szNickName"])
        self.assertEqual(self.post("getemail", playerid=self.player_id)["email"], verified["email"])
        self.fails("loginqrcheck", qid=qid, gcd=GAME_CODE, playerid=self.player_id)
        self.assertEqual(
            self.post("loginqrcheck", qid=qid, gcd=GAME_CODE, playerid=self.player_id + 1)["returncode"],
            ErrorCode.ERROR_INVALID_USERID,
        )

    def test_tokens_buy_red_diamonds_once_the_page_paid_them_whatever_the_check_says(self):
        email = self.log_in_wallet()
        self.assertEqual(self.ok("gettoken", gcd=GAME_CODE, email=email, currency=TOKEN)["balance"], "30")
        self.fails("buygamepoint", gcd=GAME_CODE, email=email, amountIn="3", amountOut="300", rate="100")
        self.fails("buygamepoint", gcd=GAME_CODE, email=email, amountIn="31", amountOut="2945", rate="100")
        trade = self.ok("buygamepoint", gcd=GAME_CODE, email=email, amountIn="3", amountOut="285", rate="100")[
            "tradeId"
        ]

        check = dict(playerid=self.player_id, point="999999", gcd=GAME_CODE, email=email, tradeId=trade)
        self.fails("buypointqrcheck", **check)
        self.answer_page("buy-point", TOKEN, "1", trade)  # Not what the trade holds.
        self.assertEqual(self.point(ePOINT.ANCIENT_ESSENCE), 30)
        self.answer_page("buy-point", TOKEN, "3", trade)
        self.assertEqual(self.point(ePOINT.ANCIENT_ESSENCE), 27)
        red_diamonds = self.point(ePOINT.RED_DIAMOND)
        verified = self.ok("buypointqrcheck", **check)
        self.assertEqual((verified["tokenBalance"], verified["usedToken"], verified["tradeId"]), ("27", "3", trade))
        self.assertEqual(self.point(ePOINT.RED_DIAMOND), red_diamonds + 285)
        reward = self.client.receive()
        self.assertEqual(PUSH_NAMES[reward["nID"]], "PLAYER_REWARD")
        self.assertEqual(reward["llPoint"][ePOINT.RED_DIAMOND], red_diamonds + 285)
        self.fails("buypointqrcheck", **check)
        self.assertEqual(self.point(ePOINT.RED_DIAMOND), red_diamonds + 285)

    def test_red_diamonds_buy_tokens_that_the_partner_pays_once(self):
        email = self.log_in_wallet()
        for point, number, code in (
            (300, "4", ErrorCode.ERROR_CONDITION),
            (250, "2", ErrorCode.ERROR_CONDITION),
            (2100, "21", ErrorCode.ERROR_DO_NOT_EXCHANGE_BUYTOKEN),
        ):
            reply = self.client.ask("BUY_TOKKEN", nPoint=point, szNum=number, szCurrency=TOKEN)
            self.assertEqual(reply["nReturnCode"], code, point)
        lost = self.client.ask("BUY_TOKKEN", nPoint=1000, szNum="10", szCurrency=TOKEN)
        bought = self.client.ask("BUY_TOKKEN", nPoint=300, szNum="3", szCurrency=TOKEN)
        self.assertEqual(bought["llPoint"][ePOINT.RED_DIAMOND], 5000 - 1050 - 315)
        self.assertEqual(bought["nDailyTokenCount"], 1300)
        self.assertNotEqual(bought["nWalletId"], lost["nWalletId"])

        pay = dict(playerid=self.player_id, walletid=bought["nWalletId"], gcd=GAME_CODE, email=email, currency=TOKEN)
        self.assertEqual(self.ok("buygametoken", **pay, num="500")["balance"], "43")
        self.fails("buygametoken", **pay, num="3")
        self.assertEqual(self.point(ePOINT.ANCIENT_ESSENCE), 43)
        again = self.client.ask("BUY_TOKKEN", nPoint=700, szNum="700", szCurrency=TOKEN)
        self.assertEqual(again["nReturnCode"], ErrorCode.ERROR_CONDITION)
        again = self.client.ask("BUY_TOKKEN", nPoint=700, szNum="7", szCurrency=TOKEN)
        self.assertEqual(again["nReturnCode"], 1)
        self.assertEqual(self.client.ask("BUY_TOKKEN", nPoint=100, szNum="1", szCurrency=TOKEN)["nReturnCode"], -95001)

    def test_a_minted_item_leaves_the_game_and_comes_back_when_its_nft_is_given_back(self):
        email = self.log_in_wallet()
        trophy = next(each for each in self.client.user["TrophyData"] if each["nItemID"] == TROPHY)
        places = len(self.client.user["nEquipTrophy"])
        self.server.command("edit_player", fields={"nEquipTrophy": [trophy["nSlotID"]] + [0] * (places - 1)})
        worn = self.client.ask("CREATE_NFT", nSlotID=trophy["nSlotID"], nType=0, Equip=[], DEquip=[], Extra=[])
        self.assertEqual(worn["nReturnCode"], ErrorCode.ERROR_ALREADY_EQUIP_TROPHY)
        self.server.command("edit_player", fields={"nEquipTrophy": [0] * places})
        created = self.client.ask("CREATE_NFT", nSlotID=trophy["nSlotID"], nType=0, Equip=["a"], DEquip=[], Extra=[])
        self.assertEqual(created["nReturnCode"], 1)
        self.assertNotIn(TROPHY, [each["nItemID"] for each in self.server.command("player")["TrophyData"]])

        serial = str(created["nSerial"])
        mint = self.ok("createnft", email=email, serial=serial, playerid=self.player_id)
        self.assertEqual(mint["itemName"], "Heroic Trophy +3")
        check = dict(email=email, serial=serial, tradeId=mint["tradeId"], playerid=self.player_id)
        self.fails("checkmintqr", **check)
        self.answer_page("nft-minting", mint["tradeId"], mint["imageHash"], mint["metaHash"], "Heroic%20Trophy%20%2B3")
        token_id = self.ok("checkmintqr", **check)["tokenId"]
        self.ok(
            "finishmintqr",
            email=email,
            serial=serial,
            tradeId=mint["tradeId"],
            tokenId=token_id,
            playerid=self.player_id,
        )
        self.fails("createnft", email=email, serial=serial, playerid=self.player_id)

        items = self.ok("getnftitems", uid=email, playerid=self.player_id)["items"]
        self.assertEqual([each["tokenId"] for each in items], [FIRST_TOKEN_ID, FIRST_TOKEN_ID + 1, int(token_id)])
        self.assertEqual(json.loads(items[1]["externalData"])["nItemID"], GUARDIAN_CARD)
        self.assertEqual(json.loads(items[2]["externalData"])["nEnchant"], 3)
        self.assertEqual({each["owner"] for each in items}, {email})

        # The NFT that the player had before goes back.
        given_back = str(FIRST_TOKEN_ID)
        self.assertEqual(json.loads(items[0]["externalData"])["nItemID"], MINTED_TROPHY)
        self.fails("itemowner", email=email, tokenid="1", playerid=self.player_id)
        self.ok("itemowner", email=email, tokenid=given_back, playerid=self.player_id)
        self.fails("checkitemburn", email=email, tokenid=given_back, playerid=self.player_id)
        self.answer_page("nft-burn", given_back)
        burnt = self.ok("checkitemburn", email=email, tokenid=given_back, playerid=self.player_id)
        self.assertEqual((burnt["tokenId"], burnt["myMintItemTotal"]), (given_back, "2"))
        finish = dict(email=email, tokenid=given_back, serial=burnt["txHash"], playerid=self.player_id)
        self.ok("finishitemburn", **finish)
        self.fails("finishitemburn", **finish)
        trophies = [each for each in self.server.command("player")["TrophyData"] if each["nItemID"] == MINTED_TROPHY]
        self.assertEqual([each["nEnchant"] for each in trophies], [7])

    def test_a_mint_that_no_page_confirms_gives_the_item_back(self):
        email = self.log_in_wallet()
        trophy = next(each for each in self.client.user["TrophyData"] if each["nItemID"] == TROPHY)

        def mint():
            created = self.client.ask("CREATE_NFT", nSlotID=trophy["nSlotID"], nType=0, Equip=[], DEquip=[], Extra=[])
            self.assertEqual(created["nReturnCode"], 1)
            self.assertNotIn(trophy["nSlotID"], self.trophies())
            return str(created["nSerial"])

        # Cancelled on its page: back at once, and the page can no longer mint it.
        serial = mint()
        page = self.ok("createnft", email=email, serial=serial, playerid=self.player_id)
        parts = (page["tradeId"], page["imageHash"], page["metaHash"], "Heroic%20Trophy%20%2B3")
        self.answer_page("nft-minting", *parts, confirmed=False)
        self.assertEqual(self.trophies()[trophy["nSlotID"]]["nEnchant"], 3)
        self.answer_page("nft-minting", *parts)
        self.fails("checkmintqr", email=email, serial=serial, tradeId=page["tradeId"], playerid=self.player_id)
        self.fails("createnft", email=email, serial=serial, playerid=self.player_id)

        # Its page never opened: back at the next log-in.
        unopened = mint()
        self.assertIn(trophy["nSlotID"], [each["nSlotID"] for each in self.log_in_again()["TrophyData"]])
        self.fails("createnft", email=email, serial=unopened, playerid=self.player_id)

        # Confirmed, but the game never checked it: the wallet lists it, and nothing comes back.
        serial = mint()
        page = self.ok("createnft", email=email, serial=serial, playerid=self.player_id)
        self.answer_page("nft-minting", page["tradeId"], page["imageHash"], page["metaHash"], "Heroic%20Trophy%20%2B3")
        self.assertNotIn(trophy["nSlotID"], [each["nSlotID"] for each in self.log_in_again()["TrophyData"]])
        self.assertEqual(len(self.ok("getnftitems", uid=email, playerid=self.player_id)["items"]), 3)

    def log_in_again(self):
        """The record that a new connection's log-in sends; it takes the place of the old one."""
        account = self.client.account
        self.client = self.connect()
        self.client.account = account
        return self.client.ask("LOGIN", dwPlayerID=account["playerid"], szOTP=account["otp"])["UserData"]

    def trophies(self):
        return {each["nSlotID"]: each for each in self.server.command("player")["TrophyData"]}

    def test_the_wallet_must_be_the_signed_in_players(self):
        email = self.log_in_wallet()
        for method, body in (
            ("gettoken", dict(gcd=GAME_CODE, email="someone@else.invalid", currency=TOKEN)),
            ("getnftitems", dict(uid="someone@else.invalid", playerid=self.player_id)),
            ("itemowner", dict(email=email, tokenid=str(FIRST_TOKEN_ID), playerid=self.player_id + 1)),
        ):
            self.assertEqual(self.post(method, **body)["returncode"], ErrorCode.ERROR_INVALID_USERID, method)
        self.server.command("partner", email="")
        reply = self.client.ask("BUY_TOKKEN", nPoint=100, szNum="1", szCurrency=TOKEN)
        self.assertEqual(reply["nReturnCode"], ErrorCode.ERROR_CONDITION)

    def test_the_remote_control_fails_the_next_answers_and_nothing_changes(self):
        email = self.log_in_wallet()
        self.server.command("partner_fail", method="checkregion")
        self.server.command("partner_fail", method="gettoken", times=2)
        self.assertEqual(self.post("checkregion")["returncode"], 0)
        self.assertEqual(self.post("checkregion")["returncode"], 1)
        for _ in range(2):
            self.fails("gettoken", gcd=GAME_CODE, email=email, currency=TOKEN)
        self.assertEqual(self.ok("gettoken", gcd=GAME_CODE, email=email, currency=TOKEN)["balance"], "30")
        state = self.server.command("partner", balance=5)
        self.assertEqual((state["email"], state["balance"]), (email, 5))
