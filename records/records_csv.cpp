// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_csv.h"

#include <ctime>

#include "records/round_records.h"

namespace vesprill {

namespace {

// Quoted only where the field needs it.
std::string csvField(const std::string& text) {
    // Only a comma, quote, CR or LF forces quotes; any other text, leading spaces included, goes
    // out bare.
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // Each quote inside is doubled: a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Seconds to one decimal, rounded half up: 2150 ms is 2.2.
std::string tenthsOfSeconds(std::int64_t milliseconds) {
    // Adding 50 before dividing by 100 rounds half up: 2150 gives 22 tenths, "2.2"; 2149 gives 21,
    // "2.1".
    const std::int64_t tenths = (milliseconds + 50) / 100;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

}  // namespace

std::string localIsoTime(std::int64_t millisecondsSinceEpoch) {
    // Whole seconds, down to the second before for times before 1970.
    std::time_t seconds = static_cast<std::time_t>(millisecondsSinceEpoch / 1000);
    // Division truncates toward zero, so -1 ms gives 0 s; its negative remainder takes it down to
    // -1 s, the second that holds the moment.
    if (millisecondsSinceEpoch % 1000 < 0) {
        --seconds;
    }
    std::tm local{};
    // tm_gmtoff then holds the zone's offset from UTC at that moment, so summer time shows in the
    // offset.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    // Time zones lie within a day of universal time.
    const int offset = static_cast<int>(local.tm_gmtoff % 86400);
    // 32400 s gives 540 minutes and "+09:00"; -12600 s gives 210 minutes and "-03:30".
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return std::string(text) + zone;
}

void writeRecordsCsv(RoundRecords& records, std::ostream& out) {
    out << "started_at,set,words,characters_per_minute,misses,kana_seconds,conversion_seconds,"
           "conversions,conversion_misses\r\n";
    // Each row has nine fields, empty ones still separated, so every column lines up under the
    // header.
    records.forEachRound([&out](const KeptRound& round) {
        out << localIsoTime(round.startedAtMilliseconds) << ',' << csvField(round.phraseSetName)
            << ',' << round.words << ',' << round.charactersPerMinute << ',' << round.misses;
        if (round.breakdown) {
            out << ',' << tenthsOfSeconds(round.breakdown->kanaMilliseconds) << ','
                << tenthsOfSeconds(round.breakdown->conversionMilliseconds) << ','
                << round.breakdown->conversionSteps;
        } else {
            // Three empty fields for kana_seconds, conversion_seconds and conversions.
            out << ",,,";
        }
        // This comma is written whether or not the count is known; an absent count leaves the last
        // field empty.
        out << ',';
        if (round.conversionMisses) {
            out << *round.conversionMisses;
        }
        out << "\r\n";
    });
}

}  // namespace vesprill
