// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/composition_watcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>

#include "game/composition_tally.h"

namespace vesprill {
namespace {

using Attributes = QList<QInputMethodEvent::Attribute>;

// Tests CompositionWatcher, which turns each input method event on a line edit into a
// CompositionStep and reports steps and later text changes to a CompositionTally. A step holds the
// committed text, the preedit text, and whether a segment is highlighted. The helpers build the
// attribute lists that input methods send: format marks a text format over a range, cursor marks a
// caret position, and the two format makers give an underline or a background brush. The first
// test checks stepOf alone on recorded attribute shapes. The second sends events through a real
// QLineEdit and reads back what the tally made of them, with StoppedClock holding every time at
// zero.
QInputMethodEvent::Attribute format(int start, int length, const QTextCharFormat& f) {
    return {QInputMethodEvent::TextFormat, start, length, f};
}
QInputMethodEvent::Attribute cursor(int position) {
    return {QInputMethodEvent::Cursor, position, 1, QVariant()};
}
QTextCharFormat underlined() {
    QTextCharFormat f;
    f.setFontUnderline(true);
    return f;
}
QTextCharFormat withBackground(const QColor& colour, bool underline = false) {
    QTextCharFormat f;
    f.setBackground(colour);
    f.setForeground(Qt::black);
    f.setFontUnderline(underline);
    return f;
}

// The attribute shapes of the four recordings: only a background brush, of whatever colour,
// marks a segment being converted.
TEST(CompositionWatcherTest, AHighlightedSegmentIsAFormatWithABackgroundBrush) {
    // A format that sets only the text colour; it must not count as highlighted.
    const QTextCharFormat foregroundOnly = [] {
        QTextCharFormat f;
        f.setForeground(Qt::red);
        return f;
    }();
    const struct {
        const char* name;
        Attributes attributes;
        bool highlighted;
    } cases[] = {
        {"ibus composing: one underline", {format(0, 3, underlined()), cursor(3)}, false},
        {"fcitx5-anthy composing: an empty format", {format(0, 3, {}), cursor(0)}, false},
        {"no attributes at all", {}, false},
        {"a foreground alone", {format(0, 3, foregroundOnly)}, false},
        {"ibus-anthy converting: the underline, then the focused segment",
         {format(0, 6, underlined()), format(0, 2, withBackground(QColor(0xc8, 0xc8, 0xf0))),
          format(0, 2, withBackground(QColor(0xc8, 0xc8, 0xf0))), cursor(0)},
         true},
        {"ibus-mozc converting: underlined and highlighted together",
         {format(0, 2, withBackground(QColor(0xd1, 0xea, 0xff), true)), cursor(0)},
         true},
        {"fcitx5 converting in the palette's colour, the next segment plain",
         {format(0, 2, withBackground(QColor(0x30, 0x8c, 0xc6))), format(2, 2, {}), cursor(0)},
         true},
    };
    // Every case uses the same preedit, so only the attributes decide; the name is streamed so a
    // failure shows which case it was.
    for (const auto& c : cases) {
        QInputMethodEvent event(QStringLiteral("凶は良い天気"), c.attributes);
        EXPECT_EQ(CompositionWatcher::stepOf(event).highlighted, c.highlighted) << c.name;
    }
    // An event with only a commit string: its step carries that commit, an empty preedit and no
    // highlight.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("今日は"));
    const CompositionStep step = CompositionWatcher::stepOf(commit);
    EXPECT_EQ(step.commit, "今日は");
    EXPECT_EQ(step.preedit, "");
    EXPECT_FALSE(step.highlighted);
}

// Holds every time the tally reads at zero (elapsed 0 ms, now at the clock's epoch), so the test
// checks counts and text, not timing.
class StoppedClock : public GameClock {
  public:
    std::chrono::milliseconds elapsed() const override { return std::chrono::milliseconds(0); }
    std::chrono::system_clock::time_point now() const override { return {}; }
};

void compose(QLineEdit& box, const QString& preedit, bool highlighted) {
    // One format over the whole preedit: a blue background when highlighted and an underline
    // otherwise, matching the two shapes stepOf tells apart.
    QInputMethodEvent event(preedit,
                            {highlighted ? format(0, int(preedit.size()), withBackground(Qt::blue))
                                         : format(0, int(preedit.size()), underlined())});
    QApplication::sendEvent(&box, &event);
}
void commit(QLineEdit& box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
}

// The box's own handling follows each step: a commit is told before the text it makes, and
// the player's edits of the box after it.
TEST(CompositionWatcherTest, TellsTheTallyOfEachStepAndEachChangeOfTheText) {
    QLineEdit box;
    StoppedClock clock;
    CompositionTally tally(clock);
    auto* watcher = new CompositionWatcher(&box);
    watcher->tell(&tally);
    // The phrase counts as shown at 0 ms, before any step is told.
    tally.phraseShown(std::chrono::milliseconds(0));

    // Kana typed, then two highlighted conversions and a commit; the tally keeps the kana behind
    // the committed text, so 京は stands for きょうは.
    compose(box, QStringLiteral("きょうは"), false);
    compose(box, QStringLiteral("今日は"), true);
    compose(box, QStringLiteral("京は"), true);
    commit(box, QStringLiteral("京は"));
    EXPECT_EQ(box.text(), QStringLiteral("京は"));
    compose(box, QStringLiteral("てんき"), false);
    compose(box, QStringLiteral("天気"), true);
    commit(box, QStringLiteral("天気"));
    // The three highlighted compose steps (今日は, 京は and 天気) are what conversionSteps counts at the
    // end.
    EXPECT_EQ(tally.enteredKana(), "きょうはてんき");
    // What is left of a converted piece stands for itself.
    box.backspace();
    EXPECT_EQ(tally.enteredKana(), "きょうは天");
    // The second backspace removes 天 and leaves 京は, which still maps back to きょうは.
    box.backspace();
    EXPECT_EQ(tally.enteredKana(), "きょうは");
    // An emptied box leaves no entered kana at all, not an empty string.
    box.clear();
    EXPECT_EQ(tally.enteredKana(), std::nullopt);
    EXPECT_EQ(tally.answered(std::chrono::milliseconds(0)).conversionSteps, 3);

    // With no tally told, the later steps and the text change leave the old tally exactly as it
    // was.
    watcher->tell(nullptr);
    compose(box, QStringLiteral("き"), false);
    commit(box, QStringLiteral("き"));
    EXPECT_EQ(tally.enteredKana(), std::nullopt);
}

}  // namespace
}  // namespace vesprill
