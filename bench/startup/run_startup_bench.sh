#!/usr/bin/env bash
# Start-up time and peak memory of the built program, on its embedded defaults, under Xvfb
# and openbox:
#   - the time from starting the program to its window being mapped, over several runs;
#   - the peak resident memory (VmHWM) after start-up and through one whole game chosen
#     from the menu and left to run to its end.
#
#   bench/startup/run_startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
runs="${2:-10}"
source "$top/tests/e2e/x_session.sh"
start_x_session

scratch_dir scratch
cp "$build/vesprill" "$scratch/vesprill"
cd "$top/sounds"
# No sound card here: the dummy driver mixes as a real one would and discards the result.
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$scratch"

peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

times=()
for run in $(seq "$runs"); do
    read -r ms pid < <("$build/bench/startup/launch_timer" "VESPRILL Ver1.0" "$scratch/vesprill")
    times+=("$ms")
    sleep 0.3
    if [ "$run" = 1 ]; then startup_peak=$(peak_kib "$pid"); fi
    window=$(wait_for_window "VESPRILL Ver1.0")
    close_window "$window"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start-up to window shown, ${runs} runs (ms): $(echo $sorted)"
echo "  median $(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms," \
     "worst $(echo "$sorted" | tail -n1) ms"
echo "peak resident memory after start-up: $((startup_peak / 1024)).$(((startup_peak % 1024) * 10 / 1024)) MiB"

read -r ms pid < <("$build/bench/startup/launch_timer" "VESPRILL Ver1.0" "$scratch/vesprill")
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5
choose_menu_item "$window" 22 1  # 開始 > 標準単語
echo "playing one whole game (about 64 s)..."
sleep 65
game_peak=$(peak_kib "$pid")
close_window "$window"
while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
echo "peak resident memory through a whole game: $((game_peak / 1024)).$(((game_peak % 1024) * 10 / 1024)) MiB"
