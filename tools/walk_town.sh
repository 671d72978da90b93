#!/usr/bin/env bash
# Walks the town in a real window under Xvfb, by injected touches, and keeps 15 screenshots at fixed
# ticks: from the title along the tutorial street into the main street, up the scaffold on the main
# building's left side (a jump, a hang and a climb per level) to the upper street, along it and down
# onto the death roof, off the roof to the street, and along the street and up the stairs into the
# hall of heroes. Two of the shots (2200 and 2215) are half a second apart on the street, to show
# the backdrops moving slower than the buildings.
#
# Usage: tools/walk_town.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle built with the SDL backend (default: build)
#   OUT_DIR    where the touch script and the screenshots (BMP and PNG) go (default: BUILD_DIR/walk_town)
# With --touches-only OUT_DIR it only writes OUT_DIR/touches.txt (tools/bench_view.sh walks the same way).
# Needs Xvfb and ImageMagick's convert. The run takes about 95 seconds of wall time (the window runs in
# real time); it also prints the window's frame timings.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
touches_only=0
if [[ ${1:-} == --touches-only ]]; then
    touches_only=1
    build=$repo/build
    out=$2
else
    build=${1:-$repo/build}
    out=${2:-$build/walk_town}
fi
trendle=$build/app/trendle
((touches_only)) || [[ -x $trendle ]] || { echo "walk_town: no $trendle (configure with -DTRENDLE_BUILD_SDL=ON)" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "walk_town: Xvfb is not installed" >&2; exit 2; }
command -v convert > /dev/null || { echo "walk_town: ImageMagick's convert is not installed" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/walk_*.bmp "$out"/walk_*.png

{
    echo "# tap to start; run right to the main building's scaffold"
    echo "352 tap (loadgraphic_1118).butt"
    echo "390 down 1 control.buttRight"
    echo "655 up 1 control.buttRight"
    echo "# onto the pigeon ledge: jump to the hang point and climb"
    echo "705 tap Faction.buttJump"
    echo "740 tap control.buttUp"
    echo "# eight scaffold levels, turning to the hang point at alternate ends"
    t=800
    for level in 0 1 2 3 4 5 6 7; do
        if ((level % 2 == 0)); then side=Left; else side=Right; fi
        echo "$t tap control.butt$side"
        echo "$((t + 30)) tap Faction.buttJump"
        echo "$((t + 65)) tap control.buttUp"
        t=$((t + 125))
    done
    echo "# along the upper street and down onto the death roof, off its left end to the street"
    echo "1810 down 1 control.buttRight"
    echo "2000 up 1 control.buttRight"
    echo "2060 down 1 control.buttLeft"
    echo "2140 up 1 control.buttLeft"
    echo "# along the street, up the stairs and into the hall"
    echo "2170 down 1 control.buttRight"
} > "$out/touches.txt"
((touches_only)) && exit 0

ticks=(360 470 560 650 760 1045 1420 1800 1900 1990 2200 2215 2450 2560 2700)
shots=()
for t in "${ticks[@]}"; do
    shots+=(--screenshot "$t:$out/walk_$t.bmp")
done

# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
start_xvfb "$out/xvfb.log"

save=$(mktemp -d)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$trendle" --width 1280 --height 720 \
    --touches "$out/touches.txt" --save-dir "$save" --frames $((${ticks[-1]} + 10)) --verbose "${shots[@]}"
rm -rf "$save"

for t in "${ticks[@]}"; do
    convert "$out/walk_$t.bmp" "$out/walk_$t.png"
done
echo "walk_town: screenshots in $out: ${ticks[*]}"
