#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A deck exported from Anki as "Notes in Plain Text", with HTML and Anki's own columns, played
# as phrases.txt with 読みを表示 ticked: the phrase line shows each note's Expression without
# its markup, and the band its reading from the Reading field in furigana, never the Meaning
# that comes before it. The band's text is read from the accessibility bus, as a screen reader
# has it. The clock is frozen at midnight UTC, so the seed is 0 and the first note comes first
# in a game started first: each note is put first in turn, for a run of its own.
# VESPRILL_E2E_SHOTS=DIR keeps the screenshots to look at.
set -euo pipefail
if [ -z "${VESPRILL_TEST_SESSION_BUS:-}" ]; then
    VESPRILL_TEST_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
source "$here/input_method_session.sh"

start_x_session
start_accessibility_bus
scratch_dir workdir
cp "$program" "$workdir/vesprill"
printf '[view]\nreadings=1\n' >"$workdir/set.ini"

header='#separator:tab
#html:true
#guid column:1
#notetype column:2
#deck column:3
#tags column:7
'
notes=(
    $'f!h8`1Ux\tJapanese (recognition)\tCore 2k::Lesson 01\t<b>食べる</b>\t"to eat<br>\n(also: to live on)"\t 食[た]べる[sound:taberu.mp3]\tverb JLPT_N5'
    $'Bj*A5%zR{L\tJapanese (recognition)\tCore 2k::Lesson 01\t<div>日本語&nbsp;</div>\tJapanese (language)<img src="nihon.jpg">\t日本[にほん]語[ご]\tnoun'
    $'e"Q~9m@Lp2\tJapanese (recognition)\tCore 2k::Lesson 02\t明後日\t"the day after ""tomorrow"""\t明後日[あさって]\tnoun time'
    $'oK4#tq)Xb1\tJapanese (recognition)\tCore 2k::Lesson 02\tお茶\tgreen tea\tお 茶[ちゃ]\tnoun'
)
expressions=(食べる 日本語 明後日 お茶)
readings=(たべる にほんご あさって おちゃ)
shots=(own_words_anki_taberu own_words_anki_nihongo own_words_anki_asatte own_words_anki_ocha)

# The deck with the note given first and the others after it in their order.
write_deck() {
    local first="$1" i
    {
        printf '%s' "$header"
        printf '%s\n' "${notes[$first]}"
        for i in "${!notes[@]}"; do
            [ "$i" = "$first" ] || printf '%s\n' "${notes[$i]}"
        done
    } >"$workdir/phrases.txt"
}

client_labels() {
    /usr/bin/python3 "$here/accessible_tree.py" "VESPRILL Ver1.0" 20 |
        sed -n '/^  filler: $/,$p' | sed -n 's/^ *label: //p'
}

for i in "${!notes[@]}"; do
    write_deck "$i"
    (cd "$2/sounds" && SDL_AUDIODRIVER=dummy at_midnight_utc "$workdir/vesprill") &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    sleep 0.5
    choose_menu_item "$window" 22 4  # 開始 > 自分の単語
    wait_for_phrase "$window"
    sleep 0.3
    labels=$(client_labels)
    echo "--- ${expressions[$i]}: the client area's labels"
    echo "$labels"
    grep -qx "${expressions[$i]}" <<<"$labels" || fail "the phrase line does not show ${expressions[$i]}"
    grep -qx "${readings[$i]}" <<<"$labels" || fail "the band does not show ${readings[$i]}"
    grep -q 'to eat\|language\|tomorrow\|green tea' <<<"$labels" && fail "a meaning is shown"
    if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
        mkdir -p "$VESPRILL_E2E_SHOTS"
        import -window "$window" "$VESPRILL_E2E_SHOTS/${shots[$i]}.png"
    fi
    close_window "$window"
    wait_for_exit "$pid"
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
done
grep -qx 'readings=1' "$workdir/set.ini" || fail "the tick was lost: $(cat "$workdir/set.ini")"
