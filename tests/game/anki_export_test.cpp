// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/anki_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/phrase_text.h"

namespace vesprill {
namespace {

using Fields = std::vector<std::string>;

// Pairs a note's starting line with its fields, so a whole list of notes compares with a single
// ==.
struct Note {
    int line;
    Fields fields;
    bool operator==(const Note&) const = default;
};

// Reads until next() returns false. The markup is read only after that, once the reader has passed
// any header.
std::vector<Note> notesOf(const std::string& text, FieldMarkup* markup = nullptr) {
    AnkiExportReader reader(text);
    std::vector<Note> notes;
    // One ExportNote is reused, and each call to next() overwrites it.
    ExportNote note;
    while (reader.next(note)) {
        notes.push_back({note.line, note.fields});
    }
    if (markup != nullptr) {
        *markup = reader.markup();
    }
    return notes;
}

TEST(AnkiExportTest, SplitsNotesIntoFields) {
    struct Case {
        const char* rule;
        std::string text;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {"hand-written lines",
         "薔薇\tばら\n\n# 注\n檸檬\r\n",
         {{1, {"薔薇", "ばら"}}, {4, {"檸檬"}}}},
        {"blanks at the line's ends", "\t\u3000 薔薇\tばら \t\r\n", {{1, {"薔薇", "ばら ", ""}}}},
        {"no quoting without Anki's header",
         "\"引用\"\t\"\"\n\"a\tb",
         {{1, {"\"引用\"", "\"\""}}, {2, {"\"a", "b"}}}},
        {"quoted fields with a header",
         "#separator:tab\n\"say \"\"はい\"\"\"\t\"a\tb\"\t\"\"\n",
         {{2, {"say \"はい\"", "a\tb", ""}}}},
        {"a quoted field over lines, the next note's line counted on",
         "#separator:tab\n#html:false\n猫\t\"cat\nfeline\r\nkitty\"\tneko\n犬\tdog\n",
         {{3, {"猫", "cat\nfeline\r\nkitty", "neko"}}, {6, {"犬", "dog"}}}},
        {"text after a closing quote kept", "#html:true\n\"a\"b\tc\n", {{2, {"ab", "c"}}}},
        {"a quote inside an unquoted field",
         "#html:true\nsay \"hi\"\tc\n",
         {{2, {"say \"hi\"", "c"}}}},
        {"Anki's columns left out",
         "#separator:tab\n#html:false\n#guid column:1\n#notetype column:2\n#deck column:3\n"
         "#tags column:7\n"
         "f!h8`1Ux\t日本語（基本）\t日本語::N5\t食べる\tto eat\t 食[た]べる\tverb JLPT\n",
         {{7, {"食べる", "to eat", " 食[た]べる"}}}},
        {"a header line after the first note is a comment",
         "猫\n#guid column:1\n犬\tdog\n",
         {{1, {"猫"}}, {3, {"犬", "dog"}}}},
        {"a malformed column is left alone",
         "#guid column:x\n#deck column:0\n#tags column:2z\na\tb\n",
         {{4, {"a", "b"}}}},
    };
    // The rule's name is printed with any failure, so a failing case names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(notesOf(c.text), c.notes) << c.rule;
    }
}

TEST(AnkiExportTest, TheHeaderSaysWhetherFieldsAreHtml) {
    struct Case {
        std::string text;
        FieldMarkup markup;
    };
    // The markup is taken only from an #html line in the header before the first note. The same
    // line after a note is a comment, which leaves Unsaid.
    const Case cases[] = {
        {"#separator:tab\n#html:true\n猫\n", FieldMarkup::Html},
        {"#separator:tab\n#html:false\n猫\n", FieldMarkup::Plain},
        {"#separator:tab\n猫\n", FieldMarkup::Unsaid},
        {"猫\n#html:true\n", FieldMarkup::Unsaid},
        {"猫\n", FieldMarkup::Unsaid},
    };
    for (const Case& c : cases) {
        // Starts from Unsaid so the case can see what notesOf wrote over it.
        FieldMarkup markup = FieldMarkup::Unsaid;
        notesOf(c.text, &markup);
        EXPECT_EQ(markup, c.markup) << c.text;
    }
}

TEST(AnkiExportTest, AQuoteNeverClosedIsRefusedNamingItsLine) {
    try {
        notesOf("#separator:tab\n猫\tcat\n犬\t\"dog\nwoof\n");
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "accepted";
    } catch (const PhraseTextError& error) {
        EXPECT_STREQ(error.what(), "phrases.txt の 3 行目の \" が閉じられていません。");
    }
}

}  // namespace
}  // namespace vesprill
