"""Saved toolbar states, split into their records.

The manager writes its toolbars in the order of its internal maps, which follows where the
toolbars lie in memory; two processes with the same setup may list them in another order. split()
cuts the bytes into header, records and section frames, each kept byte for byte, and sorts the
records within their section, so that two states compare equal exactly when they hold the same
bytes up to that order.
"""

import struct


class _Reader:
    def __init__(self, data):
        self.data = data
        self.position = 0

    def take(self, size):
        if self.position + size > len(self.data):
            raise ValueError('truncated state')
        chunk = self.data[self.position:self.position + size]
        self.position += size
        return chunk

    def int32(self):
        return struct.unpack('>i', self.take(4))[0]

    def uint8(self):
        return self.take(1)[0]

    def string(self):
        start = self.position
        size = struct.unpack('>I', self.take(4))[0]
        if size != 0xffffffff:
            self.take(size)
        return self.data[start:self.position]

    def entries(self):
        start = self.position
        for _ in range(self.int32()):
            self.string()
        return self.data[start:self.position]

    def at_end(self):
        return self.position == len(self.data)


def _toolbar_lists(reader, with_title):
    records = []
    for _ in range(reader.int32()):
        start = reader.position
        reader.string()
        if with_title:
            reader.string()
        reader.entries()
        records.append(reader.data[start:reader.position])
    return sorted(records)


def _section(tag, payload):
    reader = _Reader(payload)
    if tag == 1:
        # The default list of each default toolbar.
        return (tag, _toolbar_lists(reader, False), reader.take(len(payload) - reader.position))
    if tag == 2:
        # Each changed toolbar's look, then the lock.
        records = []
        for _ in range(reader.int32()):
            start = reader.position
            reader.string()
            reader.take(12)
            records.append(payload[start:reader.position])
        return (tag, sorted(records), reader.take(len(payload) - reader.position))
    return (tag, payload)


def split(data):
    data = bytes(data)
    reader = _Reader(data)
    header = reader.take(8)
    if reader.uint8() != 0xfe:
        raise ValueError('no default section')
    defaults = _toolbar_lists(reader, False)
    if reader.uint8() != 0xfd:
        raise ValueError('no custom section')
    customs = _toolbar_lists(reader, True)
    sections = []
    if not reader.at_end():
        if reader.uint8() != 0xfc:
            raise ValueError('no extension block')
        while not reader.at_end():
            tag = reader.uint8()
            sections.append(_section(tag, reader.take(reader.int32())))
    return header, defaults, customs, sections
