// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/mecab_reading_source.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

// The real analyser, with Debian's dictionary, as the program uses it; the test command
// installs both.
class MecabReadingSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        void* library = dlopen("libmecab.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr) {
            library = dlopen("libmecab.so.2", RTLD_NOW);
        }
        if (library == nullptr) {
            GTEST_SKIP() << "libmecab2 is not installed (scripts/setup.sh)";
        }
        dlclose(library);
    }
};

TEST_F(MecabReadingSourceTest, ReadsWordsTheDictionaryKnowsInHiragana) {
    MecabReadingSource source;
    EXPECT_FALSE(source.started()) << "started before any reading was asked for";
    struct Case {
        const char* phrase;
        const char* reading;
    };
    const Case cases[] = {
        {"薔薇", "ばら"},
        {"憂鬱", "ゆううつ"},
        {"お疲れさまです", "おつかれさまです"},
        {"東京タワー", "とうきょうたわー"},
        // Punctuation reads as itself; the blank between words is kept.
        {"今日は雨？", "きょうはあめ？"},
        {"東京 大阪", "とうきょう おおさか"},
        {"冷蔵庫", "れいぞうこ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(source.readingOf(c.phrase), c.reading) << c.phrase;
    }
    EXPECT_TRUE(source.started());
}

TEST_F(MecabReadingSourceTest, APhraseWithAWordWithoutAReadingHasNone) {
    MecabReadingSource source;
    // 檸檬 is not in ipadic; nor are made-up katakana words or Latin letters.
    for (const char* phrase : {"檸檬", "檸檬の木", "ヴェスプリルの机", "ABC", "机とABC"}) {
        EXPECT_EQ(source.readingOf(phrase), "") << phrase;
    }
    // And the analyser goes on reading the next phrase.
    EXPECT_EQ(source.readingOf("机"), "つくえ");
}

TEST_F(MecabReadingSourceTest, CommonWordsTheDictionaryReadsOtherwiseTakeTheirEverydayReading) {
    MecabReadingSource source;
    struct Case {
        const char* phrase;
        const char* reading;
    };
    const Case cases[] = {
        // ipadic: いちにん, ににん, にっぽん, にっぽんじん, みょうごにち.
        {"一人", "ひとり"},
        {"二人", "ふたり"},
        {"日本", "にほん"},
        {"日本人", "にほんじん"},
        {"明後日", "あさって"},
        // The same words inside others, as ipadic splits those.
        {"一人旅", "ひとりたび"},
        {"二人目", "ふたりめ"},
        {"日本酒", "にほんしゅ"},
        {"一人一人", "ひとりひとり"},
        {"明後日の朝", "あさってのあさ"},
        {"二人で日本へ", "ふたりでにほんへ"},
        // A numeral that ends a larger number, and the words ipadic has whole, stay as read.
        {"十一人", "じゅういちにん"},
        {"二十二人", "にじゅうににん"},
        {"一人前", "いちにんまえ"},
        {"二人三脚", "ににんさんきゃく"},
        {"一人っ子", "ひとりっこ"},
        {"日本語", "にほんご"},
        {"三人", "さんにん"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(source.readingOf(c.phrase), c.reading) << c.phrase;
    }
}

TEST(MecabReadingSourceMissingTest, WithoutTheLibraryOrADictionaryNoPhraseHasAReading) {
    MecabReadingSource noLibrary("libmecab-not-installed.so.2");
    EXPECT_EQ(noLibrary.readingOf("薔薇"), "");
    EXPECT_EQ(noLibrary.readingOf("机"), "");
    EXPECT_FALSE(noLibrary.started());

    void* library = dlopen("libmecab.so.2", RTLD_NOW);
    if (library == nullptr) {
        GTEST_SKIP() << "libmecab2 is not installed (scripts/setup.sh)";
    }
    dlclose(library);
    MecabReadingSource noDictionary("libmecab.so.2", "-d /nonexistent/dictionary");
    EXPECT_EQ(noDictionary.readingOf("薔薇"), "");
    EXPECT_FALSE(noDictionary.started());
}

}  // namespace
}  // namespace vesprill
