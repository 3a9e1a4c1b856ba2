// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/miss_classifier.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>
#include <stdexcept>

namespace vesprill {

namespace {

icu::UnicodeString unicode(const std::string& utf8) {
    return icu::UnicodeString::fromUTF8(utf8);
}

icu::UnicodeString nfkc(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU has no NFKC: ") + u_errorName(status));
    }
    icu::UnicodeString normal = normalizer->normalize(text, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("cannot take a text in NFKC: ") + u_errorName(status));
    }
    return normal;
}

// Made once, at the first miss: the rules take a moment to compile, and most players miss.
const icu::Transliterator& katakanaToHiragana() {
    static const std::unique_ptr<icu::Transliterator> kTransliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Katakana-Hiragana", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !made) {
            throw std::runtime_error(std::string("ICU has no Katakana-Hiragana: ") +
                                     u_errorName(status));
        }
        return made;
    }();
    return *kTransliterator;
}

// Kana as they are compared: in NFKC, which makes half-width katakana full-width and
// full-width punctuation plain, and then in hiragana.
icu::UnicodeString readingForm(const icu::UnicodeString& text) {
    icu::UnicodeString folded = nfkc(text);
    katakanaToHiragana().transliterate(folded);
    return folded;
}

bool isLatinLetter(UChar32 cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

// An n still waiting for its vowel when the composition was converted became ん; "kin" and
// "kinn" alike read きん. Taken after NFKC, so a full-width ｎ counts too.
icu::UnicodeString pendingNAsKana(const icu::UnicodeString& kana) {
    icu::UnicodeString out;
    for (int32_t i = 0; i < kana.length(); i = kana.moveIndex32(i, 1)) {
        const UChar32 cp = kana.char32At(i);
        const int32_t next = kana.moveIndex32(i, 1);
        const bool followedByLetter = next < kana.length() && isLatinLetter(kana.char32At(next));
        out.append((cp == 'n' || cp == 'N') && !followedByLetter ? UChar32{0x3093} : cp);
    }
    return out;
}

bool holdsKanji(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(text.char32At(i), &status) == USCRIPT_HAN) {
            return true;
        }
    }
    return false;
}

// Kana, with the punctuation, symbols and blanks a reading keeps as they stand.
bool isKanaText(const icu::UnicodeString& text) {
    constexpr auto kReadAsWritten = U_GC_P_MASK | U_GC_S_MASK | U_GC_Z_MASK;
    bool anyKana = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 cp = text.char32At(i);
        const bool kana =
            uscript_hasScript(cp, USCRIPT_HIRAGANA) || uscript_hasScript(cp, USCRIPT_KATAKANA);
        if (!kana && (U_GET_GC_MASK(cp) & kReadAsWritten) == 0) {
            return false;
        }
        anyKana = anyKana || kana;
    }
    return anyKana;
}

}  // namespace

MissKind classifyMiss(const std::string& text, const std::string& phrase,
                      const std::string& reading, const std::optional<std::string>& enteredKana) {
    const icu::UnicodeString answer = unicode(text);
    const icu::UnicodeString shown = unicode(phrase);
    if (nfkc(answer) == nfkc(shown)) {
        return MissKind::WidthForms;
    }
    if (reading.empty()) {
        return MissKind::Mistyped;
    }
    const icu::UnicodeString read = readingForm(unicode(reading));
    if (holdsKanji(shown) && isKanaText(answer) && readingForm(answer) == read) {
        return MissKind::Unconverted;
    }
    if (enteredKana && !enteredKana->empty() &&
        pendingNAsKana(readingForm(unicode(*enteredKana))) == read) {
        return MissKind::WrongCandidate;
    }
    return MissKind::Mistyped;
}

}  // namespace vesprill
