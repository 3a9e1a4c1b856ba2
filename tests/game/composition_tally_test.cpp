// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/composition_tally.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vesprill {
namespace {

using std::chrono::milliseconds;

// A GameClock that moves only when set() is called, so each recorded event happens at exactly its
// given millisecond. now() always returns the default time point.
class ManualClock : public GameClock {
  public:
    milliseconds elapsed() const override { return elapsed_; }
    std::chrono::system_clock::time_point now() const override { return {}; }
    void set(milliseconds at) { elapsed_ = at; }

  private:
    milliseconds elapsed_{0};
};

// What reaches the tally, at a time in milliseconds from the start of the case.
struct Event {
    enum Kind {
        Shown,      // a phrase shown
        Preedit,    // composing, nothing highlighted
        Converted,  // composing with a highlighted segment
        Commit,     // committed into the box at its end, as the widget's text then shows
        Empty,      // an update with nothing in it
        Box,        // the box's text changed by other means: an edit, a paste, clearing
        Answer,     // the phrase answered
    };
    // Times are in milliseconds from the start of the case, and shown and answer events carry no
    // text.
    Kind kind;
    int at;
    const char* text = "";
};

Event shown(int at) {
    return {Event::Shown, at};
}
Event preedit(int at, const char* text) {
    return {Event::Preedit, at, text};
}
Event converted(int at, const char* text) {
    return {Event::Converted, at, text};
}
Event commit(int at, const char* text) {
    return {Event::Commit, at, text};
}
Event empty(int at) {
    return {Event::Empty, at};
}
Event box(int at, const char* text) {
    return {Event::Box, at, text};
}
Event answer(int at) {
    return {Event::Answer, at};
}

// The expected split of one answer. The four times must add up to the time between its showing and
// its answer, which is checked further down. composed is false only when no composition was seen.
struct Split {
    std::int64_t reading, kana, conversion, other;
    int steps;
    bool composed = true;
};

// answers holds one Split for each Answer event, in order. A case without answers checks only
// enteredKana.
struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<Split> answers;
    // What the box holds at the end was entered as.
    std::optional<std::string> enteredKana;
};

// The typing of kyouhaiitennki as each engine shows it, from 300 ms to 900 ms after the
// showing: unfinished romaji half-width (Anthy) or full-width (Mozc).
std::vector<Event> typedKyouhaiitennki(bool wideRomaji) {
    // Reading ends at 300 ms, at the first preedit. The kana are typed by 900 ms, and each case
    // goes on to add its own steps.
    return {preedit(300, wideRomaji ? "ｋ" : "k"),
            preedit(340, wideRomaji ? "ｋｙ" : "ky"),
            preedit(380, "きょ"),
            preedit(420, "きょう"),
            preedit(460, wideRomaji ? "きょうｈ" : "きょうh"),
            preedit(500, "きょうは"),
            preedit(700, "きょうはいい"),
            preedit(800, wideRomaji ? "きょうはいいてｎ" : "きょうはいいてn"),
            preedit(900, "きょうはいいてんき")};
}

// Takes the left list by value and appends the right one, so the cases can be joined in place.
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In S1, reading runs 0 to 300, kana 300 to 1400, conversion 1400 to 1900 and other 1900 to 1904,
// for a total of 1904. In S5, kana is 300 to 1000 plus 1501 to 2300 (700 + 799), and conversion is
// 1000 to 1500 plus 2300 to 2800. In S8, the second reading is 3000 − 1903 = 1097, because the
// empty update at 2440 does not end it. In the corrected answer, other is 900 to 1800 plus 2500 to
// 2502.
const Case kCases[] = {
    {"ibus-anthy S1: one conversion, Enter commits it",
     std::vector{shown(0)} + typedKyouhaiitennki(false) +
         std::vector{converted(1400, "強はいい天気"), commit(1900, "強はいい天気"), empty(1902),
                     answer(1904)},
     {{300, 1100, 500, 4, 1}},
     "きょうはいいてんき"},
    {"ibus-anthy S2: three candidate steps, a kana candidate among them",
     std::vector{shown(0)} + typedKyouhaiitennki(false) +
         std::vector{converted(1400, "強はいい天気"), converted(1900, "今日はいい天気"),
                     converted(2400, "きょうはいい天気"), converted(2900, "凶はいい天気"),
                     commit(3400, "凶はいい天気"), empty(3401), answer(3403)},
     {{300, 1100, 2000, 3, 4}},
     "きょうはいいてんき"},
    {"fcitx5-mozc S2: candidate steps",
     std::vector{shown(0)} + typedKyouhaiitennki(true) +
         std::vector{converted(1500, "今日はいい天気"), converted(2000, "強はいい天気"),
                     converted(2500, "京はいい天気"), converted(3000, "今日は良い天気"),
                     commit(3500, "今日は良い天気"), empty(3501), answer(3505)},
     {{300, 1200, 2000, 5, 4}},
     "きょうはいいてんき"},
    {"fcitx5-anthy S3: the kana committed without converting",
     std::vector{shown(0)} + typedKyouhaiitennki(false) +
         std::vector{commit(1450, "きょうはいいてんき"), empty(1451), answer(1453)},
     {{300, 1150, 0, 3, 0}},
     "きょうはいいてんき"},
    {"ibus-mozc S4: the next segment is highlighted on the same text, then converted",
     std::vector{shown(0)} + typedKyouhaiitennki(true) +
         std::vector{converted(1400, "強はいい天気"), converted(1900, "強はいい天気"),
                     converted(2400, "強は良い天気"), commit(2900, "強は良い天気"), empty(2901),
                     answer(2905)},
     {{300, 1100, 1500, 5, 2}},
     "きょうはいいてんき"},
    {"fcitx5-mozc S5: typing on commits the first piece; the pieces add up",
     {shown(0), preedit(300, "ｋ"), preedit(500, "きょうは"), converted(1000, "強は"),
      commit(1500, "強は"), preedit(1501, "い"), preedit(1800, "いいてんき"),
      converted(2300, "良い天気"), commit(2800, "良い天気"), empty(2801), answer(2803)},
     {{300, 700 + 799, 500 + 500, 1 + 3, 2}},
     "きょうはいいてんき"},
    {"ibus-anthy S6: BackSpace in the kana, Escape back to them from a conversion",
     {shown(0), preedit(300, "k"), preedit(700, "きょうはいいてん"),
      preedit(1000, "きょうはいいて"), preedit(1300, "きょうはいい"),
      preedit(1600, "きょうはいいn"), preedit(1700, "きょうはいいんき"),
      converted(2000, "凶は意インキ"), preedit(2500, "きょうはいいんき"),
      commit(3000, "きょうはいいんき"), empty(3001), answer(3004)},
     {{300, 1700 + 500, 500, 4, 1}},
     "きょうはいいんき"},
    {"ibus-mozc S7: fast typing merges the updates",
     {shown(0), preedit(200, "きょうは"), preedit(260, "きょうはいいてんき"),
      converted(700, "今日はいい天気"), commit(1200, "今日はいい天気"), empty(1206), answer(1207)},
     {{200, 500, 500, 7, 1}},
     "きょうはいいてんき"},
    {"ibus-anthy S8: the second Enter's empty update does not end the next phrase's reading",
     std::vector{shown(0)} + typedKyouhaiitennki(false) +
         std::vector{converted(1400, "凶は良い天気"), commit(1900, "凶は良い天気"), empty(1901),
                     answer(1903), shown(1903), box(1903, ""), empty(2440), preedit(3000, "n"),
                     preedit(3100, "にほn"), converted(3600, "日本"), commit(4100, "日本"),
                     answer(4103)},
     {{300, 1100, 500, 3, 1}, {1097, 600, 500, 3, 1}},
     "にほん"},
    {"ibus-mozc S9: the last n still full-width romaji when converted",
     {shown(0), preedit(300, "ｎ"), preedit(350, "に"), preedit(400, "にｈ"), preedit(450, "にほ"),
      preedit(500, "にほｎ"), converted(1000, "日本"), commit(1500, "日本"), empty(1501),
      answer(1503)},
     {{300, 700, 500, 3, 1}},
     "にほん"},
    {"fcitx5-anthy S10: three candidates of the engine's own order",
     {shown(0), preedit(300, "k"), preedit(400, "き"), preedit(500, "きs"), preedit(550, "きsh"),
      preedit(600, "きしゃ"), converted(1100, "記者"), converted(1600, "汽車"),
      converted(2100, "貴社"), commit(2600, "貴社"), empty(2601), answer(2602)},
     {{300, 800, 1500, 2, 3}},
     "きしゃ"},
    {"no composition: an engine that commits at once",
     {shown(0), empty(100), commit(800, "今日はいい天気"), answer(900)},
     {{800, 0, 0, 100, 0, false}},
     std::nullopt},
    {"no composition: pasted",
     {shown(0), box(650, "今日はいい天気"), answer(1000)},
     {{650, 0, 0, 350, 0, false}},
     std::nullopt},
    {"a wrong answer corrected: its time with the rest, the new composition added to it",
     {shown(0), preedit(300, "きしゃ"), converted(600, "記者"), commit(900, "記者"), box(1500, ""),
      preedit(1800, "きしゃ"), converted(2000, "記者"), converted(2200, "汽車"),
      commit(2500, "汽車"), answer(2502)},
     {{300, 300 + 200, 300 + 500, 900 + 2, 3}},
     "きしゃ"},
    {"committed kana shortened by BackSpace: what is left stands for itself",
     {shown(0), preedit(300, "きょうはいいてんき"), commit(900, "きょうはいいてんき"),
      box(1200, "きょうはいいてん")},
     {},
     "きょうはいいてん"},
    {"a converted piece cut: what is left of it, after the pieces before it",
     {shown(0), preedit(300, "きょうは"), converted(400, "今日は"), commit(500, "今日は"),
      preedit(510, "いいてんき"), converted(600, "良い天気"), commit(700, "良い天気"),
      box(800, "今日は良い天")},
     {},
     "きょうは良い天"},
    {"the box cleared: nothing composed is left in it",
     {shown(0), preedit(300, "き"), commit(400, "き"), box(500, "")},
     {},
     std::nullopt},
    {"pasted beside composed text stands for itself; katakana read as hiragana",
     {shown(0), preedit(300, "テレビ"), commit(400, "テレビ"), box(500, "テレビ机")},
     {},
     "てれび机"},
};

class CompositionTallyTest : public testing::TestWithParam<Case> {};

// Each event first sets the clock to its time, so any time the tally reads from the clock is that
// event's time.
TEST_P(CompositionTallyTest, SplitsEachAnswerAndKnowsTheKanaEntered) {
    const Case& c = GetParam();
    ManualClock clock;
    CompositionTally tally(clock);
    std::string boxText;
    std::vector<PhraseTimeSplit> answers;
    std::vector<int> times;
    int shownAt = 0;
    for (const Event& event : c.events) {
        clock.set(milliseconds(event.at));
        switch (event.kind) {
            case Event::Shown:
                shownAt = event.at;
                tally.phraseShown(milliseconds(event.at));
                break;
            case Event::Preedit:
            case Event::Converted:
                // Preedit and converted text differ only in the highlighted flag, and neither
                // commits anything.
                tally.inputMethodStep({event.text, event.kind == Event::Converted, ""});
                break;
            case Event::Commit:
                // A commit comes as an empty preedit carrying the committed text. The box's text
                // then grows at its end, as the widget's would.
                tally.inputMethodStep({"", false, event.text});
                boxText += event.text;
                tally.boxTextChanged(boxText);
                break;
            case Event::Empty:
                // A default step, carrying no preedit, no highlight and no commit.
                tally.inputMethodStep({});
                break;
            case Event::Box:
                // Replaces the whole box text, as an edit, a paste or clearing would.
                boxText = event.text;
                tally.boxTextChanged(boxText);
                break;
            case Event::Answer:
                answers.push_back(tally.answered(milliseconds(event.at)));
                // The time since the last showing, which the four parts of this answer must add up
                // to.
                times.push_back(event.at - shownAt);
                break;
        }
    }
    ASSERT_EQ(answers.size(), c.answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const PhraseTimeSplit& got = answers[i];
        const Split& want = c.answers[i];
        SCOPED_TRACE("answer " + std::to_string(i));
        EXPECT_EQ(got.readingMilliseconds, want.reading);
        EXPECT_EQ(got.kanaMilliseconds, want.kana);
        EXPECT_EQ(got.conversionMilliseconds, want.conversion);
        EXPECT_EQ(got.otherMilliseconds, want.other);
        EXPECT_EQ(got.conversionSteps, want.steps);
        EXPECT_EQ(got.composed, want.composed);
        // However the time is divided, none of it is lost or counted twice.
        EXPECT_EQ(got.readingMilliseconds + got.kanaMilliseconds + got.conversionMilliseconds +
                      got.otherMilliseconds,
                  times[i]);
    }
    EXPECT_EQ(tally.enteredKana(), c.enteredKana);
}

// Builds each test name from the case's name up to its colon, with every character that is not
// alphanumeric replaced by '_', then adds the index. For example, "ibus-anthy S1: …" at index 0
// becomes ibus_anthy_S1_0.
INSTANTIATE_TEST_SUITE_P(Recordings, CompositionTallyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0' && *p != ':'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name + "_" + std::to_string(info.index);
                         });

// Each commit is located by where the box's text changed, not only at its end.
TEST(CompositionTallyTest, ACommitReplacingASelectionIsFoundWhereItWasPut) {
    ManualClock clock;
    CompositionTally tally(clock);
    tally.phraseShown(milliseconds(0));
    tally.inputMethodStep({"きょうはいいてんき", false, ""});
    tally.inputMethodStep({"凶はいい天気", true, ""});
    tally.inputMethodStep({"", false, "凶はいい天気"});
    tally.boxTextChanged("凶はいい天気");
    // All of it selected and typed over: the new text ends as the old did.
    tally.inputMethodStep({"きょうはいいてんき", false, ""});
    tally.inputMethodStep({"今日はいい天気", true, ""});
    tally.inputMethodStep({"", false, "今日はいい天気"});
    tally.boxTextChanged("今日はいい天気");
    EXPECT_EQ(tally.enteredKana(), "きょうはいいてんき");
    // Put in the middle, where the cursor was.
    tally.boxTextChanged("");
    // "あい" is committed with no preedit, so it stands for itself. "価" is then put between its two
    // characters, giving あかい.
    tally.inputMethodStep({"", false, "あい"});
    tally.boxTextChanged("あい");
    tally.inputMethodStep({"か", false, ""});
    tally.inputMethodStep({"価", true, ""});
    tally.inputMethodStep({"", false, "価"});
    tally.boxTextChanged("あ価い");
    EXPECT_EQ(tally.enteredKana(), "あかい");
}

// stop() ends the phrase, so the commit at 5000 ms counts towards no answer.
TEST(CompositionTallyTest, StepsOutsideAPhraseCountTowardsNone) {
    ManualClock clock;
    CompositionTally tally(clock);
    tally.phraseShown(milliseconds(0));
    clock.set(milliseconds(200));
    tally.inputMethodStep({"き", false, ""});
    tally.stop();
    clock.set(milliseconds(5000));
    tally.inputMethodStep({"", false, "き"});
    tally.phraseShown(milliseconds(6000));
    clock.set(milliseconds(6300));
    tally.inputMethodStep({"て", false, ""});
    const PhraseTimeSplit split = tally.answered(milliseconds(6500));
    // Reading runs from 6000 to 6300 ms and kana from 6300 to 6500 ms. Nothing is left over for
    // other.
    EXPECT_EQ(split.readingMilliseconds, 300);
    EXPECT_EQ(split.kanaMilliseconds, 200);
    EXPECT_EQ(split.otherMilliseconds, 0);
}

}  // namespace
}  // namespace vesprill
