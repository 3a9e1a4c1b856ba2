// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// One opened sound as the mixer plays it. stop keeps the position, as a media player's stop
// does; rewind goes back to the start; play carries on from the position, or starts over
// when the sound has played to its end.
class Playback {
  public:
    virtual ~Playback() = default;

    virtual void stop() = 0;
    virtual void rewind() = 0;
    virtual void play() = 0;
    // The loudness, in percent of the sound as recorded: 100 plays it sample for sample as it
    // is, 0 silences it. Takes effect at once, on a sound already playing too.
    virtual void setLevel(int percent) = 0;
};

}  // namespace vesprill
