// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/error_box.h"
#include "app/own_phrase_file.h"
#include "game/game_texts.h"
#include "game/phrase_text.h"
#include "tests/app/next_message_box.h"
#include "tests/settings/scratch_folder.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/banner_pictures.h"
#include "ui/handler_guard.h"
#include "ui/phrase_line.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// The window as start-up leaves it, with set.ini's folder a scratch folder of the test's own.
class OwnWordsTest : public MainWindowTest {
  protected:
    // Clears any error reporter a test set, so that it cannot outlive the fixture and its captured
    // objects.
    ~OwnWordsTest() override { setErrorReporter(nullptr); }

    // The phrase file lives beside set.ini in the fixture's own scratch folder.
    fs::path phraseFile() const { return folder / "phrases.txt"; }
    void startUpWith(const std::string& phrases) {
        putFile(phraseFile(), phrases);
        startUp();
    }
    // Each call stands for one program start, offering the phrase file beside the given set.ini
    // path.
    void startUp() { offerOwnWordsIfPresent(window, folder / "set.ini"); }

    // Each entry pairs an object name with a caption, so that separators, which have empty
    // captions, still show in the list.
    QStringList startMenuCaptions() {
        QStringList captions;
        for (QAction* item : component<QMenu>("startMenu")->actions()) {
            captions << item->objectName() + " " + item->text();
        }
        return captions;
    }
    bool running(const char* timer) { return component<QTimer>(timer)->isActive(); }
    // The banner's pixmap is compared exactly with an image loaded from the pictures.
    QImage banner() { return component<QLabel>("banner")->pixmap().toImage(); }
    QLabel* phraseLine() { return component<QLabel>("phraseLine"); }

    ScratchFolder folder;
};

TEST_F(OwnWordsTest, WithoutTheFileTheMenuIsAsItAlwaysWas) {
    startUp();
    // もう一度 closes the list after a separator.
    EXPECT_EQ(startMenuCaptions(),
              (QStringList{"standardWordsItem 標準単語", "conversationItem 会話文",
                           "loveLinesItem ＬＯＶＥ文", "againSeparator ", "againItem もう一度"}));
    EXPECT_EQ(window.findChild<QAction*>("ownWordsItem"), nullptr);

    // A file made after start-up is not offered until the next start.
    putFile(phraseFile(), "机\n");
    // A file that appears after start-up is not offered, so the menu still has its five entries.
    EXPECT_EQ(startMenuCaptions().size(), 5);
}

TEST_F(OwnWordsTest, WithTheFileItsItemComesBelowTheLovePhrases) {
    startUpWith("机\n");
    EXPECT_EQ(startMenuCaptions(),
              (QStringList{"standardWordsItem 標準単語", "conversationItem 会話文",
                           "loveLinesItem ＬＯＶＥ文", "ownWordsItem 自分の単語", "againSeparator ",
                           "againItem もう一度"}));
    QAction* item = menuItem("ownWordsItem");
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isCheckable());
    // Offered, not yet read: a bad file at start-up troubles no one who does not choose it.
    fs::remove(phraseFile());
    EXPECT_EQ(startMenuCaptions().size(), 6);
}

// Seed 0 over three phrases draws 0, 0, 2, 0, 0, ...
TEST_F(OwnWordsTest, AWholeGameOnTheFilesPhrasesThroughTheWindow) {
    // The comment line is dropped, CRLF endings are accepted, and full-width blanks around a
    // phrase are trimmed, which leaves three phrases.
    startUpWith("# 動物\n犬\r\n猫\r\n\u3000ハムスター\u3000\r\n");
    choose("ownWordsItem");
    // Before the count-in ends, the phrase line shows a count-in number rather than a phrase.
    EXPECT_EQ(labelText("phraseLine"), "3");
    EXPECT_EQ(labelText("timeLeftBox"), "60");
    EXPECT_EQ(labelText("scoreBox"), "0");
    EXPECT_EQ(banner(), QPixmap::fromImage(loadBanner(OwnWords)).toImage());
    EXPECT_EQ(component<QLabel>("banner")->accessibleName(), "自分の単語");
    EXPECT_TRUE(menuItem("endTypingItem")->isEnabled());
    // Starting the game stops the music and restarts the count-in voice from the beginning.
    EXPECT_EQ(cues.take(), (Log{"stop music", "stop count-in voice", "rewind count-in voice",
                                "play count-in voice"}));

    countIn();
    EXPECT_EQ(labelText("phraseLine"), "犬");
    EXPECT_TRUE(running("clockTimer"));
    EXPECT_EQ(cues.take(), (Log{"rewind music", "play music"}));

    answer("犬");
    EXPECT_EQ(labelText("scoreBox"), "1");
    EXPECT_EQ(cues.take(), (Log{"rewind chime", "play chime"}));
    // The second draw is 0 again, so 犬 repeats, and the third draw, 2, brings ハムスター.
    answer("犬");
    EXPECT_EQ(labelText("phraseLine"), "ハムスター");
    // An answer that is not exact neither scores nor leaves the box, so the score stays at 2.
    answer("ハムスタ");  // not exact: stays to be corrected
    EXPECT_EQ(labelText("scoreBox"), "2");
    EXPECT_EQ(answerBox()->text(), "ハムスタ");
    answerBox()->clear();
    answer("ハムスター");
    EXPECT_EQ(labelText("scoreBox"), "3");

    // The loop runs 60 ticks, which uses up the clock.
    for (int left = 59; left >= 0; --left) {
        tick("clockTimer");
    }
    EXPECT_EQ(labelText("phraseLine"), kFinishedText);
    EXPECT_EQ(labelText("scoreBox"), "3");
    EXPECT_FALSE(running("clockTimer"));
    EXPECT_FALSE(menuItem("endTypingItem")->isEnabled());

    // Edited between games: the next game reads it again.
    putFile(phraseFile(), "兎\n");
    // Choosing the item again rereads the edited file.
    choose("ownWordsItem");
    countIn();
    EXPECT_EQ(labelText("phraseLine"), "兎");
}

// One broken-file case: a label, a way to spoil the file, and the error text expected from it.
struct BadFile {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::function<std::string(const fs::path&)> message;
};

// Builds a message that does not depend on the file's path.
std::function<std::string(const fs::path&)> says(const char* text) {
    return [text](const fs::path&) { return std::string(text); };
}

TEST_F(OwnWordsTest, ABadFileShowsTheErrorBoxAndTheRunningGameGoesOn) {
    // The control-character case gives an explicit length of 5 (three bytes for 犬, the NUL and the
    // newline). A plain C string would end at the NUL.
    const BadFile cases[] = {
        {"not UTF-8 on one line",
         [](const fs::path& p) { putFile(p, "\xEF\xBB\xBF犬\n猫\n\x82\xA0\n"); },
         says("phrases.txt の 3 行目は UTF-8 ではありません。")},
        {"Shift_JIS",
         [](const fs::path& p) {
             putFile(
                 p,
                 "\x83\x65\x83\x8C\x83\x72\n\x97\xE2\x91\xA0\x8C\xC9\n\x8E\xA9\x93\xAE\x8E\xD4\n"
                 "\x93\x64\x8E\xD4\n"
                 "\x8D\x82\x91\xAC\x93\xB9\x98\x48\n\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\n");
         },
         says("phrases.txt は UTF-8 で保存してください（Shift_JIS のようです）。")},
        {"no phrases", [](const fs::path& p) { putFile(p, "# まだ何もない\n\n"); },
         says("phrases.txt に単語がありません。")},
        {"a quote never closed",
         [](const fs::path& p) { putFile(p, "#separator:tab\n犬\t\"dog\n"); },
         says("phrases.txt の 2 行目の \" が閉じられていません。")},
        {"too long", [](const fs::path& p) { putFile(p, "犬\n" + std::string(65, 'x') + "\n"); },
         says("phrases.txt の 2 行目は 65 文字あります。単語は 64 文字までです。")},
        {"control character", [](const fs::path& p) { putFile(p, std::string("犬\0\n", 5)); },
         says("phrases.txt の 1 行目に制御文字（U+0000）があります。")},
        {"gone since start-up", [](const fs::path& p) { fs::remove(p); },
         [](const fs::path& p) { return p.string() + " を読めません: ファイルがありません。"; }},
    };
    // The error box is parented to the window.
    installErrorBox([this] { return &window; });
    startUpWith("犬\n");
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins from a good file and a conversation game that has scored once and
        // ticked once. Its banner, phrase and cues are then snapshotted before the file is
        // spoiled.
        putFile(phraseFile(), "犬\n");
        choose("conversationItem");
        countIn();
        answer(labelText("phraseLine"));
        tick("clockTimer");
        const QImage conversationBanner = banner();
        const QString phrase = labelText("phraseLine");
        cues.take();

        c.spoil(phraseFile());
        ShownBox shown;
        // This is set up before the choose, so the modal box is recorded and dismissed instead of
        // blocking the test.
        dismissNextMessageBox(shown);
        choose("ownWordsItem");

        EXPECT_EQ(shown.title, "VESPRILL");
        EXPECT_EQ(shown.text.toStdString(), c.message(phraseFile()));
        EXPECT_EQ(shown.parent, &window);
        // Nothing of the game was touched, and it plays on.
        EXPECT_EQ(cues.take(), Log{});
        EXPECT_EQ(controller.state(), GameState::Playing);
        EXPECT_EQ(controller.currentCategory(), Conversation);
        EXPECT_EQ(banner(), conversationBanner);
        EXPECT_EQ(labelText("phraseLine"), phrase);
        EXPECT_EQ(labelText("scoreBox"), "1");
        EXPECT_EQ(labelText("timeLeftBox"), "59");
        EXPECT_TRUE(running("clockTimer"));
        answer(phrase);
        EXPECT_EQ(labelText("scoreBox"), "2");
        tick("clockTimer");
        EXPECT_EQ(labelText("timeLeftBox"), "58");
    }
}

std::string repeated(const char* text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Rows of the phrase line that hold any of its lime text.
std::vector<int> limeRows(QLabel* line) {
    // Lime text has a green value of 255 and the background 128, so a threshold of 200 picks out
    // text rows, antialiased edges included.
    const QImage image = line->grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).green() > 200) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(OwnWordsTest, APhraseWiderThanTheLineIsShownWholeInASmallerSize) {
    const int designed = phraseLine()->font().pixelSize();
    // The width comes from contentsRect(), which excludes the label's margins.
    const int width = phraseLine()->contentsRect().width();
    // Twenty kanji are 480 pixels at the designed size: they fit at 20.
    const std::string longer = repeated("漢", 20);
    startUpWith(longer + "\n");
    choose("ownWordsItem");
    countIn();
    ASSERT_EQ(labelText("phraseLine").toStdString(), longer);
    const QFont shrunk = phraseLine()->font();
    EXPECT_LT(shrunk.pixelSize(), designed);
    EXPECT_LE(QFontMetrics(shrunk).horizontalAdvance(labelText("phraseLine")), width);
    // No smaller than it takes.
    QFont oneLarger = shrunk;
    oneLarger.setPixelSize(shrunk.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(oneLarger).horizontalAdvance(labelText("phraseLine")), width);
    answer(QString::fromStdString(longer));
    EXPECT_EQ(labelText("scoreBox"), "1");

    // A phrase that fits is shown at the designed size again.
    putFile(phraseFile(), "犬\n");
    choose("ownWordsItem");
    EXPECT_EQ(phraseLine()->font().pixelSize(), designed);
    countIn();
    EXPECT_EQ(phraseLine()->font().pixelSize(), designed);
}

// Below 12 pixels nobody reads a phrase: the longest are drawn on two lines at 12 inside the
// line's 25-pixel band, and stay one phrase to type and to a screen reader.
TEST_F(OwnWordsTest, APhraseTooWideAtTwelvePixelsIsDrawnOnTwoLines) {
    struct Case {
        const char* what;
        std::string phrase;
        int lines;
    };
    // Full-width characters are 12 pixels wide at 12 pixels: 33 fill the 400-pixel line.
    const Case cases[] = {
        {"33 kanji", repeated("漢", 33), 1},
        {"34 kanji", repeated("漢", 34), 2},
        {"64 kanji, the longest phrase", repeated("漢", kMaxOwnPhraseLength), 2},
        {"64 Latin capitals, with no place to break a line", repeated("W", 64), 2},
        {"a sentence with blanks",
         "The quick brown fox jumps over the lazy dog 素早い茶色の狐が怠け者の犬を飛び越える", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(phraseFile(), c.phrase + "\n");
        // Start-up is rerun for each case, so the file is read afresh.
        startUp();
        choose("ownWordsItem");
        countIn();
        ASSERT_EQ(labelText("phraseLine").toStdString(), c.phrase);
        // The phrase stays whole for screen readers even when it is drawn on two lines.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(phraseLine())->text(QAccessible::Name),
                  QString::fromStdString(c.phrase));
        EXPECT_EQ(phraseLine()->font().pixelSize(), 12);
        EXPECT_EQ(window.findChild<PhraseLine*>("phraseLine")->lineCount(), c.lines);
        const std::vector<int> rows = limeRows(phraseLine());
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front(), 0);
        // All of the lime stays inside the 25-pixel band, in rows 0 to 24.
        EXPECT_LE(rows.back(), 24);
        // Two lines leave lime in both halves of the band; one line only in its top half.
        const bool lowerHalf = std::any_of(rows.begin(), rows.end(), [](int y) { return y >= 13; });
        EXPECT_EQ(lowerHalf, c.lines == 2);
        // However it is drawn, the phrase is typed in one piece and scores once.
        answer(QString::fromStdString(c.phrase));
        EXPECT_EQ(labelText("scoreBox"), "1");
    }
}

TEST_F(OwnWordsTest, BuiltInPhrasesAndThePromptKeepTheirSize) {
    const QFont designed = phraseLine()->font();
    EXPECT_EQ(labelText("phraseLine"), kPromptText);
    EXPECT_EQ(designed.pixelSize(), 24);
    for (int category = 0; category < kCategoryCount; ++category) {
        for (int index = 0; index < PhraseBank::kPhrasesPerCategory; ++index) {
            // Every built-in phrase, kCategoryCount × kPhrasesPerCategory of them, is set
            // directly. Each must leave the font exactly as designed.
            window.setPhraseLine(bank.phraseAt(category, index));
            EXPECT_EQ(phraseLine()->font(), designed) << bank.phraseAt(category, index);
        }
    }
}

}  // namespace
}  // namespace vesprill
