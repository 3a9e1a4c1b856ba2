#include "settings/position_file.h"

namespace vesprill {

// Until set.ini is read and written, every run starts at the screen's top-left corner.
PositionFile::PositionFile(std::filesystem::path path) : path_(std::move(path)) {}
WindowPosition PositionFile::read() const { return {}; }
void PositionFile::write(WindowPosition) const {}

std::filesystem::path defaultPositionFilePath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "set.ini";
}

}  // namespace vesprill
