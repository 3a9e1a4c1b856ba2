// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/misconverted_phrases_list.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "game/phrase_category.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"
#include "ui/records/records_window.h"

namespace vesprill {
namespace {

// One round of the set given, each phrase answered after the misses listed with it.
void keep(RoundStore& store, int category,
          const std::vector<std::pair<std::string, std::vector<PhraseMiss>>>& phrases,
          std::int64_t msAPhrase = 2000) {
    // Every round gets the same start time, one second after the epoch; only the set, the phrases
    // and their misses differ from call to call.
    RoundSummary round;
    round.category = category;
    round.startedAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(1000));
    for (const auto& [text, missed] : phrases) {
        // The third field is the phrase's miss count, taken from the list's length so that it
        // agrees with the list stored beside it.
        round.phrases.push_back({text, msAPhrase, static_cast<int>(missed.size())});
        round.misses += static_cast<int>(missed.size());
        round.phrases.back().missed = missed;
        // Each phrase counts as one word, so a round's word count equals its number of phrases.
        ++round.words;
    }
    store.keep(round);
}

// Collects the list's rows as shown, top to bottom, so a whole list can be compared in one
// expectation.
QStringList items(QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row) {
        out.push_back(list->item(row)->text());
    }
    return out;
}

class MisconvertedPhrasesListTest : public testing::Test {
  protected:
    // The store's file lives in the scratch folder, which is declared first and so exists before
    // the store opens it.
    MisconvertedPhrasesListTest() : store(folder / "records.sqlite") {}

    ScratchFolder folder;
    RoundStore store;
};

TEST_F(MisconvertedPhrasesListTest, TheSetsPhrasesMostOftenConvertedWrongly) {
    const PhraseMiss kisha{MissKind::WrongCandidate, "記者"};
    // Only WrongCandidate misses count: 汽車 gathers 記者 twice, then once more along with 帰社, while
    // the Unconverted and Mistyped misses add nothing, so 机 never appears.
    keep(store, OwnWords,
         {{"汽車", {kisha, kisha, {MissKind::Unconverted, "きしゃ"}}},
          {"暑い", {{MissKind::WrongCandidate, "熱い"}, {MissKind::WrongCandidate, "厚い"}}},
          {"汽車", {kisha, {MissKind::WrongCandidate, "帰社"}}},
          {"机", {{MissKind::Mistyped, "杌"}}}});
    keep(store, StandardWords, {{"電車", {{MissKind::WrongCandidate, "電社"}}}});

    RecordsWindow window(store, folder / "set.ini", nullptr);
    window.present();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("misconvertedList"));
    ASSERT_NE(list, nullptr);
    // The window opens on StandardWords, the set of the round kept last; both rounds share one
    // start time.
    ASSERT_EQ(window.shownSet(), StandardWords);
    EXPECT_EQ(items(list), QStringList{"電車 ← 電社 ×1"});
    auto* chooser = window.findChild<QComboBox*>(QStringLiteral("setChooser"));
    ASSERT_NE(chooser, nullptr);
    const int own = chooser->findData(OwnWords);
    chooser->setCurrentIndex(own);
    // activated is emitted by hand because setCurrentIndex, unlike a pick by the user, does not
    // send it.
    emit chooser->activated(own);
    // 汽車, with four wrong candidates, comes before 暑い, with two.
    EXPECT_EQ(items(list), (QStringList{"汽車 ← 記者 ×3、帰社 ×1", "暑い ← 厚い ×1、熱い ×1"}));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(node, nullptr);
    // The list's accessible name is what a screen reader announces for it.
    EXPECT_EQ(node->text(QAccessible::Name), "変換をまちがえやすい単語");
}

TEST_F(MisconvertedPhrasesListTest, SaysWhenThereAreNone) {
    keep(store, Conversation, {{"こんにちは", {{MissKind::Mistyped, "こんにちわ"}}}});
    MisconvertedPhrasesList list(store, nullptr);
    list.showSet(Conversation);
    // A set whose only misses are mistypings has no rows, and the heading label says so instead.
    EXPECT_EQ(items(list.findChild<QListWidget*>()), QStringList{});
    EXPECT_EQ(list.findChild<QLabel*>()->text(),
              "変換をまちがえやすい単語（変換ミスはまだありません）");
}

TEST_F(MisconvertedPhrasesListTest, TenAtMost) {
    std::vector<std::pair<std::string, std::vector<PhraseMiss>>> phrases;
    phrases.reserve(12);
    for (int i = 0; i < 12; ++i) {
        phrases.push_back({"語" + std::to_string(i), {{MissKind::WrongCandidate, "後"}}});
    }
    keep(store, OwnWords, phrases);
    MisconvertedPhrasesList list(store, nullptr);
    list.showSet(OwnWords);
    // Twelve phrases, each converted wrongly once, are cut to ten rows.
    EXPECT_EQ(list.findChild<QListWidget*>()->count(), 10);
}

// 苦手な単語 by the time per kana of the readings the window is given.
TEST_F(MisconvertedPhrasesListTest, TheWeakestPhrasesByTheirReadingsKana) {
    // Three rounds give each phrase the three answers the weakest table needs before it lists a
    // phrase.
    for (int round = 0; round < 3; ++round) {
        keep(store, StandardWords, {{"机", {}}, {"高速道路", {}}}, 3000);
    }
    RecordsWindow window(store, folder / "set.ini", nullptr);
    // The lookup gives 机 three kana and every other phrase seven; it is set before present(),
    // which fills the table.
    window.setReadingLookup([](const std::string& phrase) {
        return phrase == "机" ? std::string("つくえ") : std::string("こうそくどうろ");
    });
    window.present();
    auto* weakest = window.findChild<QTableWidget*>(QStringLiteral("weakestTable"));
    ASSERT_NE(weakest, nullptr);
    ASSERT_EQ(weakest->rowCount(), 2);
    // 3 s for つくえ, 3 s for こうそくどうろ.
    EXPECT_EQ(weakest->item(0, 0)->text(), "机");
    EXPECT_EQ(weakest->item(0, 1)->text(), "1.00");
    // 3000 ms over three kana is 1.00 s each; over seven it is 0.428…, shown to two places as
    // 0.43, so 机 ranks first.
    EXPECT_EQ(weakest->item(1, 1)->text(), "0.43");
    EXPECT_EQ(weakest->horizontalHeaderItem(1)->text(), "秒/かな");
}

}  // namespace
}  // namespace vesprill
