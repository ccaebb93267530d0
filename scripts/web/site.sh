#!/usr/bin/env bash
# Assembles the served folder from a web build: site.sh BUILD_DIR SITE_DIR.
#   index.html, saguaro.js/.wasm     the page and the game
#   saguaro-data.js, saguaro.data    the content and the fonts, packed into one download
#   sw.js, manifest.webmanifest, icon-*.png   offline play and the home-screen entry
# The long sound clips go as Ogg (the game takes .ogg where no .wav is), the fonts cut down to
# the characters the game's texts use.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
root=$(realpath "$here/../..")
build=$(realpath "$1")
site=$(realpath -m "$2")
source "$here/env.sh"
page="$root/platform/web/page"

stage="$build/site-stage"
rm -rf "$stage" "$site"
mkdir -p "$stage/fonts" "$site"
cp -r "$root/content" "$stage/content"
for clip in music ambient; do
  oggenc -Q -q 2 -o "$stage/content/Audio/$clip.ogg" "$stage/content/Audio/$clip.wav"
  rm "$stage/content/Audio/$clip.wav"
done

# Every character of every language file, and what code and numbers put on screen.
cat "$root"/content/Languages/*.txt >"$stage/texts.txt"
subset() {
  /usr/bin/python3 -m fontTools.subset "$@" --layout-features='*' --no-hinting --desubroutinize \
    --text-file="$stage/texts.txt" --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027 2>&1 |
    { grep -v 'FFTM NOT subset' || true; } >&2
}
dejavu=/usr/share/fonts/truetype/dejavu
subset "$dejavu/DejaVuSans.ttf" --output-file="$stage/fonts/DejaVuSans.ttf"
subset "$dejavu/DejaVuSans-Bold.ttf" --output-file="$stage/fonts/DejaVuSans-Bold.ttf"
subset /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf \
  --output-file="$stage/fonts/NotoSansArabic.ttf"
subset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc --font-number=0 \
  --output-file="$stage/fonts/NotoSansCJK.otf"

# Run from the site with a bare name: the loader embeds the data file's name as given.
(cd "$site" && /usr/bin/python3 /usr/share/emscripten/tools/file_packager.py saguaro.data \
  --preload "$stage/content@/content" "$stage/fonts@/fonts" \
  --js-output=saguaro-data.js --no-node 2>&1 | { grep -v 'FORCE_FILESYSTEM' || true; } >&2)

cp "$build/app/saguaro.js" "$build/app/saguaro.wasm" "$site/"
cp "$page/index.html" "$page/manifest.webmanifest" "$site/"
for size in 192 512; do
  rsvg-convert -w $size -h $size "$root/content/Sprites/icon.svg" -o "$site/icon-$size.png"
done
# The service worker's cache is named after what it holds, so a new build replaces the old.
version=$(cd "$site" && cat saguaro.js saguaro.wasm saguaro-data.js saguaro.data index.html | sha256sum | cut -c1-12)
sed "s/@VERSION@/$version/" "$page/sw.js" >"$site/sw.js"
rm -rf "$stage"

# Each file but the icons (PNG is compressed already) also as Brotli and gzip beside it, for a
# server that sends what the browser accepts (scripts/web/serve.py; docs/web.md for hosts).
for file in "$site"/*; do
  case "$file" in *.png) continue ;; esac
  gzip -9 -n -k "$file"
done
/usr/bin/python3 - "$site" <<'BROTLI'
import brotli, pathlib, sys
for path in pathlib.Path(sys.argv[1]).iterdir():
    if path.suffix not in (".png", ".gz"):
        path.with_name(path.name + ".br").write_bytes(brotli.compress(path.read_bytes(), quality=11, lgwin=24))
BROTLI
