// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesprill {

// One note of a phrases.txt: its fields in order, without the columns the header names as
// Anki's own, and the line it starts on.
struct ExportNote {
    int line = 0;
    std::vector<std::string> fields;
};

// How the header lines say the fields are written.
enum class FieldMarkup { Unsaid, Plain, Html };

// The notes of a phrases.txt, whether written by hand (one note a line, fields split by tabs)
// or exported by Anki as "Notes in Plain Text". Anki's header lines come first: "#separator:tab",
// "#html:true" or "#html:false", and "#guid column:N", "#notetype column:N", "#deck column:N",
// "#tags column:N" (counted from 1), whose columns are left out. With such a header, a field
// that starts with a double quote is quoted as Anki quotes it: "" is one ", and the field may
// hold tabs and line ends. A hand-written file knows no quoting: a " is a character like any.
//
// Blanks at both ends of a line are dropped; lines left empty, and lines whose first character
// is then "#", are skipped.
class AnkiExportReader {
  public:
    // The text must be well-formed UTF-8 and outlive the reader.
    explicit AnkiExportReader(std::string_view text);

    // The next note, or false at the end. Throws PhraseTextError for a quote never closed.
    bool next(ExportNote& note);

    FieldMarkup markup() const { return markup_; }

  private:
    void readHeaderLine(std::string_view line);
    // One field of the note from pos_, up to its tab or line end, which is left unread.
    void readField(int line, std::string& field);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 0;
    bool header_ = true;
    bool quoting_ = false;
    FieldMarkup markup_ = FieldMarkup::Unsaid;
    std::vector<int> skippedColumns_;  // from 0
};

}  // namespace vesprill
