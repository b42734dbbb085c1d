"""Plays one scenario: scenario.py GAME NAME [GAME OPTION...]

Starts the local server and the game with fresh data folders, and carries out the steps that the game hands over:
"server ..." and "restart ...". See docs/scenarios.md.
"""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

TOP = pathlib.Path(__file__).resolve().parent.parent
WORD = re.compile(r"""(?:"[^"]*"|'[^']*'|\S)+""")
COMPARISON = re.compile(r"([\w.]+)(>=|<=|=)(.*)", re.S)
# What "compare" holds the client's player record to the server's for: points, items and skills.
COMPARED = ("llPoint", "nEquipItem", "ItemData", "Inventory", "AccData", "FigureData", "TrophyData", "GoldCardData")
COMPARED += ("GuardianCardData", "SkillData")
SHOWN_ENTRIES = 3
ROAMING = re.compile(r"roam: seed \d+, moves in (.*)")
SHOWN_MOVES = 40
# The scenarios' own seed, unless the options give another.
SEED = "1"
# A condition of "received": only the requests that came after the last "mark".
SINCE_MARK = "since=mark"


class NotYet(Exception):
    pass


def value_of(text):
    """JSON where it is JSON, else the text. Single quotes protect blanks."""
    text = text[1:-1] if text.startswith("'") else text
    try:
        return json.loads(text)
    except ValueError:
        return text


def keywords(words):
    return {key: value_of(value) for key, value in (word.split("=", 1) for word in words)}


def mismatch(record, words):
    """The first of the conditions, such as llPoint.3>=100, that the record does not meet."""
    for word in words:
        path, relation, text = COMPARISON.fullmatch(word).groups()
        actual, wanted = record, value_of(text)
        try:
            for step in path.split("."):
                actual = actual[int(step)] if isinstance(actual, list) else actual[step]
        except (IndexError, KeyError):
            # A list that is still short, or an entry still to come: the record may not have got there yet.
            return f"{path} is not there"
        if not (actual == wanted if relation == "=" else actual >= wanted if relation == ">=" else actual <= wanted):
            return f"{path} is {actual!r}"
    return None


def _blank(value):
    return not value or (isinstance(value, dict) and all(map(_blank, value.values())))


def _without_blanks(value):
    return [each for each in value if not _blank(each)] if isinstance(value, list) else value


def _entries(values, keys):
    """Comparable texts of the records. The blank entries of their lists are left out: one side may fill a list to its
    length, and the other send it short."""
    return sorted(json.dumps({key: _without_blanks(value[key]) for key in keys}, sort_keys=True) for value in values)


def difference(mine, theirs):
    """How the client's record differs from the server's in what COMPARED names, if it does."""
    for name in COMPARED:
        if name not in mine and name not in theirs:
            continue
        if name not in mine or name not in theirs:
            return f"{name}: only the {'client' if name in mine else 'server'} has the list"
        client, server = mine[name] or [], theirs[name] or []
        if any(isinstance(entry, dict) for entry in client + server):
            keys = set.intersection(*(set(entry) for entry in client + server))
            client, server = _entries(client, keys), _entries(server, keys)
            only_client = [entry for entry in client if entry not in server][:SHOWN_ENTRIES]
            only_server = [entry for entry in server if entry not in client][:SHOWN_ENTRIES]
            if client != server:
                return f"{name}: only the client has {only_client}, only the server {only_server}"
        elif client != server:
            spots = [
                index for index in range(max(len(client), len(server))) if client[index:][:1] != server[index:][:1]
            ]
            shown = {index: (client[index:][:1], server[index:][:1]) for index in spots[:SHOWN_ENTRIES]}
            return f"{name} differs at {shown} (the client's, the server's)"
    return None


class Server:
    def __init__(self, folder):
        self.process = subprocess.Popen(
            [TOP / "sandbox/serve", "--data-dir", folder], stdout=subprocess.PIPE, text=True
        )
        self.url = self.process.stdout.readline().strip()
        if not self.url:
            sys.exit("The local server did not start.")
        _, self.remote, self.token = self.process.stdout.readline().split()
        self.opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        self.marked = 0

    def stop(self):
        self.process.terminate()
        self.process.wait()

    def call(self, command, **arguments):
        headers = {"Content-Type": "application/json", "Authorization": f"Bearer {self.token}"}
        request = urllib.request.Request(self.remote + command, json.dumps(arguments).encode(), headers)
        try:
            with self.opener.open(request, timeout=60) as reply:
                return json.load(reply)
        except urllib.error.HTTPError as error:
            raise ValueError(error.read().decode().strip().splitlines()[-1])

    def mark(self):
        """Notes how many requests have come so far, for a "received ... since=mark" that counts only later ones."""
        self.marked = len(self.call("requests"))

    def received(self, request, *words):
        since = SINCE_MARK in words
        words = [word for word in words if word != SINCE_MARK]
        exactly = int(words[0]) if words and words[0].isdigit() else None
        conditions = words if exactly is None else words[1:]
        bodies = self.call("requests", request=request)
        if since:
            bodies = bodies[self.call("requests")[: self.marked].count(request) :]
        count = sum(not mismatch(body, conditions) for body in bodies)
        if count == 0 if exactly is None else count != exactly:
            raise NotYet(f"{count} came; the last {request} was {bodies[-1] if bodies else None}")

    def has(self, *conditions):
        if problem := mismatch(self.call("player"), conditions):
            raise NotYet(problem)

    def compare(self, record):
        """Holds the client's record to that of the player it plays, who need not be the newest: random play may
        sign in elsewhere or pick another game server, and come back."""
        record = json.loads(record)
        if problem := difference(record, self.call("player", playerid=record["dwPlayerID"])):
            raise NotYet(problem)

    def intercepted(self, request):
        """Until the intercepts of that request have changed all the requests they were set for."""
        if left := [times for times in self.call("intercepts", request=request) if times > 0]:
            raise NotYet(f"{sum(left)} more {request} are to be intercepted")

    def logged_in(self):
        """Until the game has logged in again after a hang-up."""
        if not self.call("connections")["logged_in"]:
            raise NotYet("the game has not logged in again")

    def do(self, command, *words):
        if command in ("received", "has", "intercepted", "mark", "logged_in"):
            getattr(self, command)(*words)
            return
        self.call(command, **keywords(words))
        if command == "disconnect":
            # So that a "logged_in" next waits for the new log-in, not the old connection.
            deadline = time.monotonic() + 10
            while self.call("connections")["logged_in"]:
                if time.monotonic() > deadline:
                    raise ValueError("the server does not let go of the game")
                time.sleep(0.01)


def run_game(command, first_step, server, more_environment=None, heard=None, stderr=None, started=None):
    """Gives the exit code, and the step number and options of the restart that the script asked for, if any.

    Hands the other lines that the game prints to heard, and prints those that it does not take. Tells started of
    the process. A game that dies while it roams has its last moves shown.
    """
    restart = moves = None
    environment = os.environ | {"ZELQOR_SCRIPT_STEP": first_step} | (more_environment or {})
    with subprocess.Popen(
        command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr, text=True, env=environment
    ) as game:
        if started:
            started(game)
        for line in game.stdout:
            if not line.startswith("? "):
                if not (heard and heard(line)):
                    print(line, end="")
                moves = moves or ROAMING.fullmatch(line.strip())
                continue
            next_step, verb, *words = WORD.findall(line[2:])
            answer = "ok"
            try:
                if verb == "compare":
                    server.compare(line[2:].split(" ", 2)[2])
                elif verb == "restart":
                    restart = next_step, keywords(words)
                else:
                    server.do(*words)
            except NotYet as reason:
                answer = f"not yet {reason}"
            except (ValueError, LookupError, TypeError, AttributeError) as error:
                answer = repr(error)
            print(answer, file=game.stdin, flush=True)
    if game.returncode not in (0, 1) and moves:
        print("Its last moves:", *pathlib.Path(moves[1]).read_text().splitlines()[-SHOWN_MOVES:], sep="\n")
    return game.returncode, restart


def seed_of(options):
    """The game's seed among the options, if any."""
    for option, following in zip(options, [*options[1:], None]):
        if option == "--seed":
            return following
        if option.startswith("--seed="):
            return option.split("=", 1)[1]
    return None


def play(game, name, options, folder, server):
    restart = "0", {}
    while restart:
        first_step, choices = restart
        roam = {"ZELQOR_SCRIPT_ROAM": choices["roam"]} if "roam" in choices else {}
        seed = [] if seed_of(options) else ["--seed", SEED]
        command = [game, "--headless", "--virtual-time", *seed, "--startup-url", server.url]
        command += ["--data-dir", folder / choices.get("folder", "first"), "--language", choices.get("language", "en")]
        command += ["--script", TOP / "tests/scenarios" / f"{name}.play", *options]
        code, restart = run_game(command, first_step, server, roam)
        if code != 0:
            return f"{name} failed: the game ended with {code}"
    if problems := server.call("take_problems"):
        return f"{name} failed: the server objects: {problems}"
    print(f"{name} passed")
    return 0


def old_pictures(folder, name, options):
    """The pictures that an earlier run of the scenario with the same seed left. The game names them after both, and
    runs of other seeds may be under way beside this one."""
    seed = seed_of(options) or SEED
    return list(folder.glob(f"{name}-*-{int(seed) if seed.isdigit() else seed}.png"))


def main(game, name, *options):
    for old in old_pictures(TOP / "build/shots", name, options):
        # Another run of the same scenario may be under way, and take it away first.
        old.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory(prefix="zelqor-") as folder:
        server = Server(pathlib.Path(folder, "server"))
        try:
            return play(game, name, options, pathlib.Path(folder), server)
        finally:
            server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 2 else __doc__)
