#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian package the project needs to build, run and test. Safe to run twice:
# only missing packages are fetched.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang pkg-config clang-format clang-tidy
    # libFuzzer for the INI layer's fuzz targets
    libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libsdl2-mixer-dev libfluidsynth-dev libjpeg62-turbo-dev
    libgtest-dev
    # the sound tests' own ALSA sound card, which takes one sample format only
    libasound2-dev
    # the rounds kept across runs
    libsqlite3-dev libsqlitecpp-dev
    # the player's phrases composed and told from kana (ICU); their readings from MeCab, whose
    # library the program loads itself and whose dictionary the readings' tests read
    libicu-dev libmecab-dev mecab-ipadic-utf8
    # the records window's chart (Qt Charts needs Qt's OpenGL development files to be found)
    qt6-charts-dev libqt6opengl6-dev
    # the records' tests read times in zones of their own choosing
    tzdata
    # what the game shows and plays
    fonts-ipafont-gothic fonts-liberation timgm6mb-soundfont
    # Qt's own texts (dialogs, message box buttons, context menus) in Japanese
    qt6-translations-l10n
    # end-to-end tests: a real X server, window manager and the tools to drive them
    xvfb openbox xdotool wmctrl x11-utils imagemagick
    # the threads of a program whose window never came, shown in the test's log
    gdb
    # checking the installed desktop entry and AppStream metadata
    desktop-file-utils appstream
    # every file's copyright and licence (REUSE)
    reuse
    # building the Debian package and checking it
    dpkg-dev debhelper lintian
    # end-to-end typing through a real Japanese input method, with the clock frozen
    ibus ibus-anthy faketime
    # reading the text of the error box through the accessibility bus
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
    # the sound end-to-end test's own PulseAudio server, with a null sink it records
    pulseaudio pulseaudio-utils
    # the tools that made the default sounds and pictures
    espeak-ng sox python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
