// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A write into any text: the value reads back, another key reads as before, writing it again
// changes nothing, and every line but the one written (or the lines added) survives as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "settings/private_profile.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A name that reads back as itself: nothing the format gives a meaning, no blanks at its ends.
std::string name(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(12);
    std::erase_if(text, [](char c) {
        return c == '\n' || c == '\r' || c == '[' || c == ']' || c == '=' || isBlank(c);
    });
    return text;
}

bool quoted(std::string_view text) {
    return text.size() > 1 && (text.front() == '"' || text.front() == '\'') &&
           text.back() == text.front();
}

// A value that reads back as itself: on one line, no blanks at its ends, and not between a
// matching pair of quotation marks, which the reader would take off.
std::string value(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(vesprill::PrivateProfile::kValueLimit);
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    while (!text.empty() && isBlank(text.front())) {
        text.erase(text.begin());
    }
    while (!text.empty() && (isBlank(text.back()) || quoted(text))) {
        text.pop_back();
    }
    return text;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

// Lines with their breaks, so that a changed break shows.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        result.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

// A carriage return before the line feed, or at the very end, is part of the break.
std::string_view content(std::string_view line) {
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// Old lines and new lines agree but for at most one old line replaced and at most two new
// lines, each of them the written key or its section's header.
bool onlyTheWrittenLinesDiffer(std::string_view before, std::string_view after,
                               std::string_view header, std::string_view entry) {
    const std::vector<std::string_view> oldLines = lines(before);
    const std::vector<std::string_view> newLines = lines(after);
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() &&
           oldLines[prefix] == newLines[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t oldMiddle = oldLines.size() - prefix - suffix;
    std::size_t newMiddle = newLines.size() - prefix - suffix;
    std::size_t firstWritten = prefix;
    if (oldMiddle == 1 && newMiddle >= 1) {
        // An old last line without a break may have gained one, with new lines after it.
        const std::string_view old = oldLines[prefix];
        if (!old.ends_with('\n') && newLines[prefix] != old &&
            content(newLines[prefix]) == content(old)) {
            ++firstWritten;
            --newMiddle;
        }
    }
    if (oldMiddle > 1 || newMiddle > 2) {
        return false;
    }
    for (std::size_t i = firstWritten; i < firstWritten + newMiddle; ++i) {
        if (content(newLines[i]) != header && content(newLines[i]) != entry) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = name(input);
    const std::string key = name(input);
    const std::string written = value(input);
    const std::string otherSection = name(input);
    const std::string otherKey = name(input);
    const std::string text = input.ConsumeRemainingBytesAsString();

    vesprill::PrivateProfile profile(text);
    const std::string otherBefore = profile.value(otherSection, otherKey);
    profile.setValue(section, key, written);
    const std::string after = profile.text();

    check(profile.value(section, key) == written);
    if (!sameName(section, otherSection) || !sameName(key, otherKey)) {
        check(profile.value(otherSection, otherKey) == otherBefore);
    }
    check(onlyTheWrittenLinesDiffer(text, after, "[" + section + "]", key + "=" + written));

    profile.setValue(section, key, written);
    check(profile.text() == after);
    return 0;
}
