"""The rules behind the hub's ad buffs and coupon box."""

from sandbox.tests.client import ServerTest
from sandbox.wire.errors import ErrorCode


class HudRulesTest(ServerTest):
    def test_an_ad_buff_counts_once_and_five_times_a_day(self):
        client = self.log_in()
        replies = [client.ask("GET_AD_BUFF", nBuffID=103) for _ in range(6)]
        self.assertEqual([reply["nCount"] for reply in replies[:5]], [1, 2, 3, 4, 5])
        self.assertNotEqual(replies[0]["llAbility"], client.user["llAbility"])
        self.assertEqual(replies[4]["llAbility"], replies[0]["llAbility"])
        self.assertEqual(replies[5]["nReturnCode"], ErrorCode.ERROR_NEED_AD_LIMIT_COUNT)
        self.assertLess(client.ask("GET_AD_BUFF", nBuffID=113)["nReturnCode"], 0)

    def test_a_coupon_is_good_once(self):
        client = self.log_in()
        codes = [client.ask("COUPON", szCoupon=text)["nReturnCode"] for text in ("nonsense", "welcome", "WELCOME")]
        self.assertEqual(
            codes, [ErrorCode.ERROR_COUPON_FIND_NOT_COUPONNUMBER, 1, ErrorCode.ERROR_COUPON_ALEADY_USE_PLAYER]
        )
