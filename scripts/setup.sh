#!/usr/bin/env bash
# Installs every Debian package the project needs that is missing (as root, or with sudo).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libicu-dev libglm-dev libcli11-dev libpng-dev libfontconfig-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-noto-cjk fonts-noto-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format xvfb xauth
  dpkg-dev fakeroot file lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
