// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/mecab_missing_notice.h"

#include "readings/mecab_reading_source.h"

namespace vesprill {

std::string MecabMissingNotice::readingOf(const std::string& phrase) {
    std::string reading = mecab_.readingOf(phrase);
    // An empty reading from a started analyser is an unknown word, so the notice needs both a
    // failed start and a first time.
    if (reading.empty() && !mecab_.started() && !told_) {
        told_ = true;
        return kMecabMissingNotice;
    }
    return reading;
}

}  // namespace vesprill
