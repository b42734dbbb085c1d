"""Kills the game at random moments: kills.py GAME [ROUNDS] [SEED]

Plays the real client off screen on one data folder against one local server. The first start is killed in its
download of the tables. Then each round picks a moment, in the fetch of the start-up file, the download of changed
tables, the log-in, the battle or a window's request, and ends the game there with SIGKILL. The next start must
reach the battle with the same player. Without a seed it takes a random one, and prints it when a round fails; the
scripts and logs of the last run stay in the folder "kills" beside GAME.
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
# What the kill waits for, as the server names it, and what the game must do to get there.
MOMENTS = {
    "startup": ("startup", {}, []),
    # Each start asks after the archive; only a changed one is fetched.
    "archive": ("archive", {"method": "GET"}, []),
    "web log-in": ("login", {}, []),
    "game log-in": ("LOGIN", {}, []),
    "battle": ("ZONE_END", {}, []),
    "window": ("GROWTH_LEVELUP", {}, ["tap buttonGrowth", 'tap InterGrowth/"Gold"', "tap item_00/btnLevelup"]),
}


class Failure(Exception):
    pass


def welcome_steps(game):
    """How to get from the first screen of this start to the battle. Looks first, in a start of its own."""
    screen = soak.read_screen(game.run(["wait 10", "dump"], trial=True) or [])
    shown = soak.panels(screen)
    # The opening may come again if the first start was cut short; it ends by itself.
    enter = ["wait InterWelcome within 60", 'tap "Tap to Start"', "wait InterLobby gone within 120"]
    enter += [f"include {STEPS}/arrive"]
    if "InterPatch" in shown:
        return [f"include {STEPS}/download"] + enter
    if "InterWelcome" in shown:
        return enter
    raise Failure(f"the start stops short of the welcome screen, on {', '.join(sorted(shown)) or 'nothing'}")


def last_player(server):
    logins = server.call("requests", request="LOGIN")
    return logins[-1]["dwPlayerID"] if logins else None


def reach_battle(game, player):
    steps = welcome_steps(game) + ["wait Singleton has currentState Field", "wait 1"]
    if game.run(steps, trial=True) is None:
        raise Failure(f"the start does not reach the battle; see {game.folder}/run{game.runs}.log")
    if (reached := last_player(game.server)) != player:
        raise Failure(f"the battle is that of player {reached}, not of {player}")


def kill_at(game, moment, rng):
    """Starts the game towards the moment, and kills it there."""
    request, match, extra = MOMENTS[moment]
    server = game.server
    if moment == "archive":
        # A new archive, so that this start downloads it.
        game.archive = "changed" if game.archive == "normal" else "normal"
        server.call("archive", state=game.archive)
    if moment == "window":
        server.call("reward", items={"2": 10**12})
    steps = welcome_steps(game) + ["wait Singleton has currentState Field"] + extra
    kill_in(game, request, match, steps, rng)


def kill_in(game, request, match, steps, rng):
    """Plays the steps until the request comes, and kills the game somewhere in it or just after it."""
    server = game.server
    steps = steps + ["wait 600", "quit"]

    def count():
        bodies = server.call("requests", request=request)
        return sum(all(body.get(key) == value for key, value in match.items()) for body in bodies)

    before = count()
    server.call("delay", request=request, seconds=DELAY, times=3)
    processes = []
    runner = threading.Thread(target=game.run, args=(steps,), kwargs={"trial": True, "started": processes.append})
    runner.start()
    try:
        deadline = time.monotonic() + PATIENCE
        while count() == before:
            if time.monotonic() > deadline or not runner.is_alive():
                raise Failure(f"the game never sent {request}; see {game.folder}/run{game.runs}.log")
            time.sleep(0.01)
        time.sleep(rng.uniform(0, DELAY * 1.5))
    finally:
        if processes and processes[0].poll() is None:
            os.kill(processes[0].pid, signal.SIGKILL)
        runner.join()
        server.call("clear_intercepts")


def fresh_server(game):
    """The server keeps only its latest requests, and the rounds count them: each has a server of its own, on the
    same players."""
    game.server.stop()
    game.server = scenario.Server(game.folder / "server")
    game.server.call("archive", state=game.archive)


def play(game, rounds, rng):
    # The first start is cut short in its download, once the player has been made.
    game.server.call("prepare", preset="new", nickname="Ada")
    print("Round 0: killed in the first download", file=sys.stderr)
    first = [f"include {STEPS}/accept_terms", 'tap "Play as Guest"', "wait InterPatch", 'tap "OK"']
    try:
        kill_in(game, "archive", {"method": "GET"}, first, rng)
        player = game.server.call("player")["dwPlayerID"]
        reach_battle(game, player)
    except Failure as failure:
        raise Failure(f"round 0, killed in the first download: {failure}")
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
    runner = soak.Game(game, folder, scenario.Server(folder / "server"))
    runner.archive = "normal"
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
