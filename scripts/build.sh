#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR), with $JOBS jobs (default: every core).
# Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}"
