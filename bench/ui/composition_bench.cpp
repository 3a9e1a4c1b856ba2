// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What reading the composition costs while the player types: the input method's events of
// kyouhaiitennki typed, converted, stepped to the next candidate and committed, as ibus
// sends them, delivered again and again to two answer boxes on Qt's offscreen platform, one
// bare and one watched for a tally, in turns; then the watcher and the tally alone. Prints
// each event's time, median and worst, in microseconds.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/composition_tally.h"
#include "ui/composition_watcher.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<QInputMethodEvent*> typedAndConverted() {
    QTextCharFormat plain;
    plain.setFontUnderline(true);
    QTextCharFormat focused;
    focused.setBackground(QColor(0xc8, 0xc8, 0xf0));
    std::vector<QInputMethodEvent*> events;
    auto preedit = [&](const QString& text, bool highlighted) {
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::TextFormat, 0, int(text.size()), plain}};
        if (highlighted) {
            attributes.append({QInputMethodEvent::TextFormat, 0, 2, focused});
        }
        attributes.append({QInputMethodEvent::Cursor, highlighted ? 0 : int(text.size()), 1, {}});
        events.push_back(new QInputMethodEvent(text, attributes));
    };
    for (const char* text : {"k", "ky", "きょ", "きょう", "きょうh", "きょうは", "きょうはい",
                             "きょうはいい", "きょうはいいt", "きょうはいいて", "きょうはいいてn",
                             "きょうはいいてん", "きょうはいいてんk", "きょうはいいてんき"}) {
        preedit(QString::fromUtf8(text), false);
    }
    preedit(QStringLiteral("強はいい天気"), true);
    preedit(QStringLiteral("今日はいい天気"), true);
    auto* commit = new QInputMethodEvent;
    commit->setCommitString(QStringLiteral("今日はいい天気"));
    events.push_back(commit);
    events.push_back(new QInputMethodEvent);
    return events;
}

void report(const char* what, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    std::printf("%-34s median %6.2f µs   worst %8.2f µs   (%zu events)\n", what,
                micros[micros.size() / 2], micros.back(), micros.size());
}

class SteadyClock : public vesprill::GameClock {
  public:
    std::chrono::milliseconds elapsed() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            Clock::now().time_since_epoch());
    }
    std::chrono::system_clock::time_point now() const override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int kPhrases = 3000;
    const std::vector<QInputMethodEvent*> events = typedAndConverted();

    QLineEdit bare;
    QLineEdit watched;
    SteadyClock clock;
    vesprill::CompositionTally tally(clock);
    auto* watcher = new vesprill::CompositionWatcher(&watched);
    watcher->tell(&tally);
    bare.show();
    watched.show();

    std::vector<double> bareMicros;
    std::vector<double> watchedMicros;
    auto deliver = [&events](QLineEdit& box, std::vector<double>& micros) {
        for (QInputMethodEvent* event : events) {
            const auto start = Clock::now();
            QApplication::sendEvent(&box, event);
            micros.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        box.clear();
    };
    for (int phrase = 0; phrase < kPhrases; ++phrase) {
        tally.phraseShown(clock.elapsed());
        deliver(bare, bareMicros);
        deliver(watched, watchedMicros);
        tally.answered(clock.elapsed());
    }

    // The watcher's own share: the event read into a step and told to the tally.
    std::vector<double> stepMicros;
    for (int phrase = 0; phrase < kPhrases; ++phrase) {
        tally.phraseShown(clock.elapsed());
        for (QInputMethodEvent* event : events) {
            const auto start = Clock::now();
            tally.inputMethodStep(vesprill::CompositionWatcher::stepOf(*event));
            if (!event->commitString().isEmpty()) {
                tally.boxTextChanged(event->commitString().toStdString());
            }
            stepMicros.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        tally.boxTextChanged("");
        tally.answered(clock.elapsed());
    }

    std::printf("One QInputMethodEvent into the answer box (%zu a phrase):\n", events.size());
    report("before: the line edit alone", bareMicros);
    report("after: with the watcher and tally", watchedMicros);
    report("the watcher and tally alone", stepMicros);
    for (QInputMethodEvent* event : events) {
        delete event;
    }
    return 0;
}
