// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/html_text.h"

#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vesprill {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHtmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The length of the tag starting at `at` ("<" known there), or none when it is not one.
std::optional<std::size_t> tagLength(std::string_view text, std::size_t at) {
    std::size_t name = at + 1;
    if (name < text.size() && text[name] == '/') {
        ++name;
    }
    if (name >= text.size() || !isAsciiLetter(text[name])) {
        return std::nullopt;
    }
    // Quoted attribute values may hold ">" (title="a>b").
    char quote = 0;
    for (std::size_t i = name + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1 - at;
        } else if (c == '<') {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The named references Anki's editor writes, and the few that plain text holds.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamedReferences = {{
    {"amp", "&"},
    {"lt", "<"},
    {"gt", ">"},
    {"quot", "\""},
    {"apos", "'"},
    {"nbsp", "\u00A0"},
}};

void appendCodePoint(std::string& out, UChar32 c) {
    // The caller passes only scalar values, which always fit.
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    out.append(bytes, static_cast<std::size_t>(length));
}

// Decodes the reference starting at `at` ("&" known there) onto `out`; its length, or none.
std::optional<std::size_t> decodeReference(std::string_view text, std::size_t at,
                                           std::string& out) {
    const std::size_t end = text.find(';', at + 1);
    // No reference is longer than &#x10FFFF;.
    if (end == std::string_view::npos || end - at > 10) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(at + 1, end - at - 1);
    if (name.starts_with('#') && name.size() > 1) {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) {
            return std::nullopt;
        }
        UChar32 value = 0;
        for (const char d : digits) {
            int digit = -1;
            if (d >= '0' && d <= '9') {
                digit = d - '0';
            } else if (hex && d >= 'a' && d <= 'f') {
                digit = d - 'a' + 10;
            } else if (hex && d >= 'A' && d <= 'F') {
                digit = d - 'A' + 10;
            }
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * (hex ? 16 : 10) + digit;
            if (value > 0x10FFFF) {
                return std::nullopt;
            }
        }
        // A surrogate is no character, and NUL none a browser shows.
        if (value == 0 || U_IS_SURROGATE(value)) {
            return std::nullopt;
        }
        appendCodePoint(out, value);
        return end + 1 - at;
    }
    for (const auto& [entity, shown] : kNamedReferences) {
        if (name == entity) {
            out += shown;
            return end + 1 - at;
        }
    }
    return std::nullopt;
}

}  // namespace

bool holdsHtmlTags(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        if (tagLength(text, at)) {
            return true;
        }
    }
    return false;
}

std::string htmlShownText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            if (const auto length = tagLength(html, i)) {
                i += *length;
                continue;
            }
        } else if (c == '&') {
            if (const auto length = decodeReference(html, i, out)) {
                i += *length;
                continue;
            }
        } else if (isHtmlBlank(c)) {
            while (i < html.size() && isHtmlBlank(html[i])) {
                ++i;
            }
            out += ' ';
            continue;
        }
        // The run of plain text up to the next markup or blank, in one piece.
        std::size_t end = i + 1;
        while (end < html.size() && html[end] != '<' && html[end] != '&' &&
               !isHtmlBlank(html[end])) {
            ++end;
        }
        out.append(html.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string withoutSoundReferences(std::string_view text) {
    constexpr std::string_view kOpening = "[sound:";
    std::string out(text);
    // Again from the start after each cut: one reference may close around another's remains.
    for (std::size_t at = out.find(kOpening); at != std::string::npos; at = out.find(kOpening)) {
        const std::size_t end = out.find(']', at);
        if (end == std::string::npos) {
            break;
        }
        out.erase(at, end + 1 - at);
    }
    return out;
}

}  // namespace vesprill
