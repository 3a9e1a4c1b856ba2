// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/furigana.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace vesprill {

namespace {

// Only the ASCII space counts as a blank, so a full-width space or a tab stays part of a base.
// Being ASCII, it is never a UTF-8 continuation byte, which lets the walk back through a base go
// byte by byte.
bool isFuriganaBlank(char c) {
    return c == ' ';
}

}  // namespace

// Empty text, or text with only Common or Inherited characters, is no reading, because kana is set
// only by a hiragana or katakana code point. Ill-formed UTF-8 decodes to a negative value and
// fails, as does any bracket, so a reading can never hold a nested one.
bool isKanaReading(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    bool kana = false;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || c == '[' || c == ']') {
            return false;
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        if (U_FAILURE(status)) {
            return false;
        }
        if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) {
            kana = true;
        } else if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) {
            return false;
        }
    }
    return kana;
}

std::optional<Furigana> readFurigana(std::string_view field) {
    if (field.find('[') == std::string_view::npos) {
        return std::nullopt;
    }
    Furigana out;
    // Where the text not yet copied begins: after the last "]" or at the start.
    std::size_t from = 0;
    for (std::size_t open = field.find('['); open != std::string_view::npos;
         open = field.find('[', from)) {
        const std::size_t close = field.find(']', open + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t baseStart = open;
        // The base reaches back no further than `from`, so in "日本[にほん]語[ご]" the second base is 語
        // alone.
        while (baseStart > from && !isFuriganaBlank(field[baseStart - 1])) {
            --baseStart;
        }
        const std::string_view base = field.substr(baseStart, open - baseStart);
        const std::string_view kana = field.substr(open + 1, close - open - 1);
        // "[か]" at the start of a field, or right after a blank, has an empty base and turns the
        // whole field down.
        if (base.empty() || !isKanaReading(kana)) {
            return std::nullopt;
        }
        std::size_t plainEnd = baseStart;
        // In "お 茶[ちゃ]" the blank before 茶 is dropped: text "お茶", reading "おちゃ".
        if (plainEnd > from && isFuriganaBlank(field[plainEnd - 1])) {
            --plainEnd;
        }
        const std::string_view plain = field.substr(from, plainEnd - from);
        out.text.append(plain).append(base);
        out.reading.append(plain).append(kana);
        from = close + 1;
    }
    const std::string_view rest = field.substr(from);
    out.text.append(rest);
    out.reading.append(rest);
    return out;
}

}  // namespace vesprill
