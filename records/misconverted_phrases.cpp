// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/misconverted_phrases.h"

#include <algorithm>
#include <map>

namespace vesprill {

// Groups the counts by phrase in a std::map keyed on its text, so the phrases come out in the byte
// order of their text before the sort by times.
std::vector<MisconvertedPhrase> misconvertedPhrases(const std::vector<MisconversionCount>& counts,
                                                    std::size_t count) {
    std::map<std::string, MisconvertedPhrase> byPhrase;
    for (const MisconversionCount& written : counts) {
        // Counts of zero or below are skipped, so a phrase whose every count is zero is never
        // listed.
        if (written.times <= 0) {
            continue;
        }
        // operator[] makes an empty entry the first time a phrase is met; a pair of phrase and
        // text given twice becomes two entries in written, not one summed.
        MisconvertedPhrase& phrase = byPhrase[written.phrase];
        phrase.phrase = written.phrase;
        phrase.written.push_back({written.written, written.times});
        phrase.times += written.times;
    }
    std::vector<MisconvertedPhrase> listed;
    for (auto& [text, phrase] : byPhrase) {
        std::stable_sort(phrase.written.begin(), phrase.written.end(),
                         [](const WrittenInstead& a, const WrittenInstead& b) {
                             // Most times first, ties by text ascending: {A,2},{B,3},{C,2} sorts
                             // to B, A, C.
                             return a.times != b.times ? a.times > b.times : a.text < b.text;
                         });
        listed.push_back(std::move(phrase));
    }
    // The map gave them in the phrases' order; a stable sort keeps it among equals.
    std::stable_sort(
        listed.begin(), listed.end(),
        [](const MisconvertedPhrase& a, const MisconvertedPhrase& b) { return a.times > b.times; });
    // Cut only after the sort, so the phrases kept are the most missed; a count of 0 gives an
    // empty list.
    if (listed.size() > count) {
        listed.resize(count);
    }
    return listed;
}

}  // namespace vesprill
