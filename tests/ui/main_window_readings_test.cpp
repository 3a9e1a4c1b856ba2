// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>
#include <set>

#include "app/own_phrase_file.h"
#include "game/game_texts.h"
#include "readings/mecab_missing_notice.h"
#include "readings/mecab_reading_source.h"
#include "tests/game/built_in_readings.h"
#include "tests/settings/scratch_folder.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/reading_band.h"

namespace vesprill {
namespace {

// The window as the program wires it, MeCab behind the player's own phrases; set.ini's folder,
// and with it phrases.txt, is a scratch folder of the test's own.
class ReadingsTest : public MainWindowTest {
  public:
    ReadingsTest() { controller.setReadingSource(&source); }
    ~ReadingsTest() override { controller.setReadingSource(nullptr); }

    using MainWindowTest::answer;
    using MainWindowTest::answerBox;
    using MainWindowTest::choose;
    using MainWindowTest::countIn;
    using MainWindowTest::tick;

    void startOwn(const std::string& phrases) {
        putFile(folder / "phrases.txt", phrases);
        offerOwnWordsIfPresent(window, folder / "set.ini");
        choose("ownWordsItem");
    }
    ReadingBand* band() { return window.findChild<ReadingBand*>("readingBand"); }
    // What the player sees of it: nothing, or the reading.
    QString shown() {
        ReadingBand* found = band();
        return found != nullptr && found->isVisibleTo(&window) ? found->text() : QString();
    }
    void tickReadings(bool on) {
        if (menuItem("readingsItem")->isChecked() != on) {
            choose("readingsItem");
        }
    }

    MecabReadingSource source;
    ScratchFolder folder;
};

TEST_F(ReadingsTest, EveryBuiltInPhraseShowsItsReadingAndKanaShowNone) {
    tickReadings(true);
    for (const char* item : {"standardWordsItem", "conversationItem", "loveLinesItem"}) {
        SCOPED_TRACE(item);
        choose(item);
        countIn();
        std::set<QString> seen;
        for (int answers = 0; answers < 300 && seen.size() < 10; ++answers) {
            const QString phrase = labelText("phraseLine");
            seen.insert(phrase);
            const auto reading = kBuiltInReadings.find(phrase.toStdString());
            EXPECT_EQ(shown(), reading == kBuiltInReadings.end()
                                   ? QString()
                                   : QString::fromStdString(reading->second))
                << phrase.toStdString();
            answer(phrase);
        }
        EXPECT_EQ(seen.size(), 10U);
    }
    EXPECT_FALSE(source.started()) << "the built-in sets started the analyser";
}

// When the band shows: a reading only while a phrase with one is on the line, and only while
// the tick is on. Seed 0: the standard words come as テレビ, テレビ, 机, 自動車, ...
struct BandCase {
    const char* state;
    std::function<void(ReadingsTest&)> reach;
    const char* ticked;  // what shows with the tick on
};

class ReadingBandStateTest : public ReadingsTest, public ::testing::WithParamInterface<BandCase> {
  public:
    void TestBody() override {}
};

void playing(ReadingsTest& t) {
    t.choose("standardWordsItem");
    t.countIn();
    t.answer("テレビ");
    t.answer("テレビ");
}

const BandCase kBandCases[] = {
    {"Idle", [](ReadingsTest&) {}, ""},
    {"CountInThree", [](ReadingsTest& t) { t.choose("standardWordsItem"); }, ""},
    {"CountInOne",
     [](ReadingsTest& t) {
         t.choose("standardWordsItem");
         t.tick("countInTimer");
         t.tick("countInTimer");
     },
     ""},
    {"PlayingAPhraseOfKanaAlone",
     [](ReadingsTest& t) {
         t.choose("standardWordsItem");
         t.countIn();
     },
     ""},
    {"PlayingAPhraseWithAReading", playing, "つくえ"},
    {"TheNextPhrase",
     [](ReadingsTest& t) {
         playing(t);
         t.answer("机");
     },
     "じどうしゃ"},
    {"AMissKeepsIt",
     [](ReadingsTest& t) {
         playing(t);
         t.answer("つくえ");
         // The miss's hint takes the band's place until the box's text changes.
         t.answerBox()->backspace();
     },
     "つくえ"},
    {"AfterTimeOut",
     [](ReadingsTest& t) {
         playing(t);
         for (int second = 0; second < kGameSeconds; ++second) {
             t.tick("clockTimer");
         }
     },
     ""},
    // The phrase stays on the line, and so does its reading.
    {"AfterEndTyping",
     [](ReadingsTest& t) {
         playing(t);
         t.choose("endTypingItem");
     },
     "つくえ"},
    {"AfterEndTypingInTheCountIn",
     [](ReadingsTest& t) {
         t.choose("standardWordsItem");
         t.choose("endTypingItem");
     },
     ""},
    {"ANewGamesCountIn",
     [](ReadingsTest& t) {
         playing(t);
         t.choose("conversationItem");
     },
     ""},
};

TEST_P(ReadingBandStateTest, ShowsOnlyWhileTickedAndAPhraseWithAReadingIsOnTheLine) {
    GetParam().reach(*this);
    EXPECT_EQ(shown(), "") << "shown with the tick off";
    tickReadings(true);
    EXPECT_EQ(shown(), QString::fromUtf8(GetParam().ticked)) << "ticked";
    tickReadings(false);
    EXPECT_EQ(shown(), "") << "unticked again";
    // Ticked before the state is reached, it shows the same.
    ReadingBandStateTest ticked;
    ticked.tickReadings(true);
    GetParam().reach(ticked);
    EXPECT_EQ(ticked.shown(), QString::fromUtf8(GetParam().ticked)) << "ticked from the start";
}

INSTANTIATE_TEST_SUITE_P(States, ReadingBandStateTest, ::testing::ValuesIn(kBandCases),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             return std::string(info.param.state);
                         });

TEST_F(ReadingsTest, TheBandLiesAcrossTheBannersFootAndIsALabelNamedByItsReading) {
    tickReadings(true);
    choose("standardWordsItem");
    countIn();
    answer("テレビ");
    answer("テレビ");
    ASSERT_EQ(shown(), "つくえ");
    const QRect banner = component<QLabel>("banner")->geometry();
    const QRect area = band()->geometry();
    EXPECT_TRUE(banner.contains(area)) << "outside the banner";
    EXPECT_EQ(area.bottom(), banner.bottom());
    EXPECT_EQ(area.width(), banner.width());
    EXPECT_EQ(band()->pixelSize(), ReadingBand::kPixels);
    EXPECT_GE(band()->pixelSize(), 16);
    // Nothing else moved, and nothing else is covered.
    for (const char* other : {"scoreFrame", "timeLeftFrame", "phraseLine", "answerBox"}) {
        EXPECT_FALSE(area.intersects(component<QWidget>(other)->geometry())) << other;
    }
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(band());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::StaticText);
    EXPECT_EQ(node->text(QAccessible::Name), "つくえ");
}

TEST_F(ReadingsTest, OwnPhrasesShowTheFilesReadingOrMecabsOrNone) {
    tickReadings(true);
    // One phrase a file: every draw is that phrase.
    const struct {
        const char* file;
        const char* shown;
    } cases[] = {
        {"薔薇\tそうび\n", "そうび"},
        // A reading written in katakana shows in hiragana.
        {"薔薇\tバラ\n", "ばら"},
        {"東京タワー\tトウキョウタワー\n", "とうきょうたわー"},
        {"薔薇\n", "ばら"},
        {"東京タワー\n", "とうきょうたわー"},
        {"檸檬\n", ""},
        {"檸檬\tれもん\n", "れもん"},
        {"さくら\n", ""},
        {"#separator:tab\n#html:false\n憂鬱\t\t心\n", "ゆううつ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        startOwn(c.file);
        countIn();
        EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
    }
}

TEST_F(ReadingsTest, TheAnalyserStartsOnlyWhenAReadingIsFirstWanted) {
    startOwn("薔薇\n");
    countIn();
    answer("薔薇");
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(source.started()) << "started with the tick off";
    // Ticked mid-game: the reading shows at once.
    tickReadings(true);
    EXPECT_EQ(shown(), "ばら");
    EXPECT_TRUE(source.started());
}

TEST_F(ReadingsTest, ALongReadingTakesMoreLinesAtNoLessThanSixteenPixels) {
    tickReadings(true);
    std::string reading;
    for (int i = 0; i < 64; ++i) {
        reading += "よ";
    }
    startOwn("長い漢字\t" + reading + "\n");
    countIn();
    ASSERT_EQ(shown().toStdString(), reading);
    EXPECT_EQ(band()->pixelSize(), ReadingBand::kSmallestPixels);
    const QRect banner = component<QLabel>("banner")->geometry();
    EXPECT_TRUE(banner.contains(band()->geometry()));
    EXPECT_GE(band()->height(), 3 * 16) << "64 characters at 16 pixels take three lines";

    // A short reading after it takes one line again.
    startOwn("机\tつくえ\n");
    countIn();
    EXPECT_EQ(band()->pixelSize(), ReadingBand::kPixels);
    EXPECT_LT(band()->height(), 2 * ReadingBand::kPixels);
}

TEST_F(ReadingsTest, WithoutMecabTheFirstReadingWantedSaysSoOnceARun) {
    MecabReadingSource missing("libmecab-not-installed.so.2");
    MecabMissingNotice readings(missing);
    controller.setReadingSource(&readings);
    startOwn("薔薇\n憂鬱\n");
    countIn();
    // Not wanted while the tick is off.
    EXPECT_EQ(shown(), "");
    tickReadings(true);
    const QString first = labelText("phraseLine");
    EXPECT_EQ(shown(), "読みがありません（MeCab がありません）");
    // For that phrase, while it stays on the line.
    tickReadings(false);
    tickReadings(true);
    EXPECT_EQ(shown(), "読みがありません（MeCab がありません）");
    answer(first);
    EXPECT_EQ(shown(), "");
    // A reading the player gave shows as ever.
    startOwn("薔薇\tばら\n");
    countIn();
    EXPECT_EQ(shown(), "ばら");
    startOwn("憂鬱\n");
    countIn();
    EXPECT_EQ(shown(), "");
    controller.setReadingSource(&source);
}

}  // namespace
}  // namespace vesprill
