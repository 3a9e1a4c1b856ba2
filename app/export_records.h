// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <iosfwd>

namespace vesprill {

class RoundRecords;

// vesprill --export-records: every round kept, as CSV on out. Returns the exit status: 0, or 1
// with the reason on err when the records cannot be read or written out.
int exportRecords(RoundRecords& records, std::ostream& out, std::ostream& err);

}  // namespace vesprill
