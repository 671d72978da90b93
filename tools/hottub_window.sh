#!/usr/bin/env bash
# Starts the game in a real window under Xvfb from a save past a hundred bodies, so that the hot tub is
# open from the start, walks to it by touches and keeps screenshots there: up onto the pigeon ledge and
# two scaffold levels, then left along the roofs to the foot of the hot tub's rim, where the ramp stands
# let down and the maiden in the tub goes through her motions.
#
# Usage: tools/hottub_window.sh [BUILD_DIR] [OUT_DIR] [TOTAL]
#   BUILD_DIR  a build folder with app/trendle (the SDL backend) and app/trendle_save (default: build)
#   OUT_DIR    where the touch script, the save and the screenshots go (default: BUILD_DIR/hottub_window)
#   TOTAL      the saved total the game starts with (default 150; 99 or less shows the hot tub closed)
# The save is written by app/trendle_save, the game's own save code. Screenshots at ticks 1150 (coming
# up to the tub), 1260 and 1400 (standing below it). Needs Xvfb and ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/hottub_window}
total=${3:-150}
[[ -x $build/app/trendle_save ]] || { echo "hottub_window: no $build/app/trendle_save" >&2; exit 2; }
mkdir -p "$out"
rm -rf "$out/save"
"$build/app/trendle_save" "$out/save" "totalTrendles=$total"

cat > "$out/touches.txt" << 'TOUCHES'
# tap to start; run right to the main building's scaffold
352 tap (loadgraphic_1118).butt
390 down 1 control.buttRight
655 up 1 control.buttRight
# onto the pigeon ledge, then two scaffold levels up to the roofs
705 tap Faction.buttJump
740 tap control.buttUp
800 tap control.buttLeft
830 tap Faction.buttJump
865 tap control.buttUp
925 tap control.buttRight
955 tap Faction.buttJump
990 tap control.buttUp
# left along the roofs to the foot of the hot tub's rim
1060 down 1 control.buttLeft
1185 up 1 control.buttLeft
TOUCHES

REPLAY_SAVE_DIR=$out/save bash "$here/replay_window.sh" "$build" "$out/touches.txt" "$out" 1150 1260 1400
