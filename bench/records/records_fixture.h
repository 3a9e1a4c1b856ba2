// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace vesprill {

// A records file of the current version with that many rounds of twenty-odd phrases each,
// some minutes to hours apart, over the built-in sets, written in one transaction.
void fillRecords(const std::filesystem::path& file, int rounds);

}  // namespace vesprill
