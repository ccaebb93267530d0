#!/bin/sh
# Renders every sprite through SDL_image (the game's own SVG path) and builds contact
# sheets, so the art can be checked as the game will draw it.
#   tools/art/render_all.sh BUILD_DIR OUT_DIR
set -eu
build=${1:?build dir with saguaro-svg2png}
out=${2:-/tmp/saguaro-art}
here=$(cd "$(dirname "$0")" && pwd)
sprites="$here/../../content/Sprites"
tool="$build/tools/art/saguaro-svg2png"
mkdir -p "$out"
for f in "$sprites"/*.svg; do
  name=$(basename "$f" .svg)
  # Render at the picture's own size (read from its width/height attributes).
  w=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$f" | head -n1)
  h=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$f" | head -n1)
  "$tool" "$f" "$out/$name.png" "$w" "$h"
done
if command -v montage >/dev/null 2>&1; then
  cd "$out"
  montage -background '#f3e4c8' -geometry 128x128+4+4 -tile 17x pipe_corner.png pipe_corner_fill_up_*.png pipe_corner_fill_down_*.png \
    pipe_straight.png pipe_straight_fill_up_*.png pipe_straight_fill_down_*.png \
    pipe_tee.png pipe_tee_fill_up_*.png pipe_tee_fill_down_*.png \
    pipe_cross.png pipe_cross_fill_up_*.png pipe_cross_fill_down_*.png "$out/sheet_pipes.png"
fi
echo "rendered into $out"
