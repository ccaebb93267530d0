#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see `--help`). A player needs
# only the game: it is built optimised and alone, without the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build-release.sh saguaro
exec ./build-release/app/saguaro --content content "$@"
