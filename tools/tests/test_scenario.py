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


if __name__ == "__main__":
    unittest.main()
