#!/usr/bin/env bash
# Starts the game in a virtual X display on a fresh data folder, lets the main menu settle,
# then reports the share of one core it used over 10 seconds of sitting idle, and the time its
# first frame took.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/saguaro}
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
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
grep "First frame shown" "$log" || true
echo "idle main menu: $(( (after - before) * 100 / hz / 10 )).$(( ((after - before) * 1000 / hz / 10) % 10 )) % of one core over 10 s"
peak=$(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")
echo "peak memory so far: $peak"
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
rm -rf "$data" "$log"
