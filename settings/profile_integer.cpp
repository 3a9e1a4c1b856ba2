// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_integer.h"

#include <cstdint>
#include <optional>

namespace vesprill {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<int> parseHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const std::optional<int> digit = hexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<int> parseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The magnitude of the most negative value is one more than the largest positive one.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<int> parse(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return parseHex(text.substr(2));
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return parseHex(text.substr(1));
    }
    return parseDecimal(text);
}

}  // namespace

// The readers first rewrite a leading "0x" or "0X" as "$" when more text follows; the parser
// takes "0x" as a hexadecimal prefix itself and rejects it with nothing after it, so the
// rewrite changes no result and is left out.
int profileInteger(std::string_view text, int defaultValue) {
    return parse(text).value_or(defaultValue);
}

}  // namespace vesprill
