// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vesprill {

struct WindowPosition {
    int x = 0;  // outer left edge, screen pixels
    int y = 0;  // outer top edge
};

// The window's corner in set.ini, section "xy".
class PositionFile {
  public:
    explicit PositionFile(std::filesystem::path path);

    // Never fails: anything missing or unreadable reads as 0.
    WindowPosition read() const;
    // Makes the file's folder when it is missing. Throws std::runtime_error
    // "<path> に書き込めません: <reason>" when the file cannot be written.
    void write(WindowPosition position) const;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// set.ini in the folder setIniFolderOfThisProgram() chooses; the first call makes the choice.
std::filesystem::path defaultPositionFilePath();

}  // namespace vesprill
