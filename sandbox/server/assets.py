"""The asset server: publishes a few versions of a small set of bundles, each as a folder of static files."""

import asyncio
import contextlib
import gzip
import hashlib
import io
import json
import random
import shutil
import sqlite3
import tarfile
import zlib
from dataclasses import dataclass

from aiohttp import web

PLATFORM, PLATFORM_NAME = 1, "Android"
VERSION_ID = 1
PRESENT, DELETED = 1, 4
ASSETS, SCENES = 0, 3
PACKAGE_ARCHIVES = 3
FILLER_BYTES = 1 << 20

SCHEMA = """
CREATE TABLE aVersion (Id SMALLINT, Name TEXT, Platform INTEGER, Version INTEGER, MiniVersion INTEGER, AppVersion TEXT,
                       Size INTEGER, Crc32 INTEGER);
CREATE TABLE aSource (Id INTEGER PRIMARY KEY, VersionId SMALLINT, GroupId SMALLINT, Version INTEGER, BuildType INTEGER,
                      FileName TEXT, UUID TEXT, PackedSize INTEGER, Size INTEGER, Crc32 INTEGER, State INTEGER);
CREATE TABLE aPatch (Id INTEGER PRIMARY KEY, VersionId SMALLINT, Version INTEGER, FileName TEXT, Size INTEGER);
CREATE TABLE aPackage (Id INTEGER PRIMARY KEY, VersionId SMALLINT, Version INTEGER, FileName TEXT, Size INTEGER);
CREATE TABLE aGroup (Id SMALLINT, Name TEXT, SubFolder BOOLEAN, BuildType INTEGER);
CREATE TABLE aGUID (Id INTEGER, GUID TEXT);
INSERT INTO aGroup VALUES (1, 'Assets', 0, 0), (2, 'Scenes', 0, 3);
"""


@dataclass(frozen=True)
class Bundle:
    name: str
    files: tuple
    content: bytes
    needs: tuple = ()

    @property
    def uuid(self):
        return uuid_of(self.name)


def uuid_of(name):
    return hashlib.md5(name.encode()).hexdigest()


def place_of(name):
    return f"{uuid_of(name)[:2]}/{uuid_of(name)}"


def is_scene(file):
    return file.endswith(".velm")


def bundle(name, *entries, needs=()):
    """An entry is (file name, kind, content)."""
    document = {"assets": [], "scenes": []}
    for file, kind, content in entries:
        entry = {"path": f"assets/{file}", "kind": kind, "name": "", "content": content}
        document["scenes" if is_scene(file) else "assets"].append(entry)
    return Bundle(name, tuple(dict.fromkeys(entry[0] for entry in entries)), json.dumps(document).encode(), needs)


def bundles_of(version, fillers):
    """Version 2 changes the news and drops the tips; version 3 moves the sign to a new bundle."""
    sign = ("ui/sign.xml", "Template", f'<Text text="Sign {max(version, 2)}"/>')
    board = ("ui/board.xml", "Template", '<Object><Toggle name="pin" mark="assets/ui/sign"/></Object>')
    sign_bundle = "sign" if version < 3 else "new sign"
    found = [
        bundle("news", ("texts/news.txt", "Text", f"News {min(version, 2)}"), ("texts/news.txt", "Text", "Postscript")),
        bundle(
            "lore", ("texts/hero's tale.txt", "Text", "Once upon a time"), ("shaders/glow.shader", "Shader", "glow")
        ),
        bundle(sign_bundle, sign),
        bundle("board", board, needs=(sign_bundle,)),
        bundle("hall", ("hall.velm", "Template", '<Object><Object name="Throne"/></Object>'), needs=("board",)),
        bundle("hen", ("texts/hen.txt", "Text", "Hen"), needs=("egg",)),
        bundle("egg", ("texts/egg.txt", "Text", "Egg"), needs=("hen",)),
    ]
    if version == 1:
        found.append(bundle("tips", ("texts/tips.txt", "Text", "Tips")))
    noise = random.Random(0)
    return found + [Bundle(f"filler{n}", (f"filler/{n}.bin",), noise.randbytes(FILLER_BYTES)) for n in range(fillers)]


def size_and_crc(content):
    crc = zlib.crc32(content)
    return len(content), crc - (crc >> 31 << 32)


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)


def add_archive(database, table, folder, name, version, bundles, extra_entry=None):
    folder.mkdir(parents=True, exist_ok=True)
    entries = [(each.uuid, each.content) for each in bundles] + ([(extra_entry, b"hostile")] if extra_entry else [])
    with tarfile.open(folder / name, "w", format=tarfile.USTAR_FORMAT) as archive:
        for entry_name, content in entries:
            entry = tarfile.TarInfo(entry_name)
            entry.size = len(content)
            archive.addfile(entry, io.BytesIO(content))
    row = VERSION_ID, version, name, (folder / name).stat().st_size
    database.execute(f"INSERT INTO {table} VALUES (NULL, ?, ?, ?, ?)", row)


def add_history(database, folder, version, fillers):
    """Writes a patch archive for each step up to the version and a row for each file, and gives the last bundles."""
    rows, before = {}, []
    for step in range(1, version + 1):
        bundles = bundles_of(step, fillers)
        changed = [each for each in bundles if each not in before]
        for each in before:
            if each not in bundles:
                rows |= {file: (step, each, DELETED) for file in each.files}
        rows |= {file: (step, each, PRESENT) for each in changed for file in each.files}
        if step > 1:
            add_archive(database, "aPatch", folder / "Patch" / PLATFORM_NAME, f"patch{step}.tar", step, changed)
        before = bundles
    for file, (step, each, state) in rows.items():
        group, build = (2, SCENES) if is_scene(file) else (1, ASSETS)
        row = VERSION_ID, group, step, build, file, each.uuid, len(each.content), *size_and_crc(each.content), state
        database.execute("INSERT INTO aSource VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row)
    return before


def publish(folder, version, fillers=0, sql="", tar_entry=None):
    """`fillers` adds megabytes. For hostile files, `sql` edits the manifest and `tar_entry` joins the last package."""
    shutil.rmtree(folder, ignore_errors=True)
    library = folder / "Library" / PLATFORM_NAME
    library.mkdir(parents=True)
    path = folder / "manifest.db"
    with contextlib.closing(sqlite3.connect(path)) as database, database:
        database.executescript(SCHEMA)
        bundles = add_history(database, folder, version, fillers)
        for each in bundles:
            write(library / place_of(each.name), each.content)
        count = PACKAGE_ARCHIVES + fillers // 20
        for n in range(count):
            extra = tar_entry if n == count - 1 else None
            packs = folder / "Pack" / PLATFORM_NAME
            add_archive(database, "aPackage", packs, f"pack{n}.tar", version, bundles[n::count], extra)

        needs = [{"bundle": place_of(each.name), "needs": [*map(place_of, each.needs)]} for each in bundles]
        entry = {"path": "BundleManifest", "kind": "Manifest", "content": json.dumps(needs)}
        manifest = json.dumps({"assets": [entry]}).encode()
        write(library / PLATFORM_NAME, manifest)
        row = VERSION_ID, PLATFORM_NAME, PLATFORM, version, 1, "1.0", *size_and_crc(manifest)
        database.execute("INSERT INTO aVersion VALUES (?, ?, ?, ?, ?, ?, ?, ?)", row)
        database.executescript(sql)
    write(folder / f"AssetDataBase.{PLATFORM}.db.gz", gzip.compress(path.read_bytes()))
    path.unlink()


async def get_file(request):
    """The request is named after its file, such as "pack1.tar"."""
    server = request.app["server"]
    path = (server.assets_dir / request.match_info["path"]).resolve()
    intercept = server.script.receive(path.name, {"method": request.method, "path": request.path})
    await asyncio.sleep(intercept.delay)
    if intercept.drop:
        request.transport.close()
    if not (path.is_relative_to(server.assets_dir) and path.is_file()):
        raise web.HTTPNotFound()
    # Left to itself, the response would label a .gz file as merely encoded for transport.
    if path.suffix == ".gz":
        return web.Response(body=path.read_bytes(), content_type="application/gzip")
    return web.FileResponse(path, chunk_size=FILLER_BYTES)


ROUTES = [web.get("/assets/{path:.+}", get_file)]
