// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// The two menu ticks, read at the moment a cue is due rather than cached.
class SoundSwitches {
  public:
    virtual ~SoundSwitches() = default;

    virtual bool voiceOn() const = 0;
    virtual bool musicOn() const = 0;
};

}  // namespace vesprill
