"""Leaves the game idle for a long time: soak.py GAME [HOURS]

Plays the real client off screen and on virtual time against the local server. Every game hour it opens and
closes each window that it found, and then the server hangs up on it. At the end it prints, one
"name value" a line (the scripts and logs stay in the folder "soak" beside GAME):

    soak.memory_growth  the live heap at the end against the end of the second hour; at most 1.03
    soak.peak_mb        the most resident memory at any time, in MiB; at most 150

The windows are found afresh at each run: every enabled control of the hub is tapped once, in a short game of
its own on a copy of the player, and one that brings up a panel is a window, whose own controls are tried in turn;
so on to any depth, each panel looked into once. A window inside a panel (such as the bag's option window), which the
back key closes before its panel, counts as a window of its own; its controls are tried too, but only one that brings
up another window inside the panel leads anywhere, since the rest mostly buy or use something. One that shows more
controls instead, like the menu or a tab, has those tried behind it. A few windows that the search does not come upon
by itself are named in FURTHER_ROUTES, where a step may also type. The player first joins a guild through the lobby,
so that the guild button leads to the guild's home window; the lobby is one of those further routes. The player is a
game master: the staff buttons of the menu and the sheet's stat table are tried too, and the log console, which the
coupon box's keyword opens, is a further route. The command and battle record windows are drawn each frame, not made
of objects, so they are no windows and the search taps none of their buttons; the game must send no command. A window
is closed with the back key (or its own button, where that key passes it over), and so is each one on the way to it,
the last first. The battle's result, which comes and goes by itself, is no window. The game's days run ahead of the
server's, and a notice that the game puts up by itself over what a tap is for is closed first, as a person would.
"""

import concurrent.futures
import json
import pathlib
import re
import shutil
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import scenario  # noqa: E402

STEPS = scenario.TOP / "tests/scenarios/steps"
# Stage 6-10, which opens the last of the bag's pages.
SOAKED_ZONE = 601001
ACTIVATED_TITLE = 1000  # Wanderer: five levels, with rewards.
BLESSING = {"nBlessID": 1110001, "nEnchant": 10, "nStarGrade": 2, "nExpansionLevel": 1}
FIRST_PATTERN = 120001000  # The first pattern at level 0; each has a thousand ids.
CARDS = (160041, 310041)  # A figure and a gold card of the same grade.
SEAL = 190001  # The first seal of the treasure window, which is selected when its tab shows.
TROPHIES = (600041, 600051)
OPEN_GUILD = "Ember Hall"  # The sample guild that takes anyone at once.
# The player record's part of an open base; the base itself is the server's.
NO_BARRACKS = {"nID": 0, "nLevel": 0, "nSoldierGage": 0, "GageTimeDate": 0, "GageTimeTime": 0, "SoldierRecruit": []}
NO_BARRACKS |= {"nSoldierSerial": 0, "AttackEquip": [], "DefenceEquip": [], "SoldierData": []}
OPEN_BASE = {"nState": 1, "WorkShop": [], "Barrack": NO_BARRACKS}
FIRST_GOOD = 20001  # The first good of the event market.
# The first mercenary, trained in full, so that the next of its company can be rescued.
TRAINED_MERCENARY, TRAINED_EXPERIENCE = 4001, 1000
# The permission of a game master, who has the staff buttons but not a developer's hold widget.
GAME_MASTER = 1
GROWTH_LIMIT = 1.03
PEAK_LIMIT_MB = 150
# The heap is compared with its size at the end of this hour, once the game has settled.
BASE_HOUR = 2
HOUR = 3600
# Where each hour of play begins.
HOUR_LABEL = "hour"
MIB = 1 << 20
LINE = re.compile(r'( *)(\S+)(?: "(.*)")?( \(disabled\))?( \(window\))?')
PANEL_DEPTH = 2  # UGUIManager, then a layer, then the panels
# Longer than a new player fights until the first defeat.
FALL_BACK_SECONDS = 1800
# Longer than a notice shows.
NOTICE_SECONDS = 5
# What the battle shows and takes away by itself, whatever window is open: no tap leads to it.
BY_ITSELF = {"InterBattleResult"}
# What a claim brings up: the next hour has nothing left to claim there.
CLAIMED = {"InterReward", "InterReward2"}
# The box of a message, which the battle also puts up by itself.
MESSAGE = "MessagePopup"
# The short notice that goes by itself after a few seconds, and takes the back key while it shows: the game puts one
# up as it logs in again, when a request of the lost connection was not sent.
TOAST = "InterAttention"
# The windows that lie in the hub and not in a layer of windows, which the back key passes over to ask whether to leave
# the game: each is closed with its own button.
CLOSE_BUTTONS = {"UIConsole": "UIConsole/closeButton"}
# The names that a nameless picture or text goes by.
UNNAMED = {"Image", "Text"}
# A probe learns from the steps that fail as much as from those that pass, and waits for no timer of the server: its
# steps give up once their patience has passed in game seconds, without waiting as long on the real clock.
PROBING = {"ZELQOR_SCRIPT_GAME_PATIENCE": "1"}
# What the game prints for a step that it could not make, and passed over to go on at its label.
MISSED = "missed "
# The step that opens a panel by its name.
OPEN = "open "
# The step that types into the field that has the keys.
TYPE = "type "
# What the coupon box takes for the log console instead of a coupon (the setting developer.couponKeyword).
CONSOLE_KEYWORD = "/qvbtrzx"
# The command window's button that carries out what its field holds, "reset account" among it. The staff windows are
# drawn each frame and are not listed, so no tap comes upon their buttons; but a tap that names no object of the screen
# would reach one by its text, and none may name this one.
NEVER_TAPPED = {"SEND"}


class Node:
    def __init__(self, name, text, disabled, depth, parent, window=False):
        self.name, self.text, self.disabled, self.depth, self.parent = name, text, disabled, depth, parent
        self.window = window
        self.children = []

    def is_window(self):
        """A panel, or a window inside one."""
        return self.depth == PANEL_DEPTH or (self.window and self.depth > PANEL_DEPTH)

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
        indent, name, text, disabled, window = match.groups()
        depth = len(indent)
        if depth == 0 and name == "UGUIManager":
            roots, stack = [], []
        while stack and stack[-1].depth >= depth:
            stack.pop()
        node = Node(name, text, bool(disabled), depth, stack[-1] if stack else None, bool(window))
        (node.parent.children if node.parent else roots).append(node)
        stack.append(node)
    return roots


def panels(screen):
    """The panels on the screen, and the windows inside them, but for what the battle shows by itself."""
    found = {node.name for root in screen if root.name == "UGUIManager" for node in root.walk() if node.is_window()}
    return found - BY_ITSELF


def is_panel(screen, name):
    return any(node.name == name and node.depth == PANEL_DEPTH for root in screen for node in root.walk())


def opened(screen, before):
    """The window on the screen that is not among those before, or None. A panel that comes with windows of its own
    open is the one that a tap opened."""
    new = sorted(panels(screen) - set(before), key=lambda name: (not is_panel(screen, name), name))
    return new[0] if new else None


def brought_up(screen, before, inner):
    """The window that a tap brought up, or None. A tap inside a window inside a panel counts only if it brings up
    another window inside the panel: a panel that it brings up, like a question or a reward, comes of buying or using
    something."""
    new = opened(screen, before)
    return None if new and inner and is_panel(screen, new) else new


def controls(screen):
    """The names of what a tap may work on, each listed only once on the screen so that it can be named alone.

    The list shows a control, and a text; so a line with neither text nor anything below it is a control, and so
    is one whose only content is its label. A picture or a text that the templates leave nameless goes by the name of
    its kind: it is no control, though a label may lie on it (such as a skill's cooling shade, with its seconds).
    """
    nodes = [node for root in screen for node in root.walk()]
    counts = {}
    for node in nodes:
        counts[node.name] = counts.get(node.name, 0) + 1
    found = []
    for node in nodes:
        if node.disabled or counts[node.name] > 1 or node.depth <= PANEL_DEPTH:
            continue
        if node.name in UNNAMED or node.name in NEVER_TAPPED:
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

    def run(self, steps, heard=None, trial=False, started=None, environment=None):
        """Gives what the game wrote on standard error. Fails the soak if the game fails, or else gives None on a
        trial."""
        self.runs += 1
        script = self.folder / f"run{self.runs}.play"
        script.write_text("\n".join(steps) + "\n")
        errors = self.folder / f"run{self.runs}.log"
        command = [self.game, "--headless", "--virtual-time", "--seed", "1", "--startup-url", self.server.url]
        command += ["--data-dir", self.folder / "data", "--script", script, *self.options]
        with errors.open("w") as log:
            code, _ = scenario.run_game(command, "0", self.server, environment, heard, log, started)
        if code != 0 and trial:
            return None
        if code != 0:
            sys.exit(f"The game ended with {code} while playing {script}:\n{errors.read_text()}")
        return errors.read_text().splitlines()


def read_screens(lines):
    """Each screen listed by a "dump" step, in turn."""
    starts = [index for index, line in enumerate(lines) if line.rstrip("\n") == "UGUIManager"] + [len(lines)]
    return [read_screen(lines[start:end]) for start, end in zip(starts, starts[1:])]


def own_controls(screen, panel):
    """The controls of that panel or window alone."""
    return controls([node for root in screen for node in root.walk() if node.name == panel and node.is_window()])


class Route:
    """The taps from the hub to a screen, each with the panel that it opened, if any, and the panels left open over the
    hub at the end, the last one on top. The taps to restore are made once the top one is closed, so that the panel
    below is left as the other routes find it."""

    def __init__(self, taps=(), stack=(), restore=()):
        self.taps, self.stack, self.restore = list(taps), list(stack), list(restore)

    def then(self, tap):
        # A window that opens again on the tab last chosen is put back on its first before it closes.
        first = KEPT_TABS.get(self.window())
        restore = [first] if first and tap.startswith("tab") and tap != first else []
        return Route([*self.taps, (tap, None)], self.stack, self.restore + restore)

    def opening(self, panel, screen):
        """The same route, whose last tap opened the panel on that screen."""
        shown = panels(screen)
        return Route(
            [*self.taps[:-1], (self.taps[-1][0], panel)],
            [*(each for each in self.stack if each in shown), panel],
            self.restore,
        )

    def window(self):
        return self.stack[-1] if self.stack else None

    def steps(self, delay=0):
        """Opens its screen, each tap waiting for the panel that it opens; with a delay, each tap may also fail soon
        and is followed by that many seconds. A panel that no control reaches is opened by its name, and text is typed
        as it stands."""
        steps = []
        for tap, panel in self.taps:
            if tap.startswith((OPEN, TYPE)):
                steps += [tap]
            else:
                steps += [f"tap {tap} within 1" if delay else f"tap {tap}"]
            steps += [f"wait {panel}"] if panel else []
            steps += [f"wait {delay}"] if delay else []
        return steps

    def leaving(self):
        """Back to the hub the way it came: the back key (or a close button) for each panel still open, the top one
        first. A message that the battle put up meanwhile, such as a defeat's, would take the key, and so would the
        rewards of a claim that a window makes as it opens (check-in's): each is closed first, as a person would. A
        short notice, which would take the key too, is waited out, since it goes by itself."""
        steps = []
        covers = [cover for cover in (MESSAGE, *sorted(CLAIMED)) if cover not in self.stack]
        for index, panel in enumerate(reversed(self.stack)):
            for cover in covers:
                steps += [
                    f"first {cover} {panel}",
                    f"wait {cover}",
                    "back",
                    f"wait {cover} gone",
                    f"wait {panel}",
                ]
            closing = f"tap {CLOSE_BUTTONS[panel]}" if panel in CLOSE_BUTTONS else "back"
            steps += [f"wait {TOAST} gone within {NOTICE_SECONDS}"] if panel != TOAST else []
            steps += [closing, f"wait {panel} gone within 5"]
            steps += [f"tap {tap}" for tap in self.restore] if index == 0 else []
        return steps

    def __str__(self):
        return " > ".join(f"{tap} ({panel})" if panel else tap for tap, panel in self.taps)


# The windows that open again on the tab that was last chosen, with their first tab.
KEPT_TABS = {"InterTreasure": "tabRelics1"}

# Windows that the search does not come upon by itself, each with the panels that its taps open on the way. Each kind of
# summon has a button of the same name for its rates: the weapons' is tried. No control reaches the trophy window before
# the dungeon-master window, and its details, which lead to the trophy's enchant, combine and options, show once a
# trophy is chosen. The enchant buttons of the figures' and gold cards' details bear the name of the equipment's, which
# the search has tried on the bag's first page. The gold cards' collection is a page of a page of the bag, whose slots,
# which open the card picker, lie a tap deeper than the search follows; the page goes back to the cards, which the other
# routes through it expect. Each good of the event market has a price button of the same name: the first good's is
# tried, which brings up the market's quantity popup. The ranking's rows and cards all bear the same detail button,
# which opens a player's sheet: the first row of the list is tried, which shows once the ranking has come.
IN_THE_BAG = ("buttonInventory", "InterInventory2")
FURTHER_ROUTES = (
    Route([("buttonSummon", "InterSummon"), ("1/buttonRate", None)], ["InterSummon"]),
    Route([(f"{OPEN}InterTrophy", None)]),
    # The rush opens from the dungeon menu, and the contest from the hub only past the soaked zone.
    Route([(f"{OPEN}InterDungeonBreak", None)]),
    Route([(f"{OPEN}InterDungeonMaster", None)]),
    # The guild button leads the soak's player, a guild member, to its guild: the lobby opens by its name.
    Route([(f"{OPEN}InterGuildJoin", None)]),
    # A rescue opens from the details of a companion that is not owned yet, which lie a tap deeper than the search.
    Route(
        [
            IN_THE_BAG,
            ("tabMercenaries", None),
            (f"uiInventoryMercenary/{TRAINED_MERCENARY + 1}", None),
            ("itemInfoMercenary/btnRescue", None),
        ],
        ["InterInventory2"],
    ),
    Route([(f"{OPEN}InterTrophy", "InterTrophy"), (f"InterTrophy/{TROPHIES[0]}", None)], ["InterTrophy"]),
    Route(
        [
            ("buttonMenu", None),
            ("buttonEvents", "InterEvent"),
            ("tabExchange", None),
            (f"{FIRST_GOOD}/buttonPrice1", None),
        ],
        ["InterEvent"],
    ),
    *(
        Route([IN_THE_BAG, (page, None), ("itemInfoFigure/btnEnchnat", None)], ["InterInventory2"])
        for page in ("tabFigures", "tabGoldCards")
    ),
    Route(
        [
            IN_THE_BAG,
            ("tabGoldCards", None),
            ("uiInventoryGoldCard/collection", None),
            ("uiCollectionGoldCard/slot0[0]", None),
        ],
        ["InterInventory2"],
        ["uiInventoryGoldCard/cards"],
    ),
    Route(
        [("buttonMenu", None), ("buttonRanking", "InterRank"), ("listPlayers/item_00/buttonDetail", None)],
        ["InterRank"],
    ),
    # The log console, which the keyword opens inside the hub from the coupon box, whose field has the keys at once.
    Route(
        [
            ("buttonMenu", None),
            ("goCoupon", MESSAGE),
            (f'{TYPE}"{CONSOLE_KEYWORD}"', None),
            (f"{MESSAGE}/buttonOk", None),
        ],
        [MESSAGE],
    ),
)


# Into the sample guild that anyone joins at once, found by the first word of its name; the home window opens with the
# day's attendance.
JOIN_GUILD = (
    "tap buttonMenu",
    "tap buttonGuild",
    "wait InterGuildJoin",
    "tap join/buttonSearch",
    "tap UIGuildJoinSearch/inputName",
    f'type "{OPEN_GUILD.split()[0]}"',
    "tap UIGuildJoinSearch/buttonSearch",
    f'wait UIGuildJoinSearch/guilds/"{OPEN_GUILD}"',
    "tap UIGuildJoinSearch/buttonDetail",
    "tap UIGuildJoinGuildDetail/buttonApply",
    "wait InterGuildJoin gone",
    "wait InterGuildMember",
    "wait InterReward",
    "tap InterReward/hint",
    "wait InterReward gone",
    "tap InterGuildMember/closeButton",
    "wait InterGuildMember gone",
)


class Probes:
    """Short games of their own, on copies of the soak's data folder and server taken at the hub, so that whatever a
    tap does there (a sign-out, another language, a deleted account) stays there. A few run at once, and the servers
    of the next ones start meanwhile: a server takes about half a second to start, a probe a few."""

    def __init__(self, game, jobs=2):
        self.game, self.jobs, self.count, self.played, self.lock = game, jobs, 0, 0, threading.Lock()
        self.pristine = game.folder / "pristine"
        # The server is stopped while its folder is copied, and then started again on it.
        game.server.stop()
        shutil.copytree(game.folder / "data", self.pristine / "data")
        shutil.copytree(game.folder / "server", self.pristine / "server")
        game.server = scenario.Server(game.folder / "server")
        self.starter = concurrent.futures.ThreadPoolExecutor(jobs)
        self.spares = [self.prepare() for _ in range(jobs)]

    def prepare(self):
        """Starts to copy the folders at the hub for the next probe, numbered in turn, and a server on them."""
        self.count += 1
        folder = self.game.folder / "probes" / str(self.count)

        def prepared():
            shutil.copytree(self.pristine, folder)
            return folder, scenario.Server(folder / "server")

        return self.starter.submit(prepared)

    def next_prepared(self):
        """The folders and server prepared first, and another one on its way in their place."""
        with self.lock:
            self.played += 1
            spare = self.spares.pop(0)
            self.spares.append(self.prepare())
        return spare.result()

    def close(self):
        """Stops the servers that were started for probes that are not played."""
        self.starter.shutdown()
        for spare in self.spares:
            folder, server = spare.result()
            server.stop()
            shutil.rmtree(folder, ignore_errors=True)
        self.spares = []

    def screens(self, routes, delay=1):
        """The screen that each route opens, or None where a tap can't be made."""
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(lambda route: self.last_screen(route.steps(delay) + ["dump"]), routes))

    def last_screen(self, steps):
        lines = self.play(steps)
        return None if lines is None else read_screen(lines)

    def screens_of(self, steps):
        """Each screen that the steps list, or None if they failed."""
        lines = self.play(steps)
        return None if lines is None else read_screens(lines)

    def play(self, steps):
        """Plays the steps from the hub, and gives what the game wrote on standard error, or None if they failed."""
        folder, server = self.next_prepared()
        try:
            game = Game(self.game.game, folder, server, self.game.options)
            lines = game.run([f"include {STEPS}/come_back", "wait 1", *steps], trial=True, environment=PROBING)
            check_no_commands(server, folder)
            return lines
        finally:
            server.stop()
            shutil.rmtree(folder / "data", ignore_errors=True)
            shutil.rmtree(folder / "server", ignore_errors=True)


def check_no_commands(server, folder):
    """Fails the soak if the game sent a staff command, which might have reset the account."""
    if sent := server.call("requests", request="COMMAND"):
        sys.exit(f"The game sent a command, which no tap of the soak should: {sent}; see {folder}")


def find_windows(game):
    """Gives the routes to each window, from the hub and from inside other windows, to any depth.

    Every enabled control of a screen is tapped once, in a probe of its own. One that brings up a panel opens a window,
    whose own controls are tried in turn unless that panel has been looked into already; one that shows more controls
    instead, like a menu or a tab, has those tried behind it, but no further. Of the controls of a window inside a
    panel, only one that brings up another window inside the panel leads on. A window counts only if the way out
    (the back key, or a close button) closes it and each window on its way, the last first, back to the hub.
    """
    started = time.monotonic()
    probes = Probes(game)
    try:
        windows = search(game, probes)
    finally:
        probes.close()
    print(f"The windows were found in {probes.played} probes, in {time.monotonic() - started:.0f} s", file=sys.stderr)
    return windows


def search(game, probes):
    hub = probes.last_screen(["dump"])
    if not hub or not (known := panels(hub)):
        sys.exit(f"The hub can't be seen; see {game.folder}/probes/1")
    windows, looked_into = [], set(known)
    # Each route with the controls before its last tap, so that what the tap shows can be told, and whether that tap
    # is made inside a window inside a panel.
    level = [(Route().then(name), set(controls(hub)), False) for name in controls(hub)]
    level += [(route, set(controls(hub)), False) for route in FURTHER_ROUTES]
    while level:
        candidates, following = [], []
        for (route, before, inner), screen in zip(level, probes.screens([route for route, _, _ in level])):
            # A control that a tap does not reach is no button of that screen.
            if screen is None:
                continue
            if new := brought_up(screen, known | set(route.stack), inner):
                candidates.append((route.opening(new, screen), screen))
            elif not inner and (len(route.taps) == 1 or route.taps[-2][1]):
                shown = own_controls(screen, route.window()) if route.window() else controls(screen)
                following += [(route.then(name), set(shown), False) for name in shown if name not in before]
        steps = [
            route.steps() + [f"wait {NOTICE_SECONDS}", "dump"] + route.leaving() + ["wait 1", "dump"]
            for route, _ in candidates
        ]
        with concurrent.futures.ThreadPoolExecutor(probes.jobs) as pool:
            shown = list(pool.map(probes.screens_of, steps))
        level = following
        for (route, screen), seen in zip(candidates, shown):
            # A notice, which goes by itself, is no window, and the rewards of a claim can't be had again.
            if (seen and route.window() not in panels(seen[0])) or route.window() in CLAIMED:
                continue
            if seen is None or len(seen) != 2 or panels(seen[1]) != known:
                print(f"Left out, since the back key does not lead back from it: {route}", file=sys.stderr)
                continue
            windows.append(route)
            # What a window inside a panel does is mostly a purchase or a use, which an hour of play can't repeat: of
            # its controls, only those that bring up another window inside the panel are followed.
            if route.window() not in looked_into:
                looked_into.add(route.window())
                inside = own_controls(screen, route.window())
                inner = not is_panel(screen, route.window())
                level += [(route.then(name), set(inside), inner) for name in inside]
    return windows


def label_of(number):
    return f"window{number}"


def hours_of_play(windows, hours):
    """Each window opened and closed, every hour. One that can't be reached, or left, is reported and passed over: the
    game is led back to the battle as a person would, and goes on with the next window. The game plays the hour again
    by itself, so that it holds the steps of one hour, as much at the end of the day as at its start, and the memory
    that it reports is its own."""
    steps = [f"label {HOUR_LABEL}"]
    for number, route in enumerate(windows):
        label = label_of(number)
        steps += [f"{step} else {label}" for step in route.steps() + ["wait 2"] + route.leaving()]
        steps += [f"label {label}", "leave"]
    steps += [f"wait {HOUR}", "server disconnect", "server logged_in within 120", "memory"]
    return steps + [f"repeat {HOUR_LABEL} {hours}"]


def read_misses(lines, windows):
    """What the hours of play reported that they missed, with the route of each window, in the order they came."""
    routes = {label_of(number): route for number, route in enumerate(windows)}
    misses = []
    for line in lines:
        label, _, why = line.removeprefix(MISSED).partition(" ")
        misses.append(f"{routes.get(label, label)}: {why}")
    return misses


def memory_report(figures):
    """The figures' lines, from as many hours as were measured, and the limits that they pass."""
    lines, failures = [], []
    for hour, (heap, _) in enumerate(figures, 1):
        print(f"hour {hour}: live heap {heap / MIB:.2f} MiB", file=sys.stderr)
    if len(figures) > BASE_HOUR:
        growth = figures[-1][0] / figures[BASE_HOUR - 1][0]
        lines.append(f"soak.memory_growth {growth:.3f}")
        if growth > GROWTH_LIMIT:
            failures.append(f"the live heap grew by {growth:.3f}, more than {GROWTH_LIMIT}")
    if figures:
        peak = max(peak for _, peak in figures) / MIB
        lines.append(f"soak.peak_mb {peak:.1f}")
        if peak > PEAK_LIMIT_MB:
            failures.append(f"the game held {peak:.1f} MiB, more than {PEAK_LIMIT_MB}")
    return lines, failures


def soak(game, hours):
    started = time.monotonic()
    game.server.call("prepare", preset="new", nickname="Ada")
    # A new player who has come far enough for the pages of the bag, whose windows the hub reaches only then, and who
    # owns a conjurant to train and a mercenary trained in full, whose company's next one waits to be rescued, chests to
    # open one kind at a time or all at once, a blessing with an open option line and the stones to reroll it, whose
    # enchant, option and option shop windows the emblem tab then leads to, and a pet with soul stones, whose details
    # lead to its star windows. The outer patterns stand a level above the centre, so that the pieces for it can be
    # combined. An enchanted figure and gold card, with plain ones of their grade, lead from their details to the card
    # enchant and the succession, and the plain gold cards to the collection's picker. Two trophies fill the trophy
    # window, whose details lead to their enchant and combine. Copies of the first seal lead from the treasure window's
    # seals to their level-up and option windows. Festival candy buys a good of the event market. A partner wallet
    # linked before lets the wallet window open without asking for the log-in. A floor cleared in the quarry and a stage
    # in the den let their windows open the sweep. The base is open, so that the hub's base button shows. An activated
    # title leads from the title window to its level rewards. The hero fights on from the first stages until a defeat
    # sends them back to repeat a stage that they have beaten, which they keep winning from then on; that is waited for
    # at the hub, since a defeat with a window open puts up a message over it at any moment, which takes the next tap or
    # back key, as it would a person's. Then the player joins the sample guild that takes anyone at once, through the
    # lobby, so that the guild button leads to the guild's home window and its tabs; the lobby is still opened by its
    # name. The player is a game master, whose menu has the command and battle record buttons, and whose sheet has the
    # stat table.
    patterns = [{"nSlot": index, "nPatternID": FIRST_PATTERN + 1000 * index + (index < 6)} for index in range(7)]
    played = [{"nType": 11, "nDungeonID": 1002}, {"nType": 12, "nDungeonID": 2003}]
    reached = {"nMaxZone": SOAKED_ZONE, "DungeonData": played, "Arcana": OPEN_BASE}
    reached = json.dumps(reached | {"ePermission": GAME_MASTER})
    items = json.dumps({"4001": 1, "8001": 1, "500001": 3, "51": 50, "101002": 1, "100002": 5, str(SEAL): 5})
    trained = json.dumps({str(TRAINED_MERCENARY): {"nItemExp": TRAINED_EXPERIENCE}})
    grown = json.dumps({"nEmblemIndex": 110048, "Bless": [BLESSING], "PatternData": patterns})
    stones = json.dumps({"OPTION_SMITHING_STONE": 1000, "EVENT_COIN_1": 100})
    titles = json.dumps({str(ACTIVATED_TITLE): {"nState": 2, "nRewards": [1, 0, 0, 0, 0]}})
    cards = [{"nItemID": item, "nEnchant": enchant} for item in CARDS for enchant in (1, 0, 0)]
    cards = json.dumps(cards + [{"nItemID": item, "nEnchant": 5} for item in TROPHIES])
    game.run(
        [
            f"include {STEPS}/reach_welcome",
            f"server edit_player fields='{reached}' items='{items}' owned='{trained}' growth='{grown}'"
            f" points='{stones}'"
            f" pieces='{cards}' titles='{titles}'",
            "server partner email=ada@wallet.invalid",
            f"include {STEPS}/start_game",
            "wait 1",
            f"server has nReapeat=1 within {FALL_BACK_SECONDS}",
            "wait InterBattleResult gone",
            *JOIN_GUILD,
        ]
    )
    windows = find_windows(game)
    if not windows:
        sys.exit("No button of the hub opens a window.")
    print(f"{len(windows)} ways into windows, of {len({route.window() for route in windows})} panels:", file=sys.stderr)
    print(*(f"  {route}" for route in windows), sep="\n", file=sys.stderr)

    figures, missed = [], []
    hour_began = time.monotonic()

    def heard(line):
        nonlocal hour_began
        if line.startswith("memory "):
            figures.append([int(word) for word in line.split()[1:]])
            # As it goes, for whoever watches a long run.
            print(f"hour {len(figures)} played in {time.monotonic() - hour_began:.0f} s", file=sys.stderr, flush=True)
            hour_began = time.monotonic()
            return True
        if line.startswith(MISSED):
            missed.append(line.strip())
            return True
        return False

    # Each hour of play passes in well under a minute of the server's clock, so the game's days run ahead of the
    # server's, and the game meets the notices of a day that the server has not reached yet (such as the guild's
    # "You have already checked in today." as its window opens): a person closes them and goes on.
    steps = [f"include {STEPS}/come_back", "notices close", *hours_of_play(windows, hours)]
    played = game.run(steps, heard, trial=True)
    failures = []
    if played is None:
        failures.append(f"the game stopped in hour {len(figures) + 1}; see {game.folder}/run{game.runs}.log")
    failures += [f"missed {miss}" for miss in read_misses(missed, windows)]
    if problems := game.server.call("take_problems"):
        failures.append(f"the server objects: {problems}")
    check_no_commands(game.server, game.folder)
    if played is not None and (len(figures) != hours or any(heap <= 0 or peak <= 0 for heap, peak in figures)):
        failures.append(f"the game measured its memory {len(figures)} times in {hours} hours: {figures}")

    lines, over = memory_report(figures)
    print(*lines, sep="\n")
    print(f"The soak took {time.monotonic() - started:.0f} s", file=sys.stderr)
    return "; ".join(failures + over) or 0


def main(game, hours="24"):
    if not hours.isdigit() or int(hours) <= BASE_HOUR:
        return f"The growth is measured from the end of hour {BASE_HOUR}: give more hours than that."
    # The scripts, logs and data folders of the last run, left for a look after a failure.
    folder = pathlib.Path(game).resolve().parent / "soak"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    runner = Game(game, folder, scenario.Server(folder / "server"))
    try:
        return soak(runner, int(hours))
    finally:
        # Finding the windows starts the server anew.
        runner.server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if 1 < len(sys.argv) < 4 else __doc__)
