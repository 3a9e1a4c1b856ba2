#!/usr/bin/env bash
# Draws the four banner pictures of the window: 400 x 150 baseline JFIF JPEGs with three
# 8-bit components. Run from anywhere; the outputs are committed under ui/resources/ so that a
# build needs no ImageMagick.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/ui/resources"
gothic=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
mkdir -p "$out"

# name, ground, ink, stroke (a stroke in the ink colour is the bold face IPA Gothic lacks),
# density in dots per inch, text
banner() {
    local file="$1" ground="$2" ink="$3" stroke="$4" density="$5" text="$6"
    convert -size 400x150 "xc:$ground" \
        -font "$gothic" -pointsize 72 -fill "$ink" \
        -stroke "$ink" -strokewidth "$stroke" \
        -gravity center -annotate +0+0 "$text" \
        -strip -type TrueColor -colorspace sRGB \
        -interlace none -sampling-factor 2x2,1x1,1x1 -quality 85 \
        -units PixelsPerInch -density "$density" \
        "JPEG:$out/$file"
}

banner banner_standard_words.jpg '#808080' '#d3d3d3' 0 96 '標準単語'
banner banner_conversation.jpg '#808080' '#d3d3d3' 0 180 '会話文'
banner banner_love_lines.jpg '#ffc0cb' '#ff0000' 3 180 'LOVE文'
banner banner_own_words.jpg '#808080' '#d3d3d3' 0 96 '自分の単語'
