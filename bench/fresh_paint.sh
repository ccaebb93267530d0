#!/usr/bin/env bash
# The fresh-start first paint of one or more Saguaro binaries beside sgt-net's, the figure of
# bench/peers.sh's first row without the rest of its run (a minute instead of twenty): each
# binary starts on a fresh data folder, then sgt-net, RUNS times (default 7), interleaved, in
# one Xvfb display of 1280 × 720; prints each program's median and its ratio to sgt-net's.
# Usage: bench/fresh_paint.sh BINARY...   (needs what peers.sh installs)
set -uo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: $0 BINARY..." >&2; exit 2; }
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. bench/x_display.sh

paint() { # label program args...: records the first paint, then ends the program
  local label=$1 out pid
  shift
  "$work/first_paint" 10 "$@" >"$work/paint.txt" 2>/dev/null
  out=$(cat "$work/paint.txt")
  echo "$(awk '{print $2}' <<<"$out")" >>"$work/$label.txt"
  pid=$(awk '{print $4}' <<<"$out")
  sleep 0.5
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  sleep 0.3
}
for _ in $(seq "$runs"); do
  n=0
  for game in "$@"; do
    n=$((n + 1))
    paint "saguaro$n" "$(realpath "$game")" --ads off --window 1280x720 --data-dir "$(mktemp -d -p "$work")"
  done
  paint net /usr/games/sgt-net
done
median() { sort -g "$work/$1.txt" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
net=$(median net)
echo "sgt-net: $net ms ($(sort -g "$work/net.txt" | tr '\n' ' '))"
n=0
for game in "$@"; do
  n=$((n + 1))
  s=$(median "saguaro$n")
  echo "$game: $s ms, $(awk -v s="$s" -v n="$net" 'BEGIN {printf "%.2f", s / n}') × sgt-net ($(sort -g "$work/saguaro$n.txt" | tr '\n' ' '))"
done
