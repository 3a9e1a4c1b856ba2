// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A soundfont as the music stream meets it: our cut into parts, for every program and for
// program 0 alone; each part the cut gives loaded into FluidSynth through the stack's memory
// files (a part FluidSynth refuses while it takes the whole file is a fault of the cut), and a
// few notes played on what was loaded.
#include <fluidsynth.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sound/midi_programs.h"
#include "sound/sound_font_stack.h"
#include "sound/sound_font_subset.h"

namespace {

// One temporary file for the whole run, which each input overwrites.
const std::string& soundFontPath() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vesprill-sound-font-XXXXXX").string();
        const int file = mkstemp(pattern.data());
        if (file < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        close(file);
        std::atexit([] { std::remove(soundFontPath().c_str()); });
        return pattern;
    }();
    return path;
}

void load(const vesprill::ProgramSet& programs) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 16);
    fluid_synth_t* synth = new_fluid_synth(settings);
    try {
        vesprill::SoundFontStack stack(synth, settings, soundFontPath());
        stack.cover(programs);
        // FluidSynth loaded the whole file, so it refused the part: the cut made a part of a
        // soundfont that it did not keep as it was.
        if (!stack.inParts()) {
            std::fputs("FluidSynth refused the part of a soundfont it loads whole\n", stderr);
            std::abort();
        }
        // A program of the part, a drum kit, and one the part may lack.
        fluid_synth_noteon(synth, 0, 60, 100);
        fluid_synth_noteon(synth, 9, 36, 100);
        fluid_synth_program_change(synth, 1, 1);
        fluid_synth_noteon(synth, 1, 72, 100);
        float block[2 * 256];
        fluid_synth_write_float(synth, 256, block, 0, 2, block, 1, 2);
    } catch (const vesprill::SoundFontError&) {
        // Neither the part nor the whole file loaded: the stream reports the soundfont.
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

}  // namespace

// FluidSynth 2.3 leaks an instrument when it refuses one of the instrument's zones (a sample
// it discarded) while loading a soundfont; later versions free it. What FluidSynth allocates
// is FluidSynth's to free, so a leak allocated from inside it is not reported here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfluidsynth.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        // FluidSynth reports each file it refuses; thousands of reports only slow the run.
        for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        return true;
    }();
    (void)quiet;
    std::FILE* file = std::fopen(soundFontPath().c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(soundFontPath().c_str());
        std::abort();
    }
    const vesprill::ProgramSet everyProgram = vesprill::ProgramSet().set();
    const vesprill::ProgramSet piano = vesprill::ProgramSet().set(0);
    for (const vesprill::ProgramSet& programs : {everyProgram, piano}) {
        if (vesprill::soundFontSubset(soundFontPath(), programs)) {
            load(programs);
        }
    }
    return 0;
}
