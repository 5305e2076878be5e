#!/usr/bin/env python3
"""Fails unless each file given is a PNG image whose pixels are not all the same."""
import struct
import sys
import zlib


def check(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    if width < 16 or height < 16:
        sys.exit(f"{path}: image of {width}x{height} is too small")
    # Filtered scanlines of a blank image hold almost no distinct byte values.
    if len(set(raw)) < 8:
        sys.exit(f"{path}: the image is blank")
    print(f"{path}: {width}x{height}, not blank")


for name in sys.argv[1:]:
    check(name)
