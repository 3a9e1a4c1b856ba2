// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vesprill {

// The records window's frame as the window system placed it: outer top-left corner and the
// size of its contents, in the screen's logical pixels.
struct RecordsWindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RecordsWindowPlace&) const = default;
};

// What set.ini keeps for the records window, section "records": keys "x", "y", "width" and
// "height" for where it was last, and "range" for the rounds it showed.
class RecordsWindowSetting {
  public:
    explicit RecordsWindowSetting(std::filesystem::path path);

    // Never fails: without all four numbers, or with a size that is not positive, there is no
    // place to go back to; a missing or unreadable file reads as neither.
    std::optional<RecordsWindowPlace> place() const;
    // The range's key as written, or empty.
    std::string range() const;

    // Each changes its own lines, keeping every other byte of the file; makes the file's
    // folder when it is missing. Throws std::runtime_error "<path> に書き込めません" when the
    // file cannot be written.
    void writePlace(const RecordsWindowPlace& place) const;
    void writeRange(const std::string& range) const;

  private:
    std::filesystem::path path_;
};

}  // namespace vesprill
