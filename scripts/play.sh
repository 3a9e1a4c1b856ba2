#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts the game with the default sounds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DVESPRILL_TESTS=OFF
# The sound files are read from the current directory.
cd sounds
exec ../build/vesprill
