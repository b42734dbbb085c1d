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


if __name__ == "__main__":
    unittest.main()
