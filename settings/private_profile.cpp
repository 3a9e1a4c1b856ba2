// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/private_profile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vesprill {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

// One line of the text: its content, and where its line break (if any) ends.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;  // before "\r\n" or "\n"
    std::size_t end = 0;         // after the line break
    std::string_view content;
    // The break a line needs before another can follow it: none, the whole file's one, or the
    // line feed that completes a carriage return.
    std::string_view missingBreak(std::string_view text, std::string_view lineBreak) const {
        if (end > 0 && text[end - 1] == '\n') {
            return {};
        }
        return end > contentEnd ? "\n" : lineBreak;
    }
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        Line line;
        line.begin = begin;
        if (newline == std::string_view::npos) {
            // A carriage return that ends the text is a line break cut short.
            line.end = text.size();
            line.contentEnd = text.ends_with('\r') ? line.end - 1 : line.end;
        } else {
            line.contentEnd = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
            line.end = newline + 1;
        }
        line.content = text.substr(line.begin, line.contentEnd - line.begin);
        lines.push_back(line);
        begin = line.end;
    }
    return lines;
}

// A line whose first non-blank character is "[" opens a section, named up to the "]". Without
// a "]" it opens none, and it and the lines after it stay in the section before it.
std::optional<std::string_view> sectionName(std::string_view content) {
    content = trimmed(content);
    const std::size_t close = content.find(']');
    if (!content.starts_with('[') || close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimmed(content.substr(1, close - 1));
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

// One matching pair of quotation marks around a value is not part of it.
std::string_view unquoted(std::string_view value) {
    if (value.size() > 1 && isQuote(value.front()) && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entry(std::string_view content) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Entry{trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1))};
}

// Where a section's lines lie: the header's index and the index past its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string_view> found = sectionName(lines[i].content);
        if (found && sameName(*found, name)) {
            std::size_t end = i + 1;
            while (end < lines.size() && !sectionName(lines[end].content)) {
                ++end;
            }
            return SectionSpan{i, end};
        }
    }
    return std::nullopt;
}

// A new line takes the break the file already uses; a file without one gets the Linux break.
std::string_view lineBreakOf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
        return text.ends_with('\r') ? "\r\n" : "\n";
    }
    return newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

PrivateProfile::PrivateProfile(std::string text) : text_(std::move(text)) {}

std::string PrivateProfile::value(std::string_view section, std::string_view key) const {
    const std::vector<Line> lines = splitLines(text_);
    const std::optional<SectionSpan> span = findSection(lines, section);
    if (!span) {
        return {};
    }
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const std::optional<Entry> found = entry(lines[i].content);
        if (found && sameName(found->key, key)) {
            // The limit applies to the text as it stands in the file, quotes and all.
            return std::string(unquoted(found->value.substr(0, kValueLimit)));
        }
    }
    return {};
}

void PrivateProfile::setValue(std::string_view section, std::string_view key,
                              std::string_view value) {
    const std::string_view lineBreak = lineBreakOf(text_);
    std::string line;
    line.append(key).append("=").append(value);

    const std::vector<Line> lines = splitLines(text_);
    const std::optional<SectionSpan> span = findSection(lines, section);
    if (!span) {
        if (!lines.empty()) {
            text_.append(lines.back().missingBreak(text_, lineBreak));
        }
        text_.append("[").append(section).append("]").append(lineBreak);
        text_.append(line).append(lineBreak);
        return;
    }

    // Blank lines and comments after the section's last key usually lead into the next
    // section, so a new key goes straight after the last key (or the header).
    std::size_t after = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const std::optional<Entry> found = entry(lines[i].content);
        if (!found) {
            continue;
        }
        if (sameName(found->key, key)) {
            text_.replace(lines[i].begin, lines[i].contentEnd - lines[i].begin, line);
            return;
        }
        after = i;
    }
    std::string inserted(lines[after].missingBreak(text_, lineBreak));
    inserted.append(line).append(lineBreak);
    text_.insert(lines[after].end, inserted);
}

}  // namespace vesprill
