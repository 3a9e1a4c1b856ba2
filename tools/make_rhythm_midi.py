#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the background music: a General MIDI piece of 35 bars at 120 beats a minute (70 s).

Drums on channel 10 keep a plain rock beat throughout; a finger bass walks the chords in
eighths and a vibraphone plays a short tune over them from the third bar. Nothing is random,
so the same file comes out on every run.

Usage: make_rhythm_midi.py OUTPUT.mid
"""

import struct
import sys

TICKS_PER_BEAT = 480
EIGHTH = TICKS_PER_BEAT // 2
BAR = 4 * TICKS_PER_BEAT
BARS = 35
TEMPO_US_PER_BEAT = 500_000  # 120 beats a minute

DRUMS = 9  # channel 10, counted from 0
BASS = 0
TUNE = 1
FINGER_BASS = 33
VIBRAPHONE = 11

KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH = 36, 38, 42, 46, 49

# C, A minor, F, G: root in the bass octave and the chord's three tones in the tune's octave.
CHORDS = [
    (36, (72, 76, 79)),
    (33, (69, 72, 76)),
    (29, (65, 69, 72)),
    (31, (67, 71, 74)),
]

# Two rhythms of the tune, as (start in eighths, length in eighths, index into the chord).
TUNE_A = [(0, 2, 0), (2, 1, 1), (3, 1, 2), (4, 2, 1), (6, 2, 0)]
TUNE_B = [(0, 3, 2), (3, 1, 1), (4, 1, 0), (5, 1, 1), (6, 2, 2)]


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: (absolute tick, order, raw bytes); notes off sort before notes on at a tick."""
    data = bytearray()
    now = 0
    for tick, _, raw in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now) + raw
        now = tick
    data += variable_length(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def note(events, channel, key, start, length, velocity):
    events.append((start, 1, bytes([0x90 | channel, key, velocity])))
    events.append((start + length, 0, bytes([0x80 | channel, key, 0])))


def conductor_track():
    return [
        (0, 0, b"\xff\x03" + variable_length(len(b"Rhythm")) + b"Rhythm"),
        (0, 0, b"\xff\x51\x03" + TEMPO_US_PER_BEAT.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
    ]


def drum_track():
    events = []
    last = BARS - 1
    for bar in range(last):
        start = bar * BAR
        if bar % 8 == 0:
            note(events, DRUMS, CRASH, start, EIGHTH, 100)
        for eighth in range(8):
            at = start + eighth * EIGHTH
            fill = bar % 4 == 3 and eighth >= 6
            if eighth in (0, 3, 4) and not fill:
                note(events, DRUMS, KICK, at, EIGHTH, 110)
            if eighth in (2, 6) or fill:
                note(events, DRUMS, SNARE, at, EIGHTH, 100 if eighth in (2, 6) else 80)
            hat = OPEN_HAT if eighth == 7 and bar % 2 == 1 else CLOSED_HAT
            note(events, DRUMS, hat, at, EIGHTH // 2, 70 if eighth % 2 else 90)
    note(events, DRUMS, CRASH, last * BAR, BAR, 110)
    note(events, DRUMS, KICK, last * BAR, EIGHTH, 120)
    return events


def bass_track():
    events = [(0, 0, bytes([0xC0 | BASS, FINGER_BASS]))]
    last = BARS - 1
    for bar in range(last):
        root, _ = CHORDS[bar % len(CHORDS)]
        for eighth in range(8):
            key = root + 12 if eighth in (3, 7) else root
            note(events, BASS, key, bar * BAR + eighth * EIGHTH, EIGHTH - 20, 100)
    note(events, BASS, CHORDS[0][0], last * BAR, BAR, 100)
    return events


def tune_track():
    events = [(0, 0, bytes([0xC0 | TUNE, VIBRAPHONE]))]
    last = BARS - 1
    for bar in range(2, last):
        _, tones = CHORDS[bar % len(CHORDS)]
        rhythm = TUNE_A if (bar // 4) % 2 == 0 else TUNE_B
        for start, length, index in rhythm:
            note(events, TUNE, tones[index], bar * BAR + start * EIGHTH, length * EIGHTH - 30, 90)
    for key in CHORDS[0][1]:
        note(events, TUNE, key, last * BAR, BAR, 90)
    return events


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tracks = [conductor_track(), drum_track(), bass_track(), tune_track()]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(sys.argv[1], "wb") as out:
        out.write(header + b"".join(track_chunk(t) for t in tracks))


if __name__ == "__main__":
    main()
