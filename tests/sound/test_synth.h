// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vesprill {

// A synthesizer set up as the music stream sets up its own, whose soundfont `load` gives it.
class TestSynth {
  public:
    explicit TestSynth(const std::function<void(fluid_synth_t*, fluid_settings_t*)>& load);
    ~TestSynth();
    TestSynth(const TestSynth&) = delete;
    TestSynth& operator=(const TestSynth&) = delete;

    // The whole piece as the stream renders it, float stereo in device-sized blocks, with
    // what dies away after its last event.
    std::vector<float> render(const std::vector<std::uint8_t>& piece);
    // Bank, program and name of every preset the synthesizer can choose from.
    std::set<std::tuple<int, int, std::string>> presets() const;

  private:
    fluid_settings_t* settings_;
    fluid_synth_t* synth_ = nullptr;
};

}  // namespace vesprill
