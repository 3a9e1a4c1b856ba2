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
