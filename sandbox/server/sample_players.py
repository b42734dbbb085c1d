"""Writes each preset's player record, as a log-in would bring it, for the client's tests that have no server."""

import argparse
import json
import tempfile
from pathlib import Path

from sandbox.server import abilities, presets, rules
from sandbox.server.store import Store


def write(folder):
    rules.load()
    with tempfile.TemporaryDirectory() as scratch:
        for preset in presets.PRESETS:
            store = Store(Path(scratch, preset))
            player = presets.create(store, store.add_account(), "Tester", preset)
            (folder / f"{preset}.json").write_text(json.dumps(abilities.user_data(player)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="python3 -m sandbox.server.sample_players", description=__doc__)
    parser.add_argument("folder", type=Path)
    target = parser.parse_args().folder
    target.mkdir(parents=True, exist_ok=True)
    write(target)
