#pragma once

#include <string>

namespace vesprill {

// One sound file, played by name from the current directory.
class CuePlayer {
public:
    explicit CuePlayer(std::string fileName);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Throws std::runtime_error with the media system's description of the failure.
    void open();
    void stop();
    void rewind();
    void play();
    void close();

    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace vesprill
