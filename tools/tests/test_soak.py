import pathlib
import sys
import unittest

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


if __name__ == "__main__":
    unittest.main()
