// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/read_given_readings.h"

#include <stdexcept>

#include "app/own_phrase_file.h"

namespace vesprill {

GivenReadings readGivenReadings(const PhraseBank& bank,
                                const std::filesystem::path& ownPhraseFile) {
    GivenReadings readings;
    readings.addBuiltIn(bank);
    const OwnPhraseFile file(ownPhraseFile);
    if (file.exists()) {
        try {
            readings.add(file.readList());
        } catch (const std::runtime_error&) {
            // PhraseTextError too: a broken file takes nothing from a set that is not its own.
        }
    }
    return readings;
}

}  // namespace vesprill
