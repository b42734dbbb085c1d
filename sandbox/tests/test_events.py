"""The festival: its dates at log-in, the raffle's draws and steps, the dice board's cells and laps, the market."""

from datetime import datetime, timedelta

from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

MARKET, RAFFLE, DICE = 1, 2, 3
FIRST_CELL, LAST_CELL, FIRST_LAP = 301, 316, 351
CANDY_DIAMONDS = 20001


def event(record, event_id):
    return next(each for each in record["EventData"]["Event"] if each["nEventID"] == event_id)


def moment(date, time):
    return datetime.strptime(f"{date:08}{time:06}", "%Y%m%d%H%M%S")


class EventsTest(ServerTest):
    def test_every_event_runs_for_weeks_from_the_log_in_and_the_info_repeats_the_record(self):
        client = self.log_in("new")
        now = datetime.now()
        for event_id in (MARKET, RAFFLE, DICE):
            with self.subTest(event_id=event_id):
                entry = event(client.user, event_id)
                drop_end = moment(entry["nEventDropEndDate"], entry["nEventDropEndTime"])
                end = moment(entry["nEventEndDate"], entry["nEventEndTime"])
                self.assertGreater(drop_end, now + timedelta(days=7))
                self.assertGreater(end, drop_end)
        self.assertEqual(client.ask("EVENT_INFO")["EventData"], client.user["EventData"])

    def test_a_draw_takes_100_tickets_and_fills_each_step_from_its_own_pool(self):
        client = self.log_in("new", points={"EVENT_COIN_2_GACHA": 100 * 200 + 50})
        slot_refusals = ((100, "a slot of the second step"), (-1, "no slot"))
        for slot, why in slot_refusals:
            with self.subTest(why):
                self.assertEqual(
                    client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=slot)["nReturnCode"],
                    ErrorCode.ERROR_CONDITION,
                )
        reply = client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=7)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llPoint"][ePOINT.EVENT_COIN_2_GACHA], 100 * 199 + 50)
        self.assertEqual([each["nID"] for each in reply["EventGachaRewardData"]], [7])
        self.assertGreater(reply["nRewardItemID"], 0)
        self.assertEqual(
            client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=7)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "a slot is drawn once",
        )

        for slot in [*range(0, 7), *range(8, 100)]:
            reply = client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=slot)
            self.assertGreater(reply["nReturnCode"], 0)
        first = reply["EventGachaRewardData"]
        self.assertEqual(len(first), 100)
        counts = {}
        for each in first:
            counts[each["nEventItemID"]] = counts.get(each["nEventItemID"], 0) + 1
        # The first step's pool is used up exactly: every prize as often as its limit says.
        self.assertEqual(counts, {201: 2, 202: 5, 203: 8, 204: 15, 205: 20, 206: 20, 207: 30})
        self.assertEqual(
            client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=5)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "the first step is over",
        )
        reply = client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=150)
        self.assertIn(reply["EventGachaRewardData"][-1]["nEventItemID"], range(211, 218))

    def test_a_draw_without_tickets_changes_nothing(self):
        client = self.log_in("new", points={"EVENT_COIN_2_GACHA": 99})
        before = self.server.command("player")
        self.assertLessEqual(client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=0)["nReturnCode"], 0)
        self.assertEqual(client.ask("EVENT_GACHA", nEventID=DICE, GachaIndex=0)["nReturnCode"], ErrorCode.ERROR_TABLE)
        self.assertEqual(self.server.command("player"), before)

    def test_a_landing_takes_a_die_grants_the_cell_and_counts_laps(self):
        client = self.log_in("new", points={"EVENT_COIN_3_DICE": 5})
        diamonds = client.user["llPoint"][ePOINT.DIAMOND]
        reply = client.ask("EVENT_DICE_REWARD", nEventID=DICE, nRewardIndex=FIRST_CELL + 5)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["nDiceIndex"], reply["nDiceLap"]), (FIRST_CELL + 5, 0))
        self.assertEqual(reply["llPoint"][ePOINT.EVENT_COIN_3_DICE], 4)
        self.assertGreater(reply["nRewardItemID"], 0)

        for cell, code in (
            (FIRST_CELL + 5, ErrorCode.ERROR_CONDITION),  # The marker must move.
            (FIRST_CELL + 16, ErrorCode.ERROR_TABLE),  # No such row.
            (FIRST_LAP, ErrorCode.ERROR_CONDITION),  # A lap reward is no cell.
        ):
            with self.subTest(cell=cell):
                self.assertEqual(client.ask("EVENT_DICE_REWARD", nEventID=DICE, nRewardIndex=cell)["nReturnCode"], code)

        self.assertEqual(
            client.ask("EVENT_DICE_CONDITION_REWARD", nEventID=DICE, nRewardIndex=FIRST_LAP)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "no lap yet",
        )
        reply = client.ask("EVENT_DICE_REWARD", nEventID=DICE, nRewardIndex=FIRST_CELL + 1)
        self.assertEqual((reply["nDiceIndex"], reply["nDiceLap"]), (FIRST_CELL + 1, 1), "passing the start is a lap")

        reply = client.ask("EVENT_DICE_CONDITION_REWARD", nEventID=DICE, nRewardIndex=FIRST_LAP)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["EventReward"], [{"nEventRewardID": FIRST_LAP, "nComplete": 1}])
        self.assertEqual(reply["llPoint"][ePOINT.DIAMOND], diamonds + 100, "the lap's diamonds")
        self.assertEqual(
            client.ask("EVENT_DICE_CONDITION_REWARD", nEventID=DICE, nRewardIndex=FIRST_LAP)["nReturnCode"],
            ErrorCode.ERROR_CONDITION,
            "claimed once",
        )
        self.assertEqual(event(self.server.command("player"), DICE)["nDiceLap"], 1)

    def test_the_last_die_is_the_last_throw(self):
        client = self.log_in("new", points={"EVENT_COIN_3_DICE": 1})
        self.assertGreater(
            client.ask("EVENT_DICE_REWARD", nEventID=DICE, nRewardIndex=FIRST_CELL + 2)["nReturnCode"], 0
        )
        self.assertLessEqual(client.ask("EVENT_DICE_REWARD", nEventID=DICE, nRewardIndex=LAST_CELL)["nReturnCode"], 0)
        self.assertEqual(event(self.server.command("player"), DICE)["nDiceIndex"], FIRST_CELL + 2)

    def test_the_market_sells_for_candy_within_its_limit(self):
        client = self.log_in("new", points={"EVENT_COIN_1": 100})
        reply = client.ask("BUY_SHOP", nShopID=CANDY_DIAMONDS, nCount=5, nPaymentSelect=0)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["LimitShopData"][-1]["nCount"], 5)
        self.assertEqual(self.server.command("player")["llPoint"][ePOINT.EVENT_COIN_1], 50)
        self.assertEqual(
            client.ask("BUY_SHOP", nShopID=CANDY_DIAMONDS, nCount=1, nPaymentSelect=0)["nReturnCode"],
            ErrorCode.ERROR_MAX_ADD_COUNT,
        )

    def test_the_festival_player_draws_the_last_three_slots_of_the_first_step(self):
        client = self.log_in("festival")
        self.assertEqual(len(event(client.user, RAFFLE)["EventGacha"]), 97)
        client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=0)  # 150 tickets left.
        client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=1)
        self.assertLessEqual(client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=2)["nReturnCode"], 0)
        self.server.command("edit_player", points={"EVENT_COIN_2_GACHA": 100})
        reply = client.ask("EVENT_GACHA", nEventID=RAFFLE, GachaIndex=2)
        self.assertEqual([each["nEventItemID"] for each in reply["EventGachaRewardData"][-3:]], [207, 207, 207])
        self.assertGreater(
            client.ask("EVENT_DICE_CONDITION_REWARD", nEventID=DICE, nRewardIndex=FIRST_LAP)["nReturnCode"], 0
        )
