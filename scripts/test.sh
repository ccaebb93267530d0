#!/usr/bin/env bash
# Sets up, builds and runs every test. `--sanitize` builds into build-asan with
# AddressSanitizer and UndefinedBehaviorSanitizer instead; `--clang` builds into build-clang
# with clang++ (no benchmarks: the g++ build already builds those).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=build-asan BUILD_TYPE=Debug
  ./scripts/build.sh -DSAGUARO_SANITIZE=ON -DSAGUARO_WERROR=ON -DSAGUARO_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Drawn in software, as on a machine without a GPU: a GPU driver's lifetime allocations come
  # from a library unloaded before the leak check, which no suppression can name.
  export LIBGL_ALWAYS_SOFTWARE=1
elif [ "${1:-}" = "--clang" ]; then
  export BUILD_DIR=build-clang CXX=clang++
  ./scripts/build.sh -DSAGUARO_WERROR=ON -DSAGUARO_BENCH=OFF
else
  export BUILD_DIR=build
  ./scripts/build.sh -DSAGUARO_WERROR=ON
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600
