// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vesprill {

// Whether the window shows the readings of its phrases, kept in set.ini as section "view", key
// "readings", "1" or "0", beside the window's position.
class ReadingsSetting {
  public:
    explicit ReadingsSetting(std::filesystem::path path);

    // Never fails: a missing or unreadable file or key, or any value but 1, reads as not shown,
    // which is how a first start finds it.
    bool read() const;
    // Changes that one line, keeping every other byte of the file; makes the file's folder when
    // it is missing. Throws std::runtime_error "<path> に書き込めません: <reason>" when the file
    // cannot be written.
    void write(bool shown) const;

  private:
    std::filesystem::path path_;
};

}  // namespace vesprill
