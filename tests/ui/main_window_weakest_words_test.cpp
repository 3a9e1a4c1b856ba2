// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <map>

#include "app/records_on_demand.h"
#include "app/own_phrase_file.h"
#include "app/read_given_readings.h"
#include "app/round_keeper.h"
#include "app/weakest_words_offer.h"
#include "game/game_texts.h"
#include "game/phrase_category.h"
#include "readings/mecab_reading_source.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/banner_pictures.h"
#include "ui/handler_guard.h"
#include "ui/reading_band.h"

namespace vesprill {
namespace {

// The window with its rounds kept and the 苦手な単語 item offered as the program does it.
class WeakestWordsTest : public MainWindowTest {
  protected:
    WeakestWordsTest()
        : store(folder / "records.sqlite"),
          keeper(store, window, [](const std::string&) {}),
          offer(store, window) {
        controller.setRoundSink(&keeper);
        keeper.setRoundKeptHandler([this] { offer.update(); });
        window.setStartMenuOpening([this] { offer.startMenuOpening(); });
    }
    ~WeakestWordsTest() override { controller.setRoundSink(nullptr); }

    // Rounds kept by another run: each of the phrases answered three times, the first the
    // slowest.
    void keptEarlier(const std::vector<std::string>& phrases) {
        RoundStore earlier(folder / "records.sqlite");
        for (int time = 0; time < 3; ++time) {
            RoundSummary round;
            round.category = StandardWords;
            std::int64_t ms = 20000;
            for (const std::string& phrase : phrases) {
                round.phrases.push_back({phrase, ms, 0});
                ms -= 1000;
                ++round.words;
            }
            earlier.keep(round);
        }
    }
    QStringList startMenu() {
        QStringList captions;
        for (QAction* item : component<QMenu>("startMenu")->actions()) {
            captions << item->text();
        }
        return captions;
    }
    void openStartMenu() { emit component<QMenu>("startMenu")->aboutToShow(); }

    ScratchFolder folder;
    RoundStore store;
    RoundKeeper keeper;
    WeakestWordsOffer offer;
};

const QStringList kBuiltInSets = {"標準単語", "会話文", "ＬＯＶＥ文"};
// Below the sets, after a separator.
const QStringList kAgain = {"", "もう一度"};

TEST_F(WeakestWordsTest, NotOfferedBelowTenPhrasesAnsweredThreeTimes) {
    keptEarlier(
        {"テレビ", "冷蔵庫", "自動車", "電車", "高速道路", "田んぼ", "地球", "ゲーム", "机"});
    openStartMenu();
    EXPECT_EQ(startMenu(), kBuiltInSets + kAgain);
}

TEST_F(WeakestWordsTest, OfferedWhenTheMenuFirstOpensOverEnoughRecordsAndPlaysTheTenWeakest) {
    const std::vector<std::string> eleven = {"テレビ",   "冷蔵庫", "自動車",    "電車",
                                             "高速道路", "田んぼ", "地球",      "ゲーム",
                                             "机",       "学校",   "こんにちは"};
    keptEarlier(eleven);
    // Nothing is read before the menu opens.
    EXPECT_EQ(startMenu(), kBuiltInSets + kAgain);
    openStartMenu();
    EXPECT_EQ(startMenu(), kBuiltInSets + QStringList{"苦手な単語"} + kAgain);

    const std::vector<std::string> weakest = offer.weakestPhrases();
    ASSERT_EQ(weakest.size(), 10u);
    // Slowest a character first: 机 took 12 s for its one character.
    EXPECT_EQ(weakest.front(), "机");

    choose("weakestWordsItem");
    EXPECT_EQ(component<QLabel>("banner")->pixmap().toImage(),
              QPixmap::fromImage(loadBanner(WeakestWords)).toImage());
    EXPECT_EQ(component<QLabel>("banner")->accessibleName(), "苦手な単語");
    countIn();
    const QString first = labelText("phraseLine");
    EXPECT_NE(std::find(weakest.begin(), weakest.end(), first.toStdString()), weakest.end());
    answer(first);
    EXPECT_EQ(labelText("scoreBox"), "1");
    for (int left = kGameSeconds; left > 0; --left) {
        tick("clockTimer");
    }
    std::vector<KeptRound> kept = store.roundsOf(WeakestWords);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].phraseSetName, "苦手な単語");
    EXPECT_EQ(kept[0].words, 1);
    // Still enough: the item stays, once, below the sets.
    EXPECT_EQ(startMenu(), kBuiltInSets + QStringList{"苦手な単語"} + kAgain);
}

// Ranked by the kana of the readings the game was given: 机 (12 s for つくえ, 4 s a kana) is
// no longer first for being short; テレビ, of kana alone, keeps its 20 s for three characters.
TEST_F(WeakestWordsTest, RankedByTheKanaOfTheGivenReadings) {
    keptEarlier({"テレビ", "冷蔵庫", "自動車", "電車", "高速道路", "田んぼ", "地球", "ゲーム", "机",
                 "学校", "こんにちは"});
    offer.setGivenReadings([this] {
        GivenReadings given;
        given.addBuiltIn(bank);
        return given;
    });
    const std::vector<std::string> weakest = offer.weakestPhrases();
    ASSERT_EQ(weakest.size(), 10u);
    // テレビ 6.7 s a kana, 田んぼ 15 s for たんぼ, ゲーム 13 s for three, 電車 17 s for でんしゃ.
    EXPECT_EQ(std::vector<std::string>(weakest.begin(), weakest.begin() + 5),
              (std::vector<std::string>{"テレビ", "田んぼ", "ゲーム", "電車", "机"}));
}

TEST_F(WeakestWordsTest, AddedWhenARoundBringsTheTenthPhraseToThreeAnswers) {
    keptEarlier(
        {"テレビ", "冷蔵庫", "自動車", "電車", "高速道路", "田んぼ", "地球", "ゲーム", "机"});
    openStartMenu();
    EXPECT_EQ(startMenu(), kBuiltInSets + kAgain);
    // 学校, answered three times in this run's round, is the tenth.
    bank.setOwnPhrases({"学校"});
    controller.startOwnGame({"学校"});
    countIn();
    for (int i = 0; i < 3; ++i) {
        answer("学校");
    }
    for (int left = kGameSeconds; left > 0; --left) {
        tick("clockTimer");
    }
    EXPECT_EQ(startMenu(), kBuiltInSets + QStringList{"苦手な単語"} + kAgain);
}

// The records' module gone from beside the program, a records file there: the menu opens as it
// always did, and the fault is told once, when a round ends.
TEST_F(WeakestWordsTest, AMissingRecordsModuleLeavesTheMenuAndIsToldWhenARoundEnds) {
    keptEarlier({"テレビ", "冷蔵庫", "自動車", "電車", "高速道路", "田んぼ", "地球", "ゲーム", "机",
                 "学校"});
    const std::filesystem::path module = folder / "vesprill-records.so";
    RecordsOnDemand records(module, folder / "records.sqlite");
    std::vector<std::string> faults;
    RoundKeeper moduleKeeper(records, window,
                             [&faults](const std::string& fault) { faults.push_back(fault); });
    WeakestWordsOffer moduleOffer(records, window);
    controller.setRoundSink(&moduleKeeper);
    window.setStartMenuOpening([&moduleOffer] { moduleOffer.startMenuOpening(); });
    std::vector<std::string> boxes;
    setErrorReporter([&boxes](const std::string& message) { boxes.push_back(message); });

    openStartMenu();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(startMenu(), kBuiltInSets + kAgain);
    for (int round = 0; round < 2; ++round) {
        choose("standardWordsItem");
        countIn();
        for (int left = kGameSeconds; left > 0; --left) {
            tick("clockTimer");
        }
    }
    setErrorReporter(nullptr);
    controller.setRoundSink(&keeper);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].find(module.string() + " を読み込めません: "), 0u) << faults[0];
}

// Readings shown in a 苦手な単語 game of a later run, for each phrase that came on the line.
class WeakestWordsReadingsTest : public WeakestWordsTest {
  protected:
    WeakestWordsReadingsTest() {
        controller.setReadingSource(&mecab);
        offer.setGivenReadings([this] { return readGivenReadings(bank, folder / "phrases.txt"); });
        bank.fill();
        choose("readingsItem");
    }
    ~WeakestWordsReadingsTest() override { controller.setReadingSource(nullptr); }

    std::map<std::string, std::string> playWeakest() {
        openStartMenu();
        choose("weakestWordsItem");
        countIn();
        std::map<std::string, std::string> seen;
        for (int answers = 0; answers < 200 && seen.size() < 10; ++answers) {
            const QString phrase = labelText("phraseLine");
            auto* band = window.findChild<ReadingBand*>("readingBand");
            seen[phrase.toStdString()] = band != nullptr && band->isVisibleTo(&window)
                                             ? band->text().toStdString()
                                             : std::string();
            answer(phrase);
        }
        return seen;
    }

    MecabReadingSource mecab;
};

// Nine phrases of the player's file, each with a reading MeCab would not give, and a built-in
// one.
const std::vector<std::string> kPlayersWeakest = {"薔薇", "二人目", "明日", "今日", "紅葉",
                                                  "上手", "一日",   "生物", "人気", "冷蔵庫"};
const char* const kPlayersFile =
    "薔薇\tそうび\n二人目\tフタリメ\n明日\tあす\n今日\tこんにち\n紅葉\tもみじ\n"
    "上手\tうわて\n一日\tついたち\n生物\tなまもの\n人気\tひとけ\n";

TEST_F(WeakestWordsReadingsTest, PhrasesOfThePlayersFileShowThePlayersReadingInALaterRun) {
    keptEarlier(kPlayersWeakest);
    putFile(folder / "phrases.txt", kPlayersFile);
    const std::map<std::string, std::string> expected = {
        {"薔薇", "そうび"}, {"二人目", "ふたりめ"},   {"明日", "あす"},     {"今日", "こんにち"},
        {"紅葉", "もみじ"}, {"上手", "うわて"},       {"一日", "ついたち"}, {"生物", "なまもの"},
        {"人気", "ひとけ"}, {"冷蔵庫", "れいぞうこ"},
    };
    EXPECT_EQ(playWeakest(), expected);
}

TEST_F(WeakestWordsReadingsTest, WithoutAUsableFileThePhrasesGoToMecabAndTheBuiltInKeepTheirs) {
    keptEarlier(kPlayersWeakest);
    // A control character makes the file one the own set refuses.
    putFile(folder / "phrases.txt", std::string(kPlayersFile) + "壊れた\x01行\n");
    const std::map<std::string, std::string> seen = playWeakest();
    ASSERT_EQ(seen.size(), 10U);
    EXPECT_EQ(seen.at("薔薇"), "ばら");
    EXPECT_EQ(seen.at("明日"), "あした");
    EXPECT_EQ(seen.at("冷蔵庫"), "れいぞうこ");
}

}  // namespace
}  // namespace vesprill
