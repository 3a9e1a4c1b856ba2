// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_font_subset.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "sound/midi_programs.h"
#include "sound/music_stream.h"
#include "sound/sound_font_stack.h"
#include "tests/sound/sound_folder.h"
#include "tests/sound/test_synth.h"

namespace vesprill {
namespace {

using Presets = std::set<std::tuple<int, int, std::string>>;

// Reads a little-endian 16-bit value: the low byte sits at `at`, the high byte at `at + 1`, so
// bytes 0x34 0x12 give 0x1234. Each char is cast to uint8_t first so that bytes above 0x7f do not
// sign-extend into the upper bits.
std::uint32_t read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}
// The low half is read from `at` and the high half from `at + 2`, which is the little-endian order
// used by RIFF and SoundFont 2 files.
std::uint32_t read32(const std::string& bytes, std::size_t at) {
    return read16(bytes, at) | (read16(bytes, at + 2) << 16);
}
// Overwrites two bytes in place, low byte first, so the string must already reach `at + 2`.
// Nothing is appended.
void write16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}
void write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    write16(bytes, at, value);
    write16(bytes, at + 2, value >> 16);
}
// Builds an eight-byte chunk header: the four-character name, then the size little-endian. The
// size counts only the data that follows, so tag("JUNK", 4) + "junk" is a 12-byte chunk.
std::string tag(std::string_view name, std::uint32_t size) {
    std::string bytes = std::string(name) + std::string(4, '\0');
    write32(bytes, 4, size);
    return bytes;
}

// A chunk found by walking the file's RIFF structure: where its eight-byte header starts.
struct Chunk {
    // Offset of the chunk's four-character name in the file.
    std::size_t at = 0;
    // The data size as the header states it, not counting the header or the pad byte.
    std::uint32_t size = 0;
    std::size_t data() const { return at + 8; }
    // RIFF pads odd-sized data to an even length, and `size & 1` adds that pad byte. A chunk at
    // 100 of size 5 ends at 100 + 8 + 5 + 1 = 114.
    std::size_t end() const { return at + 8 + size + (size & 1); }
};

// The chunk at the end of a path of list types and chunk tags, {"pdta", "shdr"} for one.
Chunk findChunk(const std::string& font, std::initializer_list<std::string_view> path) {
    // The search starts from the RIFF chunk at offset 0, with its size from bytes 4 to 7. Its form
    // type fills bytes 8 to 11, so its children start at 12.
    Chunk within{0, read32(font, 4)};  // the RIFF chunk
    for (const std::string_view step : path) {
        std::optional<Chunk> found;
        // Children of RIFF and LIST chunks begin after the 12 bytes of header and list type. The
        // walk stops at the parent's end or the file's end, whichever comes first, so a truncated
        // file is never read past its last byte.
        for (std::size_t at = within.at + 12; at + 12 <= std::min(within.end(), font.size());
             at = Chunk{at, read32(font, at + 4)}.end()) {
            // A LIST chunk is matched by its list type at `at + 8`, and any other chunk by its own
            // tag at `at`.
            const bool list = font.compare(at, 4, "LIST") == 0;
            if (font.compare(list ? at + 8 : at, 4, step) == 0) {
                found = Chunk{at, read32(font, at + 4)};
                break;
            }
        }
        // A missing step records a test failure without aborting and returns a zero Chunk. Callers
        // then go on with offset 0 and size 0.
        if (!found) {
            ADD_FAILURE() << "no chunk " << step;
            return {};
        }
        within = *found;
    }
    return within;
}

// SoundFont 2 record sizes: 38 bytes for phdr, 22 for inst and 46 for shdr. The bag and generator
// lists used here have 4-byte records.
std::size_t recordSize(std::string_view list) {
    return list == "phdr" ? 38 : list == "inst" ? 22 : list == "shdr" ? 46 : 4;
}
// Record `index` of one of the preset data's lists: its place in the file.
std::size_t record(const std::string& font, std::string_view list, std::uint32_t index) {
    // List data start plus index times record size. Record 2 of shdr, for example, is at data() +
    // 92.
    return findChunk(font, {"pdta", list}).data() + index * recordSize(list);
}
// Records in the list, the terminal one included.
std::uint32_t count(const std::string& font, std::string_view list) {
    // The count includes the terminal EOP, EOI or EOS record, so count - 1 is the terminal record
    // and count - 2 is the last real one.
    return findChunk(font, {"pdta", list}).size / static_cast<std::uint32_t>(recordSize(list));
}

// The generator of kind `oper` in the first zone that has one, of the header `index` of a
// level: presets (phdr, pbag, pgen) or instruments (inst, ibag, igen). Its place in the file.
std::size_t generatorOf(const std::string& font, std::string_view headers, std::size_t bagAt,
                        std::string_view bags, std::string_view gens, std::uint32_t index,
                        std::uint32_t oper) {
    // The zones of header `index` run from its bag index up to the next header's bag index. The
    // terminal record guarantees that `index + 1` exists for every real header.
    const std::uint32_t lastBag = read16(font, record(font, headers, index + 1) + bagAt);
    for (std::uint32_t bag = read16(font, record(font, headers, index) + bagAt); bag < lastBag;
         ++bag) {
        // Each bag's generators likewise run from its own generator index to the next bag's.
        const std::uint32_t lastGen = read16(font, record(font, bags, bag + 1));
        for (std::uint32_t gen = read16(font, record(font, bags, bag)); gen < lastGen; ++gen) {
            // A generator record is the operator in two bytes, then the amount in two bytes. The
            // record's place is returned, so callers read the amount at +2.
            if (read16(font, record(font, gens, gen)) == oper) {
                return record(font, gens, gen);
            }
        }
    }
    // When no generator is found, the failure is recorded and 0 is returned, so callers read from
    // the file's first bytes.
    ADD_FAILURE() << "no generator " << oper;
    return 0;
}

// The piano of bank 0 and what it is made of: the places of its instrument generator, the
// instrument's sample generator and that sample's header.
struct Piano {
    // Place of the preset zone's generator 41, whose amount is the instrument's index.
    std::size_t presetGenerator = 0;
    // Place of that instrument's generator 53, whose amount is the sample's index.
    std::size_t sampleGenerator = 0;
    // Place of the sample's shdr record.
    std::size_t sample = 0;
};
Piano piano(const std::string& font) {
    // Scans phdr for the first record whose preset number (offset 20) and bank (offset 22) are
    // both zero.
    std::uint32_t preset = 0;
    while (read16(font, record(font, "phdr", preset) + 20) != 0 ||
           read16(font, record(font, "phdr", preset) + 22) != 0) {
        ++preset;
    }
    Piano found;
    found.presetGenerator = generatorOf(font, "phdr", 24, "pbag", "pgen", preset, 41);
    found.sampleGenerator =
        generatorOf(font, "inst", 20, "ibag", "igen", read16(font, found.presetGenerator + 2), 53);
    // The sample generator's amount indexes the shdr list.
    found.sample = record(font, "shdr", read16(font, found.sampleGenerator + 2));
    return found;
}

// The sample header's start, end, loop start and loop end.
void placeSample(std::string& font, std::size_t header, std::uint32_t start, std::uint32_t end,
                 std::uint32_t loopStart, std::uint32_t loopEnd) {
    // These positions are in sample points, counted from the start of the smpl data, not in bytes.
    write32(font, header + 20, start);
    write32(font, header + 24, end);
    write32(font, header + 28, loopStart);
    write32(font, header + 32, loopEnd);
}

// Bytes inserted at `at`, the RIFF chunk and the list holding them grown to match.
void insertInList(std::string& font, const Chunk& list, std::size_t at, const std::string& bytes) {
    // The insertion shifts every later byte. `list` must therefore be found before the call and
    // must contain `at`. Chunks after the insertion point are moved, so they have to be found
    // again.
    font.insert(at, bytes);
    // Uses the list's size from before the insertion, plus the inserted length.
    write32(font, list.at + 4, list.size + static_cast<std::uint32_t>(bytes.size()));
    // The RIFF size is read back from the file itself and grown by the same amount.
    write32(font, 4, read32(font, 4) + static_cast<std::uint32_t>(bytes.size()));
}

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& wholeSoundFont() {
    static const std::string kWhole = readFile(MusicStream::kSoundFont);
    return kWhole;
}

// Only program 0 is set, so a part made with it holds the piano presets.
const ProgramSet kPiano = ProgramSet().set(0);

struct DeclineCase {
    const char* name;
    // Edits a copy of the whole soundfont in place.
    std::function<void(std::string&)> patch;
    bool cut;  // whether a part is still made of the patched file
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const DeclineCase& c) {
    return out << c.name;
}

// Each case applies one edit to the whole soundfont. `cut` states whether soundFontSubset must
// still return a part for the edited file.
std::vector<DeclineCase> declineCases() {
    return {
        {"Unpatched", [](std::string&) {}, true},
        {"TextFile", [](std::string& font) { font = "not a soundfont\n"; }, false},
        {"EmptyFile", [](std::string& font) { font.clear(); }, false},
        {"VersionThree",
         [](std::string& font) {
             // The ifil data holds the major version, then the minor; the major becomes 3.
             write16(font, findChunk(font, {"INFO", "ifil"}).data(), 3);
         },
         false},
        {"NoVersion",
         [](std::string& font) {
             // Renaming the version chunk's tag leaves the INFO list with no ifil chunk.
             font.replace(findChunk(font, {"INFO", "ifil"}).at, 4, "ifiX");
         },
         false},
        {"ExtraChunkAfterThePresetData",
         [](std::string& font) {
             // The appended chunk lands after the pdta list.
             font += tag("JUNK", 4) + "junk";
             // The RIFF size excludes its own eight-byte header, so growing it to size - 8 pulls
             // the appended chunk inside the RIFF. The case that leaves the size unchanged keeps
             // the junk outside and is still cut.
             write32(font, 4, static_cast<std::uint32_t>(font.size() - 8));
         },
         false},
        // Bytes past the RIFF chunk are not part of the soundfont.
        {"BytesAfterTheRiffChunk", [](std::string& font) { font += tag("JUNK", 4) + "junk"; },
         true},
        {"PresetDataBeforeTheSamples",
         [](std::string& font) {
             // Swaps the sdta and pdta lists. The total length is unchanged, so the RIFF size
             // still holds.
             const Chunk samples = findChunk(font, {"sdta"});
             const Chunk presets = findChunk(font, {"pdta"});
             const std::string sampleList = font.substr(samples.at, samples.end() - samples.at);
             const std::string presetList = font.substr(presets.at, presets.end() - presets.at);
             // Replaces everything from the start of sdta to the end of pdta with the two lists in
             // reverse order.
             font.replace(samples.at, presets.end() - samples.at, presetList + sampleList);
         },
         false},
        {"SampleChunkRenamed",
         [](std::string& font) {
             font.replace(findChunk(font, {"sdta", "smpl"}).at, 4, "smpX");
         },
         false},
        {"TwentyFourBitSamples",
         [](std::string& font) {
             // sm24 holds one byte per 16-bit point, so its size is half the smpl size, rounded up
             // to even. For example, a 10-byte smpl has 5 points, giving low = 6.
             const Chunk samples = findChunk(font, {"sdta", "smpl"});
             const std::uint32_t low = samples.size / 2 + (samples.size / 2) % 2;
             // The sm24 chunk goes right after smpl inside sdta, and insertInList grows both sdta
             // and the RIFF size to match.
             insertInList(font, findChunk(font, {"sdta"}), samples.end(),
                          tag("sm24", low) + std::string(low, '\0'));
         },
         false},
        {"PresetPointsToTheTerminalInstrument",
         [](std::string& font) {
             // Points the piano's instrument generator at the terminal EOI record.
             write16(font, piano(font).presetGenerator + 2, count(font, "inst") - 1);
         },
         false},
        {"PresetPointsToTheLastInstrument",
         [](std::string& font) {
             // count - 2 is the last real instrument, a valid target, so a part is still made.
             write16(font, piano(font).presetGenerator + 2, count(font, "inst") - 2);
         },
         true},
        {"InstrumentPointsToTheTerminalSample",
         [](std::string& font) {
             // Points the piano's sample generator at the terminal EOS record.
             write16(font, piano(font).sampleGenerator + 2, count(font, "shdr") - 1);
         },
         false},
        {"SampleInRom",
         [](std::string& font) {
             const std::size_t sample = piano(font).sample;
             // The sample type is at offset 44. Setting its high bit marks a ROM sample and keeps
             // the other bits.
             write16(font, sample + 44, read16(font, sample + 44) | 0x8000);
         },
         false},
        {"LoopEndPastTheGuardPoints",
         [](std::string& font) {
             const std::size_t sample = piano(font).sample;
             // A loop end at the sample's end + 47 reaches one point beyond the 46 guard points.
             // The next case, at + 46, stays within them and is accepted.
             write32(font, sample + 32, read32(font, sample + 24) + 47);
         },
         false},
        {"LoopEndAtTheLastGuardPoint",
         [](std::string& font) {
             const std::size_t sample = piano(font).sample;
             write32(font, sample + 32, read32(font, sample + 24) + 46);
         },
         true},
        {"LoopStartBeforeTheSample",
         [](std::string& font) {
             const std::size_t sample = piano(font).sample;
             // Moves the loop start one point before the sample's start.
             write32(font, sample + 28, read32(font, sample + 20) - 1);
         },
         false},
        {"GuardPointsPastTheSampleData",
         [](std::string& font) {
             // smpl holds 16-bit points, so size / 2 is the number of points.
             const std::uint32_t points = findChunk(font, {"sdta", "smpl"}).size / 2;
             placeSample(font, piano(font).sample, points - 100, points - 45, points - 90,
                         points - 50);
         },
         false},
        {"GuardPointsEndingTheSampleData",
         [](std::string& font) {
             const std::uint32_t points = findChunk(font, {"sdta", "smpl"}).size / 2;
             placeSample(font, piano(font).sample, points - 100, points - 46, points - 90,
                         points - 50);
         },
         true},
        {"PresetBagsRunningBackwards",
         [](std::string& font) {
             // Gives preset 1 a bag index past preset 2's, so preset 1's zone range runs
             // backwards.
             write16(font, record(font, "phdr", 1) + 24,
                     read16(font, record(font, "phdr", 2) + 24) + 1);
         },
         false},
        {"TruncatedInThePresetData", [](std::string& font) { font.resize(font.size() - 10); },
         false},
        {"TruncatedInTheSamples",
         [](std::string& font) {
             // Cuts the file 4096 bytes into the sample data, so the RIFF and list sizes claim
             // more bytes than the file holds.
             font.resize(findChunk(font, {"sdta", "smpl"}).data() + 4096);
         },
         false},
    };
}

// A fixture with no state of its own; it only carries the DeclineCase parameter.
class SoundFontSubsetDeclineTest : public testing::TestWithParam<DeclineCase> {};

TEST_P(SoundFontSubsetDeclineTest, MakesAPartOnlyOfWhatItFollows) {
    // Copies the shared whole soundfont so that the edit stays local to this test.
    std::string font = wholeSoundFont();
    GetParam().patch(font);
    // The edited file is written into the temporary folder that SoundFolder makes current, and it
    // is read back from that folder by path.
    const SoundFolder folder;
    const std::string path = (folder.path() / "patched.sf2").string();
    folder.put("patched.sf2", font);
    // Only the presence of a part is checked, not its contents.
    const std::optional<std::vector<std::uint8_t>> part = soundFontSubset(path, kPiano);
    EXPECT_EQ(part.has_value(), GetParam().cut);
}

// Each case's name becomes its test name, so names must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Patches, SoundFontSubsetDeclineTest, testing::ValuesIn(declineCases()),
                         [](const testing::TestParamInfo<DeclineCase>& info) {
                             return std::string(info.param.name);
                         });

// A file that does not exist yields no part rather than a failure.
TEST(SoundFontSubsetTest, GivesNothingForAMissingFile) {
    const SoundFolder folder;
    EXPECT_FALSE(soundFontSubset((folder.path() / "missing.sf2").string(), kPiano));
}

// The presets of the whole soundfont, as FluidSynth lists them.
const Presets& wholePresets() {
    // Runs once per process. If ASSERT_NE fails inside the lambda, only the lambda returns, and
    // the synth's preset list stays empty.
    static const Presets kPresets = [] {
        TestSynth whole([](fluid_synth_t* synth, fluid_settings_t*) {
            ASSERT_NE(fluid_synth_sfload(synth, MusicStream::kSoundFont, 1), FLUID_FAILED);
        });
        // The presets are read out before `whole` is destroyed at the end of the lambda.
        return whole.presets();
    }();
    return kPresets;
}

// Keeps the whole soundfont's presets with the given program number, from every bank.
Presets presetsOfProgram(int program) {
    Presets kept;
    for (const auto& preset : wholePresets()) {
        if (std::get<1>(preset) == program) {
            kept.insert(preset);
        }
    }
    return kept;
}

std::vector<std::uint8_t> pianoNote() {
    const std::string piece = oneTrackMidi(std::string("\x00\xc0\x00\x00\x90\x3c\x64", 7) +
                                           std::string("\x83\x60\x80\x3c\x00\x00\xff\x2f\x00", 9));
    return {piece.begin(), piece.end()};
}

// Largest absolute sample value, or 0 for an empty vector.
float loudest(const std::vector<float>& samples) {
    float most = 0;
    for (const float sample : samples) {
        most = std::max(most, std::abs(sample));
    }
    return most;
}

TEST(SoundFontSubsetTest, ThePianoPartHoldsTheProgramZeroPresetsOfEveryBank) {
    const std::optional<std::vector<std::uint8_t>> part =
        soundFontSubset(MusicStream::kSoundFont, kPiano);
    ASSERT_TRUE(part);
    EXPECT_LT(part->size(), wholeSoundFont().size() / 4);
    const std::string bytes(part->begin(), part->end());
    EXPECT_LT(findChunk(bytes, {"sdta", "smpl"}).size,
              findChunk(wholeSoundFont(), {"sdta", "smpl"}).size / 4);

    const Presets expected = presetsOfProgram(0);
    std::set<int> banks;
    for (const auto& preset : expected) {
        banks.insert(std::get<0>(preset));
    }
    // With only one bank, this test could not show that program 0 is kept in every bank.
    EXPECT_GT(banks.size(), 1U) << "the soundfont has one bank only";
    bool inParts = false;
    // The stack covers only the piano, so `parts` must hold exactly the program 0 presets.
    TestSynth parts([&inParts](fluid_synth_t* synth, fluid_settings_t* settings) {
        SoundFontStack stack(synth, settings, MusicStream::kSoundFont);
        stack.cover(kPiano);
        inParts = stack.inParts();
    });
    EXPECT_TRUE(inParts);
    EXPECT_EQ(parts.presets(), expected);
    EXPECT_GT(loudest(parts.render(pianoNote())), 0.01F) << "the piano is silent";
}

// A soundfont the cut declines is still the music's soundfont: FluidSynth loads it whole.
TEST(SoundFontStackTest, ASoundFontTheCutDeclinesIsLoadedWholeAndPlays) {
    // The same edit as ExtraChunkAfterThePresetData: a chunk inside the RIFF after pdta, which the
    // cut declines.
    std::string font = wholeSoundFont();
    font += tag("JUNK", 4) + "junk";
    write32(font, 4, static_cast<std::uint32_t>(font.size() - 8));
    const SoundFolder folder;
    folder.put("extra.sf2", font);
    const std::string path = (folder.path() / "extra.sf2").string();
    ASSERT_FALSE(soundFontSubset(path, kPiano)) << "the cut takes this file";

    bool inParts = true;
    TestSynth synth([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, path);
        stack.cover(kPiano);
        inParts = stack.inParts();
    });
    EXPECT_FALSE(inParts);
    // Loaded whole, the synth must list every preset the whole soundfont has.
    EXPECT_EQ(synth.presets(), wholePresets());
    EXPECT_GT(loudest(synth.render(pianoNote())), 0.01F) << "the piano is silent";
}

TEST(SoundFontStackTest, ASoundFontThatCannotBeLoadedThrowsNamingIt) {
    const SoundFolder folder;
    folder.put("text.sf2", "not a soundfont\n");
    const std::tuple<std::string, std::string> cases[] = {
        {"missing.sf2", "No such file or directory"},
        {"text.sf2", "not a soundfont FluidSynth can load"},
    };
    for (const auto& entry : cases) {
        const std::string& name = std::get<0>(entry);
        const std::string& reason = std::get<1>(entry);
        const std::string path = (folder.path() / name).string();
        TestSynth synth([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
            SoundFontStack stack(fluid, settings, path);
            try {
                stack.cover(kPiano);
                ADD_FAILURE() << name << " was loaded";
            } catch (const SoundFontError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(path), std::string::npos) << message;
                EXPECT_NE(message.find(reason), std::string::npos) << message;
                EXPECT_NE(message.find("timgm6mb-soundfont"), std::string::npos) << message;
            }
        });
        // A failed load must leave the synth with no presets at all.
        EXPECT_TRUE(synth.presets().empty());
    }
}

// The soundfont gone after the first part: the music plays on with the presets it has.
TEST(SoundFontStackTest, ALaterPartThatCannotBeLoadedLeavesWhatIsLoaded) {
    // The file is replaced after the first part is loaded. The second cover() must not throw, and
    // the first part must stay loaded and playable.
    const SoundFolder folder;
    folder.put("font.sf2", wholeSoundFont());
    const std::string path = (folder.path() / "font.sf2").string();
    TestSynth synth([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, path);
        stack.cover(kPiano);
        // put() overwrites the soundfont while the stack still refers to it by path.
        folder.put("font.sf2", "not a soundfont\n");
        EXPECT_NO_THROW(stack.cover(ProgramSet().set(24)));
    });
    // Only the program 0 presets from the first part remain.
    EXPECT_EQ(synth.presets(), presetsOfProgram(0));
    EXPECT_GT(loudest(synth.render(pianoNote())), 0.01F) << "the piano is silent";
}

// The low `bytes` bytes of `value`, least significant first; little(22050, 4), for example, fills
// four bytes.
std::string little(std::uint32_t value, int bytes) {
    std::string out(static_cast<std::size_t>(bytes), '\0');
    for (int i = 0; i < bytes; ++i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
    return out;
}
// Header plus data, with no pad byte added, so callers must keep the data even-sized.
std::string chunk(std::string_view name, const std::string& data) {
    return tag(name, static_cast<std::uint32_t>(data.size())) + data;
}
// Pads a name with zeros to the 20-byte name field, so names must be at most 20 characters long.
std::string recordName(std::string_view name) {
    return std::string(name) + std::string(20 - name.size(), '\0');
}

// A soundfont of programs 0 and 1 in bank 0, each on a looped sample of its own, a sine and a
// square as long as each other: a part of either program is of the other's size.
std::string twoProgramSoundFont() {
    // 32 points with a period of 16 points give each sample two cycles.
    constexpr std::uint32_t kPoints = 32;
    std::string samples;
    std::string sampleHeaders;
    for (std::uint32_t s = 0; s < 2; ++s) {
        // Each sample is followed by 46 guard points, so the sine starts at point 0 and the square
        // at point 78.
        const std::uint32_t start = s * (kPoints + 46);
        for (std::uint32_t point = 0; point < kPoints; ++point) {
            const double phase = 2 * 3.14159265358979 * point / 16;
            // The square takes the sign of the sine at the same phase. Both are scaled by 12000
            // into 16-bit values.
            const double value = s == 0 ? std::sin(phase) : (std::sin(phase) < 0 ? -1 : 1);
            samples +=
                little(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 12000)), 2);
        }
        // 46 zero guard points of two bytes each.
        samples += std::string(std::size_t{2} * 46, '\0');
        // Start, end, loop start and end, rate, original key, correction, link, mono.
        sampleHeaders += recordName(s == 0 ? "sine" : "square") + little(start, 4) +
                         little(start + kPoints, 4) + little(start + 16, 4) +
                         little(start + kPoints, 4) + little(22050, 4) + little(69, 1) +
                         little(0, 1) + little(0, 2) + little(1, 2);
    }
    // The terminal EOS record: a 20-byte name plus 26 zero bytes, making 46.
    sampleHeaders += recordName("EOS") + std::string(26, '\0');
    // Preset and instrument i own bag i; the third of each is the terminal record.
    std::string presets;
    std::string instruments;
    // When i is 2, the loop writes the terminal EOP and EOI records. Their bag index of 2 bounds
    // the zones of preset 1 and instrument 1.
    for (std::uint32_t i = 0; i < 3; ++i) {
        const std::string_view name = i == 0 ? "sine" : "square";
        // The preset number is i for the two real presets and 0 for EOP; the bank is always 0.
        presets += recordName(i < 2 ? name : "EOP") + little(i < 2 ? i : 0, 2) + little(0, 2) +
                   little(i, 2) + std::string(12, '\0');
        instruments += recordName(i < 2 ? name : "EOI") + little(i, 2);
    }
    // pbag gives bag i generator i. pgen's generator 41 amounts 0 and 1 send preset i to
    // instrument i. ibag gives each instrument two generators: 54 with amount 1, making the sample
    // loop, and 53 with the sample index. The pmod and imod chunks hold only a terminal record
    // each.
    const std::string pdta =
        "pdta" + chunk("phdr", presets) +
        chunk("pbag", little(0, 4) + little(1, 2) + little(0, 2) + little(2, 2) + little(0, 2)) +
        chunk("pmod", std::string(10, '\0')) +
        chunk("pgen", little(41, 2) + little(0, 2) + little(41, 2) + little(1, 2) + little(0, 4)) +
        chunk("inst", instruments) +
        chunk("ibag", little(0, 4) + little(2, 2) + little(0, 2) + little(4, 2) + little(0, 2)) +
        chunk("imod", std::string(10, '\0')) +
        chunk("igen", little(54, 2) + little(1, 2) + little(53, 2) + little(0, 2) + little(54, 2) +
                          little(1, 2) + little(53, 2) + little(1, 2) + little(0, 4)) +
        chunk("shdr", sampleHeaders);
    // The version is 2.1. The INFO list also carries the target and name chunks.
    const std::string info = "INFO" + chunk("ifil", little(2, 2) + little(1, 2)) +
                             chunk("isng", std::string("EMU8000\0", 8)) +
                             chunk("INAM", std::string("two\0", 4));
    // The chunks are laid out as INFO, then sdta, then pdta inside an sfbk RIFF.
    return chunk("RIFF", "sfbk" + chunk("LIST", info) +
                             chunk("LIST", "sdta" + chunk("smpl", samples)) + chunk("LIST", pdta));
}

// FluidSynth keeps the sample data of what it loads by file name and the data's place and
// size; a second part of one file with data of the first one's size must still bring its own,
// in one synthesizer and in another of the process beside it.
TEST(SoundFontStackTest, PartsOfOneSizePlayTheirOwnSamples) {
    const SoundFolder folder;
    folder.put("two.sf2", twoProgramSoundFont());
    const std::string path = (folder.path() / "two.sf2").string();
    const std::optional<std::vector<std::uint8_t>> sine =
        soundFontSubset(path, ProgramSet().set(0));
    const std::optional<std::vector<std::uint8_t>> square =
        soundFontSubset(path, ProgramSet().set(1));
    ASSERT_TRUE(sine);
    ASSERT_TRUE(square);
    // Size of a part's smpl chunk, used to confirm the two parts' sample data match in size.
    const auto sampleDataSize = [](const std::vector<std::uint8_t>& part) {
        return findChunk(std::string(part.begin(), part.end()), {"sdta", "smpl"}).size;
    };
    // The test relies on this: both parts carry sample data of one size.
    ASSERT_EQ(sampleDataSize(*sine), sampleDataSize(*square));

    const std::string piece = oneTrackMidi(std::string("\x00\xc0\x01\x00\x90\x45\x64", 7) +
                                           std::string("\x83\x60\x80\x45\x00\x00\xff\x2f\x00", 9));
    const std::vector<std::uint8_t> pieceBytes(piece.begin(), piece.end());
    // The reference synth loads the whole file with dynamic sample loading, as loadWhole does.
    TestSynth whole([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        ASSERT_NE(fluid_synth_sfload(fluid, path.c_str(), 1), FLUID_FAILED);
    });
    bool inParts = false;
    // One synth loads the program 0 part, then the program 1 part, from the same file.
    TestSynth parts([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, path);
        stack.cover(ProgramSet().set(0));
        stack.cover(ProgramSet().set(1));
        inParts = stack.inParts();
    });
    // A second synth, alive at the same time as `parts`, loads only the program 1 part.
    TestSynth squareOnly([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, path);
        stack.cover(ProgramSet().set(1));
    });
    EXPECT_TRUE(inParts);
    const std::vector<float> fromWhole = whole.render(pieceBytes);
    EXPECT_GT(loudest(fromWhole), 0.01F);
    // Exact float equality: any difference in the samples played fails the test.
    EXPECT_TRUE(parts.render(pieceBytes) == fromWhole) << "the square plays another sample";
    EXPECT_TRUE(squareOnly.render(pieceBytes) == fromWhole)
        << "the other synthesizer's square plays the first one's sine";
}

}  // namespace
}  // namespace vesprill
