#!/bin/sh
# Renders the first screen's pictures at the default window size with the game itself: one
# start on a fresh data folder in an offscreen window, whose picture cache then becomes OUT.
# The build runs it on the game just built (app/CMakeLists.txt), the package's postinst on the
# installed game. A failure only warns: a fresh start then renders them, as without them.
# Usage: first-screen-pictures GAME OUT
set -u
game=$1
out=$2
# The game reads OUT's renderings and would render none of its own: the old ones go first.
rm -rf "$out"
scratch=$(mktemp -d) || exit 0
printf 'frames 3\nquit\n' >"$scratch/first.txt"
if env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$scratch/cache" \
  ASAN_OPTIONS=detect_leaks=0 timeout 60 "$game" --ads off --window 1280x720 \
  --data-dir "$scratch/data" --script "$scratch/first.txt" >/dev/null 2>&1 &&
  ls "$scratch"/data/cache/pictures/*.pixels >/dev/null 2>&1 &&
  mkdir -p "$out" && cp "$scratch"/data/cache/pictures/*.pixels "$out"/; then
  :
else
  echo "warning: the first screen's pictures were not made; a fresh start renders them" >&2
  rm -rf "$out"
fi
rm -rf "$scratch"
exit 0
