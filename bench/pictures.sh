#!/usr/bin/env bash
# First paint and peak memory of the game at 1280 × 720 in a virtual X display, started on a
# fresh data folder (every picture rendered) and on one whose disk cache of rendered pictures
# a previous run filled, runs interleaved; then the resident memory after one won level and
# after ten. Prints medians. RUNS (default 7) sets the number of runs of each kind.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/saguaro}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the game on data folder $1 (with script $2, if given) and prints "FIRST_FRAME_MS PEAK_KB":
# the first frame from the game's own log line, the peak resident memory (VmHWM) one second
# after it or, with a script, at the script's end.
run() {
  local data=$1 script=${2:-} log=$work/log pid="" hwm=0 ms
  : >"$log"
  xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$data" --ads off \
    --window 1280x720 ${script:+--script "$script"} >"$work/out" 2>"$log" &
  local runner=$!
  for _ in $(seq 200); do
    pid=$(pgrep -n -f "^$binary --data-dir $data" || true)
    [ -n "$pid" ] && break
    sleep 0.02
  done
  if [ -z "$script" ]; then
    for _ in $(seq 200); do
      grep -q "First frame shown" "$log" && break
      sleep 0.02
    done
    sleep 1
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
  else
    while [ -e "/proc/$pid/status" ]; do
      hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "$hwm")
      sleep 0.05
    done
  fi
  wait "$runner" 2>/dev/null || true
  ms=$(grep -o "First frame shown [0-9]*" "$log" | grep -o "[0-9]*$" || echo "?")
  echo "$ms ${hwm:-0}"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

warm=$work/warm
mkdir -p "$warm"
run "$warm" >/dev/null # fills the disk cache
for i in $(seq "$runs"); do
  rm -rf "$work/cold"
  mkdir -p "$work/cold"
  run "$work/cold" >>"$work/cold.txt"
  run "$warm" >>"$work/warm.txt"
done
for i in $(seq "$runs"); do
  rm -rf "$work/cold"
  mkdir -p "$work/cold"
  run "$work/cold" bench/scripts/one_level.txt >>"$work/cold-level.txt"
  run "$warm" bench/scripts/one_level.txt >>"$work/warm-level.txt"
done
rm -rf "$work/cold"
mkdir -p "$work/cold"
run "$work/cold" bench/scripts/ten_levels.txt >/dev/null
rss=$(grep -o '"rssKB":[0-9-]*' "$work/out" | grep -o '[0-9-]*$' | tr '\n' ' ')

kb() { awk '{printf "%.1f MiB", $1 / 1024}'; }
echo "runs of each kind: $runs (1280 x 720, $(basename "$binary"))"
echo "first frame, fresh data folder:   $(cut -d' ' -f1 "$work/cold.txt" | median) ms"
echo "first frame, disk cache filled:   $(cut -d' ' -f1 "$work/warm.txt" | median) ms"
echo "peak memory on the main menu, fresh / cached: $(cut -d' ' -f2 "$work/cold.txt" | median | kb) / $(cut -d' ' -f2 "$work/warm.txt" | median | kb)"
echo "peak memory through a won level, fresh / cached: $(cut -d' ' -f2 "$work/cold-level.txt" | median | kb) / $(cut -d' ' -f2 "$work/warm-level.txt" | median | kb)"
read -r first tenth <<<"$rss"
echo "resident memory after the first won level / the tenth: $(echo "$first" | kb) / $(echo "$tenth" | kb)"
