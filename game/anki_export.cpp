// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/anki_export.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "game/phrase_text.h"
#include "game/text_blanks.h"

namespace vesprill {

namespace {

constexpr std::array<std::string_view, 4> kColumnKeys = {
    "#guid column:",
    "#notetype column:",
    "#deck column:",
    "#tags column:",
};

// The line from `at` to its end, without the LF and a CR before it.
std::string_view lineFrom(std::string_view text, std::size_t at) {
    std::string_view line = text.substr(at);
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

AnkiExportReader::AnkiExportReader(std::string_view text) : text_(text) {}

void AnkiExportReader::readHeaderLine(std::string_view line) {
    if (line.starts_with("#separator:") || line.starts_with("#html:")) {
        quoting_ = true;
        if (line == "#html:true") {
            markup_ = FieldMarkup::Html;
        } else if (line == "#html:false") {
            markup_ = FieldMarkup::Plain;
        }
        return;
    }
    for (const std::string_view key : kColumnKeys) {
        if (line.starts_with(key)) {
            quoting_ = true;
            const std::string_view number = line.substr(key.size());
            int column = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), column);
            if (error == std::errc() && end == number.data() + number.size() && column >= 1) {
                skippedColumns_.push_back(column - 1);
            }
        }
    }
}

void AnkiExportReader::readField(int line, std::string& field) {
    field.clear();
    if (quoting_ && pos_ < text_.size() && text_[pos_] == '"') {
        ++pos_;
        for (;;) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                throw PhraseTextError("phrases.txt の " + std::to_string(line) +
                                      " 行目の \" が閉じられていません。");
            }
            const std::string_view part = text_.substr(pos_, quote - pos_);
            line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
            field.append(part);
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                field += '"';
                ++pos_;
                continue;
            }
            break;
        }
    }
    // Unquoted, or what follows a closing quote before the tab, as Anki's reader keeps it.
    // By hand: find_first_of searches its set once for every character of the text.
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\t' && text_[end] != '\n') {
        ++end;
    }
    std::string_view rest = text_.substr(pos_, end - pos_);
    if (end < text_.size() && text_[end] == '\n' && rest.ends_with('\r')) {
        rest.remove_suffix(1);
    }
    field.append(rest);
    pos_ = end;
}

bool AnkiExportReader::next(ExportNote& note) {
    while (pos_ < text_.size()) {
        ++line_;
        const std::string_view line = withoutEndBlanks(lineFrom(text_, pos_));
        if (line.empty() || line.starts_with('#')) {
            if (header_) {
                readHeaderLine(line);
            }
            const std::size_t end = text_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            continue;
        }
        header_ = false;
        // The blanks before the first field go with the line's.
        pos_ = static_cast<std::size_t>(line.data() - text_.data());
        note.line = line_;
        // The note's strings are kept from one note to the next, and their room with them.
        std::size_t kept = 0;
        int column = 0;
        for (;;) {
            if (kept == note.fields.size()) {
                note.fields.emplace_back();
            }
            readField(note.line, note.fields[kept]);
            if (std::find(skippedColumns_.begin(), skippedColumns_.end(), column) ==
                skippedColumns_.end()) {
                ++kept;
            }
            ++column;
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                break;
            }
            ++pos_;  // the tab
        }
        if (pos_ < text_.size()) {
            ++pos_;  // the line end
        }
        note.fields.resize(kept);
        return true;
    }
    return false;
}

}  // namespace vesprill
