"""The command line. It announces the address before the slow imports, so that the client can start meanwhile."""

import argparse
import logging
import os
import secrets
import signal
import socket
import sys
from pathlib import Path
from typing import NamedTuple

HOST = "127.0.0.1"
STARTUP_PATH = "/RUDivadi/ZAROruvi/startup/startup_re.bson"


class Sockets(NamedTuple):
    control: socket.socket  # Also serves the start-up file, the archive and the remote control.
    game: socket.socket
    web: socket.socket


def listen(port):
    return socket.create_server((HOST, port))


def parse_arguments():
    parser = argparse.ArgumentParser(prog="sandbox/serve", description="Serves the sample world on loopback.")
    parser.add_argument("--data-dir", type=Path, required=True, help="where the players are kept")
    parser.add_argument("--port", type=int, default=0, help="first of three ports in a row (default: any free ones)")
    parser.add_argument("--player", default="new", help="what a new player starts as: new, mid-game, rich, developer")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    parser.add_argument("--archive", type=Path, help="the table archive that the build packed, to serve as it is")
    return parser.parse_args()


def main():
    parent = os.getppid()
    arguments = parse_arguments()
    level = logging.INFO if arguments.verbose else logging.WARNING
    logging.basicConfig(format="[server] %(levelname)s: %(message)s", level=level)
    # Every change is committed as it is made, so there is nothing to finish.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    try:
        sockets = Sockets(*(listen(arguments.port and arguments.port + offset) for offset in range(3)))
    except OSError as error:
        sys.exit(f"sandbox/serve: {error}")
    # The remote control answers only to whoever read this token, and only under its own address.
    token = secrets.token_urlsafe(32)
    port = sockets.control.getsockname()[1]
    print(f"http://{HOST}:{port}{STARTUP_PATH}\nremote http://{HOST}:{port}/sandbox/ {token}", flush=True)

    from sandbox.server import app, downloads

    downloads.packed_archive = arguments.archive
    app.run(arguments.data_dir, sockets, arguments.player, parent, token)
