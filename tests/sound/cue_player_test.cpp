// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/cue_player.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/music_stream.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// Returns the message of the runtime_error that open throws, or (opened) when it throws nothing,
// so each check is a string comparison.
std::string openFailure(CuePlayer& player) {
    try {
        player.open();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(opened)";
}

// What lies in the folder under the player's name: nothing, a folder, or these bytes.
struct OpenFailure {
    const char* name;
    const char* file;
    // When set, these bytes become the file; when unset and folder is false, the file is left
    // absent.
    std::optional<std::string> bytes;
    bool folder;
    std::string reason;  // empty: whatever the mixer says, as long as it says something
};

class CuePlayerOpenTest : public ::testing::TestWithParam<OpenFailure> {
  protected:
    // The dummy driver lets the device open without sound hardware, so each case fails on its file
    // alone.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    SoundFolder folder;
};

TEST_P(CuePlayerOpenTest, FailsNamingTheFileAndTheReason) {
    const OpenFailure& failure = GetParam();
    const std::filesystem::path path = folder.path() / failure.file;
    // The sound folder otherwise holds a working file under these names, so whatever is there is
    // removed first; the Missing cases rely on that absence.
    std::filesystem::remove(path);
    if (failure.folder) {
        std::filesystem::create_directory(path);
    } else if (failure.bytes) {
        folder.put(failure.file, *failure.bytes);
    }
    CuePlayer player(failure.file);
    const std::string message = openFailure(player);
    const std::string prefix = std::string(failure.file) + ": ";
    // The message must begin with the file name as given, a colon and a space, as 321go.wav:
    // followed by the reason.
    ASSERT_TRUE(message.starts_with(prefix)) << message;
    // An empty reason accepts any non-empty text after the prefix.
    if (failure.reason.empty()) {
        EXPECT_GT(message.size(), prefix.size()) << message;
    } else {
        EXPECT_EQ(message, prefix + failure.reason);
    }
    // A failed open must leave the player closed.
    EXPECT_FALSE(player.isOpen());
}

// Takes magic as a C string and pads it with 0x7f bytes so the result is exactly size bytes long.
std::string headed(const char* magic, std::size_t size) {
    std::string bytes(magic);
    bytes.resize(size, '\x7f');
    return bytes;
}

// The C library's text for a missing file, expected after the prefix by the Missing cases here and
// in SoundFontTest.
const std::string kNoSuchFile = std::strerror(ENOENT);

INSTANTIATE_TEST_SUITE_P(
    Files, CuePlayerOpenTest,
    ::testing::Values(
        OpenFailure{"MissingVoice", "321go.wav", std::nullopt, false, kNoSuchFile},
        OpenFailure{"MissingChime", "next word.wav", std::nullopt, false, kNoSuchFile},
        OpenFailure{"MissingMusic", "リズム.mid", std::nullopt, false, kNoSuchFile},
        OpenFailure{"FolderForAFile", "next word.wav", std::nullopt, true, std::strerror(EISDIR)},
        OpenFailure{"TextAsWave", "321go.wav", "not a sound at all\n", false,
                    "not a RIFF WAVE file"},
        OpenFailure{"EmptyWave", "next word.wav", "", false, "not a RIFF WAVE file"},
        OpenFailure{"MidiAsWave", "next word.wav", defaultSound("リズム.mid"), false,
                    "not a RIFF WAVE file"},
        OpenFailure{"BrokenWave", "321go.wav", headed("RIFF\x10\0\0\0WAVEjunk", 64), false, ""},
        OpenFailure{"WaveAsMidi", "リズム.mid", defaultSound("next word.wav"), false,
                    "not a standard MIDI file"},
        OpenFailure{"EmptyMidi", "リズム.mid", "", false, "not a standard MIDI file"},
        OpenFailure{"BrokenMidi", "リズム.mid", headed("MThd\0\0\0\x06\0\x07", 40), false, ""},
        OpenFailure{"UnknownKind", "chime.mp3", "ID3", false, "no player for this kind of file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CuePlayerDeviceTest, NoAudioDeviceFailsTheOpenAndLeavesNothingBehind) {
    SoundFolder folder;
    // An unknown driver makes the device fail to open; the open must still name the file, and
    // SDL's audio subsystem must be shut down again afterwards.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CuePlayer voice("321go.wav");
    const std::string message = openFailure(voice);
    EXPECT_TRUE(message.starts_with("321go.wav: ")) << message;
    EXPECT_GT(message.size(), std::string("321go.wav: ").size());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // A device that comes back later serves as if nothing had happened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The same player opens once a usable driver is set, so the failed attempt left nothing that
    // blocks a retry.
    EXPECT_NO_THROW(voice.open());
    EXPECT_TRUE(voice.isOpen());
}

TEST(CuePlayerDeviceTest, AnOpenDeviceLeavesTheTerminationSignalsAlone) {
    SoundFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CuePlayer voice("321go.wav");
    voice.open();
    // An sa_handler of SIG_DFL means no handler was installed for the signal when the device
    // opened.
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal << " is caught";
    }
}

TEST(CuePlayerDeviceTest, TheDeviceClosesWithTheLastPlayer) {
    SoundFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        CuePlayer voice("321go.wav");
        CuePlayer music("リズム.mid");
        voice.open();
        music.open();
        music.play();
        voice.close();
        // After the voice closes, the open music player still keeps the audio subsystem
        // initialised.
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        // Commands on a closed player are refused quietly.
        voice.stop();
        voice.rewind();
        voice.play();
        EXPECT_FALSE(voice.isOpen());
    }
    // Both players are destroyed at the closing brace, which takes the device's last user with
    // them.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// What the players do with the position: SDL's disk driver hears it.
class CuePlayerPositionTest : public ::testing::Test {
  protected:
    // Interleaved samples divided by the channel count give a length in frames.
    std::int64_t lengthOf(const std::vector<std::int16_t>& samples) const {
        return static_cast<std::int64_t>(samples.size()) / capture.channels();
    }

    SoundFolder folder;
    DiskCapture capture{folder.path() / "capture.raw"};
};

TEST_F(CuePlayerPositionTest, StopKeepsThePlaceAndPlayGoesOnFromIt) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    // Three buffers of this size are the slack allowed when comparing lengths below.
    const std::int64_t buffer = AudioDevice::kBufferFrames;
    // How far past a start point, in frames, find may locate the sound: 100 ms worth.
    const std::int64_t late = capture.frames(100);
    {
        CuePlayer player("next word.wav");
        player.open();
        const std::int64_t started = capture.mark();
        player.play();
        capture.waitMilliseconds(100);
        player.stop();
        const std::int64_t stopped = capture.mark();
        capture.waitMilliseconds(200);
        const std::int64_t resumed = capture.mark();
        player.play();
        capture.waitMilliseconds(500);
        player.close();
        capture.finish();

        const std::int64_t start = capture.find(chime, started, late);
        // -1 means the whole chime was not found near its start, so the stop cut it off.
        EXPECT_EQ(start, -1) << "the chime played through a stop";
        EXPECT_LT(capture.peak(stopped, resumed), DiskCapture::kSilence);
        // Together the two parts last as long as the chime, and the chime's opening is not
        // heard a second time.
        const std::vector<std::int16_t> opening(chime.begin(),
                                                chime.begin() + capture.frames(50) * 2);
        // Two samples per frame; the first 50 ms of the chime must not turn up after the resume,
        // so play went on from the stopped place instead of starting over.
        EXPECT_EQ(capture.find(opening, resumed, late), -1);
        const std::int64_t first = capture.firstSound(started);
        const std::int64_t last = capture.lastSound(resumed, capture.length());
        ASSERT_GE(first, 0);
        ASSERT_GE(last, 0);
        const std::int64_t pause = resumed - stopped;
        // Sound from first to last, less the silent pause, should match the chime's own length
        // within three buffers.
        EXPECT_NEAR(last - first - pause, lengthOf(chime), 3 * buffer);
    }
}

TEST_F(CuePlayerPositionTest, PlayAfterTheEndStartsAgain) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    CuePlayer player("next word.wav");
    player.open();
    player.play();
    // The wait is taken to outlast the chime, so the second play finds it finished and must start
    // from the beginning.
    capture.waitMilliseconds(500);
    const std::int64_t again = capture.mark();
    player.play();
    capture.waitMilliseconds(500);
    player.close();
    capture.finish();
    EXPECT_GE(capture.find(chime, again, capture.frames(100)), 0);
}

// One short note: long enough to hear, short enough to hear the end of.
std::string oneNoteMidi() {
    const std::string track = std::string("\x00\xc0\x0b", 3) +          // vibraphone
                              std::string("\x00\x90\x48\x64", 4) +      // note on
                              std::string("\x83\x60\x80\x48\x00", 5) +  // 480 ticks on
                              std::string("\x00\xff\x2f\x00", 4);       // end of track
    return oneTrackMidi(track);
}

TEST_F(CuePlayerPositionTest, MusicPlaysOnceAndARewindBringsItBack) {
    folder.put("short.mid", oneNoteMidi());
    CuePlayer player("short.mid");
    player.open();
    const std::int64_t first = capture.mark();
    player.play();
    // Two seconds give the single note time to end; the silent half-second before the rewind shows
    // the piece neither ran on nor looped.
    capture.waitMilliseconds(2000);
    const std::int64_t again = capture.mark();
    player.rewind();
    player.play();
    capture.waitMilliseconds(600);
    player.close();
    capture.finish();

    EXPECT_GT(capture.peak(first, first + capture.frames(500)), 0.01);
    EXPECT_LT(capture.peak(again - capture.frames(500), again), DiskCapture::kSilence)
        << "the music did not end, or it looped";
    EXPECT_GT(capture.peak(again, again + capture.frames(500)), 0.01);
}

TEST_F(CuePlayerPositionTest, RestartingTheMusicLoadsNothingAgain) {
    folder.put("short.mid", oneNoteMidi());
    CuePlayer player("short.mid");
    CuePlayer other("リズム.mid");
    player.open();
    other.open();
    const std::int64_t first = capture.mark();
    player.play();
    capture.waitMilliseconds(300);
    // Rewind and play are issued five times back to back while a second MIDI player stays open;
    // the piece must still be heard after the last restart.
    for (int restart = 0; restart < 5; ++restart) {
        player.rewind();
        player.play();
    }
    const std::int64_t last = capture.mark();
    capture.waitMilliseconds(300);
    player.close();
    other.close();
    capture.finish();
    EXPECT_GT(capture.peak(first, first + capture.frames(300)), 0.01);
    EXPECT_GT(capture.peak(last, last + capture.frames(300)), 0.01) << "a restart stayed silent";
}

struct SoundFontFault {
    const char* name;
    std::optional<std::string> bytes;  // none: no such file
    std::string reason;
};

class SoundFontTest : public ::testing::TestWithParam<SoundFontFault> {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    SoundFolder folder;
};

TEST_P(SoundFontTest, TheMessageNamesTheSoundFontAndItsPackage) {
    const SoundFontFault& fault = GetParam();
    // The soundfont is looked for at this path inside the sound folder; the Missing case leaves
    // nothing there.
    const std::string path = (folder.path() / "GeneralUser.sf2").string();
    if (fault.bytes) {
        folder.put("GeneralUser.sf2", *fault.bytes);
    }
    std::string message = "(loaded)";
    try {
        const std::string piece = defaultSound("リズム.mid");
        // Either acquire or prepare may raise the fault; only SoundFontError is caught, so any
        // other exception fails the test, and the prepared result is discarded.
        static_cast<void>(MusicStream::acquire(path)->prepare({piece.begin(), piece.end()}));
    } catch (const SoundFontError& error) {
        message = error.what();
    }
    // The message reads path, colon, reason and semicolon, and further on names the
    // timgm6mb-soundfont package.
    EXPECT_TRUE(message.starts_with(path + ": " + fault.reason + ";")) << message;
    EXPECT_NE(message.find("timgm6mb-soundfont"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Faults, SoundFontTest,
                         ::testing::Values(SoundFontFault{"Missing", std::nullopt, kNoSuchFile},
                                           SoundFontFault{"NotASoundFont", "plain text\n",
                                                          "not a soundfont FluidSynth can load"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesprill
