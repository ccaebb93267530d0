#!/usr/bin/env bash
# The soak run: the headless game plays the first level again and again, through the result
# screen, level select, pack select and the main menu each time, for about a million frames,
# and its resident memory at the end must lie within 5 MB of where it was after the first
# level. Not a timing: the frames are fixed, only memory is compared.
#   bench/soak.sh [GAME_BINARY] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/app/saguaro}"
frames="${2:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One round: the level won in two taps (cell 1 0, cell 4 2), then the main menu, pack select
# and level select again.
round() {
  cat <<'ROUND'
press LevelEntry 1
wait 1
cell 1 0
wait 0.4
cell 4 2
wait 8
press HomeButton
frames 2
press PlayButton
frames 2
press PackButton0
frames 2
ROUND
}
round_frames=642 # 1 + 0.4 + 0.4 + 8 seconds and 6 frames at 60 frames a second
rounds=$(( frames / round_frames ))
{
  echo "frames 3"
  echo "press PlayButton"
  echo "frames 2"
  echo "press PackButton0"
  echo "frames 2"
  round
  echo "state"
  echo "memory"
  for _ in $(seq 2 "$rounds"); do round; done
  echo "state"
  echo "memory"
} > "$work/soak.txt"

start=$(date +%s)
"$game" --headless --ads off --data-dir "$work/data" --script "$work/soak.txt" \
  > "$work/out.txt" 2> "$work/log.txt" || { tail -5 "$work/log.txt" >&2; exit 1; }
seconds=$(( $(date +%s) - start ))

python3 - "$work/out.txt" "$rounds" "$seconds" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
states = [l for l in lines if "menu" in l]
memory = [l["memory"]["rssKB"] for l in lines if "memory" in l]
rounds, seconds = int(sys.argv[2]), int(sys.argv[3])
if len(states) != 2 or len(memory) != 2:
    sys.exit("soak: the run did not reach its end")
if any(s["menu"] != "LevelSelect" for s in states):
    sys.exit("soak: a round did not end on level select: %s" % states)
first, last = memory
print("soak: %d rounds, %d frames, %d s; resident %d KB after the first level, %d KB at the end"
      % (rounds, rounds * 642, seconds, first, last))
if last - first > 5 * 1024:
    sys.exit("soak: memory grew by %d KB, more than 5 MB" % (last - first))
PY
