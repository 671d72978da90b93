#!/usr/bin/env bash
# Installs what the build needs, builds every test in Debug with AddressSanitizer and UBSan, runs them
# all through CTest, and checks the formatting. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== format"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine shell body player death world characters feed app tests bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files

echo "== build (Debug, AddressSanitizer + UBSan)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTRENDLE_SANITIZE=ON -DTRENDLE_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"

echo "== tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j"$jobs"
