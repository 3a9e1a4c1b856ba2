// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a phrases.txt of 100,000 notes takes to read, in the shapes players make: a file
// written by hand (phrase and reading), and Anki exports with HTML off (Expression, Meaning,
// Reading in furigana, tags) and on (Anki's own columns, markup, sounds, a quoted field over
// two lines). Prints the best and the median of several reads of each, in time passed and in
// the thread's own processor time, which a machine busy with other work does not inflate.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "game/phrase_text.h"

namespace {

constexpr int kNotes = vesprill::kMaxOwnPhrases;
constexpr int kRounds = 15;

const char* const kKanji[] = {"食", "飲", "見", "聞", "読", "書", "話", "買", "歩", "走"};
const char* const kKana[] = {"た", "の", "み", "き", "よ", "か", "はな", "か", "ある", "はし"};

std::string handWritten() {
    std::string text = "# 十万語\n";
    for (int i = 0; i < kNotes; ++i) {
        text += std::string(kKanji[i % 10]) + kKanji[(i / 10) % 10] + "語" + std::to_string(i) +
                "\t" + kKana[i % 10] + kKana[(i / 10) % 10] + "ご\n";
    }
    return text;
}

std::string ankiPlain() {
    std::string text = "#separator:tab\n#html:false\n#tags column:4\n";
    for (int i = 0; i < kNotes; ++i) {
        text += std::string(kKanji[i % 10]) + "べる" + std::to_string(i) + "\tto do thing " +
                std::to_string(i) + "\t " + kKanji[i % 10] + "[" + kKana[i % 10] + "]べる" +
                std::to_string(i) + "\tverb JLPT_N5\n";
    }
    return text;
}

std::string ankiHtml() {
    std::string text =
        "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
        "#tags column:7\n";
    for (int i = 0; i < kNotes; ++i) {
        text += "q" + std::to_string(i) + "Xz\tJapanese\tCore::Lesson\t<b>" + kKanji[i % 10] +
                "べる" + std::to_string(i) + "</b>&nbsp;\t\"to do<br>\nthing " + std::to_string(i) +
                "\"\t " + kKanji[i % 10] + "[" + kKana[i % 10] + "]べる" + std::to_string(i) +
                "[sound:w" + std::to_string(i) + ".mp3]\tverb\n";
    }
    return text;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void measure(const char* shape, const std::string& text) {
    std::vector<double> wall;
    std::vector<double> processor;
    std::size_t phrases = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = threadMilliseconds();
        const vesprill::PhraseList list = vesprill::parsePhraseList(text);
        processor.push_back(threadMilliseconds() - startProcessor);
        const auto end = std::chrono::steady_clock::now();
        phrases = list.phrases.size();
        wall.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    std::printf(
        "%-24s %6zu phrases %5.2f MiB   time best %5.1f ms median %5.1f ms   "
        "processor best %5.1f ms median %5.1f ms\n",
        shape, phrases, static_cast<double>(text.size()) / (1024.0 * 1024.0), wall.front(),
        wall[wall.size() / 2], processor.front(), processor[processor.size() / 2]);
}

}  // namespace

int main() {
    measure("hand-written", handWritten());
    measure("Anki, HTML off", ankiPlain());
    measure("Anki, HTML on, columns", ankiHtml());
    return 0;
}
