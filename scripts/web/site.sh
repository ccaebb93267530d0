#!/usr/bin/env bash
# Assembles the served folder from a web build: site.sh BUILD_DIR SITE_DIR.
#   index.html, saguaro.js/.wasm     the page and the game: what runs to the first frame
#   saguaro.deferred.wasm            the rest of the game's code, fetched after it (split.py)
#   saguaro-data.js, saguaro.data    the content and the Latin fonts, packed into one download
#   fonts-arabic.*, fonts-cjk.*      the other two fonts, each a package of its own
#   sounds.*                         the sound clips, fetched after the first frame
#   sw.js, manifest.webmanifest, icon-*.png   offline play and the home-screen entry
#   privacy.html                     the privacy policy, from docs/privacy.md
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
# The Arabic and the CJK face are packed apart: the page fetches them after the first frame, or
# before it when the browser's language needs one (index.html).
mkdir -p "$stage/fonts-arabic" "$stage/fonts-cjk"
subset /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf \
  --output-file="$stage/fonts-arabic/NotoSansArabic.ttf"
subset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc --font-number=0 \
  --output-file="$stage/fonts-cjk/NotoSansCJK.otf"

# pack DATA LOADER.js FOLDER@WHERE...: run from the site with bare names, as a loader embeds
# its data file's name as given.
pack() {
  local data=$1 loader=$2
  shift 2
  (cd "$site" && /usr/bin/python3 /usr/share/emscripten/tools/file_packager.py "$data" \
    --preload "$@" --js-output="$loader" --no-node 2>&1 | { grep -v 'FORCE_FILESYSTEM' || true; } >&2)
}
# The sound clips come after the first frame (no browser plays a sound before a touch); the
# game opens its sound device once they are there (SdlBackend::FrameShown).
mv "$stage/content/Audio" "$stage/sounds"
pack saguaro.data saguaro-data.js "$stage/content@/content" "$stage/fonts@/fonts"
pack sounds.data sounds.js "$stage/sounds@/content/Audio"
pack fonts-arabic.data fonts-arabic.js "$stage/fonts-arabic@/fonts"
pack fonts-cjk.data fonts-cjk.js "$stage/fonts-cjk@/fonts"

cp "$build/app/saguaro.js" "$page/manifest.webmanifest" "$site/"
# A game linked to be split keeps its whole wasm beside the counting one; the site starts with
# the whole, which split.py replaces by its two parts once it has seen what a first visit runs.
whole="$build/app/saguaro.wasm"
[ -f "$whole.orig" ] && whole="$whole.orig"
cp "$whole" "$site/saguaro.wasm"
# The privacy policy as a page of the site, which the game's "Read online" opens.
/usr/bin/python3 "$here/privacy_page.py" "$root/docs/privacy.md" "$site/privacy.html"
for size in 192 512; do
  rsvg-convert -w $size -h $size "$root/content/Sprites/icon.svg" -o "$site/icon-$size.png"
done
rm -rf "$stage"

# Each file but the icons (PNG is compressed already) also as Brotli and gzip beside it, for a
# server that sends what the browser accepts (scripts/web/serve.py; docs/web.md for hosts).
compress() {
  for file in "$@"; do
    gzip -9 -n -kf "$file"
  done
  /usr/bin/python3 - "$@" <<'BROTLI'
import brotli, pathlib, sys
for name in sys.argv[1:]:
    path = pathlib.Path(name)
    path.with_name(path.name + ".br").write_bytes(brotli.compress(path.read_bytes(), quality=11, lgwin=24))
BROTLI
}
compress "$site"/*.js "$site"/*.data "$site"/saguaro.wasm "$site"/manifest.webmanifest

# The page's loading bar counts what is sent before the first frame (the Brotli sizes); the
# service worker keeps every file of the site for offline play, in a cache named after them.
write_page() {
  sent() { if [ -f "$site/$1.br" ]; then stat -c %s "$site/$1.br"; else echo 0; fi; }
  local sizes files version
  sizes="{ scripts: $(($(sent saguaro.js) + $(sent saguaro-data.js))), wasm: $(sent saguaro.wasm),"
  sizes+=" wasmRaw: $(stat -c %s "$site/saguaro.wasm"), data: $(sent saguaro.data),"
  sizes+=" deferred: $(sent saguaro.deferred.wasm),"
  sizes+=" 'fonts-arabic': $(sent fonts-arabic.data), 'fonts-cjk': $(sent fonts-cjk.data) }"
  sed "s/@SENT_SIZES@/$sizes/" "$page/index.html" >"$site/index.html"
  files=$(cd "$site" && find . -maxdepth 1 -type f ! -name '*.br' ! -name '*.gz' ! -name sw.js \
    -printf "'%f'\n" | LC_ALL=C sort | paste -sd, -)
  version=$(cd "$site" && cat $(ls ./*.js ./*.wasm ./*.data | grep -v sw.js) index.html |
    sha256sum | cut -c1-12)
  sed -e "s/@VERSION@/$version/" -e "s/@FILES@/$files/" "$page/sw.js" >"$site/sw.js"
  compress "$site/index.html" "$site/sw.js"
}
compress "$site/privacy.html"
write_page
# The page as a first visit sees it, played to find what runs up to its first frame; then the
# two parts of the wasm in place of the whole.
if [ -f "$build/app/saguaro.wasm.orig" ]; then
  /usr/bin/python3 "$here/split.py" "$build" "$site"
  rm -f "$site"/saguaro*.wasm.br "$site"/saguaro*.wasm.gz
  compress "$site"/saguaro*.wasm
  write_page
fi
