// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game keeping their first rounds at the same moment, into a file neither
// has opened before: a new file, and one from before the WAL journal (the rollback journal's,
// as the first releases left it). Each trial forks two processes that start together; a round
// either of them could not keep is a round lost. Prints the losses of each kind.
//
//   records_race_bench [TRIALS]

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/phrase_category.h"
#include "records/records_schema.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace {

using namespace vesprill;

RoundSummary aRound(int category) {
    RoundSummary round;
    round.category = category;
    round.startedAt = std::chrono::system_clock::now();
    round.words = 1;
    round.characters = 3;
    round.phrases = {{"テレビ", 1500, 0}, {"冷蔵庫", std::nullopt, 0}};
    return round;
}

void makeRollbackJournalFile(const std::filesystem::path& file) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(database);
    migrateRecords(database, 0);
    transaction.commit();
}

struct Outcome {
    int lost = 0;
    std::string firstFailure;
};

// One trial: the two processes wait at a pipe, so that they open the file together.
void race(const std::filesystem::path& file, Outcome& outcome) {
    int start[2];
    int report[2];
    if (::pipe(start) != 0 || ::pipe(report) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        if (children[i] == 0) {
            ::close(start[1]);
            char go = 0;
            if (::read(start[0], &go, 1) != 1) {
                ::_exit(2);
            }
            try {
                RoundStore store(file);
                store.keep(aRound(i == 0 ? StandardWords : Conversation));
            } catch (const std::exception& error) {
                const std::string text = error.what();
                if (::write(report[1], text.data(), text.size()) < 0) {
                    ::_exit(2);
                }
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    ::close(start[0]);
    ::close(report[1]);
    if (::write(start[1], "gg", 2) != 2) {
        std::perror("write");
    }
    ::close(start[1]);
    std::string failures;
    char buffer[512];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        failures.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++outcome.lost;
        }
    }
    if (outcome.firstFailure.empty()) {
        outcome.firstFailure = failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 300;
    std::printf("%-22s %7s %12s %9s\n", "file", "trials", "rounds lost", "seconds");
    for (const bool rollback : {false, true}) {
        Outcome outcome;
        const auto begin = std::chrono::steady_clock::now();
        for (int trial = 0; trial < trials; ++trial) {
            ScratchFolder folder;
            const auto file = folder / "records.sqlite";
            if (rollback) {
                makeRollbackJournalFile(file);
            }
            race(file, outcome);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("%-22s %7d %12d %9.2f\n", rollback ? "rollback journal" : "new", trials,
                    outcome.lost, seconds);
        if (!outcome.firstFailure.empty()) {
            std::printf("  first failure: %s\n", outcome.firstFailure.c_str());
        }
    }
    return 0;
}
