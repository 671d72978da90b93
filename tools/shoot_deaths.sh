#!/usr/bin/env bash
# Plays the death scenes in a real window under Xvfb, by injected touches alone, and keeps screenshots:
# from the title up the scaffold to the upper street, up the hang to God's stairs and along God's roof to
# the plank, and off its end in three ways (each a run of its own from the launch):
#   corpse   slowing down before the end: a roof death whose corpse talks (seed 1: "angle1can2"); its
#            sound is recorded (talk.wav) so the line can be measured with sox
#   spike    a little later: the fall through the spike's zone, its scene, the ghost fade, and the
#            ghost walking off the roof to the demon by the main street
#   pair     at full speed: the fall onto the roof pair, its scene with the dead head framed
# Each run also writes the window's frame log (frames_<run>.txt: tick, root frame, ticks run, and the
# milliseconds of the ticks, the draw and the present).
#
# Usage: tools/shoot_deaths.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle built with the SDL backend (default: build/release)
#   OUT_DIR    where the touch scripts, the logs and the screenshots (BMP and PNG) go (default:
#              BUILD_DIR/shoot_deaths)
# Needs Xvfb and ImageMagick's convert. The three runs take about four minutes of wall time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build/release}
out=${2:-$build/shoot_deaths}
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "shoot_deaths: no $trendle (configure with -DTRENDLE_BUILD_SDL=ON)" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "shoot_deaths: Xvfb is not installed" >&2; exit 2; }
command -v convert > /dev/null || { echo "shoot_deaths: ImageMagick's convert is not installed" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/death_*.bmp "$out"/death_*.png

# The walk up: walk_town's way to the top of the scaffold, then right under the hang to God's stairs,
# up it, and right along God's roof; `off` is the tick at which the right pad is let go before the plank.
climb() {
    bash "$here/walk_town.sh" --touches-only "$out/walk"
    head -n 33 "$out/walk/touches.txt"
    echo "# under the hang to God's stairs, up, and right along God's roof to the plank"
    echo "1810 down 1 control.buttRight"
    echo "1840 up 1 control.buttRight"
    echo "1885 tap Faction.buttJump"
    echo "1920 tap control.buttUp"
    echo "2010 down 1 control.buttRight"
    [[ -n $1 ]] && echo "$1 up 1 control.buttRight"
    return 0
}
climb 2104 > "$out/corpse.txt"
{
    climb 2110
    echo "# the ghost walks off the roof's left end and along the street to the demon by the main building"
    echo "2500 down 1 control.buttLeft"
    echo "2574 up 1 control.buttLeft"
} > "$out/spike.txt"
climb "" > "$out/pair.txt"

# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
start_xvfb "$out/xvfb.log"

# run NAME LAST_TICK TICK...: one run from the launch with screenshots after the ticks given.
run() {
    local name=$1 last=$2 save shots=()
    shift 2
    for t in "$@"; do
        shots+=(--screenshot "$t:$out/death_${name}_$t.bmp")
    done
    save=$(mktemp -d)
    DISPLAY=$display SDL_AUDIODRIVER=dummy TRENDLE_FRAME_LOG="$out/frames_$name.txt" \
        TRENDLE_AUDIO_WAV="$out/${name}.wav" "$trendle" --width 1280 --height 720 --seed 1 \
        --touches "$out/$name.txt" --save-dir "$save" --frames "$last" --verbose "${shots[@]}"
    rm -rf "$save"
    for t in "$@"; do
        convert "$out/death_${name}_$t.bmp" "$out/death_${name}_$t.png"
    done
}
run corpse 2420 2130 2200 2280
run spike 2640 2122 2200 2440 2520 2615
run pair 2400 2142 2200 2345
echo "shoot_deaths: screenshots in $out"
