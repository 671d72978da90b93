#!/usr/bin/env bash
# Installs what the build needs, checks the formatting, builds every test twice and runs them all
# through CTest: with g++ in Debug with AddressSanitizer and UBSan, then with clang++ optimised; then
# builds the Debian package of the clang++ build and runs the unpacked game (tools/check_package.sh).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${TRENDLE_JOBS:-$(nproc)} # TRENDLE_JOBS=6 on a shared machine

echo "== format"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine state world body player death characters feed shell game app tests bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files

echo "== tools (no import loop among the generators' modules)"
python3 tools/import_cycles.py

echo "== build (g++, Debug, AddressSanitizer + UBSan)"
cmake -S . -B build/test -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DTRENDLE_SANITIZE=ON \
    -DTRENDLE_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== tests (g++, sanitizers)"
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build/test --output-on-failure -j"$jobs"
)

# A second compiler, optimised: faults that one compiler's choices hide (the order in which a call's
# arguments are evaluated, optimiser-dependent undefined behaviour, its own warnings) fail here.
echo "== build (clang++, RelWithDebInfo)"
cmake -S . -B build/test-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRENDLE_BUILD_BENCH=ON >/dev/null
cmake --build build/test-clang -j"$jobs"

echo "== tests (clang++)"
ctest --test-dir build/test-clang --output-on-failure -j"$jobs"

# The Debian package of the clang++ build, unpacked and run on its own against the build folder's run.
echo "== package (clang++ build)"
bash tools/check_package.sh build/test-clang
