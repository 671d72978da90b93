#!/usr/bin/env bash
# Screenshots of two things the death scenes leave in the town, each played by touches alone in a real
# window under Xvfb:
#   street/  a street corpse tumbling toward the viewer: the street tumble test
#            (tests/death/StreetTumbleTest.cpp) drops off God's plank into the street until a death lands
#            on a corpse lying there; the player lies in the street too, so the tumble frames the camera on
#            it as the game does (no camera placed by hand). Shots at the landing and as the corpse rolls.
#   roof/    the death roof filling with blood: the whole run by touches (tests/e2e/WholeRunTest.cpp,
#            WholeRunReplay), whose roof death, spike death and roof pair death each add a stage to the
#            roof; a shot before them, at each of their ghosts, and falling past the roof after the next
#            rebirth, which shows it finished.
# Each test, run with TRENDLE_TOUCH_LOG, writes its touches with the ticks of what happened as comments;
# this script picks its ticks from them and replays the touches with tools/replay_window.sh.
#
# Usage: tools/death_shots.sh [BUILD_DIR] [OUT_DIR] [PART...]
#   BUILD_DIR  a build folder with app/trendle (SDL backend), tests/death_tests and tests/e2e_tests
#              (default: build)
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
    # The whole run's deaths bloody the roof a stage each: the roof corpse's landing, the spike's scene
    # and the roof pair's scene; the next rebirth shows it finished, seen from the street death's fall.
    [[ -x $build/tests/e2e_tests ]] || { echo "death_shots: no $build/tests/e2e_tests" >&2; exit 2; }
    tests=$build/tests/e2e_tests
    touches "$roof" 'WholeRunReplay.*'
    # shellcheck source=tools/touch_notes.sh
    source "$here/touch_notes.sh"
    milestone() { # name, offset
        note_tick "$roof/touches.txt" "$1" "$2"
    }
    shoot "$roof" "the roof clean, the glasses on it" "$(milestone "07 glasses" 0)"
    shoot "$roof" "the roof corpse's ghost gets up: the first stain" "$(milestone "08 roof death ghost" 0)"
    shoot "$roof" "after the spike's death: a second stain" "$(milestone "10 spike death ghost" 0)"
    shoot "$roof" "after the roof pair's death: the roof done" "$(milestone "12 roof pair death ghost" 0)"
    shoot "$roof" "after the rebirth, falling past the finished roof" "$(milestone "14 street death dead" -20)"
    replay "$roof"
fi
