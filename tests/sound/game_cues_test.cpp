// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sounds as a player hears them: the real players under the real controller,
// recorded through SDL's disk audio driver and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cue_deck.h"
#include "game/game_controller.h"
#include "game/game_texts.h"
#include "game/phrase_bank.h"
#include "sound/audio_device.h"
#include "sound/cue_player.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/quiet_window.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// Loud enough to be the cue and not some stray sample.
constexpr double kAudible = 0.05;

class GameCuesTest : public ::testing::Test {
  public:
    void SetUp() override {
        countInVoice.open();
        chime.open();
        music.open();
        bank.seed(7);
        bank.fill();
    }

    void endCountIn() {
        for (int tick = 0; tick < kCountInSeconds; ++tick) {
            controller.countInTick();
        }
    }

    void answer(bool correct) {
        window.answer = correct ? controller.phraseLine() : controller.phraseLine() + "x";
        controller.submitAnswer(kEnterKey);
    }

    // A running game with nothing sounding: the music unticked, and the voice switched off
    // through the count-in and on again for the chime. (Switched off only after the count-in,
    // the voice could be mixed for a buffer before it stopped.)
    void quietGame() {
        window.music = false;
        window.voice = false;
        controller.startGame(0);
        endCountIn();
        window.voice = true;
        controller.voiceSwitched();
    }

    void finish() {
        countInVoice.close();
        chime.close();
        music.close();
        capture.finish();
        // A capture that stayed empty would make every silence check pass.
        ASSERT_GT(capture.length(), capture.frames(200));
    }

    // How late a cue may begin after a mark taken just after its command: the buffer being
    // mixed at the time, and the file's own lead-in. A mark taken before the command would
    // also have to allow for the test's thread held up on a busy machine, for any time.
    std::int64_t late() const { return capture.frames(100); }
    // The frames from a mark before a command within which its cue begins, given a mark
    // after it.
    std::int64_t within(std::int64_t before, std::int64_t after) const {
        return after - before + late();
    }

    SoundFolder folder;
    DiskCapture capture{folder.path() / "capture.raw"};
    CueDeck deck;
    CuePlayer& countInVoice = deck.countInVoice;
    CuePlayer& chime = deck.chime;
    CuePlayer& music = deck.music;
    QuietWindow window;
    PhraseBank bank;
    GameController controller{window, deck, window, bank};
};

TEST_F(GameCuesTest, SilentUntilTheFirstGame) {
    capture.waitMilliseconds(300);
    finish();
    EXPECT_LT(capture.peak(0, capture.length()), DiskCapture::kSilence);
}

struct VoiceCase {
    const char* name;
    bool voice;
};

class CountInVoiceTest : public GameCuesTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(CountInVoiceTest, CountInVoiceFollowsTheVoiceSwitch) {
    window.voice = GetParam().voice;
    window.music = false;
    const std::int64_t start = capture.mark();
    controller.startGame(1);
    const std::int64_t started = capture.mark();
    capture.waitMilliseconds(400);
    finish();

    if (GetParam().voice) {
        EXPECT_GT(capture.peak(start, capture.length()), kAudible);
        // "さん" falls on "3", at once.
        const std::int64_t onset = capture.firstSound(start);
        ASSERT_GE(onset, 0);
        EXPECT_LE(onset, started + late());
    } else {
        EXPECT_LT(capture.peak(0, capture.length()), DiskCapture::kSilence);
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, CountInVoiceTest,
                         ::testing::Values(VoiceCase{"VoiceOn", true},
                                           VoiceCase{"VoiceOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MusicStop {
    const char* name;
    std::function<void(GameCuesTest&)> action;
};

class MusicTest : public GameCuesTest, public ::testing::WithParamInterface<MusicStop> {};

TEST_P(MusicTest, MusicFromTheEndOfTheCountInUntilStopped) {
    window.voice = false;
    controller.startGame(0);
    capture.waitMilliseconds(200);
    const std::int64_t countInEnd = capture.mark();
    endCountIn();
    const std::int64_t countInEnded = capture.mark();
    capture.waitMilliseconds(600);
    GetParam().action(*this);
    // Taken after the command. The music's pause waits for the stream's lock, not the
    // device's: the buffer the mixer was rendering it into may be counted only after this
    // mark, and everything from the next one on was mixed with the music stopped.
    const std::int64_t stopped = capture.mark() + AudioDevice::kBufferFrames;
    capture.waitMilliseconds(300);
    finish();

    EXPECT_LT(capture.peak(0, countInEnd), DiskCapture::kSilence);
    const std::int64_t onset = capture.firstSound(countInEnd);
    ASSERT_GE(onset, 0);
    EXPECT_LE(onset, countInEnded + late());
    EXPECT_GT(capture.peak(countInEnd, stopped), kAudible);
    EXPECT_LT(capture.peak(stopped, capture.length()), DiskCapture::kSilence);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, MusicTest,
    ::testing::Values(MusicStop{"EndTyping", [](GameCuesTest& t) { t.controller.endTyping(); }},
                      MusicStop{"MusicUnticked",
                                [](GameCuesTest& t) {
                                    t.window.music = false;
                                    t.controller.musicSwitched();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCuesTest, NoMusicWhenTheMusicIsUnticked) {
    window.voice = false;
    window.music = false;
    controller.startGame(0);
    endCountIn();
    capture.waitMilliseconds(400);
    finish();
    EXPECT_LT(capture.peak(0, capture.length()), DiskCapture::kSilence);
}

TEST_F(GameCuesTest, ANewGameRestartsTheMusicFromItsBeginning) {
    window.voice = false;
    controller.startGame(0);
    const std::int64_t first = capture.mark();
    endCountIn();
    capture.waitMilliseconds(700);
    controller.startGame(0);
    capture.waitMilliseconds(100);
    const std::int64_t second = capture.mark();
    endCountIn();
    const std::int64_t secondStarted = capture.mark();
    capture.waitMilliseconds(500);
    finish();

    const std::int64_t opening = capture.firstSound(first);
    ASSERT_GE(opening, 0);
    const std::vector<std::int16_t> firstBars = capture.excerpt(opening, capture.frames(300));
    // The one synthesizer renders each start anew, so the second start matches the first
    // closely but not to the last bit (its notes' oscillators are not where they were).
    EXPECT_LT(capture.closestMismatch(firstBars, second, within(second, secondStarted)), 0.15)
        << "the second game's music does not begin as the first game's did";
}

struct Answer {
    const char* name;
    bool correct;
};

class ChimeTest : public GameCuesTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ChimeTest, ChimeOnlyAfterACorrectAnswer) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    quietGame();
    capture.waitMilliseconds(100);
    const std::int64_t answered = capture.mark();
    answer(GetParam().correct);
    const std::int64_t afterAnswer = capture.mark();
    capture.waitMilliseconds(500);
    finish();

    EXPECT_LT(capture.peak(0, answered), DiskCapture::kSilence);
    if (GetParam().correct) {
        const std::int64_t at = capture.find(chime, answered, within(answered, afterAnswer));
        ASSERT_GE(at, 0) << "no whole chime where the answer was given";
        const auto length = static_cast<std::int64_t>(chime.size()) / capture.channels();
        EXPECT_LT(capture.peak(at + length, capture.length()), DiskCapture::kSilence);
    } else {
        EXPECT_LT(capture.peak(answered, capture.length()), DiskCapture::kSilence);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChimeTest,
                         ::testing::Values(Answer{"Correct", true}, Answer{"Wrong", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCuesTest, TwoQuickCorrectAnswersRestartTheChime) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    const auto length = static_cast<std::int64_t>(chime.size()) / capture.channels();
    quietGame();
    const std::int64_t firstAnswer = capture.mark();
    answer(true);
    const std::int64_t afterFirst = capture.mark();
    capture.waitMilliseconds(120);
    const std::int64_t secondAnswer = capture.mark();
    answer(true);
    const std::int64_t afterSecond = capture.mark();
    capture.waitMilliseconds(500);
    finish();

    const std::vector<std::int16_t> opening(chime.begin(), chime.begin() + capture.frames(60) * 2);
    const std::int64_t first = capture.find(opening, firstAnswer, within(firstAnswer, afterFirst));
    const std::int64_t second =
        capture.find(chime, secondAnswer, within(secondAnswer, afterSecond));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0) << "the second chime is not heard whole and alone";
    if (secondAnswer >= first + length) {
        GTEST_SKIP() << "the test's thread was held up past the first chime's end";
    }
    EXPECT_LT(second - first, length) << "the first chime was not cut short";
    EXPECT_LT(capture.peak(second + length, capture.length()), DiskCapture::kSilence);
}

double peakOf(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (std::int16_t sample : samples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest / 32768.0;
}

double rmsOf(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

// A sound's samples as the mixer sends them at a level: each scaled by the channel's volume
// out of 128 and cut toward zero.
std::vector<std::int16_t> atLevel(std::vector<std::int16_t> samples, int percent) {
    const int volume = (128 * percent + 50) / 100;
    for (std::int16_t& sample : samples) {
        sample = static_cast<std::int16_t>(sample * volume / 128);
    }
    return samples;
}

struct Level {
    const char* name;
    int percent;
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.percent << " %";
}

class LevelTest : public GameCuesTest, public ::testing::WithParamInterface<Level> {
  protected:
    int percent() const { return GetParam().percent; }
    // What was heard against what was recorded, in loudness.
    void expectScaled(const std::vector<std::int16_t>& heard,
                      const std::vector<std::int16_t>& recorded) const {
        const double scale = percent() / 100.0;
        record(heard);
        EXPECT_NEAR(peakOf(heard) / peakOf(recorded), scale, 0.01) << "peak";
        EXPECT_NEAR(rmsOf(heard) / rmsOf(recorded), scale, 0.01) << "RMS";
    }
    // Kept in the test's report (--gtest_output), where the levels heard can be read.
    static void record(const std::vector<std::int16_t>& heard) {
        RecordProperty("peak", std::to_string(peakOf(heard)));
        RecordProperty("rms", std::to_string(rmsOf(heard)));
    }
};

TEST_P(LevelTest, TheChimeSoundsAtTheEffectsLevel) {
    const std::vector<std::int16_t> recorded = deviceSamples("next word.wav");
    const std::vector<std::int16_t> expected = atLevel(recorded, percent());
    deck.setLevels(percent(), 100);
    quietGame();
    capture.waitMilliseconds(100);
    const std::int64_t answered = capture.mark();
    answer(true);
    const std::int64_t afterAnswer = capture.mark();
    capture.waitMilliseconds(500);
    finish();

    if (percent() == 0) {
        RecordProperty("peak", std::to_string(capture.peak(0, capture.length())));
        EXPECT_LT(capture.peak(0, capture.length()), DiskCapture::kSilence);
        return;
    }
    // Sample for sample, and at 100 % the file itself.
    const std::int64_t at = capture.find(expected, answered, within(answered, afterAnswer));
    ASSERT_GE(at, 0) << "no whole chime at " << percent() << " %";
    const auto frames = static_cast<std::int64_t>(recorded.size()) / capture.channels();
    expectScaled(capture.excerpt(at, frames), recorded);
}

TEST_P(LevelTest, TheCountInVoiceSoundsAtTheEffectsLevel) {
    const std::vector<std::int16_t> whole = deviceSamples("321go.wav");
    // "さん", the first half second.
    const std::vector<std::int16_t> opening(whole.begin(), whole.begin() + capture.frames(500) * 2);
    window.music = false;
    deck.setLevels(percent(), 100);
    const std::int64_t start = capture.mark();
    controller.startGame(1);
    const std::int64_t started = capture.mark();
    capture.waitMilliseconds(700);
    finish();

    if (percent() == 0) {
        RecordProperty("peak", std::to_string(capture.peak(0, capture.length())));
        EXPECT_LT(capture.peak(0, capture.length()), DiskCapture::kSilence);
        return;
    }
    const std::int64_t at =
        capture.find(atLevel(opening, percent()), start, within(start, started));
    ASSERT_GE(at, 0) << "the count-in voice is not heard at " << percent() << " %";
    expectScaled(capture.excerpt(at, capture.frames(500)), opening);
}

TEST_P(LevelTest, TheMusicSoundsAtTheMusicLevel) {
    // The piece from its start at 100 %, then from its start again at the level: the one
    // synthesizer renders each start anew, so the two agree in loudness, not to the bit.
    const std::int64_t first = capture.mark();
    deck.rewind(CueName::Music);
    deck.play(CueName::Music);
    capture.waitMilliseconds(500);
    deck.rewind(CueName::Music);
    deck.setLevels(100, percent());
    capture.waitMilliseconds(100);
    const std::int64_t second = capture.mark();
    deck.play(CueName::Music);
    capture.waitMilliseconds(500);
    deck.rewind(CueName::Music);
    finish();

    const std::int64_t opening = capture.firstSound(first);
    ASSERT_GE(opening, 0);
    const std::vector<std::int16_t> full = capture.excerpt(opening, capture.frames(300));
    if (percent() == 0) {
        RecordProperty("peak", std::to_string(capture.peak(second, capture.length())));
        EXPECT_LT(capture.peak(second, capture.length()), DiskCapture::kSilence);
        return;
    }
    const std::int64_t again = capture.firstSound(second);
    ASSERT_GE(again, 0);
    const std::vector<std::int16_t> heard = capture.excerpt(again, capture.frames(300));
    const double scale = percent() / 100.0;
    record(heard);
    EXPECT_NEAR(peakOf(heard) / peakOf(full), scale, 0.1 * scale) << "peak";
    EXPECT_NEAR(rmsOf(heard) / rmsOf(full), scale, 0.05 * scale) << "RMS";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::Values(Level{"Full", 100}, Level{"Half", 50},
                                           Level{"Silent", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCuesTest, TheMusicsLevelChangesWhileItPlays) {
    deck.rewind(CueName::Music);
    deck.play(CueName::Music);
    capture.waitMilliseconds(400);
    const std::int64_t lowered = capture.mark();
    deck.setLevels(100, 0);
    const std::int64_t afterLowering = capture.mark();
    capture.waitMilliseconds(400);
    const std::int64_t raised = capture.mark();
    deck.setLevels(100, 100);
    const std::int64_t afterRaising = capture.mark();
    capture.waitMilliseconds(400);
    finish();

    EXPECT_GT(capture.peak(0, lowered), kAudible);
    // Within a buffer of the command, and from then on until it is raised again.
    EXPECT_LT(capture.peak(afterLowering + late(), raised), DiskCapture::kSilence);
    EXPECT_GT(capture.peak(afterRaising, capture.length()), kAudible);
}

}  // namespace
}  // namespace vesprill
