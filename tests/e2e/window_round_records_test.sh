#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole round, typed through a real input method (ibus with Anthy) and played to time-out:
# its result comes up over the banner, and --export-records then gives it with its words.
#
# As in the other input-method test, the clock is frozen at midnight UTC (the seed is 0, so
# the first conversation phrase is "こんにちは"), while the timers run on real monotonic time.
# VESPRILL_E2E_SHOTS=DIR keeps the screenshots to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$(dirname "$program")"/vesprill-records*.so "$workdir/"
start_anthy "$workdir"

cd "$2/sounds"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy at_midnight_utc "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

choose_menu_item "$window" 22 2  # 開始 > 会話文
started=$SECONDS
wait_for_phrase "$window"
top=$(_im_client_top "$window")
banner_pixel=$(window_pixel "$window" 5 $((top + 5)))
xdotool key ctrl+comma ctrl+comma
sleep 0.3
score_box "$window" "$workdir/score0.png"
xdotool type --delay 50 konnnichiha
sleep 0.3
xdotool key Return
sleep 0.5
score_box "$window" "$workdir/score1.png"
differs "$workdir/score0.png" "$workdir/score1.png" || fail "the answer did not score"

# 終了です。 comes 63 s after the choice; a loaded machine may take a little longer.
while [ $((SECONDS - started)) -lt 64 ]; do sleep 1; done
result_pixel=""
for _ in $(seq 50); do
    result_pixel=$(window_pixel "$window" 5 $((top + 5)))
    [ "$result_pixel" != "$banner_pixel" ] && break
    sleep 0.2
done
[ "$result_pixel" != "$banner_pixel" ] || fail "no result over the banner at time-out"
# The banner shows through, dimmed: darker in every channel, but not black.
darker=$(python3 -c "
b, r = bytes.fromhex('$banner_pixel'), bytes.fromhex('$result_pixel')
print(int(all(y < x for x, y in zip(b, r)) and any(r)))")
[ "$darker" = 1 ] || fail "the banner behind the result is $result_pixel, the banner $banner_pixel"
if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$window" "$VESPRILL_E2E_SHOTS/round_result.png"
fi

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

csv=$(cd / && env -u DISPLAY TZ=UTC "$workdir/vesprill" --export-records) || fail "--export-records failed"
# The kana were committed as they were typed: kana entry and no conversion.
expected=$'^started_at,set,words,characters_per_minute,misses,kana_seconds,conversion_seconds,conversions,conversion_misses\r\n2020-01-01T00:00:00\\+00:00,会話文,1,5,0,[0-9]+\\.[0-9],0\\.0,0,0\r$'
[[ "$csv" =~ $expected ]] || fail "--export-records gave: $(printf '%q' "$csv")"
kana_seconds=$(printf '%s' "$csv" | tail -n 1 | cut -d, -f6)
[ "$kana_seconds" != 0.0 ] || fail "no kana entry in: $(printf '%q' "$csv")"
