#!/usr/bin/env bash
# Installs every Debian package the project needs that is missing (as root, or with sudo).
# `--web` adds what the browser build and its tests need (scripts/web.sh), and Debian's source
# package lists, which the browser build's libraries are built from.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libicu-dev libglm-dev libcli11-dev libpng-dev libfontconfig-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-noto-cjk fonts-noto-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev xvfb xauth
  dpkg-dev fakeroot file lintian appstream desktop-file-utils
)

# emscripten and ICU's data tools; SQLite's generator (tcl); the font cutter; the Ogg encoder;
# the icon renderer; the wasm splitter; the browser (which also plays the build's first visits
# for the split) and what its test drives it with.
web_packages=(
  emscripten icu-devtools tcl python3-fonttools vorbis-tools librsvg2-bin binaryen
  chromium python3-websocket python3-pil python3-brotli
)
web=false
if [ "${1:-}" = "--web" ]; then
  web=true
  packages+=("${web_packages[@]}")
fi

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Another apt (an unattended upgrade, a second setup) may hold the package lock for a while:
# wait for it, up to $SETUP_LOCK_WAIT seconds (default 600), instead of failing at once.
lock_wait=${SETUP_LOCK_WAIT:-600}
apt_get() {
  local log waited=0
  log=$(mktemp)
  until $sudo apt-get "$@" 2>"$log"; do
    if ! grep -q -e 'Could not get lock' -e 'Unable to acquire the dpkg frontend lock' \
      -e 'Unable to lock directory' "$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    if [ "$waited" -ge "$lock_wait" ]; then
      grep -m1 -e 'lock' "$log" >&2 || true
      echo "setup: another package manager still holds the lock after ${lock_wait} s;" \
        "let it finish (or stop it) and run this again, or set SETUP_LOCK_WAIT" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "setup: another package manager holds the lock; waiting up to ${lock_wait} s" >&2
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  rm -f "$log"
}

# `apt-get source` needs the source lists; a fresh machine has only the binary ones. (The
# main archive's: its point releases carry the security fixes.)
if $web && ! apt-cache showsrc zlib 2>/dev/null | grep '^Package:' >/dev/null; then
  echo "setup: adding Debian's source package lists"
  $sudo tee /etc/apt/sources.list.d/saguaro-sources.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_get update -qq
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
