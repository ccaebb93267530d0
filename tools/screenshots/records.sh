#!/usr/bin/env bash
# The endless choice with its bests and daily streak, and the finale, for docs/screenshots. A
# headless run first earns them: an easy, a hard and today's daily board, then every pack from
# its first level to its last, each solved with the level tool's fewest turns. The SDL run on
# the same data folder then opens the endless choice, and Continue plays the last level once
# more for the finale. Run by take.sh: records.sh GAME LEVEL_TOOL OUT_DIR [GAME ARGUMENTS...]
set -euo pipefail
binary=$1 tool=$2 out=$3
shift 3
content=$PWD/content
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

solve() { # a level file: its turns as script lines
  "$tool" solve "$1" | awk 'NF == 2 { print "cell " $1 " " $2; print "wait 0.3" }'
}
board() { # button, tier, seed: wins that endless board and goes home
  "$tool" endless --tier "$2" --seed "$3" --out "$work/board.txt" >/dev/null
  [ "$1" = DailyButton ] || echo "seed $3"
  printf 'press EndlessButton\nframes 2\npress %s\nwait 1\n' "$1"
  solve "$work/board.txt"
  printf 'wait 14\npress HomeButton\nframes 2\n'
}

{
  echo "frames 3"
  board EasyButton easy 12345
  board HardButton hard 4242
  board DailyButton medium "$(date -u +%Y%m%d)"
  printf 'press PlayButton\nframes 2\npress PackButton0\nframes 2\npress LevelEntry 1\nwait 1\n'
  for pack in 1 2 3 4 5 6 7 8; do
    for level in $(seq 1 20); do
      solve "$content/Levels/Pack$pack/$level.txt"
      echo "wait 14"
      [ "$pack$level" = 820 ] || printf 'press NextButton\nframes 2\nwait 1\n'
    done
  done
} >"$work/earn.txt"
"$binary" --headless --script "$work/earn.txt" --data-dir "$work/data" --ads off >/dev/null \
  2>"$work/earn.log" || { cat "$work/earn.log" >&2; exit 1; }

{
  printf 'frames 30\npress EndlessButton\nframes 10\nscreenshot endless_records.png\n'
  printf 'key Escape\nframes 2\npress ContinueButton\nwait 1\n'
  solve "$content/Levels/Pack8/20.txt"
  printf 'wait 14\nframes 30\nscreenshot finale.png\n'
} >"$work/show.txt"
(cd "$out" && "$binary" --script "$work/show.txt" --data-dir "$work/data" "$@" >/dev/null)
