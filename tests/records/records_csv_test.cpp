// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "game/phrase_category.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

// Sets TZ for the length of a test, as the player's own zone would be.
class TimeZone {
  public:
    // The guard keeps the earlier TZ value, if there was one, and sets the new zone. Each change
    // is followed by tzset so that local-time conversions see it.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    // Left empty when TZ was unset before, so the destructor unsets it rather than setting an
    // empty zone.
    std::optional<std::string> old_;
};

// The zones include half- and quarter-hour offsets: St John's at -03:30 gives 21:53:45 on the
// previous day, and Kathmandu at +05:45 gives 07:08:45. The .678 milliseconds are dropped, not
// rounded.
TEST(RecordsCsvTest, LocalTimesWithTheirOffset) {
    // 2026-12-17 01:23:45.678 UTC
    constexpr std::int64_t kMoment = 1'797'470'625'678;
    struct Zone {
        const char* tz;
        const char* text;
    };
    for (const Zone& zone :
         {Zone{"Asia/Tokyo", "2026-12-17T10:23:45+09:00"}, Zone{"UTC", "2026-12-17T01:23:45+00:00"},
          Zone{"America/St_Johns", "2026-12-16T21:53:45-03:30"},
          Zone{"Asia/Kathmandu", "2026-12-17T07:08:45+05:45"}}) {
        // The guard lives for one loop pass, so TZ is restored before the next zone is set.
        TimeZone local(zone.tz);
        EXPECT_EQ(localIsoTime(kMoment), zone.text) << zone.tz;
    }
    // With TZ at UTC, -1 ms rounds down to the last second of 1969 rather than toward zero.
    TimeZone utc("UTC");
    // Before 1970 the second is the one the moment lies in.
    EXPECT_EQ(localIsoTime(-1), "1969-12-31T23:59:59+00:00");
}

TEST(RecordsCsvTest, EveryRoundOldestFirstUnderTheHeaderWithCrlfLineEnds) {
    TimeZone tokyo("Asia/Tokyo");
    ScratchFolder folder;
    RoundStore store(folder / "records.sqlite");
    // An empty store still writes the header, and every line, the header included, ends in CRLF.
    std::ostringstream empty;
    writeRecordsCsv(store, empty);
    EXPECT_EQ(empty.str(),
              "started_at,set,words,characters_per_minute,misses,kana_seconds,"
              "conversion_seconds,conversions,conversion_misses\r\n");

    auto round = [](int category, std::int64_t startedAtSeconds, int words, int characters,
                    int misses) {
        RoundSummary summary;
        summary.category = category;
        summary.startedAt =
            std::chrono::system_clock::time_point(std::chrono::seconds(startedAtSeconds));
        summary.words = words;
        summary.characters = characters;
        summary.misses = misses;
        return summary;
    };
    // The rounds are kept out of order, but the CSV lists them by start time. The second round
    // kept, at 10:23:45 Tokyo, comes first.
    store.keep(round(LoveLines, 1'797'470'700, 3, 14, 0));
    store.keep(round(StandardWords, 1'797'470'625, 12, 38, 2));
    store.keep(round(OwnWords, 1'797'470'800, 1, 2, 5));
    // Composed through an input method: the round's kana entry and conversion added up, to
    // a tenth of a second, half up.
    RoundSummary composed = round(Conversation, 1'797'470'900, 2, 10, 0);
    composed.phrases.push_back({"こんにちは", 4000, 0});
    // The two splits marked true have second fields adding to 3,150 ms, shown as 3.2 by rounding
    // half up. Their third fields add to 2,549 ms, shown as 2.5, and their fifth fields give 2 + 3
    // = 5 conversions.
    composed.phrases.back().timeSplit = PhraseTimeSplit{500, 2150, 1000, 350, 2, true};
    composed.phrases.push_back({"暑いですね", 3000, 0});
    composed.phrases.back().timeSplit = PhraseTimeSplit{400, 1000, 1549, 51, 3, true};
    composed.phrases.push_back({"寒いですね", 900, 0});
    composed.phrases.back().timeSplit = PhraseTimeSplit{800, 0, 0, 100, 0, false};
    store.keep(composed);
    std::ostringstream csv;
    writeRecordsCsv(store, csv);
    EXPECT_EQ(csv.str(),
              "started_at,set,words,characters_per_minute,misses,kana_seconds,"
              "conversion_seconds,conversions,conversion_misses\r\n"
              "2026-12-17T10:23:45+09:00,標準単語,12,38,2,,,,\r\n"
              "2026-12-17T10:25:00+09:00,ＬＯＶＥ文,3,14,0,,,,0\r\n"
              "2026-12-17T10:26:40+09:00,自分の単語,1,2,5,,,,\r\n"
              "2026-12-17T10:28:20+09:00,会話文,2,10,0,3.2,2.5,5,0\r\n");
}

// conversion_misses counts only WrongCandidate misses across the round's phrases: two on 電車 and
// one on 地球 make 3. The Mistyped miss counts only toward the round's misses, 4. No time splits are
// kept, so the kana and conversion columns stay empty.
TEST(RecordsCsvTest, TheRoundsWrongCandidatesOnceTheMissesKindsAreKept) {
    TimeZone tokyo("Asia/Tokyo");
    ScratchFolder folder;
    RoundStore store(folder / "records.sqlite");
    RoundSummary round;
    round.category = StandardWords;
    round.startedAt = std::chrono::system_clock::time_point(std::chrono::seconds(1'797'470'625));
    round.words = 1;
    round.characters = 2;
    round.misses = 4;
    round.phrases.push_back({"電車", 9000, 3});
    round.phrases.back().missed = {{MissKind::WrongCandidate, "電社"},
                                   {MissKind::Mistyped, "でんsy"},
                                   {MissKind::WrongCandidate, "伝者"}};
    // A phrase with no time still contributes its misses to the count.
    round.phrases.push_back({"地球", std::nullopt, 1});
    round.phrases.back().missed = {{MissKind::WrongCandidate, "知久"}};
    store.keep(round);
    std::ostringstream csv;
    writeRecordsCsv(store, csv);
    EXPECT_EQ(csv.str(),
              "started_at,set,words,characters_per_minute,misses,kana_seconds,"
              "conversion_seconds,conversions,conversion_misses\r\n"
              "2026-12-17T10:23:45+09:00,標準単語,1,2,4,,,,3\r\n");
}

}  // namespace
}  // namespace vesprill
