// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_text.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "game/anki_export.h"
#include "game/code_points.h"
#include "game/furigana.h"
#include "game/html_text.h"
#include "game/phrase_file_encoding.h"
#include "game/text_blanks.h"

namespace vesprill {

namespace {

std::string lineLabel(int line) {
    return "phrases.txt の " + std::to_string(line) + " 行目";
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Zero-width spaces and joiners, direction marks, a byte-order mark inside the text: nothing
// an input method commits, and mostly nothing one sees.
bool isFormat(char32_t cp) {
    return u_charType(static_cast<UChar32>(cp)) == U_FORMAT_CHAR;
}

std::string hexCodePoint(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// Composed, as input methods commit it: が typed is U+304C, never か and U+3099.
std::string composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    std::string out;
    const icu::StringPiece piece(text.data(), static_cast<int32_t>(text.size()));
    // Nearly every phrase is composed already, and a deck holds thousands.
    if (U_SUCCESS(status) && nfc->isNormalizedUTF8(piece, status)) {
        return std::string(text);
    }
    icu::StringByteSink<std::string> sink(&out);
    if (U_SUCCESS(status)) {
        nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    }
    if (U_FAILURE(status)) {
        // Only ICU's own data missing or memory exhausted come here, never the player's text.
        throw std::runtime_error(std::string("Unicode normalisation failed: ") +
                                 u_errorName(status));
    }
    return out;
}

// A phrase or reading, its end blanks dropped already, checked and composed. Blanks inside
// other than the two a player types would make the phrase one nobody can enter.
std::string checkedField(std::string_view field, int lineNumber) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(field.data());
    const auto length = static_cast<std::int32_t>(field.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_UNSAFE(bytes, i, c);
        const auto cp = static_cast<char32_t>(c);
        if (cp >= 0x20 && cp < 0x7F) {
            continue;  // printable ASCII, neither a control, a format character nor a blank to
                       // refuse
        }
        if (isControl(cp)) {
            throw PhraseTextError(lineLabel(lineNumber) + "に制御文字（" + hexCodePoint(cp) +
                                  "）があります。");
        }
        if (isFormat(cp) || (isEndBlank(cp) && !isTypedBlank(cp))) {
            throw PhraseTextError(lineLabel(lineNumber) + "に入力できない文字（" +
                                  hexCodePoint(cp) + "）があります。");
        }
    }
    return composed(field);
}

// What a field shows: its HTML read when the header says the fields are HTML, or when it says
// nothing and the field holds tags; Anki's sound references gone wherever they are.
std::string shownText(std::string_view field, FieldMarkup markup) {
    if (markup == FieldMarkup::Html || (markup == FieldMarkup::Unsaid && holdsHtmlTags(field))) {
        return withoutSoundReferences(htmlShownText(field));
    }
    return withoutSoundReferences(field);
}

// The reading among the fields after the phrase: the first of kana alone, or in furigana that
// shows the phrase. Any other field, a meaning or a note, is passed over.
std::string readingAmong(const std::vector<std::string>& fields, std::string_view phrase,
                         FieldMarkup markup) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string shown = shownText(fields[i], markup);
        const std::string_view field = withoutEndBlanks(shown);
        if (const auto furigana = readFurigana(field)) {
            if (composed(withoutEndBlanks(furigana->text)) == phrase &&
                isKanaReading(withoutEndBlanks(furigana->reading))) {
                return std::string(withoutEndBlanks(furigana->reading));
            }
        } else if (isKanaReading(field)) {
            return std::string(field);
        }
    }
    return {};
}

void checkLength(const std::string& text, int lineNumber, bool reading) {
    const int length = codePointCount(text);
    if (length <= kMaxOwnPhraseLength) {
        return;
    }
    const std::string limit = std::to_string(kMaxOwnPhraseLength);
    throw PhraseTextError(lineLabel(lineNumber) + (reading ? "の読みは " : "は ") +
                          std::to_string(length) + " 文字あります。" +
                          (reading ? "読みは " : "単語は ") + limit + " 文字までです。");
}

}  // namespace

PhraseList parsePhraseList(std::string_view bytes) {
    const std::string text = phraseFileText(bytes);
    AnkiExportReader reader(text);
    PhraseList list;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    list.phrases.reserve(std::min(lines, static_cast<std::size_t>(kMaxOwnPhrases)));
    list.readings.reserve(list.phrases.capacity());
    ExportNote note;
    while (list.phrases.size() < static_cast<std::size_t>(kMaxOwnPhrases) && reader.next(note)) {
        // A note of Anki's own columns alone has no phrase.
        if (note.fields.empty()) {
            continue;
        }
        const std::string shownPhrase = shownText(note.fields.front(), reader.markup());
        std::string_view phraseField = withoutEndBlanks(shownPhrase);
        std::string reading;
        const auto furigana = readFurigana(phraseField);
        if (furigana) {
            phraseField = withoutEndBlanks(furigana->text);
            if (isKanaReading(withoutEndBlanks(furigana->reading))) {
                reading = withoutEndBlanks(furigana->reading);
            }
        }
        // A note whose phrase was a picture or a sound alone has nothing to type.
        if (phraseField.empty()) {
            continue;
        }
        std::string phrase = checkedField(phraseField, note.line);
        if (reading.empty()) {
            reading = readingAmong(note.fields, phrase, reader.markup());
        }
        reading = checkedField(reading, note.line);
        checkLength(phrase, note.line, false);
        checkLength(reading, note.line, true);
        list.phrases.push_back(std::move(phrase));
        list.readings.push_back(std::move(reading));
    }
    if (list.phrases.empty()) {
        throw PhraseTextError("phrases.txt に単語がありません。");
    }
    return list;
}

std::vector<std::string> parsePhraseText(std::string_view bytes) {
    return parsePhraseList(bytes).phrases;
}

}  // namespace vesprill
