"""Longer random play: random_play.py [--jobs N] [--game PATH] SEEDS MINUTES, with SEEDS such as 1-20 or 3,7-9

Plays tests/scenarios/random_play.play once for each seed, with its roam lasting so many game minutes, at most N at a
time (3 by default). Each run's output goes to build/random/SEED.log, and its moves and pictures to build/shots, named
after the seed. Prints one line a seed and the wall-clock time, and fails if any seed did.
"""

import argparse
import concurrent.futures
import os
import pathlib
import signal
import subprocess
import sys
import time

TOP = pathlib.Path(__file__).resolve().parent.parent
# Wall-clock seconds a seed may take beyond a second for each game second; the longest so far took a quarter of that.
PATIENCE = 600


def seeds(text):
    """Gives the seeds of "1-20" or "3,7-9"."""
    chosen = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        chosen += range(int(first), int(last or first) + 1)
    return chosen


def run(game, seed, minutes):
    log = TOP / "build/random" / f"{seed}.log"
    start = time.monotonic()
    with log.open("w") as out:
        run = subprocess.Popen(
            [sys.executable, "-B", TOP / "tools/scenario.py", game, "random_play", "--seed", str(seed)],
            stdout=out,
            stderr=subprocess.STDOUT,
            env=os.environ | {"ZELQOR_ROAM_SECONDS": str(minutes * 60)},
            start_new_session=True,
        )
        try:
            code = run.wait(timeout=PATIENCE + minutes * 60)
        except subprocess.TimeoutExpired:
            # The game, the server and the player of the scenario all go.
            os.killpg(run.pid, signal.SIGKILL)
            run.wait()
            out.write(f"\nrandom_play.py: seed {seed} did not end within {PATIENCE + minutes * 60} s\n")
            code = 1
    return seed, code, time.monotonic() - start, log


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seeds", type=seeds)
    parser.add_argument("minutes", type=float)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--game", default=TOP / "build/check/zelqor")
    arguments = parser.parse_args()
    (TOP / "build/random").mkdir(parents=True, exist_ok=True)
    start, failed = time.monotonic(), []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        runs = [pool.submit(run, arguments.game, seed, arguments.minutes) for seed in arguments.seeds]
        for done in concurrent.futures.as_completed(runs):
            seed, code, seconds, log = done.result()
            print(f"seed {seed}: {'passed' if code == 0 else 'FAILED, see ' + str(log)} in {seconds:.0f} s", flush=True)
            failed += [seed] if code else []
    print(f"{len(arguments.seeds) - len(failed)} passed, {len(failed)} failed in {time.monotonic() - start:.0f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
