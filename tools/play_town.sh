#!/usr/bin/env bash
# Plays the game in a real window under Xvfb, from launch into the main street and on to the hall's
# stairs, by injected touches, and keeps screenshots of the window with the debug outlines on (the
# invisible floors, walls, ceilings, hang points, zones and hotspots drawn in one colour per kind, each
# with its instance name).
#
# Usage: tools/play_town.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle built with the SDL backend (default: build)
#   OUT_DIR    where the touch script, the BMP screenshots and their PNG copies go
#              (default: BUILD_DIR/play_town)
# Needs Xvfb and ImageMagick's convert. The run takes about 20 seconds of wall time: the window runs
# in real time (60 ticks a second during the start-up, 30 in play).
#
# The touches: tap to start on tick 352 (the button is armed from tick 351), then a finger on the pad's
# right from tick 390, held to the end: the body runs right from the start floor across the tutorial
# street (mainOn on its last floor), into the main street (tutOn off) and up the first stairs of the
# hall entrance.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/play_town}
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "play_town: no $trendle (configure with -DTRENDLE_BUILD_SDL=ON)" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "play_town: Xvfb is not installed" >&2; exit 2; }
command -v convert > /dev/null || { echo "play_town: ImageMagick's convert is not installed" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/shot_*.bmp "$out"/shot_*.png

cat > "$out/touches.txt" << 'EOF'
# tap to start, then hold the pad's right
352 tap (loadgraphic_1118).butt
390 down 1 control.buttRight
EOF

# The ticks to keep: the title, play's first frame, then every few seconds of the run (at the run's
# 8 px a frame: the tutorial street, its last floor, the main street, the main building and the
# pigeon ledge, the street beyond it, the hall's stairs; a faster run gets there sooner).
ticks=(360 392 450 540 660 800 950 1100)
shots=()
for t in "${ticks[@]}"; do
    shots+=(--screenshot "$t:$out/shot_$t.bmp")
done

# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
start_xvfb "$out/xvfb.log"

save=$(mktemp -d)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$trendle" --debug-outlines --width 1280 --height 720 \
    --touches "$out/touches.txt" --save-dir "$save" --frames $((${ticks[-1]} + 10)) --verbose "${shots[@]}"
rm -rf "$save"

for t in "${ticks[@]}"; do
    convert "$out/shot_$t.bmp" "$out/shot_$t.png"
done
echo "play_town: screenshots in $out: ${ticks[*]}"
