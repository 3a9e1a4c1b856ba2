#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the five banner pictures of the window: 400 x 150 baseline JFIF JPEGs with three
# 8-bit components, and the same at twice the size (name@2x.jpg, 800 x 300) for screens scaled
# to 200 %. Run from anywhere; the outputs are committed under ui/resources/ so that a build
# needs no ImageMagick.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/ui/resources"
gothic=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
mkdir -p "$out"

# scale, name, ground, ink, stroke (a stroke in the ink colour is the bold face IPA Gothic
# lacks), density in dots per inch, text. The larger picture is drawn afresh at its own size,
# not enlarged, so that its strokes are as sharp as the small one's; its density is doubled
# too, so that both stand for the same size on paper.
banner() {
    local scale="$1" file="$2" ground="$3" ink="$4" stroke="$5" density="$6" text="$7"
    convert -size "$((400 * scale))x$((150 * scale))" "xc:$ground" \
        -font "$gothic" -pointsize "$((72 * scale))" -fill "$ink" \
        -stroke "$ink" -strokewidth "$((stroke * scale))" \
        -gravity center -annotate +0+0 "$text" \
        -strip -type TrueColor -colorspace sRGB \
        -interlace none -sampling-factor 2x2,1x1,1x1 -quality 85 \
        -units PixelsPerInch -density "$((density * scale))" \
        "JPEG:$out/$file"
}

for scale in 1 2; do
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    banner "$scale" "banner_standard_words$suffix.jpg" '#808080' '#d3d3d3' 0 96 '標準単語'
    banner "$scale" "banner_conversation$suffix.jpg" '#808080' '#d3d3d3' 0 180 '会話文'
    banner "$scale" "banner_love_lines$suffix.jpg" '#ffc0cb' '#ff0000' 3 180 'LOVE文'
    banner "$scale" "banner_own_words$suffix.jpg" '#808080' '#d3d3d3' 0 96 '自分の単語'
    banner "$scale" "banner_weakest_words$suffix.jpg" '#808080' '#d3d3d3' 0 96 '苦手な単語'
done
