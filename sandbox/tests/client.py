"""A bare client and a test base class, for trying the server's rules without the game."""

import json
import socket
import subprocess
import tempfile
import unittest
import urllib.parse
import urllib.request
from pathlib import Path

from sandbox import wire
from sandbox.server import frames, records

SERVE = Path(__file__).parent.parent / "serve"
TIMEOUT = 60
PUSH_NAMES = {push.id: name for name, push in wire.PUSHES.items()}

_opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))


def fetch(url, body=None, method=None, cookie="", headers=None):
    headers = {"Content-Type": "application/json", "Cookie": cookie} | (headers or {})
    data = None if body is None else json.dumps(body).encode()
    return _opener.open(urllib.request.Request(url, data, headers, method=method), timeout=TIMEOUT)


class Server:
    def __init__(self, folder):
        self.process = subprocess.Popen([SERVE, "--data-dir", folder], stdout=subprocess.PIPE, text=True)
        with self.process.stdout as output:
            self.startup_url = output.readline().strip()
            _, self.remote_url, self.token = output.readline().split()
        self.url = urllib.parse.urljoin(self.remote_url, "/")

    def command(self, command, /, **arguments):
        with fetch(self.remote_url + command, arguments, headers={"Authorization": f"Bearer {self.token}"}) as reply:
            return json.load(reply)

    def stop(self):
        self.process.terminate()
        self.process.wait(TIMEOUT)


class GameClient:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), TIMEOUT)
        self.pushes = []  # (name, packet) that came before the latest reply.
        self._decoder = frames.Decoder()
        self._received = []

    def receive(self):
        while not self._received:
            if not (data := self.socket.recv(65_536)):
                raise ConnectionError("the server hung up")
            self._received += map(json.loads, self._decoder.feed(data))
        return self._received.pop(0)

    def exchange(self, request):
        self.send(request)
        return self.reply_to(request)

    def send(self, request):
        self.socket.sendall(frames.encode(json.dumps(request).encode()))

    def reply_to(self, request):
        """The reply to a request sent before, noting the pushes that came first."""
        self.pushes = []
        while (packet := self.receive())["nID"] != wire.REQUESTS[request["nID"]].reply_id:
            self.pushes.append((PUSH_NAMES[packet["nID"]], packet))
        return packet

    def ask(self, name, **fields):
        """Sends a request and gives its reply."""
        return self.exchange(records.make(records.REQUESTS[name], **fields))


class ServerTest(unittest.TestCase):
    """One server for the class, and a player of their own for each test."""

    @classmethod
    def setUpClass(cls):
        cls.folder = cls.enterClassContext(tempfile.TemporaryDirectory())
        cls.server = Server(cls.folder)
        cls.addClassCleanup(lambda: cls.server.stop())

    def tearDown(self):
        self.assertEqual(self.server.command("take_problems"), [])

    def connect(self):
        client = GameClient(self.server.command("addresses")["game"])
        self.addCleanup(client.socket.close)
        return client

    def web(self, client, method, **body):
        """Posts a web API method as the client's player, and gives the answer."""
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/{method}"
        with fetch(address, body, "POST", f"connect.sid={client.account['cookie']}") as response:
            return json.load(response)

    def log_in(self, preset="new", **edits):
        """Gives a connected client, whose `user` is the record that it was sent. The edits go to edit_player. Each
        player has a name of its own, so that a test may have several."""
        self.players = getattr(self, "players", 0) + 1
        account = self.server.command("create_player", preset=preset, nickname=f"{preset}{self.players} {self.id()}")
        self.server.command("edit_player", **edits)
        client = self.connect()
        client.account = account
        client.user = client.ask("LOGIN", dwPlayerID=account["playerid"], szOTP=account["otp"])["UserData"]
        return client
