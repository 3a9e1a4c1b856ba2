#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the fuzz targets' seed files: small waveform and MIDI files of the kinds the
players meet, and small soundfonts of the shape of a General MIDI one. Run from this folder;
the files it writes are committed. corpus/soundfont/refused_sample.sf2 is not written here: the
soundfont fuzzer found it, a file whose instrument FluidSynth 2.3 refuses and leaks."""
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


def chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)


def riff_list(kind, chunks):
    return chunk(b"LIST", kind + b"".join(chunks))


def name(text):
    return text.encode().ljust(20, b"\0")


GUARD_POINTS = 46


def soundfont(file_name, stereo):
    """Presets for program 0 in banks 0 and 128 on a looped mono sample; with `stereo`, a
    program 1 on an instrument of two zones playing a linked left and right pair."""
    points = 8
    samples = [("mono", 1, 0)] + ([("right", 2, 2), ("left", 4, 1)] if stereo else [])
    data = b""
    headers = b""
    for index, (sample_name, sample_type, link) in enumerate(samples):
        start = index * (points + GUARD_POINTS)
        for point in range(points):
            data += struct.pack("<h", int(math.sin(point * math.pi / 4) * 8000))
        data += b"\0\0" * GUARD_POINTS
        headers += name(sample_name) + struct.pack("<IIIIIBbHH", start, start + points,
                                                    start + 2, start + 6, 22050, 60, 0,
                                                    link, sample_type)
    headers += name("EOS") + bytes(26)

    # Instrument zones: loop mode then the sample, which ends a zone.
    zones = [[(54, 1), (53, 0)]]
    if stereo:
        zones += [[(17, 500), (53, 1)], [(17, 0x10000 - 500), (53, 2)]]
    instruments = [("mono", 0)] + ([("pair", 1)] if stereo else [])
    presets = [("Piano", 0, 0, 0), ("Kit", 0, 128, 0)] + ([("Pair", 1, 0, 1)] if stereo else [])

    def level(header_records, zones_of_headers, terminal_name, header_format, gen_tag,
              bag_tag, mod_tag, header_tag):
        """The four lists of one level; each header owns its zones' bags and generators."""
        headers_out, bags, gens = b"", b"", b""
        bag_count = gen_count = 0
        for record, zones_of_one in zip(header_records, zones_of_headers):
            headers_out += header_format(record, bag_count)
            for zone in zones_of_one:
                bags += struct.pack("<HH", gen_count, 0)
                bag_count += 1
                for oper, amount in zone:
                    gens += struct.pack("<HH", oper, amount)
                    gen_count += 1
        headers_out += header_format((terminal_name,) + (0,) * 3, bag_count)
        bags += struct.pack("<HH", gen_count, 0)
        gens += bytes(4)
        return [chunk(header_tag, headers_out), chunk(bag_tag, bags), chunk(mod_tag, bytes(10)),
                chunk(gen_tag, gens)]

    preset_lists = level(
        presets, [[[(41, instrument)]] for *_, instrument in presets], "EOP",
        lambda r, bag: name(r[0]) + struct.pack("<HHHIII", r[1], r[2], bag, 0, 0, 0),
        b"pgen", b"pbag", b"pmod", b"phdr")
    instrument_lists = level(
        instruments, [[zones[0]]] + ([zones[1:]] if stereo else []), "EOI",
        lambda r, bag: name(r[0]) + struct.pack("<H", bag), b"igen", b"ibag", b"imod", b"inst")
    body = b"sfbk" + riff_list(b"INFO", [chunk(b"ifil", struct.pack("<HH", 2, 1)),
                                         chunk(b"isng", b"EMU8000\0"),
                                         chunk(b"INAM", b"seed\0\0")])
    body += riff_list(b"sdta", [chunk(b"smpl", data)])
    body += riff_list(b"pdta", preset_lists + instrument_lists + [chunk(b"shdr", headers)])
    with open("corpus/soundfont/" + file_name, "wb") as out:
        out.write(chunk(b"RIFF", body))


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
soundfont("mono.sf2", stereo=False)
soundfont("stereo.sf2", stereo=True)
