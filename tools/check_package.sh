#!/usr/bin/env bash
# Builds the Debian package in a configured build folder, unpacks it into a temporary folder and checks
# that the unpacked game runs on its own: headless, with the README's start script and no --assets, it
# must take the package's assets and print the same state as the build folder's executable. Also checks
# the desktop entry with desktop-file-validate, and that the package depends on the libraries the game
# opens at run time.
# Usage: tools/check_package.sh BUILD_DIR     (exits non-zero on any difference)
set -euo pipefail
build=$(realpath "${1:?usage: tools/check_package.sh BUILD_DIR}")
source_dir=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$source_dir/app/trendle.desktop"

(cd "$build" && rm -f trendle_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$build"/trendle_*.deb)
# The game opens librsvg and cairo at run time: dpkg-shlibdeps cannot see them, the package must name them.
depends=$(dpkg-deb -f "$deb" Depends)
for package in librsvg2-2 libcairo2; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || {
        echo "check_package: $(basename "$deb") does not depend on $package: $depends"
        exit 1
    }
done
dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/games/trendle"
[[ -x "$game" ]] || { echo "check_package: no usr/games/trendle in $deb"; exit 1; }

# The start script is the one the README shows.
grep -m1 -E '^[0-9]+ tap \(loadgraphic_1118\)\.butt$' "$source_dir/README.md" >"$work/start.txt"
[[ -s "$work/start.txt" ]] || { echo "check_package: no start script in README.md"; exit 1; }

run() { # folder executable
    mkdir -p "$work/$1"
    (cd "$work/$1" && "$2" --headless --frames 400 --touches ../start.txt --save-dir save --verbose \
        >state.json 2>log.txt) || { echo "check_package: $2 failed:"; cat "$work/$1/log.txt"; exit 1; }
}
run packaged "$game"
run built "$build/app/trendle"

grep -qF "trendle: assets from $work/root/usr/share/trendle" "$work/packaged/log.txt" || {
    echo "check_package: the unpacked game did not take the package's assets:"
    cat "$work/packaged/log.txt"
    exit 1
}
if ! cmp -s "$work/packaged/state.json" "$work/built/state.json"; then
    echo "check_package: the unpacked game's state differs from the build folder's:"
    diff "$work/packaged/state.json" "$work/built/state.json" | head -20
    exit 1
fi
echo "check_package: $(basename "$deb") ($(stat -c %s "$deb") bytes): the unpacked game's state after 400 ticks" \
    "equals the build folder's ($(stat -c %s "$work/built/state.json") bytes)"
