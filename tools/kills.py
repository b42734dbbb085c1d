"""Kills the game at random moments: kills.py GAME [ROUNDS] [SEED]

ROUNDS is how many rounds follow the first starts (6), "first" for the first starts alone, or "roundN" for the N-th
round alone, on a device whose player a first start made without a kill; each part keeps its scripts and logs in a
folder of its own, so that parts run side by side.

Plays the real client off screen against one local server. First, four new devices, each a data folder of its own
and so a new account with no player and no tables: the first start of each is killed in one of the terms page, the
sign-in, the naming and the first transfer of the tables, and the start after it must make the player, unless the
naming got through, and reach the battle with it. The last of these devices plays on. Then each round picks a moment,
in the fetch of the start-up file, the transfer of changed tables or just after it, the log-in, the battle or a
window's request, and ends the game there with SIGKILL. Every start takes the screens before the battle as they come,
so after each kill the very next start must reach the battle with the same player and leave nothing half-written
behind. Without a seed it takes a random one, and prints it when a round fails; the scripts and logs of the last run
stay in the folder "kills" beside GAME, with the data folders of the first devices.

Two moments are the game's own file checking, too short to be hit by chance: the check of a fetched archive before
it is moved into place and its validators are recorded, and the check of the stored archive against the server's
checksum at each start. For them the tool watches the game itself (its files, the files it has open and its log) and
kills it at a random point of the phase, learning how long the phase lasts as it goes. The first transfer of the
tables is watched for in the same way, so that its one kill lands inside it. Each kill first stops the game to see
where it is, and the tool counts at the end where the kills landed.
"""

import collections
import hashlib
import json
import os
import pathlib
import random
import shutil
import signal
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import scenario  # noqa: E402
import soak  # noqa: E402

STEPS = soak.STEPS
# Long enough for a kill to land inside the request, short enough for many rounds.
DELAY = 0.5
# Real seconds for a start to come to its moment. A start that passes it by ends by itself once its script has waited
# out its game minutes, which ends the wait sooner; so this only guards against a game that hangs, and leaves a busy
# machine the time that it needs.
PATIENCE = 240
# The archive comes in so many pieces over so long, so that a kill lands inside its transfer or in the checking
# after it.
PIECES, STREAM = 20, 1.0
# The names of the players, one for each device: a name once taken is no one else's.
NICKNAMES = ("Ada", "Bea", "Cleo", "Dora")
# What a start may show before the battle, in the order in which it comes, each with how to get past it. Which of
# them a start shows depends on where the last one stopped, so the script takes each as it comes.
STAGES = {
    "License": [f"include {STEPS}/accept_terms"],
    "Social": ['tap "Play as Guest"'],
    "inputNickName": ["tap inputNickName", 'type "{nickname}"', "enter"],
    "InterPatch": ['tap "OK"'],
    "InterWelcome": [],
}
# How a stage is known where its panel alone does not tell: the download panel also shows while stored tables load.
SIGNS = {"InterPatch": '"New game data is available"'}
# The battle of a start, which then quits by itself.
BATTLE = ["wait Singleton has currentState Field", "wait 1"]
# What the kill waits for, as the server names it, and what the game must do to get there. The first rounds take
# them in this order.
MOMENTS = {
    "archive transfer": ("archive", {"method": "GET"}, []),
    "game log-in": ("LOGIN", {}, []),
    "window": ("GROWTH_LEVELUP", {}, ["tap buttonGrowth", 'tap InterGrowth/"Gold"', "tap item_00/btnLevelup"]),
    "startup": ("startup", {}, []),
    # Each start asks after the archive; only a changed one is fetched.
    "archive": ("archive", {"method": "GET"}, []),
    # The checks are watched for in the game itself. The stored archive is checked at each start that finds it current.
    "archive check": (None, {}, []),
    "stored archive check": (None, {}, []),
    "web log-in": ("login", {}, []),
    "battle": ("ZONE_END", {}, []),
}
# The moments at which a first start is killed, each on a new device: the stage that it shows then, how to know
# the moment, and the steps that come before the kill.
FIRST_TRANSFER = "the first transfer of the tables"
FIRST_KILLS = {
    "the terms": ("License", lambda server: Mark(server), ["server mark", "wait 0.2"]),
    "the sign-in": ("Social", lambda server: Request(server, "login"), []),
    "the naming": ("inputNickName", lambda server: Request(server, "registnickname"), []),
    # Watched for in the files, so that this one kill lands inside the transfer.
    FIRST_TRANSFER: ("InterPatch", lambda server: Phase("archive transfer"), []),
}
# The phases of a start that the tool sees in the tables' files. The file checks among them are picked three times as
# often as the other moments.
PHASES = ("archive transfer", "archive check", "stored archive check")
CHECKS = PHASES[1:]
WEIGHTS = [3 if moment in CHECKS else 1 for moment in MOMENTS]
# Where a kill lands that was aimed at a phase and came before or after it.
OUTSIDE = "outside its moment"
# So many kills aimed at a check, and none inside it, mean that the tool no longer sees the game's files aright.
BLIND = 8
# Inside the data folder: the table archive and the drafts of its download, and the preferences with its validators.
TABLES, PREFS = pathlib.Path("files/Resources"), pathlib.Path("prefs.json")
DOWNLOAD = ".download"
# What the game logs, when verbose, as it begins to load the tables from the archive it has checked.
LOAD_BEGUN = "patchState 1"
# How often a phase is looked for.
GLANCE = 0.0002
# How the length of a check is thought of after a kill inside it and after one that came too late: most land inside.
GROW, SHRINK = 1.05, 0.8


class Failure(Exception):
    pass


class KillServer(scenario.Server):
    """Knows one more step, "server mark": it notes the moment, for a kill that no request announces."""

    def __init__(self, folder):
        super().__init__(folder)
        self.marks = 0

    def do(self, command, *words):
        if command == "mark":
            self.marks += 1
        else:
            super().do(command, *words)


def sign(stage):
    return SIGNS.get(stage, stage)


def welcome_steps(nickname, kills=None):
    """How to get from whichever screen this start shows first to the battle, naming the player so if it is asked.
    A stage among kills has those steps come before its own, and the game then waits to be killed."""
    kills = kills or {}
    steps, names = [], list(STAGES)
    for index, stage in enumerate(names):
        if index + 1 < len(names):
            steps.append(f"first {' '.join(map(sign, names[index:]))} within 60")
        own = [step.format(nickname=nickname) for step in STAGES[stage]]
        steps += [f"wait {sign(stage)} within 60", *kills.get(stage, []), *own]
        steps += ["wait 600", "quit"] if stage in kills else []
    # The opening may come again if the first start was cut short; it ends by itself.
    steps += ['tap "Tap to Start"', "wait InterLobby gone within 120", f"include {STEPS}/arrive"]
    return steps


def last_player(server):
    logins = server.call("requests", request="LOGIN")
    return logins[-1]["dwPlayerID"] if logins else None


def reach_battle(game, player=None, known=()):
    """Plays to the battle, which must be that of the player or, without one, of a player that none of the known ones
    is: the account's only player, made in this start if need be. Gives the player."""
    if game.run(welcome_steps(game.nickname) + BATTLE, trial=True) is None:
        raise Failure(f"the start does not reach the battle; see {game.folder}/run{game.runs}.log")
    player = player or game.server.call("player")["dwPlayerID"]
    if (reached := last_player(game.server)) != player or reached in known:
        raise Failure(f"the battle is that of player {reached}, not of {'a new one' if reached in known else player}")
    # The game quit by itself, so whatever is still half-written was left by a killed start.
    if left := sorted(str(path) for path in (game.folder / "data").rglob("*") if path.suffix in (".part", ".download")):
        raise Failure(f"a sound start leaves {', '.join(left)}")
    return player


class Start:
    """One start of the game as seen from outside: its files in the data folder, the files that it holds open, and its
    log. While the game is stopped, what it tells is exact."""

    def __init__(self, game):
        self.game, self.tables, self.prefs = game, game.folder / "data" / TABLES, game.folder / "data" / PREFS
        self.began = time.time_ns()
        self.process = self.log = None
        self.sums = {}

    def started(self, process):
        self.log, self.process = self.game.folder / f"run{self.game.runs}.log", process

    def phase(self):
        """The phase of the tables' files that the start is in, if any."""
        if self.process is None:
            return None
        files = self.files()
        if any(path.suffix == ".part" and f"{DOWNLOAD}.{self.process.pid}-" in path.name for path in files):
            return "archive transfer"
        archives = {path for path in files if path.suffix not in (DOWNLOAD, ".part")}
        # The whole download waits beside the archive until it is checked; then it replaces the archive, whose
        # validators are recorded last.
        fetched = any(path.suffix == DOWNLOAD and self.since_start(path) for path in files)
        if fetched or any(self.unrecorded(path) for path in archives):
            return "archive check"
        if archives & self.open_files() and not self.load_begun():
            return "stored archive check"
        return None

    def load_begun(self):
        try:
            return self.log is not None and LOAD_BEGUN in self.log.read_text(errors="replace")
        except OSError:
            return False

    def files(self):
        try:
            return list(self.tables.iterdir())
        except OSError:
            return []

    def since_start(self, path):
        """The file's status if it was written or moved in this start."""
        try:
            status = path.stat()
        except OSError:
            return None
        return status if status.st_ctime_ns >= self.began else None

    def unrecorded(self, archive):
        """Whether the archive came in this start, and its validators, which hold its checksum, are not yet kept."""
        status = self.since_start(archive)
        if status is None:
            return False
        key = (archive, status.st_ctime_ns, status.st_size)
        if key not in self.sums:
            try:
                self.sums[key] = hashlib.md5(archive.read_bytes()).hexdigest()
            except OSError:
                return False
        try:
            validators = json.loads(self.prefs.read_text()).get(archive.name, "")
        except (OSError, ValueError):
            validators = ""
        return self.sums[key] not in str(validators).lower()

    def open_files(self):
        folder = pathlib.Path(f"/proc/{self.process.pid}/fd")
        paths = set()
        try:
            entries = list(folder.iterdir())
        except OSError:
            return paths
        for entry in entries:
            try:
                paths.add(pathlib.Path(os.readlink(entry)))
            except OSError:
                pass
        return paths


def stop(process):
    """Stops the game, and waits until each of its threads has stopped."""
    os.kill(process.pid, signal.SIGSTOP)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        states = []
        for task in pathlib.Path(f"/proc/{process.pid}/task").glob("*/stat"):
            try:
                states.append(task.read_text().rsplit(")", 1)[1].split()[0])
            except (OSError, IndexError):
                pass
        if all(state in "tTZX" for state in states):
            return
        time.sleep(0.0001)


class Request:
    """Waits for the server to receive a request of that name whose body has those members, and holds the next few
    back for a moment."""

    glance = 0.01

    def __init__(self, server, request, match=None, held=True, hold=DELAY * 1.5):
        """The kill comes within hold seconds of the request."""
        self.server, self.request, self.match, self.held, self.hold = server, request, match or {}, held, hold
        self.before = self.count()

    def count(self):
        bodies = self.server.call("requests", request=self.request)
        return sum(all(body.get(key) == value for key, value in self.match.items()) for body in bodies)

    def arm(self):
        if self.held:
            self.server.call("delay", request=self.request, seconds=DELAY, times=3)

    def reached(self, start):
        return self.count() != self.before

    def wait(self, start, rng):
        time.sleep(rng.uniform(0, self.hold))

    def landed(self, phase):
        pass


class Mark(Request):
    """Waits for the step "server mark"."""

    def __init__(self, server):
        self.server, self.held, self.hold, self.before = server, False, DELAY * 1.5, server.marks

    def count(self):
        return self.server.marks


# How long each check is thought to last, learnt from the kills before, and the first transfer of the tables.
lengths = {"archive check": 0.02, "stored archive check": 0.001, "archive transfer": STREAM * 0.9}


class Phase:
    """Waits for the start to be in that phase of the tables' files, and kills it at a random point of it. A phase
    that ends before the kill shows how long it lasts; a kill inside it, that it may last longer."""

    glance = GLANCE

    def __init__(self, name):
        self.name = name
        self.seen, self.lasted = False, None

    def arm(self):
        pass

    def reached(self, start):
        # A start that went past the phase unseen, such as one that found no checksum to compare, is killed at once.
        return start.phase() == self.name or start.load_begun()

    def wait(self, start, rng):
        began, self.lasted = time.monotonic(), None
        self.seen = start.phase() == self.name
        kill = began + rng.uniform(0, lengths[self.name]) if self.seen else began
        # Looking takes about as long as a glance, so the last one is only waited.
        while (left := kill - time.monotonic()) > 0:
            if left > GLANCE and start.phase() != self.name:
                self.lasted = time.monotonic() - began
                return
            time.sleep(min(GLANCE, left))

    def landed(self, phase):
        if self.lasted is not None:
            lengths[self.name] = self.lasted
        elif self.seen:
            lengths[self.name] *= GROW if phase == self.name else SHRINK


def kill_at(game, moment, rng):
    """Starts the game towards the moment, and kills it there. Gives the phase of the tables' files that it was in."""
    request, match, extra = MOMENTS[moment]
    server = game.server
    if moment in ("archive", "archive check"):
        # A new archive, so that this start downloads it.
        game.archive = "changed" if game.archive == "normal" else "normal"
        server.call("archive", state=game.archive)
    if moment == "archive transfer":
        game.archive = "changed" if game.archive == "normal" else "normal"
        server.call("archive", state=game.archive, pieces=PIECES, seconds=STREAM)
    if moment == "window":
        server.call("reward", items={"2": 10**12})
    steps = welcome_steps(game.nickname) + ["wait Singleton has currentState Field", *extra, "wait 600", "quit"]
    if moment in CHECKS:
        return kill_in(game, Phase(moment), steps, rng)
    if moment == "archive transfer":
        return kill_in(game, Request(server, request, match, held=False, hold=STREAM * 1.3), steps, rng)
    return kill_in(game, Request(server, request, match), steps, rng)


def kill_in(game, trigger, steps, rng):
    """Plays the steps until the trigger is reached, and kills the game somewhere in the time that the trigger gives.
    Stops it first, and gives the phase of the tables' files that it was in."""
    server = game.server
    trigger.arm()
    start = Start(game)
    runner = threading.Thread(target=lambda: game.run(steps, trial=True, started=start.started))
    runner.start()
    phase = None
    try:
        deadline = time.monotonic() + PATIENCE
        while not trigger.reached(start):
            if time.monotonic() > deadline or not runner.is_alive():
                raise Failure(f"the game never got to the moment; see {game.folder}/run{game.runs}.log")
            time.sleep(trigger.glance)
        trigger.wait(start, rng)
    finally:
        if start.process and start.process.poll() is None:
            try:
                stop(start.process)
                phase = start.phase()
            finally:
                os.kill(start.process.pid, signal.SIGKILL)
            trigger.landed(phase)
        runner.join()
        server.call("clear_intercepts")
    return phase


def first_starts(game, rng, landed):
    """For each stage up to the tables, a new device, whose first start is killed there and whose next start must reach
    the battle with the player that it made, or makes one. Gives the last device's player."""
    server = game.server
    server.call("prepare", preset="new")
    players = set()
    for number, (moment, (stage, trigger, extra)) in enumerate(FIRST_KILLS.items()):
        nickname = NICKNAMES[number]
        new_device(game, nickname)
        if stage == "InterPatch":
            server.call("archive", state=game.archive, pieces=PIECES, seconds=STREAM)
        steps = welcome_steps(nickname, {stage: extra}) + BATTLE + ["quit"]
        try:
            phase = kill_in(game, trigger(server), steps, rng)
            server.call("archive", state=game.archive)
            place = first_landing(moment, phase)
            landed[moment][0] += 1
            landed[place][1] += 1
            print(f"First start {number + 1}: killed in {moment}{landing(moment, place)}", file=sys.stderr)
            player = reach_battle(game, known=players)
        except Failure as failure:
            raise Failure(f"first start {number + 1}, killed in {moment}: {failure}")
        players.add(player)
    return player


def first_landing(moment, phase):
    """Where the kill of a first start landed: the transfer of the tables shows in their files, the stages before it
    do not."""
    if moment != FIRST_TRANSFER:
        return phase or moment
    return moment if phase == "archive transfer" else phase or OUTSIDE


def new_device(game, nickname):
    """A data folder of its own, so a new device, hence a new account with no player and no tables. The last device's
    folder stays beside it."""
    data = game.folder / "data"
    if data.exists():
        data.rename(game.folder / f"data-{game.nickname}")
    game.nickname = nickname


def fresh_server(game):
    """The server keeps only its latest requests, and the rounds count them: each has a server of its own, on the
    same players."""
    game.server.stop()
    game.server = KillServer(game.folder / "server")
    game.server.call("archive", state=game.archive)


def plain_start(game):
    """A new device whose first start is not killed, and makes the player that the rounds play. Gives the player."""
    game.server.call("prepare", preset="new")
    new_device(game, NICKNAMES[0])
    try:
        return reach_battle(game)
    except Failure as failure:
        raise Failure(f"the first start, which is not killed: {failure}")


def play(game, rounds, rng, landed, first):
    """Counts in landed the kills that were aimed at each moment, and those that landed there. Rounds is a range of
    round numbers from 0; without `first`, the first starts are passed over."""
    if first:
        player = first_starts(game, rng, landed)
        if not rounds:
            return
    else:
        player = plain_start(game)
    for number in rounds:
        fresh_server(game)
        # Each moment once in the first rounds, then at random.
        moment = list(MOMENTS)[number] if number < len(MOMENTS) else rng.choices(list(MOMENTS), WEIGHTS)[0]
        try:
            phase = kill_at(game, moment, rng)
            place = phase or (OUTSIDE if moment in PHASES else moment)
            landed[moment][0] += 1
            landed[place][1] += 1
            print(f"Round {number + 1}: killed in {moment}{landing(moment, place)}", file=sys.stderr)
            reach_battle(game, player)
        except Failure as failure:
            raise Failure(f"round {number + 1}, killed in {moment}: {failure}")


def landing(moment, place):
    if place in (moment, None):
        return ""
    return ", but it landed outside it" if place == OUTSIDE else f", and it landed in the {place}"


def report(landed):
    if not landed:
        return
    kills = sum(aimed for aimed, _ in landed.values())
    lines = [f"Of {kills} kills, aimed at and landed in each moment:"]
    width = max(map(len, landed))
    for moment in [*FIRST_KILLS, *MOMENTS, OUTSIDE]:
        if moment in landed:
            aimed, hits = landed[moment]
            lines.append(f"  {moment:<{width}}  {aimed if moment != OUTSIDE else '-':>4}  {hits:4}")
    checking = {moment: landed[moment][1] for moment in CHECKS if moment in landed}
    parts = ", ".join(f"{moment} {count}" for moment, count in checking.items())
    lines.append(f"In the game's file checking: {sum(checking.values())} ({parts})")
    lines.append(
        "The checks last about " + ", ".join(f"{1000 * lengths[moment]:.1f} ms ({moment})" for moment in CHECKS)
    )
    print("\n".join(lines), file=sys.stderr)


def part(rounds):
    """The numbers of the rounds to play, from 0, the folder of the part, and whether the first starts are played:
    with every round, alone for "first", and not with a single round ("round2"), which plays on a device whose player
    a first start without a kill made."""
    if rounds == "first":
        return range(0), "kills-first", True
    if rounds.startswith("round") and rounds[5:].isdigit() and int(rounds[5:]) > 0:
        number = int(rounds[5:])
        return range(number - 1, number), f"kills-{rounds}", False
    return range(int(rounds)), "kills", True


def main(game, rounds="6", seed=None):
    seed = int(seed) if seed is not None else random.randrange(1 << 32)
    numbers, name, first = part(rounds)
    folder = pathlib.Path(game).resolve().parent / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    started = time.monotonic()
    # Verbose, so that the log tells when the tables begin to load.
    runner = soak.Game(game, folder, KillServer(folder / "server"), ["--verbose"])
    runner.archive, runner.nickname = "normal", None
    landed = collections.defaultdict(lambda: [0, 0])
    try:
        play(runner, numbers, random.Random(seed), landed, first)
    except Failure as failure:
        return f"Seed {seed}: {failure}"
    finally:
        runner.server.stop()
        report(landed)
    if blind := [moment for moment in CHECKS if landed[moment][0] >= BLIND and not landed[moment][1]]:
        return f"Seed {seed}: no kill aimed at the {' or the '.join(blind)} landed inside it; see Start.phase"
    took = time.monotonic() - started
    kills = (len(FIRST_KILLS) if first else 0) + len(numbers)
    print(f"{kills} kills, each followed by a sound start, in {took:.0f} s (seed {seed})", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if 1 < len(sys.argv) < 5 else __doc__)
