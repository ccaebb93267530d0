#!/usr/bin/env bash
# Builds the Debian package build-release/saguaro_<version>_<arch>.deb: installs what is
# missing, makes the optimised build and packs it with CPack (see docs/packaging.md).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build-release.sh saguaro saguaro-levels saguaro-desktop-files
build_dir=${BUILD_DIR:-build-release}
rm -f "$build_dir"/saguaro_*.deb
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/saguaro_*.deb
