#!/usr/bin/env bash
# Plays a touch script in a real window under Xvfb and keeps screenshots at the given ticks, with the
# mixer's output recorded. The scripts come from the scenario tests: run a test with
# TRENDLE_TOUCH_LOG=DIR and every touch it makes is written to DIR/<suite>.<test>.txt, headed by the
# seed it was played with (see tests/support/RealGame.h); this plays that seed too.
#
# Usage: tools/replay_window.sh BUILD_DIR TOUCHES OUT_DIR TICK...
#   BUILD_DIR  a build folder with app/trendle (the SDL backend)
#   TOUCHES    the touch script
#   OUT_DIR    where the screenshots (shot_<tick>.bmp and .png) and the recording (run.wav) go
#   TICK...    the ticks after which to take a screenshot; the run stops 10 ticks after the last
# With REPLAY_SAVE_DIR=DIR the game keeps its save in DIR (left in place afterwards) instead of a fresh
# temporary folder, so a run can start from a given save (tools/hottub_window.sh).
# The window runs in real time (60 ticks a second on the title, 30 in play). Needs Xvfb and convert.
# What the game reads of its sound (a line's end, its position) follows the ticks here as in the tests,
# so the window plays the same run as headless, tick for tick.
set -euo pipefail

(($# >= 4)) || { sed -n '2,16p' "$0" >&2; exit 2; }
build=$1 touches=$2 out=$3
shift 3
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "replay_window: no $trendle" >&2; exit 2; }
[[ -r $touches ]] || { echo "replay_window: cannot read $touches" >&2; exit 2; }
# shellcheck source=tools/xvfb_common.sh
source "$(dirname "$0")/xvfb_common.sh"
need_tools replay_window 2 Xvfb convert
seed=$(sed -n '1s/.*--seed \([0-9]\+\).*/\1/p' "$touches")
seed=${seed:-1}
mkdir -p "$out"

ticks=($(printf '%s\n' "$@" | sort -n))
shots=()
for t in "${ticks[@]}"; do
    [[ $t =~ ^[0-9]+$ ]] || { echo "replay_window: not a tick: $t" >&2; exit 2; }
    shots+=(--screenshot "$t:$out/shot_$t.bmp")
done

# A display of our own; the server goes when the script ends, however it ends.
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
xvfb=$!
if [[ -n ${REPLAY_SAVE_DIR:-} ]]; then
    save=$REPLAY_SAVE_DIR keep=$REPLAY_SAVE_DIR
else
    save=$(mktemp -d) keep=
fi
trap 'kill "$xvfb" 2> /dev/null || true; wait "$xvfb" 2> /dev/null || true; [[ -n $keep ]] || rm -rf "$save"' EXIT
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.1
done

DISPLAY=$display SDL_AUDIODRIVER=dummy TRENDLE_AUDIO_WAV=$out/run.wav "$trendle" --width 1280 --height 720 \
    --seed "$seed" --touches "$touches" --save-dir "$save" --frames $((${ticks[-1]} + 10)) --verbose \
    "${shots[@]}"

for t in "${ticks[@]}"; do
    convert "$out/shot_$t.bmp" "$out/shot_$t.png"
done
echo "replay_window: seed $seed, screenshots in $out: ${ticks[*]}"
