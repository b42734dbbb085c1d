"""Leaves the game idle for a long time: soak.py GAME [HOURS]

Plays the real client off screen and on virtual time against the local server. Every game hour it opens and
closes each window that the hub's buttons lead to, and then the server hangs up on it. At the end it prints, one
"name value" a line (the scripts and logs stay in the folder "soak" beside GAME):

    soak.memory_growth  the live heap at the end against the end of the second hour; at most 1.03
    soak.peak_mb        the most resident memory at any time, in MiB; at most 150

The windows are found afresh at each run: every enabled control of the hub is tapped once, in a short game of
its own, and one that brings up a panel is a window. One that shows more controls instead, like the menu, has
those tried in turn behind it.
"""

import pathlib
import re
import shutil
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import scenario  # noqa: E402

STEPS = scenario.TOP / "tests/scenarios/steps"
GROWTH_LIMIT = 1.03
PEAK_LIMIT_MB = 150
# The heap is compared with its size at the end of this hour, once the game has settled.
BASE_HOUR = 2
HOUR = 3600
MIB = 1 << 20
LINE = re.compile(r'( *)(\S+)(?: "(.*)")?( \(disabled\))?')
PANEL_DEPTH = 2  # UGUIManager, then a layer, then the panels


class Node:
    def __init__(self, name, text, disabled, depth, parent):
        self.name, self.text, self.disabled, self.depth, self.parent = name, text, disabled, depth, parent
        self.children = []

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def read_screen(lines):
    """The last screen listed by a "dump" step, as a list of trees."""
    roots, stack = [], []
    for line in lines:
        match = LINE.fullmatch(line.rstrip("\n"))
        if not match:
            continue
        indent, name, text, disabled = match.groups()
        depth = len(indent)
        if depth == 0 and name == "UGUIManager":
            roots, stack = [], []
        while stack and stack[-1].depth >= depth:
            stack.pop()
        node = Node(name, text, bool(disabled), depth, stack[-1] if stack else None)
        (node.parent.children if node.parent else roots).append(node)
        stack.append(node)
    return roots


def panels(screen):
    return {
        node.name for root in screen if root.name == "UGUIManager" for node in root.walk() if node.depth == PANEL_DEPTH
    }


def controls(screen):
    """The names of what a tap may work on, each listed only once on the screen so that it can be named alone.

    The list shows a control, and a text; so a line with neither text nor anything below it is a control, and so
    is one whose only content is its label.
    """
    nodes = [node for root in screen for node in root.walk()]
    counts = {}
    for node in nodes:
        counts[node.name] = counts.get(node.name, 0) + 1
    found = []
    for node in nodes:
        if node.disabled or counts[node.name] > 1 or node.depth <= PANEL_DEPTH:
            continue
        labelled = node.children and all(child.text and not child.children for child in node.children)
        if (not node.children and node.text is None) or labelled:
            found.append(node.name)
    return found


class Game:
    """Runs the game on one data folder, each time with a script of its own."""

    def __init__(self, game, folder, server, options=()):
        self.game, self.folder, self.server, self.options = game, folder, server, list(options)
        self.runs = 0

    def run(self, steps, heard=None, trial=False, started=None):
        """Gives what the game wrote on standard error. Fails the soak if the game fails, or else gives None on a
        trial."""
        self.runs += 1
        script = self.folder / f"run{self.runs}.play"
        script.write_text("\n".join(steps) + "\n")
        errors = self.folder / f"run{self.runs}.log"
        command = [self.game, "--headless", "--virtual-time", "--seed", "1", "--startup-url", self.server.url]
        command += ["--data-dir", self.folder / "data", "--script", script, *self.options]
        with errors.open("w") as log:
            code, _ = scenario.run_game(command, "0", self.server, heard=heard, stderr=log, started=started)
        if code != 0 and trial:
            return None
        if code != 0:
            sys.exit(f"The game ended with {code} while playing {script}:\n{errors.read_text()}")
        return errors.read_text().splitlines()


def find_windows(game):
    """Gives the taps that open each window, with the window's panel."""
    hub = read_screen(game.run([f"include {STEPS}/come_back", "wait 1", "dump"]))
    known = panels(hub)
    windows, tried = [], set()
    queue = [([], name) for name in controls(hub)]
    while queue:
        before, name = queue.pop(0)
        if name in tried:
            continue
        tried.add(name)
        taps = before + [name]
        # A control that a tap does not reach is none of the hub's buttons.
        steps = [f"include {STEPS}/come_back", "wait 1"] + [f"tap {each} within 1\nwait 1" for each in taps]
        if (lines := game.run(steps + ["dump"], trial=True)) is None:
            continue
        screen = read_screen(lines)
        if opened := panels(screen) - known:
            windows.append((taps, sorted(opened)[0]))
        elif not before:
            queue += [(taps, each) for each in controls(screen) if each not in tried]
    return windows


def hour_of_play(windows):
    steps = []
    for taps, panel in windows:
        steps += [f"tap {each}" for each in taps]
        steps += [f"wait {panel}", "wait 2", "back", f"wait {panel} gone"]
    steps += [f"wait {HOUR}", "server disconnect", "server logged_in within 120", "memory"]
    return steps


def soak(game, hours):
    started = time.monotonic()
    game.server.call("prepare", preset="new", nickname="Ada")
    game.run([f"include {STEPS}/enter_game", "wait 1"])
    windows = find_windows(game)
    if not windows:
        sys.exit("No button of the hub opens a window.")
    print(f"Windows: {', '.join(panel for _, panel in windows)}", file=sys.stderr)

    figures = []

    def heard(line):
        if line.startswith("memory "):
            figures.append([int(word) for word in line.split()[1:]])
            return True
        return False

    steps = [f"include {STEPS}/come_back"] + hour_of_play(windows) * hours
    game.run(steps, heard)
    if problems := game.server.call("take_problems"):
        sys.exit(f"The server objects: {problems}")

    if len(figures) != hours or any(heap <= 0 or peak <= 0 for heap, peak in figures):
        sys.exit(f"The game measured its memory {len(figures)} times in {hours} hours: {figures}")
    growth = figures[-1][0] / figures[BASE_HOUR - 1][0]
    peak = max(peak for _, peak in figures) / MIB
    for hour, (heap, _) in enumerate(figures, 1):
        print(f"hour {hour}: live heap {heap / MIB:.2f} MiB", file=sys.stderr)
    print(f"soak.memory_growth {growth:.3f}")
    print(f"soak.peak_mb {peak:.1f}")
    print(f"The soak took {time.monotonic() - started:.0f} s", file=sys.stderr)
    failures = []
    if growth > GROWTH_LIMIT:
        failures.append(f"the live heap grew by {growth:.3f}, more than {GROWTH_LIMIT}")
    if peak > PEAK_LIMIT_MB:
        failures.append(f"the game held {peak:.1f} MiB, more than {PEAK_LIMIT_MB}")
    return "; ".join(failures) or 0


def main(game, hours="24"):
    if not hours.isdigit() or int(hours) <= BASE_HOUR:
        return f"The growth is measured from the end of hour {BASE_HOUR}: give more hours than that."
    # The scripts, logs and data folders of the last run, left for a look after a failure.
    folder = pathlib.Path(game).resolve().parent / "soak"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    server = scenario.Server(folder / "server")
    try:
        return soak(Game(game, folder, server), int(hours))
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if 1 < len(sys.argv) < 4 else __doc__)
