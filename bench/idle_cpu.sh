#!/usr/bin/env bash
# Starts the game in a virtual X display on a fresh data folder, lets the main menu settle,
# then reports the share of one core it used over IDLE seconds (default 30) of sitting idle, and
# the time its first frame took. Usage: bench/idle_cpu.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/saguaro}
idle=${IDLE:-30}
data=$(mktemp -d)
log=$(mktemp)
xvfb-run -a -s "-screen 0 1920x1080x24" "$binary" --data-dir "$data" 2>"$log" &
runner=$!
pid=""
for _ in $(seq 50); do
  pid=$(pgrep -n -f "$binary --data-dir $data" || true)
  [ -n "$pid" ] && grep -q "First frame shown" "$log" && break
  sleep 0.1
done
sleep 2
# The scheduler's nanoseconds of every thread: /proc's clock ticks (10 ms) are too coarse for
# a process that wakes for well under a millisecond every few seconds.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{s += $1} END {print s + 0}'; }
before=$(cpu_ns)
sleep "$idle"
after=$(cpu_ns)
grep "First frame shown" "$log" || true
awk -v a="$before" -v b="$after" -v s="$idle" \
  'BEGIN {printf "idle main menu: %.3f %% of one core over %d s\n", (b - a) / 1e7 / s, s}'
peak=$(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")
echo "peak memory so far: $peak"
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
rm -rf "$data" "$log"
