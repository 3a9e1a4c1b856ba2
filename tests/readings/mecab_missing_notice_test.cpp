// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/mecab_missing_notice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "readings/mecab_reading_source.h"

namespace vesprill {
namespace {

// When the library cannot be loaded, the wrapper answers the notice only for the first reading
// asked for. It gives an empty reading for every later request, whether for the same word or a
// different one.
TEST(MecabMissingNoticeTest, TheFirstReadingWantedWithoutMecabSaysSoAndOnlyOnce) {
    EXPECT_STREQ(kMecabMissingNotice, "読みがありません\uFF08MeCab がありません\uFF09");
    MecabReadingSource missing("libmecab-not-installed.so.2");
    MecabMissingNotice readings(missing);
    EXPECT_EQ(readings.readingOf("薔薇"), kMecabMissingNotice);
    EXPECT_EQ(readings.readingOf("薔薇"), "");
    EXPECT_EQ(readings.readingOf("憂鬱"), "");
}

// A dictionary that fails to open is told in the same way as a missing library. A working analyser
// that lacks a word (檸檬) gives an empty reading with no notice, and the next word (薔薇) still reads
// normally.
TEST(MecabMissingNoticeTest, AMissingDictionaryIsToldTooButAnUnknownWordIsNot) {
    // The library must be loadable for the dictionary half to mean anything; the handle opened
    // here is closed at once and only probes for it.
    void* library = dlopen("libmecab.so.2", RTLD_NOW);
    if (library == nullptr) {
        GTEST_SKIP() << "libmecab2 is not installed (scripts/setup.sh)";
    }
    dlclose(library);
    MecabReadingSource noDictionary("libmecab.so.2", "-d /nonexistent/dictionary");
    MecabMissingNotice withoutDictionary(noDictionary);
    EXPECT_EQ(withoutDictionary.readingOf("薔薇"), kMecabMissingNotice);
    EXPECT_EQ(withoutDictionary.readingOf("薔薇"), "");

    MecabReadingSource mecab;
    MecabMissingNotice readings(mecab);
    EXPECT_EQ(readings.readingOf("檸檬"), "");
    EXPECT_EQ(readings.readingOf("薔薇"), "ばら");
}

}  // namespace
}  // namespace vesprill
