// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace vesprill {

// Why the records file cannot be used, worded for the player, naming the file.
class RecordsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vesprill
