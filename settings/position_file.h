#pragma once

#include <filesystem>

namespace vesprill {

struct WindowPosition {
    int x = 0;  // outer left edge, screen pixels
    int y = 0;  // outer top edge
};

// set.ini beside the executable, section "xy".
class PositionFile {
  public:
    explicit PositionFile(std::filesystem::path path);

    // Never fails: anything missing or unreadable reads as 0.
    WindowPosition read() const;
    // Throws std::runtime_error "<path> に書き込めません" when the file cannot be written.
    void write(WindowPosition position) const;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The running executable's own directory followed by "set.ini".
std::filesystem::path defaultPositionFilePath();

}  // namespace vesprill
