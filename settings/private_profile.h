// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesprill {

// The text of an INI file, read and changed the way the private-profile functions do it.
// Section and key names match without regard to case, blanks around names and values do not
// count, and the first matching section and the first matching key in it win. A header line
// without its "]" opens no section. One pair of matching quotation marks (" or ') around a
// value is taken off. A change rewrites only the one line it concerns; every other byte stays
// as it was.
class PrivateProfile {
  public:
    // Values are cut to this many characters, the readers' buffer less its terminator, before
    // their quotation marks come off.
    static constexpr std::size_t kValueLimit = 2047;

    explicit PrivateProfile(std::string text = {});

    // Empty when the section or the key is missing.
    std::string value(std::string_view section, std::string_view key) const;

    // Replaces the key's line with name=value, or adds the line at the end of its section, or
    // adds the section at the end of the text. Names and value must not hold a line break,
    // and the value must not begin or end with a blank nor be enclosed in a matching pair of
    // quotation marks, or it would not read back the same; no quotation marks are added.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace vesprill
