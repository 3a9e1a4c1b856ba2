// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the first reading of an own phrase costs the game: in a fresh process each run, the
// time from asking for it to having it, which opens libmecab and loads its dictionary, and
// the resident memory that adds; then the time of each further reading, over a list of
// phrases as a player's file might hold. The dictionary's files are in the page cache after
// the first run, as they are for a player who played before.
//
//   first_reading_bench [RUNS]

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "readings/mecab_reading_source.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstMs = 0;
    double residentMiB = 0;
    double laterUs = 0;
};

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

constexpr const char* kPhrases[] = {
    "憂鬱",           "お疲れさまです", "東京タワー",       "冷蔵庫",
    "今日は良い天気", "檸檬",           "図書館で勉強する", "駅前の喫茶店"};

Run measure() {
    Run run;
    vesprill::MecabReadingSource source;
    const double before = residentMiB();
    const auto start = Clock::now();
    const std::string first = source.readingOf("薔薇");
    run.firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.residentMiB = residentMiB() - before;
    if (first != "ばら") {
        std::fprintf(stderr, "no reading: is libmecab2 with mecab-ipadic-utf8 installed?\n");
        std::exit(1);
    }
    constexpr int kLater = 8000;
    const auto later = Clock::now();
    for (int i = 0; i < kLater; ++i) {
        (void)source.readingOf(kPhrases[i % std::size(kPhrases)]);
    }
    run.laterUs = std::chrono::duration<double, std::micro>(Clock::now() - later).count() / kLater;
    return run;
}

void print(const char* what, std::vector<double> values, const char* unit) {
    std::sort(values.begin(), values.end());
    std::printf("%-32s median %8.3f %s  (min %.3f, max %.3f)\n", what, values[values.size() / 2],
                unit, values.front(), values.back());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<double> first, resident, later;
    for (int i = 0; i < runs; ++i) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            return 1;
        }
        const pid_t child = fork();
        if (child == 0) {
            const Run run = measure();
            (void)!write(pipe[1], &run, sizeof run);
            _exit(0);
        }
        Run run;
        const bool got = read(pipe[0], &run, sizeof run) == sizeof run;
        close(pipe[0]);
        close(pipe[1]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return 1;
        }
        first.push_back(run.firstMs);
        resident.push_back(run.residentMiB);
        later.push_back(run.laterUs);
    }
    std::printf("%d fresh processes\n", runs);
    print("first reading (open, load, read)", first, "ms");
    print("resident memory it added", resident, "MiB");
    print("each reading after it", later, "us");
    return 0;
}
