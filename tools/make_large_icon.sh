#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the 32 x 32 program icon at 128 x 128 for icon themes that want a larger size.
# Each pixel becomes a 4 x 4 block, so the design stays exactly the same. The output is
# committed under dist/icons/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
convert "$top/ui/resources/vesprill_icon.png" -filter point -resize 128x128 \
    -define png:exclude-chunks=date,time "$top/dist/icons/vesprill_128.png"
