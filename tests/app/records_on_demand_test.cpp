// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/records_on_demand.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/export_records.h"
#include "game/phrase_category.h"
#include "records/records_error.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

bool moduleLoaded() {
    // RTLD_NOLOAD finds a module only if it is loaded already.
    void* handle = ::dlopen(VESPRILL_RECORDS_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
    return handle != nullptr;
}

RoundSummary aRound() {
    RoundSummary round;
    round.category = Conversation;
    round.words = 3;
    round.characters = 15;
    round.phrases = {{"こんにちは", 1200, 0}, {"さようなら", std::nullopt, 0}};
    return round;
}

// In one test, in order: the module is loaded once, by the first call that needs the file.
TEST(RecordsOnDemandTest, LoadsTheModuleOnlyWhenTheFileIsFirstNeeded) {
    ASSERT_FALSE(moduleLoaded());
    ScratchFolder folder;
    RecordsOnDemand records(VESPRILL_RECORDS_MODULE, folder / "records.sqlite");
    // With no file yet there is nothing to read, and nothing is loaded to say so.
    int rounds = 0;
    records.forEachRound([&rounds](const KeptRound&) { ++rounds; });
    EXPECT_EQ(rounds, 0);
    EXPECT_FALSE(records.standing(Conversation).earlierBest);
    EXPECT_FALSE(moduleLoaded());
    EXPECT_FALSE(fs::exists(folder / "records.sqlite"));

    records.keep(aRound());
    EXPECT_TRUE(moduleLoaded());
    EXPECT_EQ(records.keep(aRound()).earlierBest, 3);
    records.forEachRound([&rounds](const KeptRound& round) {
        ++rounds;
        EXPECT_EQ(round.phraseSetName, "会話文");
    });
    EXPECT_EQ(rounds, 2);
}

TEST(RecordsOnDemandTest, AMissingModuleIsNamedAndCostsNothingElse) {
    ScratchFolder folder;
    const fs::path module = folder / "vesprill-records.so";
    RecordsOnDemand records(module, folder / "records.sqlite");
    try {
        records.keep(aRound());
        FAIL() << "kept without its module";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).find(module.string() + " を読み込めません: "), 0u)
            << error.what();
    }
    EXPECT_FALSE(fs::exists(folder / "records.sqlite"));
}

// A folder that cannot be searched may hold every round: the export says why it cannot read
// them, rather than printing the header alone as if none were kept.
TEST(RecordsOnDemandTest, AFolderThatCannotBeSearchedIsAFaultNotAnEmptyRecord) {
    ScratchFolder scratch;
    const fs::path folder = scratch / "records";
    const fs::path file = folder / "records.sqlite";
    RecordsOnDemand(VESPRILL_RECORDS_MODULE, file).keep(aRound());
    fs::permissions(folder, fs::perms::none);
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        RecordsOnDemand records(VESPRILL_RECORDS_MODULE, file);
        std::ostringstream out;
        std::ostringstream err;
        const int status = exportRecords(records, out, err);
        const std::string expected =
            "vesprill: " + file.string() + " を読めません: 許可がありません\n";
        return status == 1 && err.str() == expected
                   ? ""
                   : "exit " + std::to_string(status) + ", said: " + err.str();
    });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace vesprill
