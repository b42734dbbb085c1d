import pathlib
import sys
import tempfile
import types
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import soak  # noqa: E402

# A "dump" of the bag with its option window open, and of a panel that opens with a window of its own shown.
BAG_WITH_OPTIONS = """UGUIManager
 Window
  InterInventory
   tabs
    "Equipment"
   UIItemOption (window)
    buttonReroll
     label "Reroll"
    buttonAuto (disabled)
     label "Auto"
   buttonClose
"""
PANEL_WITH_WINDOW = """UGUIManager
 Window
  InterPet
   UIItemInfoPet (window)
    buttonEquip
"""

# The pet window with its star grade-up open inside it, then with the browser of stars that the grade-up opens, and
# with the question that its grade-up button asks.
STARS = """UGUIManager
 Window
  InterPet
   UIItemGradeUpPet (window)
    buttonInfo
    buttonGradeup
"""
STAR_BROWSER = STARS + "   UIItemUpgradePetInfo (window)\n    buttonNext\n"
STAR_QUESTION = STARS + " Popup\n  MessagePopup\n   buttonYes\n"


class WindowsInsidePanelsTest(unittest.TestCase):
    def test_a_window_inside_a_panel_is_a_window_with_controls_of_its_own(self):
        screen = soak.read_screen(BAG_WITH_OPTIONS.splitlines())
        self.assertEqual(soak.panels(screen), {"InterInventory", "UIItemOption"})
        self.assertEqual(soak.own_controls(screen, "UIItemOption"), ["buttonReroll"])
        self.assertEqual(soak.opened(screen, {"InterInventory"}), "UIItemOption")

    def test_the_panel_is_what_opened_when_it_comes_with_a_window_shown(self):
        screen = soak.read_screen(PANEL_WITH_WINDOW.splitlines())
        self.assertEqual(soak.opened(screen, set()), "InterPet")
        self.assertIsNone(soak.opened(screen, {"InterPet", "UIItemInfoPet"}))

    def test_inside_a_window_only_a_tap_that_brings_up_another_window_of_the_panel_leads_on(self):
        before = {"InterPet", "UIItemGradeUpPet"}
        browser, question = (soak.read_screen(text.splitlines()) for text in (STAR_BROWSER, STAR_QUESTION))
        self.assertEqual(soak.brought_up(browser, before, inner=True), "UIItemUpgradePetInfo")
        self.assertIsNone(soak.brought_up(question, before, inner=True))
        self.assertEqual(soak.brought_up(question, before, inner=False), "MessagePopup")
        self.assertIsNone(soak.brought_up(soak.read_screen(STARS.splitlines()), before, inner=True))

    def test_the_battles_result_which_comes_and_goes_by_itself_is_no_window(self):
        # Shown as the hero clears a stage while the probe goes back to the hub.
        hub = soak.read_screen("UGUIManager\n Window\n  InterInGame\n  InterBattleResult\n".splitlines())
        self.assertEqual(soak.panels(hub), {"InterInGame"})
        self.assertIsNone(soak.opened(hub, {"InterInGame"}))


class HourOfPlayTest(unittest.TestCase):
    ROUTES = [soak.Route([("buttonInventory", "InterInventory2")], ["InterInventory2"]), soak.Route([("open X", None)])]

    def test_a_window_that_cant_be_reached_is_passed_over_back_to_the_battle(self):
        steps = soak.hours_of_play(self.ROUTES, 24)
        first = steps[1 : steps.index("label window0") + 2]
        self.assertEqual(first[-1], "leave")
        self.assertTrue(all(step.endswith(" else window0") for step in first[:-2]), first)
        self.assertIn("tap buttonInventory else window0", first)
        self.assertIn("label window1", steps)
        self.assertEqual(
            steps[-5:-1], [f"wait {soak.HOUR}", "server disconnect", "server logged_in within 120", "memory"]
        )

    def test_the_game_holds_the_steps_of_one_hour_whatever_the_day(self):
        day, hours = soak.hours_of_play(self.ROUTES, 24), soak.hours_of_play(self.ROUTES, 4)
        self.assertEqual(len(day), len(hours))
        self.assertEqual((day[0], day[-1]), ("label hour", "repeat hour 24"))
        self.assertEqual(day.count("memory"), 1)

    def test_the_misses_name_their_windows(self):
        line = "missed window1 run2.play:9: open X else window1: there is no such panel, or no UI root"
        self.assertEqual(
            soak.read_misses([line], self.ROUTES),
            ["open X: run2.play:9: open X else window1: there is no such panel, or no UI root"],
        )

    def test_the_memory_figures_are_those_of_the_hours_measured(self):
        mib = soak.MIB
        lines, failures = soak.memory_report([[100 * mib, 120 * mib], [100 * mib, 130 * mib], [102 * mib, 125 * mib]])
        self.assertEqual(lines, ["soak.memory_growth 1.020", "soak.peak_mb 130.0"])
        self.assertEqual(failures, [])
        # A game that stopped before the growth can be told still gives its peak, which is over the limit here.
        lines, failures = soak.memory_report([[100 * mib, 160 * mib]])
        self.assertEqual(lines, ["soak.peak_mb 160.0"])
        self.assertEqual(len(failures), 1)


class ProbesTest(unittest.TestCase):
    def test_each_probe_has_a_server_started_for_it_and_those_left_over_are_stopped(self):
        started, stopped = [], []

        class Server:
            def __init__(self, folder):
                self.folder = folder
                started.append(folder)

            def stop(self):
                stopped.append(self.folder)

        with tempfile.TemporaryDirectory() as top, mock.patch.object(soak.scenario, "Server", Server):
            folder = pathlib.Path(top)
            for part in ("data", "server"):
                (folder / part).mkdir()
            probes = soak.Probes(types.SimpleNamespace(folder=folder, server=Server(folder / "server")))
            taken = [probes.next_prepared() for _ in range(3)]
            for probe, server in taken:
                self.assertTrue((probe / "data").is_dir() and (probe / "server").is_dir())
                self.assertEqual(server.folder, probe / "server")
            self.assertEqual([probe.name for probe, _ in taken], ["1", "2", "3"])
            probes.close()
            self.assertEqual(probes.played, 3)
            left_over = [folder / "probes" / number / "server" for number in ("4", "5")]
            self.assertEqual(stopped, [folder / "server", *left_over])
            self.assertEqual(sorted(path.name for path in (folder / "probes").iterdir()), ["1", "2", "3"])
            self.assertEqual(len(started), 2 + 5)


if __name__ == "__main__":
    unittest.main()
