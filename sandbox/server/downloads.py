"""The start-up file and the table archive, sound or spoilt."""

import asyncio
import functools
import gzip
import hashlib
import io
import zipfile

import bson
from aiohttp import web

from sandbox import pack, world
from sandbox.server import clock
from sandbox.server.main import HOST, STARTUP_PATH

PLAY_STORE = 2
ERROR_PAGE = b"<html><body>Something went wrong.</body></html>"
STARTUP_STATES = ("normal", "html", "cut", "bad-bson", "no-store", "no-servers", "missing")
ARCHIVE_STATES = ("normal", "changed", "html", "corrupt", "cut", "missing")


def startup_file(server):
    state = server.script.startup
    points = [{"ip": HOST, "port": server.public_control_port}, {"ip": HOST, "port": server.public_web_port}]
    servers = [{"id": 1, "name": "Sandbox KR", "points": points}, {"id": 2, "name": "Sandbox", "points": points}]
    home = f"{server.scheme}://{HOST}:{server.public_control_port}"
    service = {
        "store": PLAY_STORE,
        "version": "",
        "url": f"{home}/tables",
        "appUrl": f"{home}/store",
        "servers": [] if state == "no-servers" else servers,
        "external": server.script.latest_version,
        "flag": bytes(4),
    }
    document = bson.encode({"shareUrl": "", "defaults": [] if state == "no-store" else [service], "services": []})
    packed = gzip.compress(document[:-20] if state == "bad-bson" else document, mtime=0)
    return {"html": ERROR_PAGE, "cut": packed[: len(packed) // 2]}.get(state, packed)


# The archive as the build packed it, if the command line names it: packing the world again takes most of a second.
packed_archive = None


def archive(state):
    """Gives the archive as it is on the server's day: its dated tables follow the day, as the rules read them."""
    return _archive(state, clock.now().date())


@functools.lru_cache(maxsize=2 * len(ARCHIVE_STATES))
def _archive(state, day):
    if state == "normal":
        dated = world.dated(day)
        if packed_archive:
            return pack.with_tables(packed_archive.read_bytes(), dated)
        return pack.archive_bytes(world.load() | dated)
    if state == "corrupt":
        normal = _archive("normal", day)
        return normal[: len(normal) // 2]
    buffer = io.BytesIO(_archive("normal", day))
    with zipfile.ZipFile(buffer, "a") as changed:
        changed.comment = state.encode()
    return buffer.getvalue()


async def _begin(request, name, state):
    intercept = request.app["server"].script.receive(name, {"method": request.method, "path": request.path})
    await asyncio.sleep(intercept.delay)
    if state == "missing":
        raise web.HTTPNotFound()


async def get_startup(request):
    server = request.app["server"]
    await _begin(request, "startup", server.script.startup)
    return web.Response(body=startup_file(server), content_type="application/octet-stream")


async def get_archive(request):
    state = request.app["server"].script.archive
    await _begin(request, "archive", state)
    if state == "html":
        return web.Response(body=ERROR_PAGE, content_type="text/html")
    body = archive(state)
    headers = {
        "Content-Type": "application/zip",
        "Content-Length": str(len(body)),
        "Last-Modified": "Mon, 01 Jan 2024 00:00:00 GMT",
        "ETag": f'"{hashlib.md5(body).hexdigest()}:1"',
    }
    response = web.StreamResponse(headers=headers)
    try:
        await response.prepare(request)
        if request.method == "GET":
            await _send(request.app["server"].script, response, body[: len(body) // 2] if state == "cut" else body)
            if state == "cut":
                request.transport.close()
    except ConnectionResetError:
        pass  # The client has gone, as a test may make it do.
    return response


async def _send(script, response, body):
    pieces = max(1, min(script.archive_pieces, len(body)))
    for number in range(pieces):
        if number:
            await asyncio.sleep(script.archive_seconds / (pieces - 1))
        await response.write(body[len(body) * number // pieces : len(body) * (number + 1) // pieces])


async def get_store_page(request):
    return web.Response(text="This stands in for the store page.")


ROUTES = [
    web.get(STARTUP_PATH, get_startup),
    web.get("/tables/Table_re.json.{version}.zip", get_archive),
    web.get("/store", get_store_page),
]
