import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import scenario  # noqa: E402

ITEM = {"nItemID": 7, "nCount": 2}


class DifferenceTest(unittest.TestCase):
    def test_cases(self):
        # The client's record, the server's, and what the difference must name (None for none).
        cases = [
            ({"ItemData": [ITEM]}, {"ItemData": [ITEM]}, None),
            # One side may fill a list in an entry to its length.
            ({"ItemData": [ITEM | {"option": [5, 0]}]}, {"ItemData": [ITEM | {"option": [5]}]}, None),
            ({"ItemData": None}, {"ItemData": []}, None),
            ({}, {}, None),
            ({"ItemData": [ITEM]}, {"ItemData": [ITEM | {"nCount": 3}]}, "ItemData"),
            ({"llPoint": [1, 2]}, {"llPoint": [1, 3]}, "llPoint differs at {1:"),
            # A list that one side lacks is a difference, even an empty one.
            ({"ItemData": [ITEM]}, {}, "ItemData: only the client has the list"),
            ({}, {"SkillData": []}, "SkillData: only the server has the list"),
        ]
        for mine, theirs, named in cases:
            with self.subTest(mine=mine, theirs=theirs):
                found = scenario.difference(mine, theirs)
                if named is None:
                    self.assertIsNone(found)
                else:
                    self.assertIn(named, found or "")


class OldPicturesTest(unittest.TestCase):
    def test_takes_only_those_of_the_same_scenario_and_seed(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            names = ["random_play-failure-3.png", "random_play-failure-4.png", "random_play-failure-13.png"]
            names += ["random_play-failure-1.png", "random_play-moves-3.txt", "first_launch-terms-3.png"]
            for name in names:
                (folder / name).touch()
            for options, wanted in [
                (["--seed", "3"], ["random_play-failure-3.png"]),
                (["--seed=4"], ["random_play-failure-4.png"]),
                ([], ["random_play-failure-1.png"]),
            ]:
                with self.subTest(options=options):
                    found = scenario.old_pictures(folder, "random_play", options)
                    self.assertEqual(sorted(path.name for path in found), wanted)


class FakeServer(scenario.Server):
    """Answers "requests" and "intercepts" from lists, as the local server's remote control does."""

    def __init__(self):
        self.log, self.left, self.marked, self.record = [], [], 0, {}

    def call(self, command, request=None):
        if command == "intercepts":
            return self.left
        if command == "player":
            return self.record
        return [body for name, body in self.log if name == request] if request else [name for name, _ in self.log]


class WaitsForTheServerTest(unittest.TestCase):
    def test_since_the_mark_only_the_requests_after_it_count(self):
        server = FakeServer()
        server.log = [("loadmail", {"a": 1}), ("login", {})]
        server.mark()
        server.log.append(("login", {}))
        with self.assertRaises(scenario.NotYet):
            server.received("loadmail", "since=mark")
        server.log.append(("loadmail", {"a": 2}))
        server.received("loadmail", "1", "since=mark")
        server.received("loadmail", "a=2", "since=mark")
        server.received("loadmail", "2")
        with self.assertRaises(scenario.NotYet):
            server.received("loadmail", "a=1", "since=mark")

    def test_the_intercepts_are_waited_for_until_used_but_for_those_set_for_ever(self):
        server = FakeServer()
        server.left = [2, 0]
        with self.assertRaises(scenario.NotYet):
            server.intercepted("loadmail")
        server.left = [0]
        server.intercepted("loadmail")

    def test_the_record_is_waited_for_until_a_list_or_entry_that_is_still_to_come_has_come(self):
        server = FakeServer()
        server.record = {"EquipMercenary": [{"nItemID": 4100}]}
        for condition in ("EquipMercenary.1.nItemID=4101", "EquipMercenary.0.nSlot=1", "llPoint.3>=100"):
            with self.assertRaises(scenario.NotYet, msg=condition):
                server.has(condition)
        server.record = {"EquipMercenary": [{"nItemID": 4100}, {"nItemID": 4101}]}
        server.has("EquipMercenary.1.nItemID=4101")


if __name__ == "__main__":
    unittest.main()
