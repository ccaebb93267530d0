#!/usr/bin/env bash
# The game's memory with sound playing: in a virtual X display (1280 × 720) on SDL's dummy
# sound device (which mixes in real time and discards the output, as a sound card would
# play it), it reads the process's peak and current resident memory (VmHWM, VmRSS) after
# the main menu's music has played SETTLE seconds, then again after SETTLE seconds in the
# first level, where the wind loop plays as well. RUNS runs (default 5) of each binary given.
# Usage: bench/sound_memory.sh [SAGUARO_BINARY...]   (RUNS=N, SETTLE=SECONDS)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SOUND_MEMORY_IN_X:-}" ]; then
  SOUND_MEMORY_IN_X=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
[ $# -gt 0 ] || set -- build/app/saguaro
runs=${RUNS:-5}
settle=${SETTLE:-3}
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Where the buttons are on a 1280 × 720 window, asked of the game itself.
printf '%s\n' "frames 3" "where press PlayButton" "press PlayButton" "frames 2" \
  "where press PackButton0" "press PackButton0" "frames 2" "where press LevelEntry 1" \
  >"$work/locate.txt"
"$1" --headless --window 1280x720 --ads off --data-dir "$work/locate-data" \
  --script "$work/locate.txt" 2>/dev/null | grep '"where"' >"$work/points.json"
point() {
  grep -F "\"where\":\"$1\"" "$work/points.json" |
    sed -E 's/.*"x":([0-9.]+),"y":([0-9.]+).*/\1 \2/' | awk '{printf "%d %d", $1, $2}'
}
click() { xdotool mousemove $1 $2 click 1; }
mib() { awk -v key="$2:" '$1 == key {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }

printf '| binary | main menu VmHWM / VmRSS (MiB) | level VmHWM / VmRSS (MiB) |\n|---|---|---|\n'
for binary in "$@"; do
  for _ in $(seq "$runs"); do
    data=$(mktemp -d -p "$work")
    "$binary" --ads off --window 1280x720 --data-dir "$data" 2>"$work/log" &
    pid=$!
    for _ in $(seq 100); do grep -q "First frame shown" "$work/log" && break; sleep 0.1; done
    sleep "$settle"
    menu="$(mib $pid VmHWM) / $(mib $pid VmRSS)"
    click $(point "press PlayButton"); sleep 0.5
    click $(point "press PackButton0"); sleep 0.5
    click $(point "press LevelEntry 1"); sleep "$settle"
    level="$(mib $pid VmHWM) / $(mib $pid VmRSS)"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "| $binary | $menu | $level |"
  done
done
