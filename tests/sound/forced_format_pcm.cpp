// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// An ALSA playback device that takes exactly one sample format, channel count, rate and,
// if asked, period size, as some sound cards do: whoever opens it must convert. It plays at
// the pace of a real card, on the monotonic clock, and records every frame it is given to a
// file, in its own format, as it is given. Beside the recording it writes what was agreed.
//
//   pcm_type.vesprill_forced { lib "/path/to/this.so" }
//   pcm.forced {
//       type vesprill_forced
//       file "/path/to/recording.raw"   # the agreed parameters go to recording.raw.params
//       format "U8"                     # as ALSA names formats
//       channels 1
//       rate 48000
//       period_frames 4096              # optional: any period otherwise
//   }
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// How often a writer waiting for room looks again: often enough that it never waits long
// past the moment there is room for a period.
constexpr long kPollNanoseconds = 1'000'000;

struct ForcedPcm {
    snd_pcm_ioplug_t io{};
    std::string file;
    int recording = -1;
    int timer = -1;
    // Frames given since the last prepare, and frames played of them.
    snd_pcm_uframes_t given = 0;
    double played = 0;
    Clock::time_point lastTick;
    bool running = false;
};

ForcedPcm& pcmOf(snd_pcm_ioplug_t* io) {
    return *static_cast<ForcedPcm*>(io->private_data);
}

int onStart(snd_pcm_ioplug_t* io) {
    ForcedPcm& pcm = pcmOf(io);
    pcm.running = true;
    pcm.lastTick = Clock::now();
    return 0;
}

int onStop(snd_pcm_ioplug_t* io) {
    pcmOf(io).running = false;
    return 0;
}

int onPrepare(snd_pcm_ioplug_t* io) {
    ForcedPcm& pcm = pcmOf(io);
    pcm.given = 0;
    pcm.played = 0;
    pcm.running = false;
    return 0;
}

// Where the card is in its buffer. Like a card it runs dry when it has played all it was
// given, and says so: the writer has to prepare it again.
snd_pcm_sframes_t onPointer(snd_pcm_ioplug_t* io) {
    ForcedPcm& pcm = pcmOf(io);
    if (pcm.running) {
        const Clock::time_point now = Clock::now();
        pcm.played += std::chrono::duration<double>(now - pcm.lastTick).count() * io->rate;
        pcm.lastTick = now;
        if (pcm.played > static_cast<double>(pcm.given)) {
            pcm.played = static_cast<double>(pcm.given);
            return -EPIPE;
        }
    }
    const auto frames = static_cast<snd_pcm_uframes_t>(pcm.played);
    return static_cast<snd_pcm_sframes_t>(frames % io->buffer_size);
}

snd_pcm_sframes_t onTransfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas,
                             snd_pcm_uframes_t offset, snd_pcm_uframes_t size) {
    ForcedPcm& pcm = pcmOf(io);
    // Interleaved: the first channel's area holds every channel.
    const auto frameBytes = static_cast<std::size_t>(areas[0].step / 8);
    const auto* bytes =
        static_cast<const char*>(areas[0].addr) + areas[0].first / 8 + offset * frameBytes;
    std::size_t left = size * frameBytes;
    while (left > 0) {
        const ssize_t written = write(pcm.recording, bytes, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -errno;
        }
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
    pcm.given += size;
    return static_cast<snd_pcm_sframes_t>(size);
}

int onHwParams(snd_pcm_ioplug_t* io, snd_pcm_hw_params_t*) {
    ForcedPcm& pcm = pcmOf(io);
    std::FILE* out = std::fopen((pcm.file + ".params").c_str(), "w");
    if (out == nullptr) {
        return -errno;
    }
    std::fprintf(out, "%s %u %u %lu %lu\n", snd_pcm_format_name(io->format), io->channels, io->rate,
                 static_cast<unsigned long>(io->period_size),
                 static_cast<unsigned long>(io->buffer_size));
    return std::fclose(out) == 0 ? 0 : -EIO;
}

// The timer ticking is all a waiting writer needs: it then asks where the card is.
int onPollRevents(snd_pcm_ioplug_t* io, struct pollfd* fds, unsigned int count,
                  unsigned short* revents) {
    std::uint64_t ticks = 0;
    if (count > 0 && read(fds[0].fd, &ticks, sizeof ticks) < 0 && errno != EAGAIN) {
        return -errno;
    }
    *revents = io->state == SND_PCM_STATE_XRUN ? POLLERR : POLLOUT;
    return 0;
}

int onClose(snd_pcm_ioplug_t* io) {
    ForcedPcm* pcm = &pcmOf(io);
    close(pcm->timer);
    close(pcm->recording);
    delete pcm;
    return 0;
}

const snd_pcm_ioplug_callback_t kCallbacks = [] {
    snd_pcm_ioplug_callback_t callbacks{};
    callbacks.start = onStart;
    callbacks.stop = onStop;
    callbacks.pointer = onPointer;
    callbacks.transfer = onTransfer;
    callbacks.close = onClose;
    callbacks.hw_params = onHwParams;
    callbacks.prepare = onPrepare;
    callbacks.poll_revents = onPollRevents;
    return callbacks;
}();

struct Settings {
    std::string file;
    snd_pcm_format_t format = SND_PCM_FORMAT_UNKNOWN;
    long channels = 0;
    long rate = 0;
    long periodFrames = 0;
};

int readSettings(snd_config_t* conf, Settings& settings) {
    snd_config_iterator_t i;
    snd_config_iterator_t next;
    snd_config_for_each(i, next, conf) {
        snd_config_t* entry = snd_config_iterator_entry(i);
        const char* id = nullptr;
        if (snd_config_get_id(entry, &id) < 0) {
            continue;
        }
        const std::string key = id;
        int err = 0;
        if (key == "comment" || key == "type" || key == "hint") {
            continue;
        }
        if (key == "file" || key == "format") {
            const char* text = nullptr;
            err = snd_config_get_string(entry, &text);
            if (err >= 0 && key == "file") {
                settings.file = text;
            } else if (err >= 0) {
                settings.format = snd_pcm_format_value(text);
            }
        } else if (key == "channels") {
            err = snd_config_get_integer(entry, &settings.channels);
        } else if (key == "rate") {
            err = snd_config_get_integer(entry, &settings.rate);
        } else if (key == "period_frames") {
            err = snd_config_get_integer(entry, &settings.periodFrames);
        } else {
            SNDERR("vesprill_forced: unknown field %s", id);
            return -EINVAL;
        }
        if (err < 0) {
            SNDERR("vesprill_forced: invalid value for %s", id);
            return -EINVAL;
        }
    }
    if (settings.file.empty() || settings.format == SND_PCM_FORMAT_UNKNOWN ||
        settings.channels <= 0 || settings.rate <= 0 || settings.periodFrames < 0) {
        SNDERR("vesprill_forced: file, format, channels and rate are all needed");
        return -EINVAL;
    }
    return 0;
}

int constrain(snd_pcm_ioplug_t* io, const Settings& settings) {
    const auto frameBytes = static_cast<unsigned>(snd_pcm_format_physical_width(settings.format) /
                                                  8 * settings.channels);
    const std::array<unsigned, 1> access = {SND_PCM_ACCESS_RW_INTERLEAVED};
    const std::array<unsigned, 1> format = {static_cast<unsigned>(settings.format)};
    const std::array<unsigned, 1> channels = {static_cast<unsigned>(settings.channels)};
    const std::array<unsigned, 1> rate = {static_cast<unsigned>(settings.rate)};
    int err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access.data());
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, format.data());
    }
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, channels.data());
    }
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_RATE, 1, rate.data());
    }
    const unsigned fewest = settings.periodFrames > 0 ? settings.periodFrames : 64;
    const unsigned most = settings.periodFrames > 0 ? settings.periodFrames : 65536;
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES,
                                              fewest * frameBytes, most * frameBytes);
    }
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 8);
    }
    if (err >= 0) {
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES,
                                              2 * fewest * frameBytes, 8 * most * frameBytes);
    }
    return err;
}

}  // namespace

extern "C" {

SND_PCM_PLUGIN_DEFINE_FUNC(vesprill_forced) {
    (void)root;
    if (stream != SND_PCM_STREAM_PLAYBACK) {
        SNDERR("vesprill_forced: playback only");
        return -EINVAL;
    }
    Settings settings;
    if (const int err = readSettings(conf, settings); err < 0) {
        return err;
    }
    auto* pcm = new (std::nothrow) ForcedPcm;
    if (pcm == nullptr) {
        return -ENOMEM;
    }
    pcm->file = settings.file;
    pcm->recording = open(settings.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pcm->timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (pcm->recording < 0 || pcm->timer < 0) {
        const int err = -errno;
        close(pcm->recording);
        close(pcm->timer);
        delete pcm;
        return err;
    }
    itimerspec ticking{};
    ticking.it_interval.tv_nsec = kPollNanoseconds;
    ticking.it_value.tv_nsec = kPollNanoseconds;
    timerfd_settime(pcm->timer, 0, &ticking, nullptr);

    pcm->io.version = SND_PCM_IOPLUG_VERSION;
    pcm->io.name = "VESPRILL forced format";
    pcm->io.flags = SND_PCM_IOPLUG_FLAG_MONOTONIC;
    pcm->io.mmap_rw = 0;
    pcm->io.poll_fd = pcm->timer;
    pcm->io.poll_events = POLLIN;
    pcm->io.callback = &kCallbacks;
    pcm->io.private_data = pcm;
    int err = snd_pcm_ioplug_create(&pcm->io, name, stream, mode);
    if (err < 0) {
        close(pcm->timer);
        close(pcm->recording);
        delete pcm;
        return err;
    }
    // From here on closing the device frees the plugin.
    err = constrain(&pcm->io, settings);
    if (err < 0) {
        snd_pcm_ioplug_delete(&pcm->io);
        return err;
    }
    *pcmp = pcm->io.pcm;
    return 0;
}

SND_PCM_PLUGIN_SYMBOL(vesprill_forced)
}
