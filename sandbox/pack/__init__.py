"""Turns tables into the files that the client reads: the archive, and the tables built into it."""

import hashlib
import io
import json
import struct
import zipfile

from sandbox import world

BUILT_IN_TABLES = ("IG_total_table_string", "IG_banned_word")
UNINDEXED_TABLES = ("IG_total_table_string", "IG_item_stargrade", "IG_UIFix", "IG_Auction")

_WIDE_KEY_HEADER = bytes((0, 0, 1, 0, 0))
_FIXED_DATE = (2024, 1, 1, 0, 0, 0)  # Equal tables give an equal archive, which the client need not fetch again.


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def encode_table(rows):
    """Gives a table's JSON, and each row's (key, offset, length) within it in UTF-16 units."""
    opening, separator = "[\n", ",\n"
    lines = [json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows.values()]
    spans = []
    offset = len(opening)
    for key, line in zip(rows, lines):
        length = utf16_length(line)
        spans.append((key, offset, length))
        offset += length + len(separator)
    return (opening + separator.join(lines) + "\n]\n").encode(), spans


def encode_index(text, spans):
    """Gives the row index of a table's JSON: the short form while every key fits 32 unsigned bits."""
    is_wide = any(not 0 <= key < 2**32 for key, _, _ in spans)
    entry = struct.Struct("<qii" if is_wide else "<Iii")
    digest = hashlib.md5(text).digest()
    head = (_WIDE_KEY_HEADER if is_wide else b"") + bytes([len(digest)]) + digest + struct.pack("<i", len(spans))
    return head + b"".join(entry.pack(*span) for span in spans)


def table_files(name, rows):
    """Gives file name -> bytes for one table."""
    text, spans = encode_table(rows)
    files = {f"PC_{name}.json": text}
    if name not in UNINDEXED_TABLES:
        files[f"PC_{name}.json.bytes"] = encode_index(text, spans)
    return files


def archive_bytes(tables=None):
    """Gives the zip archive of the given tables, or of the sample world."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, rows in (world.load() if tables is None else tables).items():
            for file_name, content in table_files(name, rows).items():
                archive.writestr(zipfile.ZipInfo(file_name, _FIXED_DATE), content, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def with_tables(archive, tables):
    """Gives the archive with the files of the given tables in place of its own."""
    files = {
        file_name: content for name, rows in tables.items() for file_name, content in table_files(name, rows).items()
    }
    buffer = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(archive)) as old, zipfile.ZipFile(buffer, "w") as new:
        for entry in old.infolist():
            content = files[entry.filename] if entry.filename in files else old.read(entry)
            new.writestr(entry, content, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def write(folder):
    """Writes tables.zip and resources/table.json/ into the folder."""
    tables = world.load()
    built_in = folder / "resources" / "table.json"
    built_in.mkdir(parents=True, exist_ok=True)
    for name in BUILT_IN_TABLES:
        for file_name, content in table_files(name, tables[name]).items():
            (built_in / file_name).write_bytes(content)
    (folder / "tables.zip").write_bytes(archive_bytes(tables))
