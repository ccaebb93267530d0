#!/usr/bin/env bash
# Builds the browser version into build-web/site, a folder any static file server can serve
# (docs/web.md). Installs what is missing, builds the libraries from Debian's sources once
# into a cache folder outside the clone, then the game with emscripten's CMake.
#   ./scripts/web.sh            build
#   ./scripts/web.sh --serve    build, then serve the folder on 127.0.0.1 ($PORT, default 8080)
# $JOBS jobs (default: every core); extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=false
if [ "${1:-}" = "--serve" ]; then
  serve=true
  shift
fi
./scripts/setup.sh --web
source scripts/web/env.sh

# The libraries' folder is named after everything that decides what is in it.
recipe=$( (cat scripts/web/deps.sh; emcc --version | head -1) | sha256sum | cut -c1-16)
cache=${SAGUARO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/saguaro-web}
deps="$cache/deps-$recipe"
# Two builds at once on one machine (a developer's and CI's, or two clones: the cache is the
# user's) take turns at the cache; the libraries are built aside and moved in when whole.
mkdir -p "$cache"
exec 8>"$cache/deps.lock"
flock 8
if [ ! -f "$deps/.complete" ]; then
  echo "web: building the libraries into $deps (once)"
  rm -rf "$deps"
  scripts/web/deps.sh "$deps.partial"
  touch "$deps.partial/.complete"
  mv "$deps.partial" "$deps"
fi
flock -u 8
exec 8>&-

build=${BUILD_DIR:-build-web}
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DSAGUARO_WEB_DEPS="$deps" \
  -DSAGUARO_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}"
scripts/web/site.sh "$build" "$build/site"
echo "web: the game is in $build/site"

if $serve; then
  # The project's own server: each file's compressed twin with its Content-Encoding.
  exec /usr/bin/python3 scripts/web/serve.py "$build/site" "${PORT:-8080}"
fi
