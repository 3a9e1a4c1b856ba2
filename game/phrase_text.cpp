// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_text.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <cstdio>

namespace vesprill {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

std::string lineLabel(int line) {
    return "phrases.txt の " + std::to_string(line) + " 行目";
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one well-formed UTF-8 line into code points; false on any ill-formed sequence
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF, a sequence cut
// short).
bool decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text.size() - i < static_cast<std::size_t>(length)) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte)) {
                return false;
            }
            cp = (cp << 6) | (byte & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return true;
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

// Drops the blanks at both ends, in bytes; the line is known to be well-formed UTF-8.
std::string_view trimmed(std::string_view line) {
    for (;;) {
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        } else if (line.starts_with(kIdeographicSpace)) {
            line.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        } else if (line.ends_with(kIdeographicSpace)) {
            line.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return line;
}

// Composed, as input methods commit it: が typed is U+304C, never か and U+3099.
std::string composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    std::string out;
    icu::StringByteSink<std::string> sink(&out);
    if (U_SUCCESS(status)) {
        nfc->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                           sink, nullptr, status);
    }
    if (U_FAILURE(status)) {
        // Only ICU's own data missing or memory exhausted come here, never the player's text.
        throw std::runtime_error(std::string("Unicode normalisation failed: ") +
                                 u_errorName(status));
    }
    return out;
}

// A field's text, checked and composed; the line is known to be well-formed UTF-8.
std::string checkedField(std::string_view field, int lineNumber, std::u32string& codePoints) {
    decodeUtf8(field, codePoints);
    for (char32_t cp : codePoints) {
        if (isControl(cp)) {
            throw PhraseTextError(lineLabel(lineNumber) + "に制御文字（" + hexCodePoint(cp) +
                                  "）があります。");
        }
        if (isFormat(cp)) {
            throw PhraseTextError(lineLabel(lineNumber) + "に入力できない文字（" +
                                  hexCodePoint(cp) + "）があります。");
        }
    }
    std::string text = composed(field);
    decodeUtf8(text, codePoints);
    return text;
}

}  // namespace

PhraseList parsePhraseList(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    PhraseList list;
    std::u32string codePoints;
    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Comments too: a file that is not UTF-8 is refused as a whole.
        if (!decodeUtf8(line, codePoints)) {
            throw PhraseTextError(lineLabel(lineNumber) + "は UTF-8 ではありません。");
        }
        line = trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t phraseEnd = line.find('\t');
        const std::string phrase =
            checkedField(trimmed(line.substr(0, phraseEnd)), lineNumber, codePoints);
        const std::size_t phraseLength = codePoints.size();
        std::string reading;
        if (phraseEnd != std::string_view::npos) {
            const std::string_view rest = line.substr(phraseEnd + 1);
            reading =
                checkedField(trimmed(rest.substr(0, rest.find('\t'))), lineNumber, codePoints);
        }
        const std::size_t readingLength = reading.empty() ? 0 : codePoints.size();
        if (phraseLength > static_cast<std::size_t>(kMaxOwnPhraseLength)) {
            throw PhraseTextError(lineLabel(lineNumber) + "は " + std::to_string(phraseLength) +
                                  " 文字あります。単語は " + std::to_string(kMaxOwnPhraseLength) +
                                  " 文字までです。");
        }
        if (readingLength > static_cast<std::size_t>(kMaxOwnPhraseLength)) {
            throw PhraseTextError(lineLabel(lineNumber) + "の読みは " +
                                  std::to_string(readingLength) + " 文字あります。読みは " +
                                  std::to_string(kMaxOwnPhraseLength) + " 文字までです。");
        }
        if (list.phrases.size() == static_cast<std::size_t>(kMaxOwnPhrases)) {
            throw PhraseTextError(lineLabel(lineNumber) + "は " +
                                  std::to_string(kMaxOwnPhrases + 1) + " 個目の単語です。単語は " +
                                  std::to_string(kMaxOwnPhrases) + " 個までです。");
        }
        list.phrases.push_back(phrase);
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
