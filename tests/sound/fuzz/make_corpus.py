#!/usr/bin/env python3
"""Writes the fuzz targets' seed files: small waveform and MIDI files of the kinds the
players meet. Run from this folder; the files it writes are committed."""
import math
import struct


def wave(name, channels, bits, frames, tag=1):
    width = bits // 8
    samples = bytearray()
    for frame in range(frames):
        value = math.sin(frame / 4.0) * 0.5
        for _ in range(channels):
            if tag == 3:
                samples += struct.pack("<f", value)
            elif bits == 8:
                samples.append(int(128 + value * 127))
            else:
                samples += int(value * (2 ** (bits - 1) - 1)).to_bytes(width, "little", signed=True)
    fmt = struct.pack("<HHIIHH", tag, channels, 8000, 8000 * channels * width,
                      channels * width, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(samples)) + bytes(samples)
    with open("corpus/wave/" + name, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def midi(name, midi_format, tracks, division=480):
    data = b"MThd" + struct.pack(">IHHH", 6, midi_format, len(tracks), division)
    for track in tracks:
        data += b"MTrk" + struct.pack(">I", len(track)) + track
    with open("corpus/midi/" + name, "wb") as out:
        out.write(data)


END = b"\x00\xff\x2f\x00"
wave("mono8.wav", 1, 8, 32)
wave("stereo16.wav", 2, 16, 32)
wave("stereo_float.wav", 2, 32, 16, tag=3)
midi("one_note.mid", 0, [b"\x00\xc0\x0b\x00\x90\x48\x64\x83\x60\x80\x48\x00" + END])
midi("two_tracks.mid", 1, [
    b"\x00\xff\x51\x03\x07\xa1\x20" + END,  # tempo
    b"\x00\xc1\x00\x00\x91\x3c\x50\x60\x91\x40\x50\x60\x81\x3c\x00\x00\x81\x40\x00"
    b"\x00\xb1\x07\x64\x00\xe1\x00\x40" + END,  # running status, controller, pitch bend
])
midi("sysex_and_text.mid", 0, [
    b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7\x00\xff\x01\x04text\x00\x99\x24\x64\x30\x89\x24\x00" + END,
])
