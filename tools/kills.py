"""Kills the game at random moments: kills.py GAME [ROUNDS] [SEED]

Plays the real client off screen on one data folder against one local server. The very first start is killed on
the terms page, in the sign-in, in the naming and in the transfer of the tables, and each next start goes on from
where the last one stopped; a kill before the player exists leaves the next start to make one. Then each round
picks a moment, in the fetch of the start-up file, the transfer of changed tables or just after it, the log-in, the
battle or a window's request, and ends the game there with SIGKILL. The next start must reach the battle with the
same player and leave nothing half-written behind. Without a seed it takes a random one, and prints it when a round
fails; the scripts and logs of the last run stay in the folder "kills" beside GAME.
"""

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
PATIENCE = 60
# The archive comes in so many pieces over so long, so that a kill lands inside its transfer or in the checking
# after it.
PIECES, STREAM = 20, 1.0
NICKNAME = "Ada"
# What a start shows before the battle, in order, each with how to get past it.
STAGES = {
    "License": [f"include {STEPS}/accept_terms"],
    "Social": ['tap "Play as Guest"'],
    "inputNickName": ["tap inputNickName", f'type "{NICKNAME}"', "enter"],
    "InterPatch": ['tap "OK"'],
    "InterWelcome": [],
}
# What the kill waits for, as the server names it, and what the game must do to get there. The first rounds take
# them in this order.
MOMENTS = {
    "archive transfer": ("archive", {"method": "GET"}, []),
    "game log-in": ("LOGIN", {}, []),
    "window": ("GROWTH_LEVELUP", {}, ["tap buttonGrowth", 'tap InterGrowth/"Gold"', "tap item_00/btnLevelup"]),
    "startup": ("startup", {}, []),
    # Each start asks after the archive; only a changed one is fetched.
    "archive": ("archive", {"method": "GET"}, []),
    "web log-in": ("login", {}, []),
    "battle": ("ZONE_END", {}, []),
}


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


def has_player(server):
    try:
        server.call("player")
        return True
    except ValueError:
        return False


def stages_ahead(game):
    """The stages that this start will show, from the first one that it shows. Looks first, in a start of its own."""
    screen = soak.read_screen(game.run(["wait 10", "dump"], trial=True) or [])
    shown = {node.name for root in screen for node in root.walk()}
    first = next((stage for stage in STAGES if stage in shown), None)
    if first is None:
        raise Failure(f"the start stops short of the welcome screen, on {', '.join(sorted(soak.panels(screen)))}")
    ahead = list(STAGES)[list(STAGES).index(first) :]
    # The name is asked for only while the account has no player, and the tables come before the welcome screen
    # until they have come whole once.
    if first != "inputNickName" and "inputNickName" in ahead and has_player(game.server):
        ahead.remove("inputNickName")
    if first not in ("InterPatch", "InterWelcome") and game.has_tables:
        ahead.remove("InterPatch")
    return ahead


def stage_steps(stage):
    return [f"wait {stage} within 60"] + STAGES[stage]


def welcome_steps(game):
    """How to get from the first screen of this start to the battle."""
    steps = [each for stage in stages_ahead(game) for each in stage_steps(stage)]
    # The opening may come again if the first start was cut short; it ends by itself.
    steps += ['tap "Tap to Start"', "wait InterLobby gone within 120", f"include {STEPS}/arrive"]
    return steps


def last_player(server):
    logins = server.call("requests", request="LOGIN")
    return logins[-1]["dwPlayerID"] if logins else None


def reach_battle(game, player=None):
    """Plays to the battle, which must be that of the player or, without one, of the account's only player, made in
    this start if need be."""
    steps = welcome_steps(game) + ["wait Singleton has currentState Field", "wait 1"]
    if game.run(steps, trial=True) is None:
        raise Failure(f"the start does not reach the battle; see {game.folder}/run{game.runs}.log")
    game.has_tables = True
    player = player or game.server.call("player")["dwPlayerID"]
    if (reached := last_player(game.server)) != player:
        raise Failure(f"the battle is that of player {reached}, not of {player}")
    # The game quit by itself, so whatever is still half-written was left by a killed start.
    if left := sorted(str(path) for path in (game.folder / "data").rglob("*") if path.suffix in (".part", ".download")):
        raise Failure(f"a sound start leaves {', '.join(left)}")


def kill_at(game, moment, rng):
    """Starts the game towards the moment, and kills it there."""
    request, match, extra = MOMENTS[moment]
    server = game.server
    if moment == "archive":
        # A new archive, so that this start downloads it.
        game.archive = "changed" if game.archive == "normal" else "normal"
        server.call("archive", state=game.archive)
    if moment == "archive transfer":
        game.archive = "changed" if game.archive == "normal" else "normal"
        server.call("archive", state=game.archive, pieces=PIECES, seconds=STREAM)
    if moment == "window":
        server.call("reward", items={"2": 10**12})
    steps = welcome_steps(game) + ["wait Singleton has currentState Field"] + extra
    if moment == "archive transfer":
        kill_in(game, requested(server, request, match, held=False), steps, rng, hold=STREAM * 1.3)
    else:
        kill_in(game, requested(server, request, match), steps, rng)


def requested(server, request, match=None, held=True):
    """Counts the requests of that name whose bodies have those members, and holds the next few back for a moment."""

    def count():
        bodies = server.call("requests", request=request)
        return sum(all(body.get(key) == value for key, value in (match or {}).items()) for body in bodies)

    count.before = count()
    count.hold = lambda: held and server.call("delay", request=request, seconds=DELAY, times=3)
    return count


def marked(server):
    count = lambda: server.marks  # noqa: E731
    count.before, count.hold = server.marks, lambda: None
    return count


def kill_in(game, seen, steps, rng, hold=DELAY * 1.5):
    """Plays the steps until seen() grows, and kills the game somewhere in the next hold seconds."""
    server = game.server
    steps = steps + ["wait 600", "quit"]
    seen.hold()
    processes = []
    runner = threading.Thread(target=game.run, args=(steps,), kwargs={"trial": True, "started": processes.append})
    runner.start()
    try:
        deadline = time.monotonic() + PATIENCE
        while seen() == seen.before:
            if time.monotonic() > deadline or not runner.is_alive():
                raise Failure(f"the game never got to the moment; see {game.folder}/run{game.runs}.log")
            time.sleep(0.01)
        time.sleep(rng.uniform(0, hold))
    finally:
        if processes and processes[0].poll() is None:
            os.kill(processes[0].pid, signal.SIGKILL)
        runner.join()
        server.call("clear_intercepts")


def first_start(game, rng):
    """Kills the first start at each stage up to the tables in turn, the next start going on from there."""
    server = game.server
    server.call("prepare", preset="new")
    kills = {
        "the terms": ("License", lambda: marked(server), ["server mark", "wait 0.2"]),
        "the sign-in": ("Social", lambda: requested(server, "login"), []),
        "the naming": ("inputNickName", lambda: requested(server, "registnickname"), []),
        "the first transfer of the tables": (
            "InterPatch",
            lambda: requested(server, "archive", {"method": "GET"}, held=False),
            [],
        ),
    }
    server.call("archive", state=game.archive, pieces=PIECES, seconds=STREAM)
    for name, (stage, seen, before) in kills.items():
        print(f"Round 0: killed in {name}", file=sys.stderr)
        try:
            ahead = stages_ahead(game)
            if stage not in ahead:
                continue
            steps = [each for each in ahead[: ahead.index(stage)] for each in stage_steps(each)]
            steps += [f"wait {stage} within 60"] + before + STAGES[stage]
            kill_in(game, seen(), steps, rng, hold=STREAM * 1.3 if stage == "InterPatch" else DELAY * 1.5)
        except Failure as failure:
            raise Failure(f"round 0, killed in {name}: {failure}")
    server.call("archive", state=game.archive)
    try:
        reach_battle(game)
    except Failure as failure:
        raise Failure(f"round 0, after the kills of the first start: {failure}")
    return last_player(server)


def fresh_server(game):
    """The server keeps only its latest requests, and the rounds count them: each has a server of its own, on the
    same players."""
    game.server.stop()
    game.server = KillServer(game.folder / "server")
    game.server.call("archive", state=game.archive)


def play(game, rounds, rng):
    player = first_start(game, rng)
    for number in range(rounds):
        fresh_server(game)
        # Each moment once in the first rounds, then at random.
        moment = list(MOMENTS)[number] if number < len(MOMENTS) else rng.choice(list(MOMENTS))
        print(f"Round {number + 1}: killed in {moment}", file=sys.stderr)
        try:
            kill_at(game, moment, rng)
            reach_battle(game, player)
        except Failure as failure:
            raise Failure(f"round {number + 1}, killed in {moment}: {failure}")


def main(game, rounds="6", seed=None):
    seed = int(seed) if seed is not None else random.randrange(1 << 32)
    folder = pathlib.Path(game).resolve().parent / "kills"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    started = time.monotonic()
    runner = soak.Game(game, folder, KillServer(folder / "server"))
    runner.archive, runner.has_tables = "normal", False
    try:
        play(runner, int(rounds), random.Random(seed))
    except Failure as failure:
        return f"Seed {seed}: {failure}"
    finally:
        runner.server.stop()
    print(f"{rounds} kills, each followed by a sound start, in {time.monotonic() - started:.0f} s", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if 1 < len(sys.argv) < 5 else __doc__)
