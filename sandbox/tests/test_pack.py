import hashlib
import io
import json
import struct
import unittest
import zipfile

from sandbox import pack, world


def rows_by_index(text, index):
    """Reads rows the way the client does: cut from the text at the index's UTF-16 offsets."""
    entry, index = ("<qii", index[5:]) if index[0] == 0 else ("<Iii", index)
    size, digest, count = struct.unpack_from("<B16si", index)
    spans = list(struct.iter_unpack(entry, index[21:]))
    assert (size, digest, count) == (16, hashlib.md5(text).digest(), len(spans))
    units = text.decode().encode("utf-16-le")
    return {key: json.loads(units[2 * at : 2 * (at + length)].decode("utf-16-le")) for key, at, length in spans}


class PackTest(unittest.TestCase):
    def test_the_archive_gives_back_every_row_whole_and_by_index(self):
        archive = zipfile.ZipFile(io.BytesIO(pack.archive_bytes()))
        self.assertEqual(len(archive.namelist()), 120 + 116)
        self.assertIn("🌼", archive.read("PC_IG_zone.json").decode())
        for name, rows in world.load().items():
            with self.subTest(name):
                text = archive.read(f"PC_{name}.json")
                self.assertTrue(json.loads(text) == list(rows.values()))
                if name not in pack.UNINDEXED_TABLES:
                    self.assertTrue(rows_by_index(text, archive.read(f"PC_{name}.json.bytes")) == rows)

    def test_keys_beyond_32_bits_get_the_wide_index(self):
        rows = {key: {"dwID": key, "szName": "𠮷한"} for key in (-1, 7, 2**40)}
        text, index = pack.table_files("IG_creature", rows).values()
        self.assertEqual(index[2] * 100 + index[3], 100)
        self.assertEqual(rows_by_index(text, index), rows)
