"""A Standard MIDI File writer: format 1, one track per part, times in ticks."""

import struct

DIVISION = 480  # ticks a quarter note


def _var_length(value):
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


class Track:
    """The events of one part. Events at the same tick keep this order: meta and set-up first,
    then note-offs, then note-ons, so that a repeated note is released before it sounds again."""

    def __init__(self, name):
        self.events = []  # (tick, rank, serial, bytes)
        self.notes = []  # (start, end, channel, key, velocity)
        self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, rank, data):
        self.events.append((max(0, int(round(tick))), rank, len(self.events), data))

    def meta(self, tick, kind, payload):
        self._add(tick, 0, bytes([0xFF, kind]) + _var_length(len(payload)) + payload)

    def tempo(self, tick, bpm):
        self.meta(tick, 0x51, struct.pack(">I", int(round(60_000_000 / bpm)))[1:])

    def time_signature(self, tick, beats, unit=4):
        self.meta(tick, 0x58, bytes([beats, {2: 1, 4: 2, 8: 3}[unit], 24, 8]))

    def program(self, tick, channel, number):
        self._add(tick, 1, bytes([0xC0 | channel, number]))

    def control(self, tick, channel, number, value):
        self._add(tick, 1, bytes([0xB0 | channel, number, max(0, min(127, int(value)))]))

    def note(self, tick, duration, channel, key, velocity):
        if not 0 <= key <= 127:
            raise ValueError(f"key {key} out of range")
        velocity = max(1, min(127, int(round(velocity))))
        start = max(0, int(round(tick)))
        self.notes.append((start, start + max(1, int(round(duration))), channel, key, velocity))

    def _note_events(self):
        """Note-ons and offs. A note that is struck again while it still sounds is released
        just before, or the earlier note's release would silence the new one."""
        by_key = {}
        for note in self.notes:
            by_key.setdefault(note[2:4], []).append(note)
        for notes in by_key.values():
            notes.sort()
            for i, (start, end, channel, key, velocity) in enumerate(notes):
                if i + 1 < len(notes):
                    end = min(end, max(start + 1, notes[i + 1][0] - 1))
                self._add(start, 3, bytes([0x90 | channel, key, velocity]))
                self._add(end, 2, bytes([0x80 | channel, key, 0]))

    def last_tick(self):
        ends = [e[0] for e in self.events] + [n[1] for n in self.notes]
        return max(ends, default=0)

    def encode(self, end_tick):
        self._note_events()
        self.notes = []
        out = bytearray()
        now = 0
        for tick, _, _, data in sorted(self.events):
            out += _var_length(tick - now) + data
            now = tick
        out += _var_length(max(0, end_tick - now)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def write(path, tracks, end_tick):
    """Writes the tracks; every track ends at `end_tick`, which is where the music ends."""
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    data += b"".join(track.encode(end_tick) for track in tracks)
    with open(path, "wb") as out:
        out.write(data)
