// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hiragana.h"

#include <unicode/translit.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace vesprill {

namespace {

// ICU's own Katakana-Hiragana also spells out the prolonged sound mark as a vowel, writes ヷ as
// わ with a combining mark, folds the half-width forms and turns the small ヵ and ヶ into the
// full-size か and け; a dictionary's reading wants none of that, so the filter leaves those to
// the two rules after it, or alone.
constexpr const char* kRules =
    "::[\\u30A1-\\u30F4\\u30FD\\u30FE] Katakana-Hiragana;"
    "\\u30F5 > \\u3095;"
    "\\u30F6 > \\u3096;";

// Text without these, most of it, never needs the transliterator made.
bool hasConvertible(const icu::UnicodeString& text) {
    static const icu::UnicodeSet kConvertible = [] {
        icu::UnicodeSet set(0x30A1, 0x30F6);
        set.add(0x30FD, 0x30FE);
        set.freeze();
        return set;
    }();
    return kConvertible.containsSome(text);
}

// Made at the first katakana met, as ICU loads its registry of transliterators then (some
// 18 ms); one for each thread, since an instance is not to be shared between threads.
icu::Transliterator& transliterator() {
    thread_local const std::unique_ptr<icu::Transliterator> kInstance = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createFromRules(
            "vesprill-katakana-hiragana", icu::UnicodeString::fromUTF8(kRules), UTRANS_FORWARD,
            where, status));
        if (U_FAILURE(status) || made == nullptr) {
            throw std::runtime_error(std::string("katakana to hiragana: ") + u_errorName(status));
        }
        return made;
    }();
    return *kInstance;
}

}  // namespace

std::string katakanaToHiragana(std::string_view text) {
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (!hasConvertible(converted)) {
        return std::string(text);
    }
    transliterator().transliterate(converted);
    std::string out;
    converted.toUTF8String(out);
    return out;
}

}  // namespace vesprill
