// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the records window takes with many rounds kept: a scratch database of 1,000,
// 10,000 and 100,000 rounds, then the window opened (the records read, the chart and the
// tables drawn once) and switched from set to set, on Qt's offscreen platform.
//
//   records_window_bench [ROUNDS...]

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/records/records_fixture.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"
#include "ui/records/records_window.h"

namespace {

using namespace vesprill;

double drawnAfter(RecordsWindow& window, const std::function<void()>& change) {
    QElapsedTimer timer;
    timer.start();
    change();
    // Drawn as the screen would show it.
    window.grab();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<int> counts = {1000, 10000, 100000};
    if (argc > 1) {
        counts.clear();
        for (int i = 1; i < argc; ++i) {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    std::printf("%9s %10s %16s %16s\n", "rounds", "open ms", "switch ms (max)", "switch ms (med)");
    for (const int count : counts) {
        ScratchFolder folder;
        fillRecords(folder / "records.sqlite", count);
        RoundStore store(folder / "records.sqlite");
        RecordsWindow window(store, {}, nullptr);
        window.resize(760, 600);
        const double open = drawnAfter(window, [&window] { window.present(); });
        auto* chooser = window.findChild<QComboBox*>("setChooser");
        std::vector<double> switches;
        for (int i = 0; i < 12; ++i) {
            const int index = (chooser->currentIndex() + 1) % chooser->count();
            switches.push_back(drawnAfter(window, [chooser, index] {
                chooser->setCurrentIndex(index);
                emit chooser->activated(index);
            }));
        }
        std::sort(switches.begin(), switches.end());
        std::printf("%9d %10.1f %16.1f %16.1f\n", count, open, switches.back(),
                    switches[switches.size() / 2]);
    }
    std::printf(
        "open: the window shown and drawn once, its records read; switch: another set "
        "chosen and drawn, over 12 switches\n");
    return 0;
}
