"""Frames of the game connection: AA 55, compressed length, raw length, LZF data, 55 AA."""

import ctypes
import struct

HEADER, TRAILER = b"\xaa\x55", b"\x55\xaa"
HEAD = struct.Struct("<2sii")
MAX_COMPRESSED, MAX_RAW = 262_143, 1_572_864

_lzf = ctypes.CDLL("liblzf.so.1")
for _function in (_lzf.lzf_compress, _lzf.lzf_decompress):
    _function.argtypes = (ctypes.c_char_p, ctypes.c_uint, ctypes.c_char_p, ctypes.c_uint)
    _function.restype = ctypes.c_uint


class BadFrame(Exception):
    pass


def _convert(function, data, capacity):
    output = ctypes.create_string_buffer(capacity)
    length = function(data, len(data), output, capacity)
    return output.raw[:length]


def encode(payload):
    packed = _convert(_lzf.lzf_compress, payload, len(payload) + len(payload) // 16 + 16)
    return HEAD.pack(HEADER, len(packed), len(payload)) + packed + TRAILER


class Decoder:
    """Cuts a stream into payloads. Unlike the client it forgives nothing, so that a fault in a sender shows."""

    def __init__(self):
        self._pending = b""

    def feed(self, data):
        self._pending += data
        while len(self._pending) >= HEAD.size:
            header, packed_length, raw_length = HEAD.unpack_from(self._pending)
            if header != HEADER or not 0 < packed_length <= MAX_COMPRESSED or not 0 < raw_length <= MAX_RAW:
                raise BadFrame(f"bad frame head {self._pending[:HEAD.size].hex(' ')}")
            end = HEAD.size + packed_length
            if len(self._pending) < end + len(TRAILER):
                return
            if self._pending[end : end + len(TRAILER)] != TRAILER:
                raise BadFrame("bad frame trailer")
            payload = _convert(_lzf.lzf_decompress, self._pending[HEAD.size : end], raw_length)
            if len(payload) != raw_length:
                raise BadFrame("the frame's data does not unpack to its raw length")
            self._pending = self._pending[end + len(TRAILER) :]
            yield payload
