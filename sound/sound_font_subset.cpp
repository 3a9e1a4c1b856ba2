// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_font_subset.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace vesprill {

namespace {

// The silent points the format puts after every sample. FluidSynth reads them with a sample
// it loads on its own, and a loop may end among them.
constexpr std::uint32_t kGuardPoints = 46;
constexpr std::uint16_t kInstrumentGenerator = 41;
constexpr std::uint16_t kSampleGenerator = 53;
constexpr std::uint16_t kRomSample = 0x8000;
constexpr std::uint16_t kLinkedSampleTypes = 2 | 4 | 8;  // right, left, linked
// The preset data of a General MIDI soundfont is a few hundred kilobytes; a file that claims
// far more is not read into memory on the claim.
constexpr std::uint32_t kMostPresetDataBytes = 64U << 20;

std::uint16_t read16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
std::uint32_t read32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
void write16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
void write32(std::uint8_t* at, std::uint32_t value) {
    write16(at, value);
    write16(at + 2, value >> 16);
}
void append(std::vector<std::uint8_t>& out, const std::uint8_t* from, std::size_t count) {
    out.insert(out.end(), from, from + count);
}
void appendTag(std::vector<std::uint8_t>& out, std::string_view tag, std::uint32_t size) {
    append(out, reinterpret_cast<const std::uint8_t*>(tag.data()), 4);
    out.resize(out.size() + 4);
    write32(out.data() + out.size() - 4, size);
}
bool isTag(const std::uint8_t* at, std::string_view tag) {
    return std::memcmp(at, tag.data(), 4) == 0;
}

class SoundFontFile {
  public:
    explicit SoundFontFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
        if (file_ && std::fseek(file_.get(), 0, SEEK_END) == 0) {
            const long size = std::ftell(file_.get());
            size_ = size > 0 ? static_cast<std::uint64_t>(size) : 0;
        }
    }
    std::uint64_t size() const { return size_; }

    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* into) {
        return file_ && offset + count <= size_ &&
               std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fread(into, 1, count, file_.get()) == count;
    }
    bool read(std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& into) {
        into.resize(count);
        return read(offset, count, into.data());
    }

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t size_ = 0;
};

// A chunk's place in the file: its data, not counting its eight-byte header.
struct Chunk {
    std::array<std::uint8_t, 4> tag{};
    std::uint64_t data = 0;
    std::uint32_t size = 0;
    std::uint64_t end() const { return data + size + (size & 1); }
};

bool readChunk(SoundFontFile& file, std::uint64_t at, Chunk& chunk) {
    std::uint8_t header[8];
    if (!file.read(at, sizeof header, header)) {
        return false;
    }
    std::copy(header, header + 4, chunk.tag.begin());
    chunk.data = at + 8;
    chunk.size = read32(header + 4);
    return chunk.data + chunk.size <= file.size();
}

// One of the nine record lists of the preset data, each ending with a terminal record.
struct Records {
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;   // bytes of one record
    std::uint32_t count = 0;  // records, the terminal one included
    const std::uint8_t* at(std::uint32_t index) const { return data + std::size_t{index} * size; }
};

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> kRecordLists = {{
    {"phdr", 38},
    {"pbag", 4},
    {"pmod", 10},
    {"pgen", 4},
    {"inst", 22},
    {"ibag", 4},
    {"imod", 10},
    {"igen", 4},
    {"shdr", 46},
}};
enum List {
    PresetHeaders,
    PresetBags,
    PresetMods,
    PresetGens,
    InstrumentHeaders,
    InstrumentBags,
    InstrumentMods,
    InstrumentGens,
    SampleHeaders
};

bool splitPresetData(const std::vector<std::uint8_t>& pdta, std::array<Records, 9>& lists) {
    std::size_t at = 4;  // after the list's own type
    for (std::size_t i = 0; i < kRecordLists.size(); ++i) {
        if (at + 8 > pdta.size() || !isTag(pdta.data() + at, kRecordLists[i].first)) {
            return false;
        }
        const std::uint32_t size = read32(pdta.data() + at + 4);
        const std::uint32_t recordSize = kRecordLists[i].second;
        if (size > pdta.size() - at - 8 || size % recordSize != 0 || size == 0) {
            return false;
        }
        lists[i] = {pdta.data() + at + 8, recordSize, size / recordSize};
        at += 8 + size;
    }
    return true;
}

// Headers (presets or instruments) each own the bags from theirs up to the next one's; bags
// likewise own generators and modulators. Every range must run forward and stay in its list.
bool rangesHold(const Records& owners, std::size_t indexAt, const Records& owned) {
    std::uint32_t previous = 0;
    for (std::uint32_t i = 0; i < owners.count; ++i) {
        const std::uint32_t first = read16(owners.at(i) + indexAt);
        if (first < previous || first >= owned.count) {
            return false;
        }
        previous = first;
    }
    return true;
}

// Which records of a list are kept, and the number each kept one gets.
class Selection {
  public:
    explicit Selection(std::uint32_t count) : newIndex_(count, kDropped) {}
    void keep(std::uint32_t index) { newIndex_[index] = 0; }
    bool kept(std::uint32_t index) const { return newIndex_[index] != kDropped; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(newIndex_.size()); }
    // Numbers the kept records in their order in the file.
    void number() {
        std::uint32_t next = 0;
        for (std::uint32_t& index : newIndex_) {
            if (index != kDropped) {
                index = next++;
            }
        }
    }
    std::uint32_t newIndex(std::uint32_t index) const { return newIndex_[index]; }

  private:
    static constexpr std::uint32_t kDropped = 0xFFFFFFFF;
    std::vector<std::uint32_t> newIndex_;
};

// Marks what the kept headers' zones point to through generator `pointer`: instruments from
// preset zones, samples from instrument zones. False when one points outside its list.
bool markTargets(const Selection& headers, const Records& headerList, std::size_t bagAt,
                 const Records& bags, const Records& gens, std::uint16_t pointer,
                 Selection& targets) {
    for (std::uint32_t h = 0; h < headers.size(); ++h) {
        if (!headers.kept(h)) {
            continue;
        }
        const std::uint32_t lastBag = read16(headerList.at(h + 1) + bagAt);
        for (std::uint32_t bag = read16(headerList.at(h) + bagAt); bag < lastBag; ++bag) {
            const std::uint32_t lastGen = read16(bags.at(bag + 1));
            for (std::uint32_t gen = read16(bags.at(bag)); gen < lastGen; ++gen) {
                if (read16(gens.at(gen)) != pointer) {
                    continue;
                }
                const std::uint32_t target = read16(gens.at(gen) + 2);
                if (target >= targets.size()) {
                    return false;
                }
                targets.keep(target);
            }
        }
    }
    return true;
}

// The kept headers with their bags, generators and modulators, the generators that point into
// the next level renumbered. Appends the four lists, each with its terminal record.
void appendLevel(std::vector<std::uint8_t>& out, const std::array<Records, 9>& lists,
                 int headerList, std::size_t bagAt, const Selection& headers, std::uint16_t pointer,
                 const Selection& targets) {
    const Records& headerRecords = lists[headerList];
    const Records& bags = lists[headerList + 1];
    const Records& mods = lists[headerList + 2];
    const Records& gens = lists[headerList + 3];
    std::vector<std::uint8_t> headerOut, bagOut, modOut, genOut;
    std::uint32_t bagCount = 0, modCount = 0, genCount = 0;
    for (std::uint32_t h = 0; h + 1 < headerRecords.count; ++h) {
        if (!headers.kept(h)) {
            continue;
        }
        append(headerOut, headerRecords.at(h), headerRecords.size);
        write16(headerOut.data() + headerOut.size() - headerRecords.size + bagAt, bagCount);
        const std::uint32_t lastBag = read16(headerRecords.at(h + 1) + bagAt);
        for (std::uint32_t bag = read16(headerRecords.at(h) + bagAt); bag < lastBag; ++bag) {
            bagOut.resize(bagOut.size() + 4);
            write16(bagOut.data() + bagOut.size() - 4, genCount);
            write16(bagOut.data() + bagOut.size() - 2, modCount);
            const std::uint32_t lastGen = read16(bags.at(bag + 1));
            for (std::uint32_t gen = read16(bags.at(bag)); gen < lastGen; ++gen, ++genCount) {
                append(genOut, gens.at(gen), 4);
                if (read16(gens.at(gen)) == pointer) {
                    write16(genOut.data() + genOut.size() - 2,
                            targets.newIndex(read16(gens.at(gen) + 2)));
                }
            }
            const std::uint32_t lastMod = read16(bags.at(bag + 1) + 2);
            for (std::uint32_t mod = read16(bags.at(bag) + 2); mod < lastMod; ++mod, ++modCount) {
                append(modOut, mods.at(mod), mods.size);
            }
            ++bagCount;
        }
    }
    append(headerOut, headerRecords.at(headerRecords.count - 1), headerRecords.size);
    write16(headerOut.data() + headerOut.size() - headerRecords.size + bagAt, bagCount);
    bagOut.resize(bagOut.size() + 4);
    write16(bagOut.data() + bagOut.size() - 4, genCount);
    write16(bagOut.data() + bagOut.size() - 2, modCount);
    append(modOut, mods.at(mods.count - 1), mods.size);
    append(genOut, gens.at(gens.count - 1), gens.size);
    for (int list = 0; list < 4; ++list) {
        const std::vector<std::uint8_t>& records = list == 0   ? headerOut
                                                   : list == 1 ? bagOut
                                                   : list == 2 ? modOut
                                                               : genOut;
        appendTag(
            out,
            kRecordLists[static_cast<std::size_t>(headerList) + static_cast<std::size_t>(list)]
                .first,
            static_cast<std::uint32_t>(records.size()));
        append(out, records.data(), records.size());
    }
}

// The whole file laid out as the format orders it: an INFO list, the sample data list
// holding 16-bit samples only, and the preset data list, nothing else.
struct Layout {
    Chunk info;
    Chunk samples;  // the smpl chunk inside the sample data list
    std::vector<std::uint8_t> pdta;
};

bool readLayout(SoundFontFile& file, Layout& layout) {
    std::uint8_t header[12];
    if (!file.read(0, sizeof header, header) || !isTag(header, "RIFF") ||
        !isTag(header + 8, "sfbk")) {
        return false;
    }
    const std::uint64_t riffEnd = 8 + std::uint64_t{read32(header + 4)};
    if (riffEnd > file.size()) {
        return false;
    }
    std::array<Chunk, 3> lists;
    std::uint64_t at = sizeof header;
    constexpr std::array<std::string_view, 3> kListTypes = {"INFO", "sdta", "pdta"};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::uint8_t type[4];
        if (!readChunk(file, at, lists[i]) || !isTag(lists[i].tag.data(), "LIST") ||
            lists[i].size < 4 || !file.read(lists[i].data, 4, type) ||
            !isTag(type, kListTypes[i])) {
            return false;
        }
        at = lists[i].end();
    }
    if (at < riffEnd - 1 || at > riffEnd + 1) {
        return false;  // something else after the preset data
    }
    layout.info = lists[0];
    // The version: 3 is the compressed kind, whose samples the cut cannot place.
    bool version2 = false;
    for (std::uint64_t sub = layout.info.data + 4;
         sub + 8 <= layout.info.data + layout.info.size;) {
        Chunk chunk;
        std::uint8_t version[2];
        if (!readChunk(file, sub, chunk)) {
            return false;
        }
        if (isTag(chunk.tag.data(), "ifil")) {
            version2 = chunk.size >= 2 && file.read(chunk.data, 2, version) && read16(version) == 2;
        }
        sub = chunk.end();
    }
    const Chunk& sampleList = lists[1];
    if (!version2 || !readChunk(file, sampleList.data + 4, layout.samples) ||
        !isTag(layout.samples.tag.data(), "smpl") || layout.samples.size % 2 != 0 ||
        layout.samples.end() != sampleList.data + sampleList.size) {
        return false;  // a 24-bit part, or anything else beside the 16-bit samples
    }
    const Chunk& presetList = lists[2];
    return presetList.size <= kMostPresetDataBytes &&
           file.read(presetList.data, presetList.size, layout.pdta);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> soundFontSubset(const std::string& path,
                                                         const ProgramSet& programs) {
    SoundFontFile file(path);
    Layout layout;
    std::array<Records, 9> lists;
    if (!readLayout(file, layout) || !splitPresetData(layout.pdta, lists) ||
        !rangesHold(lists[PresetHeaders], 24, lists[PresetBags]) ||
        !rangesHold(lists[PresetBags], 0, lists[PresetGens]) ||
        !rangesHold(lists[PresetBags], 2, lists[PresetMods]) ||
        !rangesHold(lists[InstrumentHeaders], 20, lists[InstrumentBags]) ||
        !rangesHold(lists[InstrumentBags], 0, lists[InstrumentGens]) ||
        !rangesHold(lists[InstrumentBags], 2, lists[InstrumentMods])) {
        return std::nullopt;
    }

    Selection presets(lists[PresetHeaders].count - 1);
    for (std::uint32_t p = 0; p < presets.size(); ++p) {
        const std::uint16_t program = read16(lists[PresetHeaders].at(p) + 20);
        if (program < programs.size() && programs.test(program)) {
            presets.keep(p);
        }
    }
    Selection instruments(lists[InstrumentHeaders].count - 1);
    Selection samples(lists[SampleHeaders].count - 1);
    if (!markTargets(presets, lists[PresetHeaders], 24, lists[PresetBags], lists[PresetGens],
                     kInstrumentGenerator, instruments) ||
        !markTargets(instruments, lists[InstrumentHeaders], 20, lists[InstrumentBags],
                     lists[InstrumentGens], kSampleGenerator, samples)) {
        return std::nullopt;
    }
    // A stereo half keeps its other half, so that the link it names still leads to it.
    for (bool added = true; added;) {
        added = false;
        for (std::uint32_t s = 0; s < samples.size(); ++s) {
            const std::uint8_t* header = lists[SampleHeaders].at(s);
            const std::uint16_t link = read16(header + 42);
            if (samples.kept(s) && (read16(header + 44) & kLinkedSampleTypes) != 0 &&
                link < samples.size() && !samples.kept(link)) {
                samples.keep(link);
                added = true;
            }
        }
    }
    presets.number();
    instruments.number();
    samples.number();

    // Each kept sample's points with the guard points after it, in the order of the headers.
    // Where each goes is worked out first, so that the part is made in one buffer of its size
    // and the points are read straight into it.
    struct Copy {
        std::uint64_t from;  // in the file
        std::uint32_t to;    // in the part's sample data
        std::uint32_t bytes;
    };
    std::vector<Copy> copies;
    const std::uint32_t totalPoints = layout.samples.size / 2;
    std::uint32_t points = 0;
    std::vector<std::uint8_t> sampleHeaders;
    for (std::uint32_t s = 0; s < samples.size(); ++s) {
        if (!samples.kept(s)) {
            continue;
        }
        const std::uint8_t* header = lists[SampleHeaders].at(s);
        const std::uint32_t start = read32(header + 20);
        const std::uint32_t end = read32(header + 24);
        const std::uint32_t loopStart = read32(header + 28);
        const std::uint32_t loopEnd = read32(header + 32);
        if ((read16(header + 44) & kRomSample) != 0 || start > end || end > totalPoints) {
            return std::nullopt;
        }
        // FluidSynth plays a sample it loads on its own up to the end of its guard points, so
        // the part's sample ends there, and silent guard points of its own follow it.
        const std::uint32_t playedEnd = end + kGuardPoints;
        if (playedEnd > totalPoints || loopStart < start || loopStart > loopEnd ||
            loopEnd > playedEnd) {
            return std::nullopt;
        }
        copies.push_back(
            {layout.samples.data + std::uint64_t{start} * 2, points * 2, (playedEnd - start) * 2});
        append(sampleHeaders, header, 46);
        std::uint8_t* copy = sampleHeaders.data() + sampleHeaders.size() - 46;
        write32(copy + 20, points);
        write32(copy + 24, points + (playedEnd - start));
        write32(copy + 28, points + (loopStart - start));
        write32(copy + 32, points + (loopEnd - start));
        const std::uint16_t link = read16(header + 42);
        if (link < samples.size() && samples.kept(link)) {
            write16(copy + 42, samples.newIndex(link));
        }
        points += playedEnd - start + kGuardPoints;
    }
    // FluidSynth refuses a soundfont whose sample data holds no words, even one whose presets
    // name no sample: such a part is declined, and the stack loads the file whole.
    if (points == 0) {
        return std::nullopt;
    }
    append(sampleHeaders, lists[SampleHeaders].at(lists[SampleHeaders].count - 1), 46);
    const std::size_t sampleBytes = std::size_t{points} * 2;

    std::vector<std::uint8_t> presetData;
    append(presetData, reinterpret_cast<const std::uint8_t*>("pdta"), 4);
    appendLevel(presetData, lists, PresetHeaders, 24, presets, kInstrumentGenerator, instruments);
    appendLevel(presetData, lists, InstrumentHeaders, 20, instruments, kSampleGenerator, samples);
    appendTag(presetData, "shdr", static_cast<std::uint32_t>(sampleHeaders.size()));
    append(presetData, sampleHeaders.data(), sampleHeaders.size());

    std::vector<std::uint8_t> out;
    const std::uint64_t infoBytes = layout.info.end() - layout.info.data + 8;
    out.reserve(12 + infoBytes + 20 + sampleBytes + 8 + presetData.size());
    appendTag(out, "RIFF", 0);
    append(out, reinterpret_cast<const std::uint8_t*>("sfbk"), 4);
    out.resize(out.size() + infoBytes);
    if (!file.read(layout.info.data - 8, infoBytes, out.data() + out.size() - infoBytes)) {
        return std::nullopt;
    }
    appendTag(out, "LIST", static_cast<std::uint32_t>(12 + sampleBytes));
    append(out, reinterpret_cast<const std::uint8_t*>("sdta"), 4);
    appendTag(out, "smpl", static_cast<std::uint32_t>(sampleBytes));
    const std::size_t sampleData = out.size();
    out.resize(sampleData + sampleBytes);
    for (const Copy& copy : copies) {
        if (!file.read(copy.from, copy.bytes, out.data() + sampleData + copy.to)) {
            return std::nullopt;
        }
    }
    appendTag(out, "LIST", static_cast<std::uint32_t>(presetData.size()));
    append(out, presetData.data(), presetData.size());
    write32(out.data() + 4, static_cast<std::uint32_t>(out.size() - 8));
    return out;
}

}  // namespace vesprill
