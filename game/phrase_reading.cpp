// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_reading.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <utility>

namespace vesprill {

namespace {

// By script extensions, so that the prolonged sound mark and the voicing marks, which both
// syllabaries share, count as kana too.
bool isKana(UChar32 cp) {
    return uscript_hasScript(cp, USCRIPT_HIRAGANA) || uscript_hasScript(cp, USCRIPT_KATAKANA);
}

bool readsAsWritten(const std::string& phrase) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(phrase);
    constexpr auto kNeverRead = U_GC_P_MASK | U_GC_S_MASK | U_GC_Z_MASK;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 cp = text.char32At(i);
        if (!isKana(cp) && (U_GET_GC_MASK(cp) & kNeverRead) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

PhraseReading::PhraseReading(const std::string& phrase, const std::string& reading,
                             ReadingSource* source) {
    if (readsAsWritten(phrase)) {
        return;
    }
    reading_ = reading;
    if (reading_.empty() && source != nullptr) {
        phrase_ = phrase;
        source_ = source;
    }
}

const std::string& PhraseReading::text() const {
    if (source_ != nullptr) {
        reading_ = std::exchange(source_, nullptr)->readingOf(phrase_);
    }
    return reading_;
}

}  // namespace vesprill
