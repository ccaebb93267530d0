#!/usr/bin/env bash
# Saguaro beside a well-known GTK pipe puzzle (sgt-net, from Debian's sgt-puzzles), both run
# in turn, RUNS times each (default 7), in one virtual X display (Xvfb, 1280 × 720, no GPU,
# no sound card). Prints the medians of each figure for both programs and their ratio:
#   first paint  exec → the first frame with more than two colours on screen (X Damage), for
#                Saguaro on a fresh data folder and again with its picture cache filled
#                (a player's second start)
#   peak RSS     VmHWM after a whole level (Saguaro) or after the turns (sgt-net)
#   threads      the most seen while it ran
#   idle CPU     share of one core over IDLE seconds where nothing moves, per screen
#   turning      share of one core over 2 s with 4 clicks on one piece
#   water        Saguaro's share of one core over 3 s of the water sequence after the solving tap
#   ten levels   Saguaro's RSS growth from the end of level 1 to the end of level 10
# Usage: bench/peers.sh [SAGUARO_BINARY]   (RUNS=N, IDLE=SECONDS to change the defaults)
# No -e: one figure that cannot be read must not lose the runs already made.
set -uo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/app/saguaro}")
levels_tool=$(dirname "$game")/../tools/levels/saguaro-levels
runs=${RUNS:-7}
idle=${IDLE:-4}

need=(sgt-puzzles xdotool xvfb libx11-dev libxdamage-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. bench/x_display.sh

# Where Saguaro's buttons and cells are on a 1280 × 720 window, asked of the game itself.
solution() { "$levels_tool" solve "content/Levels/Pack1/$1.txt" | grep -E '^[0-9]+ [0-9]+$'; }
{
  echo "frames 3"; echo "where press PlayButton"; echo "press PlayButton"; echo "frames 2"
  echo "where press PackButton0"; echo "press PackButton0"; echo "frames 2"
  echo "where press LevelEntry 1"; echo "press LevelEntry 1"; echo "wait 1"
  echo "where press RestartButton"
  for level in $(seq 10); do
    while read -r row col; do
      echo "where cell $row $col"; echo "cell $row $col"; echo "wait 0.4"
    done < <(solution "$level")
    echo "wait 9"; echo "where press NextButton"; echo "press NextButton"; echo "wait 1"
  done
} > "$work/locate.txt"
"$game" --headless --window 1280x720 --ads off --data-dir "$work/locate-data" \
  --script "$work/locate.txt" 2>/dev/null | grep '"where"' > "$work/points.json"
point() { # the n-th (from 1) point whose target is $1
  grep -F "\"where\":\"$1\"" "$work/points.json" | sed -n "${2:-1}p" |
    sed -E 's/.*"x":([0-9.]+),"y":([0-9.]+).*/\1 \2/' | awk '{printf "%d %d", $1, $2}'
}
click() { xdotool mousemove $1 $2 click 1; }

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
# Share of one core, in percent, that the process used over $2 seconds.
cpu_over() {
  local a b
  a=$(cpu_ns "$1"); sleep "$2"; b=$(cpu_ns "$1")
  awk -v a="$a" -v b="$b" -v s="$2" 'BEGIN {printf "%.3f", (b - a) / 1e7 / s}'
}
threads() { awk '/^Threads/ {print $2}' /proc/"$1"/status; }
rss_mib() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }
now_rss_mib() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }
record() { echo "$1 $2" >> "$work/$3.txt"; } # figure value program

# How many levels of the first pack a data folder holds as won, asked of the game itself.
won_levels() {
  printf 'frames 3\npress PlayButton\nframes 2\npress PackButton0\nframes 2\nstate\n' >"$work/won.txt"
  "$game" --headless --ads off --data-dir "$1" --script "$work/won.txt" 2>/dev/null |
    grep -o '"stars":[1-9]' | wc -l
}

# Starts a program, records its first paint as figure $1 of program $2, prints its pid.
start_painted() {
  local figure=$1 program=$2 out
  shift 2
  # To a file: a command substitution would wait for the program, which inherits its output.
  "$work/first_paint" 10 "$@" >"$work/paint.txt" 2>/dev/null
  out=$(cat "$work/paint.txt")
  record "$figure" "$(awk '{print $2}' <<<"$out")" "$program"
  awk '{print $4}' <<<"$out"
}

saguaro_run() {
  local data pid most
  data=$(mktemp -d -p "$work")
  pid=$(start_painted first_paint saguaro "$game" --ads off --window 1280x720 --data-dir "$data")
  sleep 2
  record idle_menu "$(cpu_over "$pid" "$idle")" saguaro
  # The second start on the same folder draws its pictures from the disk cache.
  kill "$pid"; wait "$pid" 2>/dev/null || true; sleep 0.5
  pid=$(start_painted first_paint_cached saguaro "$game" --ads off --window 1280x720 \
    --data-dir "$data")
  sleep 1
  click $(point "press PlayButton"); sleep 0.5
  click $(point "press PackButton0"); sleep 0.5
  click $(point "press LevelEntry 1"); sleep 2
  record idle_level "$(cpu_over "$pid" "$idle")" saguaro
  local first_cell
  first_cell=$(point "cell $(solution 1 | head -n 1)")
  (for _ in 1 2 3 4; do click $first_cell; sleep 0.5; done) &
  record turning "$(cpu_over "$pid" 2)" saguaro
  wait $!
  most=$(threads "$pid")
  click $(point "press RestartButton"); sleep 1
  local cells n=0
  mapfile -t cells < <(solution 1)
  for c in "${cells[@]}"; do
    n=$((n + 1)); click $(point "cell $c"); [ $n -lt ${#cells[@]} ] && sleep 0.4
  done
  sleep 0.3
  record water "$(cpu_over "$pid" 3)" saguaro
  sleep 8
  record idle_result "$(cpu_over "$pid" "$idle")" saguaro
  record rss "$(rss_mib "$pid")" saguaro
  local after_first
  after_first=$(now_rss_mib "$pid")
  for level in $(seq 1 9); do
    click $(point "press NextButton" "$level"); sleep 1.2
    while read -r row col; do click $(point "cell $row $col" 1); sleep 0.4; done < <(solution $((level + 1)))
    sleep 9
  done
  [ "$(won_levels "$data")" -ge 10 ] || echo "peers: Saguaro's ten levels were not all won" >&2
  record ten_levels "$(awk -v a="$after_first" -v b="$(now_rss_mib "$pid")" 'BEGIN {printf "%.1f", b - a}')" saguaro
  record threads "$most" saguaro
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

net_run() {
  local pid win x y w h
  pid=$(start_painted first_paint net /usr/games/sgt-net)
  sleep 2
  record idle_menu "$(cpu_over "$pid" "$idle")" net
  win=$(xdotool search --pid "$pid" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$win")"
  x=$((X + WIDTH / 2)); y=$((Y + HEIGHT / 2))
  (for _ in 1 2 3 4; do click $x $y; sleep 0.5; done) &
  record turning "$(cpu_over "$pid" 2)" net
  wait $!
  record threads "$(threads "$pid")" net
  record rss "$(rss_mib "$pid")" net
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

for i in $(seq "$runs"); do
  saguaro_run
  net_run
  echo "run $i of $runs done" >&2
done

median() { # figure program
  [ -f "$work/$2.txt" ] || { echo "-"; return; }
  awk -v f="$1" '$1 == f {print $2}' "$work/$2.txt" | sort -g |
    awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
printf '| figure | Saguaro | sgt-net | ratio | goal |\n|---|---|---|---|---|\n'
row() { # figure label unit goal [sgt-net's figure to compare with, if named otherwise]
  local s n ratio
  s=$(median "$1" saguaro); n=$(median "${5:-$1}" net)
  ratio=$(awk -v s="$s" -v n="$n" 'BEGIN {if (n + 0 > 0 && s != "-") printf "%.2f", s / n; else print "-"}')
  printf '| %s | %s %s | %s %s | %s | %s |\n' "$2" "$s" "$3" "$n" "$3" "$ratio" "$4"
}
row first_paint "exec → first frame painted (fresh data folder)" ms "ratio ≤ 0.5"
row first_paint_cached "exec → first frame painted (second start)" ms "ratio ≤ 0.5" first_paint
row rss "peak RSS through a level" MiB "ratio ≤ 0.5"
row ten_levels "RSS growth, level 1 → level 10" MiB "≤ 2 MiB"
row threads "threads" "" ""
row idle_menu "CPU idle: main menu (sgt-net: its board)" "%" "≤ 0.1 %"
row idle_level "CPU idle: a level waiting for a tap" "%" "≤ 0.1 %"
row idle_result "CPU idle: result screen after its count-up" "%" "≤ 0.1 %"
row turning "CPU while a piece turns (4 clicks in 2 s)" "%" "≤ 5 %"
row water "CPU during the water sequence" "%" "≤ 15 %"
echo
echo "$runs runs each, interleaved; medians; CPU as a share of one core; Xvfb 1280x720, no GPU, no sound card."
