#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the program icon: 32 x 32, 16-colour palette, "VESPRILL" in black blocky capitals on
# white, each line ended with an underscore like a typing prompt, inside a thin grey border.
# The glyphs are drawn by hand on a 5 x 7 grid so that no font smoothing blurs them. Also
# draws the same design at 64 x 64 (vesprill_icon@2x.png) for screens scaled to 200 %, each
# pixel a 2 x 2 block: a finer grid would change the design. The outputs are committed under
# ui/resources/.
set -euo pipefail
resources="$(cd "$(dirname "$0")/.." && pwd)/ui/resources"
out="$resources/vesprill_icon.png"

declare -A glyph=(
    [V]="#...# #...# #...# #...# #...# .#.#. ..#.."
    [E]="##### #.... #.... ####. #.... #.... #####"
    [S]=".#### #.... #.... .###. ....# ....# ####."
    [P]="####. #...# #...# ####. #.... #.... #...."
    [R]="####. #...# #...# ####. #.#.. #..#. #...#"
    [I]="##### ..#.. ..#.. ..#.. ..#.. ..#.. #####"
    [L]="#.... #.... #.... #.... #.... #.... #####"
    [_]="..... ..... ..... ..... ..... ..... #####"
)
lines=("VES_" "PRI_" "LL_")

# Canvas: 'g' border, 'w' ground, 'k' ink.
declare -a canvas
for y in $(seq 0 31); do
    if [ "$y" -eq 0 ] || [ "$y" -eq 31 ]; then
        canvas[y]=$(printf 'g%.0s' $(seq 32))
    else
        canvas[y]="g$(printf 'w%.0s' $(seq 30))g"
    fi
done

plot() {
    local x="$1" y="$2" row="${canvas[$2]}"
    canvas[y]="${row:0:x}k${row:x+1}"
}

top=3
for line in "${lines[@]}"; do
    left=3
    for ((i = 0; i < ${#line}; i++)); do
        read -r -a rows <<<"${glyph[${line:i:1}]}"
        for ((r = 0; r < 7; r++)); do
            for ((c = 0; c < 5; c++)); do
                [ "${rows[r]:c:1}" = "#" ] && plot $((left + c)) $((top + r))
            done
        done
        left=$((left + 7))
    done
    top=$((top + 10))
done

xpm=$(mktemp --suffix=.xpm)
trap 'rm -f "$xpm"' EXIT
{
    echo '/* XPM */'
    echo 'static char *icon[] = {'
    echo '"32 32 3 1",'
    echo '"g c #808080",'
    echo '"w c #FFFFFF",'
    echo '"k c #000000",'
    for y in $(seq 0 31); do
        sep=","
        [ "$y" -eq 31 ] && sep=""
        echo "\"${canvas[y]}\"$sep"
    done
    echo '};'
} >"$xpm"

# A 4-bit palette: the classic 16-colour icon depth.
convert "$xpm" -strip -define png:bit-depth=4 -define png:color-type=3 "PNG:$out"
convert "$xpm" -filter point -resize 64x64 -strip -define png:bit-depth=4 \
    -define png:color-type=3 "PNG:$resources/vesprill_icon@2x.png"
