#!/usr/bin/env bash
# Replays the fourteen roof deaths of the death scenario test in a real window under Xvfb and keeps
# screenshots of the dead: a fall from the plank, the first corpse landing on the roof, a corner bounce,
# a corpse pushed on along the roof, one dropping off the roof and landing in the street, one tumbling
# toward the viewer, and the piles on the roof and in the street after later deaths.
#
# The scenario test (tests/death/DeathScenarioTest.cpp) plays the deaths by touches alone; run with
# TRENDLE_TOUCH_LOG it writes them as a touch script, with the ticks of what happened as comments. This
# script runs that test once to get the script, picks its ticks from the comments and replays it with
# tools/replay_window.sh (the list of shots goes to OUT_DIR/shots.txt).
#
# Usage: tools/corpse_shots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle (SDL backend) and tests/death_tests (default: build)
#   OUT_DIR    where the touch script, the list of shots and the screenshots go
#              (default: BUILD_DIR/corpse_shots)
# Needs Xvfb and ImageMagick's convert. The window runs in real time: about fifteen minutes of wall time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/corpse_shots}
trendle=$build/app/trendle
tests=$build/tests/death_tests
[[ -x $trendle ]] || { echo "corpse_shots: no $trendle (configure with -DTRENDLE_BUILD_SDL=ON)" >&2; exit 2; }
[[ -x $tests ]] || { echo "corpse_shots: no $tests" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "corpse_shots: Xvfb is not installed" >&2; exit 2; }
command -v convert > /dev/null || { echo "corpse_shots: ImageMagick's convert is not installed" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/shot_*.bmp "$out"/shot_*.png

rm -rf "$out/log"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TRENDLE_TOUCH_LOG=$out/log "$tests" \
    --gtest_filter='DeathScenario.FourteenRoofDeaths*' > "$out/scenario.log"
cp "$out"/log/DeathScenario.FourteenRoofDeaths*.txt "$out/touches.txt"

# The tick of the first comment matching a pattern after the comment "death N: released" (N 0: from
# the start), plus an offset.
tick_of() { # pattern, offset, [N]
    awk -v pat="$1" -v off="$2" -v after="death ${3:-0}: released" '
        index($0, after) { go = 1 }
        (go || after == "death 0: released") && $1 == "#" && $0 ~ ("^# [0-9]+ " pat) { print $2 + off; exit }
    ' "$out/touches.txt"
}
shots=()
: > "$out/shots.txt"
shot() { # name, tick
    [[ -n $2 ]] || { echo "corpse_shots: no tick for $1" >&2; return 0; }
    shots+=("$2")
    echo "$2 $1" >> "$out/shots.txt"
}
shot "falling from the plank" "$(tick_of 'death 1: off the plank' 20)"
shot "the first corpse lands on the roof" "$(tick_of 'death 1: dead' 4)"
shot "a corner bounce" "$(tick_of 'slot [0-9]+ angle[12]cornerbounce' 8)"
shot "the first corpse at rest, the ghost given back" "$(tick_of 'death 1: released' 0)"
shot "a corpse pushed on along the roof" "$(tick_of 'slot [0-9]+ pushed on from rest (1|2|9|10)$' 10)"
shot "a corpse dropping off the roof" "$(tick_of 'slot [0-9]+ drop' 5)"
shot "the corpse off the roof falls to the street, the view wide" "$(tick_of 'slot [0-9]+ drop' 14)"
shot "a corpse tumbling toward the viewer" "$(tick_of 'slot [0-9]+ pushed on from rest (5|6|7|13|14|15)$' 12)"
shot "the same tumble further on" "$(tick_of 'slot [0-9]+ pushed on from rest (5|6|7|13|14|15)$' 30)"
shot "the pile on the roof after three deaths" "$(tick_of 'death 3: released' 0)"
shot "the street pile, walking under the roof after seven deaths" "$(tick_of 'walking under the death roof' 0 7)"
shot "the pile on the roof after thirteen deaths" "$(tick_of 'death 13: released' 0)"
shot "the street pile, walking under the roof after thirteen deaths" "$(tick_of 'walking under the death roof' 0 13)"

"$here/replay_window.sh" "$build" "$out/touches.txt" "$out" "${shots[@]}"
echo "corpse_shots: screenshots shot_<tick>.png in $out:"
sort -n "$out/shots.txt"
