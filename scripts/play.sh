#!/usr/bin/env bash
# Installs what the game needs, builds it (Release) and starts it in a window.
# Any arguments go to the game (see `build/release/app/trendle --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRENDLE_BUILD_TESTS=OFF -DTRENDLE_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target trendle
exec build/release/app/trendle "$@"
