"""The command line. It announces the address before the slow imports, so that the client can start meanwhile."""

import argparse
import logging
import os
import secrets
import signal
import socket
import sys
from pathlib import Path
from typing import NamedTuple, Optional

HOST = "127.0.0.1"
STARTUP_PATH = "/RUDivadi/ZAROruvi/startup/startup_re.bson"


class Sockets(NamedTuple):
    control: socket.socket  # Also serves the start-up file, the archive and the remote control.
    game: socket.socket
    web: socket.socket
    # With --https, the control port's routes but the remote control, and the web API, over TLS.
    secure_control: Optional[socket.socket] = None
    secure_web: Optional[socket.socket] = None


def listen(port):
    return socket.create_server((HOST, port))


def parse_arguments():
    parser = argparse.ArgumentParser(prog="sandbox/serve", description="Serves the sample world on loopback.")
    parser.add_argument("--data-dir", type=Path, required=True, help="where the players are kept")
    parser.add_argument(
        "--port", type=int, default=0, help="first of three ports in a row, five with --https (default: any free ones)"
    )
    parser.add_argument("--player", default="new", help="what a new player starts as: new, mid-game, rich, developer")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    parser.add_argument("--archive", type=Path, help="the table archive that the build packed, to serve as it is")
    parser.add_argument(
        "--https", action="store_true", help="also serve the control and web APIs over TLS, with a test certificate"
    )
    return parser.parse_args()


def main():
    parent = os.getppid()
    arguments = parse_arguments()
    level = logging.INFO if arguments.verbose else logging.WARNING
    logging.basicConfig(format="[server] %(levelname)s: %(message)s", level=level)
    # Every change is committed as it is made, so there is nothing to finish.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    try:
        count = 5 if arguments.https else 3
        sockets = Sockets(*(listen(arguments.port and arguments.port + offset) for offset in range(count)))
    except OSError as error:
        sys.exit(f"sandbox/serve: {error}")
    # Made before the address is out, since a client may look for the certificate as soon as it has that.
    tls_context = None
    if arguments.https:
        from sandbox.server import tls

        tls_context = tls.server_context(arguments.data_dir, HOST)
    # The remote control answers only to whoever read this token, and only under its own address.
    token = secrets.token_urlsafe(32)
    public = sockets.secure_control or sockets.control
    scheme = "https" if arguments.https else "http"
    remote = f"http://{HOST}:{sockets.control.getsockname()[1]}/sandbox/"
    print(f"{scheme}://{HOST}:{public.getsockname()[1]}{STARTUP_PATH}\nremote {remote} {token}", flush=True)

    from sandbox.server import app, downloads

    downloads.packed_archive = arguments.archive
    app.run(arguments.data_dir, sockets, arguments.player, parent, token, tls_context)
