#!/usr/bin/env bash
# Screenshots of two things the death scenes leave in the town, each played by touches alone in a real
# window under Xvfb:
#   street/  a street corpse tumbling toward the viewer: the street tumble test
#            (tests/death/StreetTumbleTest.cpp) drops off God's plank into the street until a death lands
#            on a corpse lying there; the player lies in the street too, so the tumble frames the camera on
#            it as the game does (no camera placed by hand). Shots at the landing and as the corpse rolls.
#   roof/    the death roof filling with blood: the fourteen roof deaths of the death scenario test
#            (tests/death/DeathScenarioTest.cpp); a shot when the ghost stands up after the first death
#            and after each death that moved the roof's blood on a stage, and one falling past the roof
#            after the rebirth that shows it finished.
# Each test, run with TRENDLE_TOUCH_LOG, writes its touches with the ticks of what happened as comments;
# this script picks its ticks from them and replays the touches with tools/replay_window.sh.
#
# Usage: tools/death_shots.sh [BUILD_DIR] [OUT_DIR] [PART...]
#   BUILD_DIR  a build folder with app/trendle (SDL backend) and tests/death_tests (default: build)
#   OUT_DIR    where the touch scripts, the lists of shots (shots.txt) and the screenshots go
#              (default: BUILD_DIR/death_shots)
#   PART       street, roof or both (default)
# Needs Xvfb and ImageMagick's convert. The windows run in real time: about twenty minutes in all.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/death_shots}
parts=" ${*:3} "
[[ $parts == "  " ]] && parts=" street roof "
tests=$build/tests/death_tests
[[ -x $build/app/trendle ]] || { echo "death_shots: no $build/app/trendle" >&2; exit 2; }
[[ -x $tests ]] || { echo "death_shots: no $tests" >&2; exit 2; }

# touches FOLDER FILTER: runs the test FILTER with its touch log into FOLDER/touches.txt.
touches() {
    mkdir -p "$1"
    rm -rf "$1/log" "$1"/shot_*
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TRENDLE_TOUCH_LOG=$1/log "$tests" --gtest_filter="$2" \
        > "$1/test.log" || { echo "death_shots: $2 failed, see $1/test.log" >&2; exit 1; }
    cp "$1"/log/*.txt "$1/touches.txt"
    : > "$1/shots.txt"
}

# ticks FOLDER PATTERN OFFSET: the tick of every comment matching PATTERN, plus OFFSET.
ticks() {
    awk -v pat="$2" -v off="$3" '$1 == "#" && $0 ~ ("^# [0-9]+ " pat) { print $2 + off }' "$1/touches.txt"
}

# shoot FOLDER NAME TICK...: adds shots to FOLDER's list.
shoot() {
    local dir=$1 name=$2
    shift 2
    for t in "$@"; do
        echo "$t $name" >> "$dir/shots.txt"
    done
}

replay() {
    mapfile -t list < <(cut -d' ' -f1 "$1/shots.txt" | sort -nu)
    ((${#list[@]} > 0)) || { echo "death_shots: no ticks in $1/touches.txt" >&2; exit 1; }
    "$here/replay_window.sh" "$build" "$1/touches.txt" "$1" "${list[@]}"
    echo "death_shots: $1:"
    sort -n "$1/shots.txt"
}

street=$out/street
if [[ $parts == *" street "* ]]; then
touches "$street" 'StreetTumble.*'
first=$(ticks "$street" 'slot [0-9]+ tumbles' 0 | head -1)
[[ -n $first ]] || { echo "death_shots: no framed tumble in $street/touches.txt" >&2; exit 1; }
shoot "$street" "the death lands on the corpse lying in the street" $((first - 2))
shoot "$street" "the pushed corpse tumbles toward the viewer" $((first + 10)) $((first + 25))
shoot "$street" "the tumble slows down" $((first + 38))
shoot "$street" "the tumble at rest, nearer the viewer" $((first + 60))
replay "$street"
fi

roof=$out/roof
if [[ $parts == *" roof "* ]]; then
touches "$roof" 'DeathScenario.FourteenRoofDeaths*'
# The release after each death that moved the roof on a stage: the ghost stands on the roof.
stages=$(ticks "$roof" 'roof blood stage' 0)
for s in $stages; do
    released=$(awk -v after="$s" '$1 == "#" && $2 >= after && / released$/ { print $2; exit }' "$roof/touches.txt")
    [[ -n $released ]] && shoot "$roof" "the roof's blood after a stage (stage at $s)" "$released"
done
shoot "$roof" "the roof before any blood, the first ghost up" "$(ticks "$roof" 'death 1: released' 0)"
# The finished roof, shown after a rebirth: seen from the next fall past it.
last=$(echo "$stages" | tail -1)
next=$(awk -v after="$last" '$1 == "#" && $2 > after && /off the plank$/ { n++; if (n == 2) { print $2; exit } }' \
    "$roof/touches.txt")
[[ -n $next ]] && shoot "$roof" "the finished roof, falling past it after a rebirth" $((next + 24))
replay "$roof"
fi
