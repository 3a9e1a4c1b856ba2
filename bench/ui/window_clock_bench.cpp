// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one whole game in real time through the real window on Qt's offscreen platform and
// prints how closely the count-in and clock ticks keep to the ideal schedule measured from
// the start command, the time to "終了です。" (ideal 63.000 s), and how long a correct answer
// takes from the release of Enter to the repaint of the score and the phrase line.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/game_controller.h"
#include "game/game_texts.h"
#include "game/phrase_bank.h"
#include "game/time_of_day_seed.h"
#include "ui/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The clock is what is measured here; the cue players have their own benchmark.
class SilentCues : public vesprill::GameCues {
  public:
    void stop(vesprill::CueName) override {}
    void rewind(vesprill::CueName) override {}
    void play(vesprill::CueName) override {}
};

struct Tick {
    const char* timer;
    int number;
    double idealMs;
    double actualMs;
};

// Times the first paint of each watched label after an answer was sent.
class RepaintWatch : public QObject {
  public:
    RepaintWatch(QLabel* phrase, QLabel* score) : phrase_(phrase), score_(score) {
        phrase_->installEventFilter(this);
        score_->installEventFilter(this);
    }

    void answerSent() {
        sent_ = Clock::now();
        waiting_ = true;
        phrasePainted_ = scorePainted_ = false;
    }

    const std::vector<double>& latencies() const { return latencies_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (waiting_ && event->type() == QEvent::Paint) {
            phrasePainted_ = phrasePainted_ || watched == phrase_;
            scorePainted_ = scorePainted_ || watched == score_;
            if (phrasePainted_ && scorePainted_) {
                latencies_.push_back(millisecondsBetween(sent_, Clock::now()));
                waiting_ = false;
            }
        }
        return false;
    }

  private:
    QLabel* phrase_;
    QLabel* score_;
    Clock::time_point sent_;
    bool waiting_ = false;
    bool phrasePainted_ = false;
    bool scorePainted_ = false;
    std::vector<double> latencies_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    vesprill::MainWindow window;
    SilentCues cues;
    vesprill::PhraseBank bank;
    bank.seed(vesprill::timeOfDaySeed(std::chrono::system_clock::now()));
    bank.fill();
    vesprill::GameController controller(window, cues, window, bank);
    window.attachController(&controller);
    window.show();

    auto* countIn = window.findChild<QTimer*>("countInTimer");
    auto* clock = window.findChild<QTimer*>("clockTimer");
    auto* phrase = window.findChild<QLabel*>("phraseLine");
    auto* score = window.findChild<QLabel*>("scoreBox");
    auto* answerBox = window.findChild<QLineEdit*>("answerBox");
    auto* start = window.findChild<QAction*>("standardWordsItem");

    Clock::time_point started;
    Clock::time_point finished;
    std::vector<Tick> ticks;
    RepaintWatch repaints(phrase, score);

    // Connected after the window's own handlers, so each stamp follows the handler's work.
    QObject::connect(countIn, &QTimer::timeout, [&] {
        const int n = static_cast<int>(ticks.size()) + 1;
        ticks.push_back({"count-in", n, n * 1000.0, millisecondsBetween(started, Clock::now())});
    });
    QObject::connect(clock, &QTimer::timeout, [&] {
        const int n = static_cast<int>(ticks.size()) - vesprill::kCountInSeconds + 1;
        ticks.push_back({"clock", n, (vesprill::kCountInSeconds + n) * 1000.0,
                         millisecondsBetween(started, Clock::now())});
        if (phrase->text() == QString::fromUtf8(vesprill::kFinishedText)) {
            finished = Clock::now();
            QTimer::singleShot(200, &application, &QApplication::quit);
        }
    });

    // A player who answers correctly every 700 ms, off the beat of the clock.
    QTimer player;
    player.setTimerType(Qt::PreciseTimer);
    player.setInterval(700);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!clock->isActive()) {
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(phrase->text());
        QApplication::sendEvent(answerBox, &commit);
        repaints.answerSent();
        QApplication::postEvent(answerBox,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    });

    QTimer::singleShot(100, [&] {
        started = Clock::now();
        start->trigger();
        player.start();
    });
    application.exec();

    std::printf("%-6s %3s %10s %10s %9s\n", "timer", "n", "ideal ms", "actual ms", "dev ms");
    double worst = 0;
    for (const Tick& tick : ticks) {
        const double deviation = tick.actualMs - tick.idealMs;
        worst = std::max(worst, std::abs(deviation));
        std::printf("%-6s %3d %10.3f %10.3f %+9.3f\n", tick.timer, tick.number, tick.idealMs,
                    tick.actualMs, deviation);
    }
    // The clock starts inside the last count-in tick, so that tick's lateness carries into
    // every clock tick; measured from its own start the clock shows its own error alone.
    double worstOwn = 0;
    if (ticks.size() > static_cast<std::size_t>(vesprill::kCountInSeconds)) {
        const double clockStart = ticks[vesprill::kCountInSeconds - 1].actualMs;
        for (std::size_t i = vesprill::kCountInSeconds; i < ticks.size(); ++i) {
            const double own = ticks[i].actualMs - clockStart - ticks[i].number * 1000.0;
            worstOwn = std::max(worstOwn, std::abs(own));
        }
    }
    std::printf("\nticks: %zu (ideal 63)\n", ticks.size());
    std::printf("worst tick deviation from the ideal schedule: %.3f ms\n", worst);
    std::printf("worst clock tick deviation from the clock's own start: %.3f ms\n", worstOwn);
    std::printf("start command to \"終了です。\": %.3f s (ideal 63.000 s)\n",
                millisecondsBetween(started, finished) / 1000.0);
    std::printf("final score: %s\n", score->text().toUtf8().constData());

    std::vector<double> latencies = repaints.latencies();
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        std::printf(
            "Enter release to repaint of score and phrase: %zu answers, min %.3f ms, median %.3f "
            "ms, max %.3f ms (one 60 Hz frame: 16.7 ms)\n",
            latencies.size(), latencies.front(), latencies[latencies.size() / 2], latencies.back());
    }
    return 0;
}
