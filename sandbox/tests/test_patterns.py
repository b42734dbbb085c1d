"""The patterns: the outer ones rise at most one level above the centre, the centre once all six are above it, and
combining turns outer pieces into the centre's, at a rate."""

from sandbox.server.rules.patterns import FIRST_ID
from sandbox.tests.client import ServerTest
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

CENTRE = 6
PATTERN_ATTACK = 24  # What the first pattern gives, by its rows.


def pattern_id(index, level):
    return FIRST_ID + 1000 * index + level


def with_patterns(*levels):
    """The edits of a player whose patterns stand at these levels; the growth steps stay blank."""
    data = [{"nSlot": index, "nPatternID": pattern_id(index, level)} for index, level in enumerate(levels)]
    return {
        "fields": {
            "GrowthData": {
                "Growth": [{"nGrowthLevel": [0] * 100}] * 3,
                "nEmblemIndex": 0,
                "Bless": [],
                "PatternData": data,
            }
        }
    }


def raise_pattern(client, index, level):
    return client.ask("GROWTH_PATTERN_LEVEL_UP", nPatternID=pattern_id(index, level), eGrowthPattern=index)


def combine(client, *entries):
    points, counts = zip(*entries) if entries else ((), ())
    return client.ask("GROWTH_PATTERN_COMBINE", ePoint=[*points, 0, 0, 0, 0][:4], nCount=[*counts, 0, 0, 0, 0][:4])


class PatternTest(ServerTest):
    def test_the_outer_patterns_rise_first_and_the_centre_after_them(self):
        client = self.log_in(points={"PATTERN_PIECE_1": 500, "PATTERN_PIECE_5": 10})
        before = client.ask("PC_INFO")["llAbility"][PATTERN_ATTACK - 1]

        reply = raise_pattern(client, 0, 1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual((reply["eGrowth"], reply["nPatternID"]), (0, pattern_id(0, 1)))
        self.assertEqual(reply["llPoint"][ePOINT.PATTERN_PIECE_1], 500 - 6)
        self.assertGreater(reply["llAbility"][PATTERN_ATTACK - 1], before)
        self.assertEqual(len(reply["LastAbility"]), 6)

        self.assertEqual(raise_pattern(client, 0, 2)["nReturnCode"], ErrorCode.ERROR_CONDITION, "above the centre")
        self.assertEqual(raise_pattern(client, CENTRE, 1)["nReturnCode"], ErrorCode.ERROR_CONDITION, "five still below")
        for index in range(1, CENTRE):
            self.assertGreater(raise_pattern(client, index, 1)["nReturnCode"], 0)
        reply = raise_pattern(client, CENTRE, 1)
        self.assertGreater(reply["nReturnCode"], 0)
        self.assertEqual(reply["llPoint"][ePOINT.PATTERN_PIECE_5], 10 - 1, "the centre takes the combined pieces")
        self.assertEqual(reply["llPoint"][ePOINT.PATTERN_PIECE_1], 500 - 6 * 6)

        record = self.server.command("player")["GrowthData"]["PatternData"]
        self.assertEqual(
            sorted((entry["nSlot"], entry["nPatternID"]) for entry in record),
            [(index, pattern_id(index, 1)) for index in range(7)],
        )

    def test_a_refused_request_changes_nothing(self):
        client = self.log_in(points={"PATTERN_PIECE_1": 3}, **with_patterns(0, 0, 0, 0, 0, 0, 0))
        before = self.server.command("player")
        for index, level, code in (
            (7, 1, ErrorCode.ERROR_CONDITION),
            (-1, 1, ErrorCode.ERROR_CONDITION),
            (0, 2, ErrorCode.ERROR_CONDITION),  # a level skipped
            (1, 0, ErrorCode.ERROR_CONDITION),
            (0, 1, ErrorCode.ERROR_CONDITION),  # too few pieces
        ):
            with self.subTest(index=index, level=level):
                self.assertEqual(raise_pattern(client, index, level)["nReturnCode"], code)
        for entries in ([(ePOINT.PATTERN_PIECE_1, 3)],):  # not offered: the outer patterns are not above the centre
            self.assertEqual(combine(client, *entries)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(self.server.command("player"), before)

    def test_combining_takes_the_pieces_whether_the_roll_is_won_or_lost(self):
        # The centre's next level, 201, takes eleven combined pieces; one combine takes fifteen outer ones.
        client = self.log_in(
            points={"PATTERN_PIECE_1": 200, "PATTERN_PIECE_2": 400, "PATTERN_PIECE_4": 10},
            **with_patterns(201, 201, 201, 201, 201, 201, 200),
        )
        before = self.server.command("player")
        for entries in (
            [(ePOINT.PATTERN_PIECE_1, 14)],
            [(ePOINT.PATTERN_PIECE_1, 16)],
            [(ePOINT.PATTERN_PIECE_1, 10), (ePOINT.PATTERN_PIECE_1, 5)],
            [(ePOINT.PATTERN_PIECE_5, 15)],
            [(ePOINT.PATTERN_PIECE_1, 20), (ePOINT.PATTERN_PIECE_2, -5)],
            [(ePOINT.PATTERN_PIECE_4, 15)],  # too few of them
        ):
            with self.subTest(entries=entries):
                self.assertEqual(combine(client, *entries)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        self.assertEqual(self.server.command("player"), before)

        won = lost = 0
        pieces = (200, 400)
        while pieces[1] >= 10:
            reply = combine(client, (ePOINT.PATTERN_PIECE_1, 5), (ePOINT.PATTERN_PIECE_2, 10))
            pieces = (pieces[0] - 5, pieces[1] - 10)
            self.assertEqual(reply["nReturnCode"] > 0, reply["llPoint"][ePOINT.PATTERN_PIECE_5] == won + 1)
            won, lost = (won + 1, lost) if reply["nReturnCode"] > 0 else (won, lost + 1)
            if reply["nReturnCode"] <= 0:
                self.assertEqual(reply["nReturnCode"], 0, "a lost roll is no error")
            self.assertEqual(tuple(reply["llPoint"][ePOINT.PATTERN_PIECE_1 : ePOINT.PATTERN_PIECE_3]), pieces)
            if won == 11:
                break
        self.assertEqual(won, 11)
        self.assertGreater(lost, 0)

    def test_a_combine_leaves_out_the_kinds_with_no_count_as_the_popup_sends_them(self):
        # One combine takes fifteen; the popup names every kind, and the choice from all kinds the first three.
        client = self.log_in(
            points={"PATTERN_PIECE_2": 400, "PATTERN_PIECE_3": 9}, **with_patterns(201, 201, 201, 201, 201, 201, 200)
        )
        first, second, third, fourth = range(ePOINT.PATTERN_PIECE_1, ePOINT.PATTERN_PIECE_4 + 1)
        for points, counts, taken in (
            ([first, second, third, fourth], [0, 15, 0, 0], (0, 15, 0)),
            ([first, second, third, 0], [0, 6, 9, 0], (0, 6, 9)),
        ):
            with self.subTest(points=points, counts=counts):
                before = self.server.command("player")["llPoint"][first:fourth]
                reply = client.ask("GROWTH_PATTERN_COMBINE", ePoint=points, nCount=counts)
                self.assertGreaterEqual(reply["nReturnCode"], 0)
                self.assertEqual(tuple(reply["llPoint"][first:fourth]), tuple(b - t for b, t in zip(before, taken)))
        refused = client.ask("GROWTH_PATTERN_COMBINE", ePoint=[first, second, 0, 0], nCount=[-1, 16, 0, 0])
        self.assertEqual(refused["nReturnCode"], ErrorCode.ERROR_CONDITION)
