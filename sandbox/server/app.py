"""Puts the parts of the server together and runs them."""

import asyncio
import os
import pathlib
import sys

from aiohttp import web

from sandbox.server import assets, control_api, downloads, guilds, presets, remote, rules, web_api
from sandbox.server.game import GamePort
from sandbox.server.script import Script
from sandbox.server.store import Store

PARENT_CHECK_SECONDS = 0.25


class Server:
    """What all requests share."""

    def __init__(self, data_dir, sockets, preset, remote_token, tls_context):
        self.control_port = sockets.control.getsockname()[1]
        self.web_port = sockets.web.getsockname()[1]
        self.remote_token = remote_token
        # What the start-up file and the server list name: under --https, the ports that speak TLS.
        self.tls_context = tls_context
        self.secure = tls_context is not None
        self.scheme = "https" if self.secure else "http"
        self.public_control_port = (sockets.secure_control or sockets.control).getsockname()[1]
        self.public_web_port = (sockets.secure_web or sockets.web).getsockname()[1]
        self.store = Store(data_dir)
        guilds.attach(self.store)
        self.assets_dir = pathlib.Path(data_dir, "assets").resolve()
        self.script = Script(preset=preset)
        self.game = GamePort(self, sockets.game)


@web.middleware
async def hang_up_while_offline(request, handler):
    if request.app["server"].script.offline and not request.path.startswith(remote.PREFIX):
        request.transport.abort()
        return web.Response()
    return await handler(request)


async def serve_http(server, listener, routes, tls=None):
    application = web.Application(middlewares=[hang_up_while_offline])
    application["server"] = server
    application.add_routes(routes)
    runner = web.AppRunner(application, access_log=None)
    await runner.setup()
    await web.SockSite(runner, listener, ssl_context=tls).start()


async def serve(server, sockets, parent):
    await server.game.open()
    await serve_http(server, sockets.web, web_api.ROUTES)
    control_routes = [
        *downloads.ROUTES,
        *assets.ROUTES,
        *control_api.ROUTES,
        web.get("/game", server.game.web_socket),
    ]
    await serve_http(server, sockets.control, [*control_routes, *remote.ROUTES])
    if server.secure:
        await serve_http(server, sockets.secure_web, web_api.ROUTES, server.tls_context)
        await serve_http(server, sockets.secure_control, control_routes, server.tls_context)
    while os.getppid() == parent:
        await asyncio.sleep(PARENT_CHECK_SECONDS)


def run(data_dir, sockets, preset, parent, remote_token, tls_context=None):
    """Serves until the parent process ends."""
    if preset not in presets.PRESETS:
        sys.exit(f"sandbox/serve: --player is one of {', '.join(presets.PRESETS)}")
    rules.load()
    asyncio.run(serve(Server(data_dir, sockets, preset, remote_token, tls_context), sockets, parent))
