"""The game connection, over TCP and over WebSocket."""

import asyncio
import json
import socket
import traceback
from types import SimpleNamespace

from aiohttp import WSMsgType, web

from sandbox import wire
from sandbox.server import abilities, frames, records, registry
from sandbox.server.main import HOST
from sandbox.server.registry import Refusal, require
from sandbox.wire.errors import SUCCESS, ErrorCode

READ_SIZE = 65_536


def packet(record, fields, player=None):
    """Gives a whole reply or push. What the fields leave out is the player's current state, or else blank."""
    keys = records.types(record)
    state = {}
    if player and "llAbility" in keys:
        state |= {key: value for key, value in abilities.block(player).items() if key in keys}
    if player and keys.get("llPoint") == "int64[]":
        state["llPoint"] = player.points
    return records.make(record, **(state | fields))


def pushes_of(player, state=None):
    """The player's pushes, with what they leave out filled in from state: the player as stored by now, say."""
    return [packet(records.PUSHES[name], fields, state or player) for name, fields in player.pushes]


def _as_built(packets):
    """Messages that take nothing from the player's state, to send as they are."""
    return lambda: packets


def reply(name, code, fields, player=None):
    """Gives the reply to a request, in a list. The key of its return code has several spellings."""
    record = records.reply_to(name)
    code_key = next((key for key in records.types(record) if key.lower().endswith("returncode")), None)
    return [packet(record, ({code_key: code} if code_key else {}) | fields, player)]


class Connection:
    def __init__(self, server, write, hang_up):
        self.server = server
        self.write = write
        self.hang_up = hang_up
        self.player_id = None
        self._decoder = frames.Decoder()
        self._timers = set()  # The event loop holds its tasks only weakly.
        self._after_reply = None  # The player whose timers start once the reply is out.
        # What goes out together goes out without another message in between.
        self._sending = asyncio.Lock()

    async def send(self, message):
        async with self._sending:
            await self._write(message)

    async def send_built(self, build):
        """Sends the messages that build gives once the connection is free. A message tells of the player's state as
        it is when it goes out, since the client takes that over whatever came before."""
        async with self._sending:
            for message in build():
                await self._write(message)

    async def _write(self, message):
        await self.write(frames.encode(json.dumps(message, ensure_ascii=False, separators=(",", ":")).encode()))

    async def close(self, code):
        """Says why, then hangs up."""
        self.player_id = None
        await self.send(packet(records.PUSHES["CLOSE"], {"nReturnCode": code}))
        await self.hang_up()

    async def receive(self, data):
        try:
            for payload in self._decoder.feed(data):
                await self._handle(json.loads(payload))
        except (frames.BadFrame, ValueError) as error:
            self.server.script.report(f"unreadable data on the game connection: {error}")
            await self.close(ErrorCode.ERROR_PACKET_PARSE)

    async def _handle(self, request):
        name = records.request_name(request)
        if name is None:
            raise ValueError(f"no request has the id of {str(request)[:80]}")
        intercept = self.server.script.receive(name, request)
        if intercept.drop:
            return
        if intercept.code is not None:
            build = _as_built(reply(name, intercept.code, intercept.fields))
        else:
            build = await self._answer(name, request)
        # A reply held back tells of the player as they are by the time it goes out: a push sent meanwhile, such as a
        # reward, must not be undone by the older state of a reply that follows it.
        await asyncio.sleep(intercept.delay)
        await self.send_built(build)
        # What the rule set going counts from its reply, and pushes after it.
        if player := self._after_reply:
            self._after_reply = None
            self._start_timers(player)

    async def _answer(self, name, request):
        try:
            self._check(name, request)
            if name == "LOGIN":
                await self._authenticate(request)
            return self._apply_rule(name, request)
        except Refusal as refusal:
            return _as_built(reply(name, refusal.code, refusal.fields))
        except Exception:
            self.server.script.report(f"the rule for {name} failed:\n{traceback.format_exc()}")
            return _as_built(reply(name, ErrorCode.ERROR_UPDATE_FAIL, {}))

    def _check(self, name, request):
        if mistake := wire.request_fault(request):
            self.server.script.report(f"{name} is malformed: {mistake}")
            raise Refusal(ErrorCode.ERROR_PACKET_PARSE)
        if name not in registry.GAME_RULES:
            self.server.script.report(f"{name} has no rule yet")
            raise Refusal(ErrorCode.ERROR_DONT_USE_CONTENTS)

    async def _authenticate(self, request):
        player_id = request["dwPlayerID"]
        require(self.server.store.load(player_id), ErrorCode.ERROR_LOGIN_NOTEXIST_PLAYER)
        require(self.server.store.is_otp_of(player_id, request["szOTP"] or ""), ErrorCode.ERROR_INVALID_OTP)
        for other in self.server.game.logged_in(player_id):
            if other is not self:
                await other.close(ErrorCode.ERROR_LOGIN_ALREADY_CLOSE)
        self.player_id = player_id

    def _apply_rule(self, name, request):
        player = self.server.store.load(self.player_id)
        require(player, ErrorCode.ERROR_OFFLINE_PLAYER)
        player.luck = name
        asked = SimpleNamespace(**request)
        fields = registry.GAME_RULES[name](player, asked) or {}
        if fields.get("nReturnCode", SUCCESS) > 0:
            for follow in registry.AFTER_RULES.get(name, ()):
                follow(player, asked, fields)
        store = self.server.store
        store.save(player)
        saves = store.saves_of(player.id)
        self._after_reply = player
        if name == "LOGOUT":
            self.player_id = None

        def build():
            now = store.current(player, saves)
            return pushes_of(player, now) + reply(name, SUCCESS, fields, now)

        return build

    def _start_timers(self, player):
        for timer in player.timers:
            task = asyncio.create_task(self._run_later(*timer))
            self._timers.add(task)
            task.add_done_callback(self._timers.remove)

    async def _run_later(self, seconds, function):
        await asyncio.sleep(seconds)
        if self in self.server.game.logged_in():
            player = self.server.store.load(self.player_id)
            function(player)
            store = self.server.store
            store.save(player)
            saves = store.saves_of(player.id)
            await self.send_built(lambda: pushes_of(player, store.current(player, saves)))
            # What it set going in turn, such as the next step of a forming party.
            self._start_timers(player)


class GamePort:
    """Accepts connections, and knows the open ones. There is no heartbeat, so an idle client stays."""

    def __init__(self, server, listener):
        self.port = listener.getsockname()[1]
        self.connections = set()
        self._server = server
        self._first_listener = listener
        self._acceptor = None

    def logged_in(self, player_id=None):
        return [each for each in self.connections if each.player_id and player_id in (None, each.player_id)]

    async def open(self):
        if self._first_listener:
            self._acceptor = await asyncio.start_server(self._stream, sock=self._first_listener)
            self._first_listener = None
        elif not self._acceptor.is_serving():
            self._acceptor = await asyncio.start_server(self._stream, HOST, self.port)

    def refuse_connections(self):
        """Connections are refused, but the port stays ours: bound, without listening, until open."""
        if self._first_listener:
            return
        self._acceptor.close()
        held = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        held.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        held.bind((HOST, self.port))
        self._first_listener = held

    async def hang_up_all(self):
        for connection in list(self.connections):
            await connection.hang_up()

    async def _serve(self, connection, chunks):
        self.connections.add(connection)
        try:
            async for chunk in chunks:
                await connection.receive(chunk)
        except (ConnectionError, asyncio.CancelledError):
            pass  # The client went away, or the server is ending.
        finally:
            self.connections.remove(connection)
            await connection.hang_up()

    async def _stream(self, reader, writer):
        async def write(data):
            if not writer.is_closing():
                writer.write(data)

        async def hang_up():
            writer.close()

        async def chunks():
            while chunk := await reader.read(READ_SIZE):
                yield chunk

        await self._serve(Connection(self._server, write, hang_up), chunks())

    async def web_socket(self, request):
        socket = web.WebSocketResponse(timeout=1)
        await socket.prepare(request)

        async def write(data):
            if not socket.closed:
                await socket.send_bytes(data)

        chunks = (message.data async for message in socket if message.type == WSMsgType.BINARY)
        await self._serve(Connection(self._server, write, socket.close), chunks)
        return socket
