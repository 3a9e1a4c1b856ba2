// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What loading Qt's Japanese texts at start-up costs, alone: in a fresh process each run, the
// time to load and install qtbase_ja.qm and the resident memory that adds, then the time a
// message box takes to be made with its buttons translated against one made in English. The
// file is in the page cache after the first run, as it is for a player who played before.
//
//   qt_texts_bench [RUNS]

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/qt_japanese_texts.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double loadUs = 0;
    double residentKiB = 0;
    double boxUs = 0;
    double englishBoxUs = 0;
};

double residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr);
        }
    }
    return 0;
}

double microseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

double boxMicroseconds() {
    const auto start = Clock::now();
    QMessageBox box(QMessageBox::Question, QStringLiteral("VESPRILL"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return microseconds(start);
}

Run measureOnce(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Run run;
    // The first box made loads the style and the fonts, for either language.
    boxMicroseconds();
    run.englishBoxUs = boxMicroseconds();
    const double before = residentKiB();
    const auto start = Clock::now();
    auto texts = std::make_unique<vesprill::QtJapaneseTexts>();
    run.loadUs = microseconds(start);
    run.residentKiB = residentKiB() - before;
    if (!texts->installed()) {
        std::fprintf(stderr, "qtbase_ja.qm not found: install qt6-translations-l10n\n");
        std::exit(1);
    }
    run.boxUs = boxMicroseconds();
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> load, resident, box, englishBox;
    for (int i = 0; i < runs; ++i) {
        int pipes[2];
        if (pipe(pipes) != 0) {
            return 1;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            const Run run = measureOnce(1, argv);
            if (write(pipes[1], &run, sizeof run) != sizeof run) {
                _exit(1);
            }
            _exit(0);
        }
        close(pipes[1]);
        Run run;
        const bool got = read(pipes[0], &run, sizeof run) == sizeof run;
        close(pipes[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return 1;
        }
        load.push_back(run.loadUs);
        resident.push_back(run.residentKiB);
        box.push_back(run.boxUs);
        englishBox.push_back(run.englishBoxUs);
    }
    std::printf("Qt's Japanese texts, median of %d fresh processes:\n", runs);
    std::printf("  load and install qtbase_ja.qm: %.0f us (slowest %.0f us), +%.0f KiB resident\n",
                median(load), *std::max_element(load.begin(), load.end()), median(resident));
    std::printf("  a message box with three buttons: %.0f us in Japanese, %.0f us in English\n",
                median(box), median(englishBox));
    return 0;
}
