// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vesprill {

// The two sound levels, in percent of the sounds as recorded: 100 plays them as they are.
struct VolumeLevels {
    static constexpr int kFull = 100;

    int effects = kFull;  // the count-in voice and the chime
    int music = kFull;

    bool operator==(const VolumeLevels&) const = default;
};

// The levels kept in set.ini as section "volume", keys "effects" and "music", whole percents
// from 0 to 100, beside the window's position.
class VolumeSetting {
  public:
    explicit VolumeSetting(std::filesystem::path path);

    // Never fails: a missing or unreadable file or key, or a value that is not a number, reads
    // as 100; a number outside 0 to 100 is taken to the nearer end.
    VolumeLevels read() const;
    // Changes those two lines, keeping every other byte of the file; makes the file's folder
    // when it is missing. Throws std::runtime_error "<path> に書き込めません: <reason>" when the
    // file cannot be written.
    void write(const VolumeLevels& levels) const;

  private:
    std::filesystem::path path_;
};

}  // namespace vesprill
