// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

#include "sound/midi_programs.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace vesprill {

// The soundfont is missing or cannot be loaded. The message names the soundfont and where it
// comes from: no music file is at fault.
class SoundFontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// FluidSynth goes over the samples of a soundfont it loads at once with a team of OpenMP
// threads, one a core. A part's few dozen samples take well under a millisecond on one thread,
// where a team's threads would be started, and spin, beside Qt's own start. Keeps the loads
// the calling thread makes from then on to that thread alone.
void keepSoundFontLoadingOnThisThread();

// One soundfont loaded into a synthesizer a part at a time, as the pieces it plays need
// presets: each part holds the presets of some programs in every bank, with their
// instruments and samples. A program change, and the fallback when a bank lacks the program,
// then finds among the parts just what it would find in the whole soundfont, while the
// synthesizer holds a few hundred kilobytes of a General MIDI soundfont's megabytes. A
// soundfont the cut cannot follow is loaded whole instead, as FluidSynth loads any.
class SoundFontStack {
  public:
    // Gives synth, which owns it from then on, the loader the parts come through.
    SoundFontStack(fluid_synth_t* synth, fluid_settings_t* settings, std::string path);
    SoundFontStack(const SoundFontStack&) = delete;
    SoundFontStack& operator=(const SoundFontStack&) = delete;

    // Loads the presets of those programs that no part holds yet. The synthesizer must not be
    // rendering meanwhile. Throws SoundFontError when the first load fails; a later one that
    // fails leaves what is loaded.
    void cover(const ProgramSet& programs);
    // Whether the soundfont is held in parts only, none of it loaded whole.
    bool inParts() const { return parts_ > 0 && !whole_; }

  private:
    bool loadPart(const ProgramSet& programs, bool resetPresets);
    bool loadWhole(bool resetPresets);

    fluid_synth_t* synth_;
    fluid_settings_t* settings_;
    std::string path_;
    ProgramSet covered_;
    int parts_ = 0;
    bool whole_ = false;
};

}  // namespace vesprill
