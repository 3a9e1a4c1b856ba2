// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_file_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "game/phrase_text.h"

namespace vesprill {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// ICU's detector gives 100 for a Japanese text of a few words in Shift_JIS or EUC-JP, but 50
// or less for its guesses among single-byte sets it cannot tell apart, and for a single word of
// Shift_JIS, which it takes for windows-1252 at 50.
constexpr std::int32_t kConfidentDetection = 51;

void throwIfFailed(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        // Only ICU's own data missing or memory exhausted come here, never the player's file.
        throw std::runtime_error(std::string(what) + " failed: " + u_errorName(status));
    }
}

// The offset of the first ill-formed sequence, or npos.
std::size_t firstIllFormed(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        // ASCII, the bulk of most files, needs no decoding.
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            return static_cast<std::size_t>(start);
        }
    }
    return std::string_view::npos;
}

std::string fromUtf16(std::string_view bytes, const char* charset) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(charset, &status),
                                                                       ucnv_close);
    throwIfFailed(status, "Opening the UTF-16 converter");
    // A lone surrogate or an odd byte at the end is refused, not turned into U+FFFD.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    throwIfFailed(status, "Setting up the UTF-16 converter");
    std::u16string units(bytes.size() / 2 + 1, u'\0');
    const std::int32_t unitCount =
        ucnv_toUChars(converter.get(), units.data(), static_cast<std::int32_t>(units.size()),
                      bytes.data(), static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        throw PhraseTextError("phrases.txt は UTF-16 として読めません。");
    }
    std::string out;
    std::int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, units.data(), unitCount, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) {
        throwIfFailed(status, "Converting UTF-16");
    }
    out.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), length, nullptr, units.data(), unitCount, &status);
    throwIfFailed(status, "Converting UTF-16");
    return out;
}

struct Detection {
    std::string charset;  // empty when the detector has no confident guess
    bool mostlyUtf8 = false;
};

Detection detect(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status),
                                                                              ucsdet_close);
    throwIfFailed(status, "Opening the charset detector");
    ucsdet_setText(detector.get(), bytes.data(), static_cast<std::int32_t>(bytes.size()), &status);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    Detection detection;
    // ICU's way of saying that no charset it knows fits the bytes.
    if (status == U_INVALID_CHAR_FOUND || count == 0) {
        return detection;
    }
    throwIfFailed(status, "Detecting the charset");
    const std::string best = ucsdet_getName(matches[0], &status);
    const std::int32_t confidence = ucsdet_getConfidence(matches[0], &status);
    throwIfFailed(status, "Reading the charset detector");
    // The detector puts UTF-8 first, at a low confidence, for a file of many well-formed
    // sequences and a few broken ones: a UTF-8 file spoilt in places, not another encoding.
    detection.mostlyUtf8 = best == "UTF-8";
    if (confidence >= kConfidentDetection) {
        detection.charset = best;
    }
    return detection;
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

std::string phraseFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
        const bool littleEndian = bytes.starts_with(kUtf16LeMark);
        bytes.remove_prefix(2);
        return fromUtf16(bytes, littleEndian ? "UTF-16LE" : "UTF-16BE");
    }
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    const std::size_t fault = firstIllFormed(bytes);
    if (fault == std::string_view::npos) {
        return std::string(bytes);
    }
    const Detection detection = detect(bytes);
    // A byte-order mark says the file was saved as UTF-8, whatever the detector thinks of it.
    if (marked || detection.mostlyUtf8) {
        throw PhraseTextError("phrases.txt の " + std::to_string(lineAt(bytes, fault)) +
                              " 行目は UTF-8 ではありません。");
    }
    if (!detection.charset.empty()) {
        throw PhraseTextError("phrases.txt は UTF-8 で保存してください（" + detection.charset +
                              " のようです）。");
    }
    throw PhraseTextError("phrases.txt は UTF-8 で保存してください。");
}

}  // namespace vesprill
