// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "readings/mecab_reading_source.h"

namespace vesprill {
namespace {

struct CommonWord {
    const char* word;
    // As a dictionary of the language gives it.
    const char* reading;
    // Where the game's reading is known to differ: what it gives instead.
    const char* differs = nullptr;
};

// A hundred everyday words of a learner's first years: people, time, places, things, and the
// common adjectives and verbs in their dictionary forms.
const CommonWord kCommonWords[] = {
    {"学生", "がくせい"},
    {"先生", "せんせい"},
    {"友達", "ともだち"},
    {"家族", "かぞく"},
    {"父", "ちち"},
    {"母", "はは"},
    {"兄", "あに"},
    {"姉", "あね"},
    {"弟", "おとうと"},
    {"妹", "いもうと"},
    {"子供", "こども"},
    {"大人", "おとな"},
    {"名前", "なまえ"},
    {"時間", "じかん"},
    {"今日", "きょう"},
    {"明日", "あした"},
    {"昨日", "きのう"},
    {"今朝", "けさ"},
    {"毎日", "まいにち"},
    {"週末", "しゅうまつ"},
    {"今年", "ことし"},
    {"去年", "きょねん"},
    {"来年", "らいねん"},
    {"誕生日", "たんじょうび"},
    {"日曜日", "にちようび"},
    {"月曜日", "げつようび"},
    {"二十歳", "はたち", "にじゅうさい"},
    {"天気", "てんき"},
    {"雨", "あめ"},
    {"雪", "ゆき"},
    {"空", "そら"},
    {"山", "やま"},
    {"海", "うみ"},
    {"花", "はな"},
    {"水", "みず"},
    {"お茶", "おちゃ"},
    {"牛乳", "ぎゅうにゅう"},
    {"料理", "りょうり"},
    {"朝ご飯", "あさごはん"},
    {"野菜", "やさい"},
    {"果物", "くだもの"},
    {"肉", "にく"},
    {"魚", "さかな"},
    {"卵", "たまご"},
    {"お土産", "おみやげ"},
    {"電話", "でんわ"},
    {"写真", "しゃしん"},
    {"映画", "えいが"},
    {"音楽", "おんがく"},
    {"新聞", "しんぶん"},
    {"手紙", "てがみ"},
    {"切手", "きって"},
    {"辞書", "じしょ"},
    {"鉛筆", "えんぴつ"},
    {"時計", "とけい"},
    {"眼鏡", "めがね"},
    {"財布", "さいふ"},
    {"部屋", "へや"},
    {"台所", "だいどころ"},
    {"玄関", "げんかん"},
    {"病院", "びょういん"},
    {"銀行", "ぎんこう"},
    {"郵便局", "ゆうびんきょく"},
    {"図書館", "としょかん"},
    {"駅", "えき"},
    {"会社", "かいしゃ"},
    {"仕事", "しごと"},
    {"会議", "かいぎ"},
    {"旅行", "りょこう"},
    {"地図", "ちず"},
    {"自転車", "じてんしゃ"},
    {"飛行機", "ひこうき"},
    {"地下鉄", "ちかてつ"},
    {"上手", "じょうず"},
    {"下手", "へた"},
    {"大丈夫", "だいじょうぶ"},
    {"元気", "げんき"},
    {"有名", "ゆうめい"},
    {"便利", "べんり"},
    {"簡単", "かんたん"},
    {"宿題", "しゅくだい"},
    {"試験", "しけん"},
    {"日本語", "にほんご"},
    {"一人暮らし", "ひとりぐらし"},
    {"新しい", "あたらしい"},
    {"美味しい", "おいしい"},
    {"難しい", "むずかしい"},
    {"優しい", "やさしい"},
    {"忙しい", "いそがしい"},
    {"大きい", "おおきい"},
    {"小さい", "ちいさい"},
    {"食べる", "たべる"},
    {"飲む", "のむ"},
    {"話す", "はなす"},
    {"聞く", "きく"},
    {"行く", "いく"},
    {"来る", "くる"},
    {"帰る", "かえる"},
    {"起きる", "おきる"},
    {"働く", "はたらく"},
};

TEST(CommonWordsTest, AHundredEverydayWordsReadAsADictionaryReadsThem) {
    void* library = dlopen("libmecab.so.2", RTLD_NOW);
    if (library == nullptr) {
        GTEST_SKIP() << "libmecab2 is not installed (scripts/setup.sh)";
    }
    dlclose(library);
    EXPECT_EQ(std::size(kCommonWords), 100U);
    MecabReadingSource source;
    int differing = 0;
    for (const CommonWord& c : kCommonWords) {
        const std::string reading = source.readingOf(c.word);
        if (c.differs == nullptr) {
            EXPECT_EQ(reading, c.reading) << c.word;
        } else {
            // Named here so that a change, better or worse, is seen.
            EXPECT_EQ(reading, c.differs) << c.word;
            ++differing;
        }
    }
    EXPECT_LE(differing, 2);
}

}  // namespace
}  // namespace vesprill
