// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace vesprill {

// What one note-on of each key can start on a synthesizer holding some presets: most voices,
// one a zone that the key and some velocity fall in, in any one preset; and the longest
// release of those voices once their note has ended.
struct KeyVoices {
    std::array<int, 128> voices{};
    std::array<double, 128> releaseSeconds{};
    // A modulator of some zone may lengthen a release: the releases above bound nothing.
    bool releaseModulated = false;

    // What either can start: a synthesizer holding both sets of presets.
    void add(const KeyVoices& other) {
        for (std::size_t key = 0; key < voices.size(); ++key) {
            voices[key] = std::max(voices[key], other.voices[key]);
            releaseSeconds[key] = std::max(releaseSeconds[key], other.releaseSeconds[key]);
        }
        releaseModulated = releaseModulated || other.releaseModulated;
    }
};

}  // namespace vesprill
