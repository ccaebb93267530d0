#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see `--help`).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec ./build/app/saguaro --content content "$@"
