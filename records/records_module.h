// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

class RoundRecords;

// The records' module, vesprill-records.so beside the program: SQLite is loaded with it, when
// the game first needs the records, rather than with the program.
inline constexpr const char* kRecordsModuleName = "vesprill-records.so";

// The one entry point the program looks up in it: a store over the file named, which it
// opens when first used. The caller owns the store.
inline constexpr const char* kOpenRoundRecordsSymbol = "vesprillOpenRoundRecords";
using OpenRoundRecords = RoundRecords* (*)(const char* file);

}  // namespace vesprill
