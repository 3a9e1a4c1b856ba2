// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace vesprill {

class RoundRecords;

// Every kept round as CSV (RFC 4180: UTF-8, CRLF line ends), oldest first, under the header
// started_at,set,words,characters_per_minute,misses,kana_seconds,conversion_seconds,
// conversions,conversion_misses; kana_seconds to conversions empty for a round with no
// breakdown of its time, conversion_misses for a round whose misses were kept before their
// kinds were. Throws RecordsError when the records cannot be read; what was written before
// stays written.
void writeRecordsCsv(RoundRecords& records, std::ostream& out);

// ISO 8601 in the local time zone, with its offset: 2026-12-17T10:23:45+09:00.
std::string localIsoTime(std::int64_t millisecondsSinceEpoch);

}  // namespace vesprill
