#!/usr/bin/env bash
# An optimised build of the programs a player needs, into build-release/ (or $BUILD_DIR): no
# tests, no benchmarks, no path into the source tree, Debian's hardening flags, and installed
# where Debian puts games (programs in games/). Arguments are the targets to build (default:
# the game, the level tool and the files of the desktop entry).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's flags, without their -g: the package ships stripped binaries. Link-time optimisation
# and dropping unused sections take a third off the game's size (2.29 MB to 1.55 MB stripped).
flags() { dpkg-buildflags --get "$1" | sed -e 's/\(^\| \)-g\( \|$\)/ /'; }
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
BUILD_DIR=${BUILD_DIR:-build-release} BUILD_TYPE=Release TARGETS="${*:-saguaro saguaro-levels saguaro-desktop-files}" \
  ./scripts/build.sh -DSAGUARO_TESTS=OFF -DSAGUARO_BENCH=OFF -DSAGUARO_SOURCE_CONTENT=OFF \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS) -ffunction-sections -fdata-sections" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS) -Wl,--gc-sections"
