// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays many games back to back through the real program: the shell's own start-up, the real
// window, the real cue players, with the timers' ticks delivered as fast as the window takes
// them. Prints the resident memory after the first game and after the last; built with the
// sanitizers, LeakSanitizer reports anything left behind at exit.
//
//   soak_bench [GAMES]      run from a folder holding the three sound files

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/vesprill_shell.h"

namespace {

using namespace vesprill;

long residentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

template <typename T>
T* component(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "no component %s\n", name);
        std::exit(2);
    }
    return found;
}

void tick(QTimer* timer) {
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QApplication::processEvents();
}

void answer(QLineEdit* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

// Count-in, sixty seconds with answers right and wrong in between, to "終了です。".
int playOneGame(QWidget& window, int category) {
    static const char* const kStartItems[] = {"standardWordsItem", "conversationItem",
                                              "loveLinesItem"};
    component<QAction>(window, kStartItems[category])->trigger();
    auto* countIn = component<QTimer>(window, "countInTimer");
    auto* clock = component<QTimer>(window, "clockTimer");
    auto* phrase = component<QLabel>(window, "phraseLine");
    auto* box = component<QLineEdit>(window, "answerBox");
    for (int i = 0; i < 3; ++i) {
        tick(countIn);
    }
    int scored = 0;
    for (int second = 0; second < 60; ++second) {
        answer(box, phrase->text() + QStringLiteral("？"));  // wrong: stays in the box
        box->clear();
        answer(box, phrase->text());
        ++scored;
        tick(clock);
    }
    if (phrase->text() != QStringLiteral("終了です。") || clock->isActive()) {
        std::fprintf(stderr, "game %d did not end as it should\n", category);
        std::exit(1);
    }
    return scored;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    VesprillShell shell(argc, argv);
    startUp(shell);

    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("mainWindow")) {
            window = widget;
        }
    }
    if (window == nullptr) {
        std::fprintf(stderr, "no main window\n");
        return 2;
    }
    window->show();
    QApplication::processEvents();

    const auto started = std::chrono::steady_clock::now();
    long afterFirst = 0;
    long answers = 0;
    for (int game = 0; game < games; ++game) {
        answers += playOneGame(*window, game % 3);
        if (game == 0) {
            afterFirst = residentKib();
        }
        if ((game + 1) % 50 == 0) {
            std::printf("after game %4d: %6ld KiB resident\n", game + 1, residentKib());
            std::fflush(stdout);
        }
    }
    const long afterLast = residentKib();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    window->close();
    QApplication::processEvents();
    shell.releasePhraseBank();
    shell.destroyWindow();

    std::printf("games: %d, correct answers: %ld, in %.1f s\n", games, answers, seconds);
    std::printf("resident after the first game: %ld KiB, after the last: %ld KiB (%+ld KiB)\n",
                afterFirst, afterLast, afterLast - afterFirst);
    return 0;
}
