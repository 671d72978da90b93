#!/usr/bin/env bash
# Replays the whole run of the end-to-end test in a real window under Xvfb and keeps a screenshot at
# each of its milestones: the beer can, the polaroid, the party roof, the moustache, the glasses, the
# four deaths and their ghosts, the end pose, the exhibit's finale, the credits and the new run.
#
# The test (tests/e2e/WholeRunTest.cpp, WholeRunReplay) plays the run by touches alone and writes them
# as a touch script with each milestone's tick as a comment; this script runs it once to get the script,
# picks the ticks from the comments and replays it with tools/replay_window.sh (the list of shots goes
# to OUT_DIR/shots.txt).
#
# Usage: tools/whole_run_shots.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle (SDL backend) and tests/e2e_tests (default: build)
#   OUT_DIR    where the touch script, the list of shots and the screenshots go
#              (default: BUILD_DIR/whole_run_shots)
# Needs Xvfb and ImageMagick's convert. The window runs in real time: about six minutes of wall time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/whole_run_shots}
tests=$build/tests/e2e_tests
[[ -x $build/app/trendle ]] || { echo "whole_run_shots: no $build/app/trendle" >&2; exit 2; }
[[ -x $tests ]] || { echo "whole_run_shots: no $tests" >&2; exit 2; }
mkdir -p "$out"
rm -rf "$out/log" "$out"/shot_*.bmp "$out"/shot_*.png

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TRENDLE_TOUCH_LOG=$out/log "$tests" \
    --gtest_filter='WholeRunReplay.*' > "$out/run.log"
cp "$out"/log/WholeRunReplay.*.txt "$out/touches.txt"

# The tick of the milestone comment "# TICK NAME", plus an offset.
# shellcheck source=tools/touch_notes.sh
source "$here/touch_notes.sh"
tick_of() { # name, offset
    note_tick "$out/touches.txt" "$1" "$2"
}
shots=()
: > "$out/shots.txt"
shot() { # what, milestone, offset
    local t
    t=$(tick_of "$2" "$3")
    [[ -n $t ]] || { echo "whole_run_shots: no milestone \"$2\"" >&2; return 0; }
    shots+=("$t")
    echo "$t $1" >> "$out/shots.txt"
}
shot "the beer can taken" "02 beer can" 0
shot "the polaroid" "03 polaroid" 0
shot "the party roof's deeds done" "04 party roof" 0
shot "the moustache" "06 moustache" 0
shot "the glasses on the death roof" "07 glasses" 0
shot "the ghost after the roof death" "08 roof death ghost" 0
shot "the spike's death scene" "10 spike death dead" 40
shot "the spike's death scene, later" "10 spike death dead" 200
shot "the ghost after the spike" "10 spike death ghost" 0
shot "the roof pair's death scene" "12 roof pair death dead" 20
shot "the roof pair's dead head" "12 roof pair death dead" 120
shot "the ghost after the roof pair" "12 roof pair death ghost" 0
shot "the street death's low framing, the singer beside the death roof in view" "14 street death dead" 12
shot "the ghost after the street death" "14 street death ghost" 0
shot "the end pose" "15 end pose" 60
shot "the end pose, zoomed" "15 end pose" 200
for off in 400 800 1200 1500; do
    shot "the exhibit's finale" "15 end pose" $off
done
shot "the credits' title card" "16 credits" 350
shot "the guitarist comes down beside God" "16 credits" 1200
shot "God turns to the guitarist" "16 credits" 1300
shot "the town between the credits" "16 credits" 1600
shot "the credits' God" "16 credits" 2170
shot "the guitarist's dance" "16 credits" 3400
shot "his dance with God" "16 credits" 4040
shot "the credits' figure" "16 credits" 4400
shot "the controls handed back" "17 handed back" 20
shot "the new run's beer can" "18 new run" 0
"$here/replay_window.sh" "$build" "$out/touches.txt" "$out" "${shots[@]}"
