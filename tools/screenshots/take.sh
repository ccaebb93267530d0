#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots from the current build: a tour of every screen in
# English, the house advert, the settings and the keyboard's cursor, the water's reach and a hint, the endless records and
# the finale, the tour again in portrait, then the main menu, the pack choice and a level in
# German, Japanese and Arabic.
# Runs the real SDL backend offscreen; needs no display. With a browser build, also the game in
# Chromium (docs/screenshots/web).
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=$PWD/build/app/saguaro
out=$PWD/docs/screenshots
here=$PWD/tools/screenshots
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$out"

shoot() { # script, subfolder, extra arguments...
  local script=$1 folder=$2
  shift 2
  local data
  data=$(mktemp -d)
  mkdir -p "$out/$folder"
  (cd "$out/$folder" && "$binary" --script "$here/$script" --data-dir "$data" "$@" >/dev/null)
  rm -rf "$data"
}

shoot tour.txt . --language en --ads off
# The same tour on a phone held upright (360 × 640 points, 1.125 pixels each), in German, a
# long language, with the settings, their language list and the endless boards.
phone=(--language de --ads off --window 405x720 --pixel-ratio 1.125)
shoot tour.txt portrait "${phone[@]}"
shoot languages.txt portrait "${phone[@]}"
shoot endless.txt portrait "${phone[@]}"
shoot advert.txt . --language en --ads house
shoot controls.txt . --language en --ads off
shoot hints.txt . --language en --ads off
shoot endless.txt . --language en --ads off
# The endless choice with bests and a daily streak, and the finale, earned by a headless run.
tools/screenshots/records.sh "$binary" "$PWD/build/tools/levels/saguaro-levels" "$out" \
  --language en --ads off
for language in de ja ar; do
  shoot language.txt "$language" --language "$language" --ads off
done
# The browser build in Chromium, when there is one (./scripts/web.sh).
if [ -d build-web/site ]; then
  tools/screenshots/web.py build-web/site build-web/saguaro-node.js
fi
echo "screenshots in $out"
