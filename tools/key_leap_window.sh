#!/usr/bin/env bash
# Plays the game in a real window under Xvfb by keys alone, pressed with xdotool, and compares a running
# leap with a standing jump from the state dump (--dump-state) at their landing. Each run starts from the
# title (Space presses the tap-to-start button once it is armed, tick 351), then:
#   standoff  Space at tick 425, from where the body stands after the start: the run ends at tick 426,
#             at the take-off
#   stand     the same key; the run ends at tick 458, after the landing
#   takeoff   Right held from tick 400, Space pressed at tick 425 while running: the run ends at tick 426,
#             at the take-off (a key reaches the game a tick or two after it is sent: about 8 px a tick)
#   leap      the same keys; the run ends at tick 458, after the landing
# Keys go in when the window's frame log (TRENDLE_FRAME_LOG) shows the tick before, so they reach the
# game within a tick or two of the one named.
#
# Usage: tools/key_leap_window.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, /tmp/trendle-key-leap)
# Prints one line a run, "RUN x X y Y label L tick T" (the body's place and the animation clip's label
# in the state dump), then checks that the leap lands at the street's height at least 150 px (the
# widest level gap of the town) beyond its take-off, and that the standing jump lands where it took
# off; exit 1 when not. Exit 77 (skipped) without Xvfb or xdotool. About 40 s: four runs in real time.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-/tmp/trendle-key-leap}"
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "key_leap_window: no $trendle" >&2; exit 2; }
# shellcheck source=tools/xvfb_common.sh
source "$here/tools/xvfb_common.sh"
need_tools key_leap_window 77 Xvfb xdotool python3
mkdir -p "$out"
start_xvfb "$out/xvfb.log"
export DISPLAY=$display

# The tick of the last pass in the frame log (0 before the first).
tick_now() { tail -n 1 "$1" 2> /dev/null | awk '$1 ~ /^[0-9]+$/ { print $1; exit } END { }' || true; }
wait_tick() { # LOG TICK: waits until the game has run TICK ticks
    local t
    for _ in $(seq 3000); do
        t=$(tick_now "$1")
        [[ -n $t ]] && ((t >= $2)) && return 0
        sleep 0.01
    done
    echo "key_leap_window: the game never reached tick $2" >&2
    return 1
}

# run NAME END KEYS...: one window run ending at tick END; KEYS are TICK:down:KEY or TICK:up:KEY.
run() {
    local name=$1 end=$2
    shift 2
    local log=$out/$name.frames save
    save=$(mktemp -d)
    rm -f "$log"
    TRENDLE_FRAME_LOG=$log SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$trendle" --save-dir "$save" \
        --frames "$end" --dump-state > "$out/$name.json" 2> "$out/$name.err" &
    local game=$!
    local window=
    for _ in $(seq 200); do
        window=$(xdotool search --name '^trendle$' 2> /dev/null | head -n 1) && [[ -n $window ]] && break
        sleep 0.05
    done
    [[ -n $window ]] || { echo "key_leap_window: no window" >&2; kill $game; return 1; }
    # No window manager here: the keyboard follows the pointer, so it rests on the window.
    xdotool mousemove --window "$window" 512 100
    for k in "$@"; do
        IFS=: read -r at how key <<< "$k"
        wait_tick "$log" $((at - 1))
        xdotool "key$how" "$key"
    done
    wait $game
    rm -rf "$save"
    python3 - "$out/$name.json" "$name" << 'PY'
import json, sys
d = json.load(open(sys.argv[1]))
b, g = d["clips"]["cam.main.trendle"], d["clips"]["guts"]
print(f'{sys.argv[2]} x {b["x"]:.1f} y {b["y"]:.1f} label {g["label"]} tick {d["tick"]}')
PY
}

start=(353:down:space 355:up:space)
run standoff 426 "${start[@]}" 425:down:space | tee "$out/standoff.txt"
run stand 458 "${start[@]}" 425:down:space 427:up:space | tee "$out/stand.txt"
run takeoff 426 "${start[@]}" 400:down:Right 425:down:space | tee "$out/takeoff.txt"
run leap 458 "${start[@]}" 400:down:Right 425:down:space 427:up:space | tee "$out/leap.txt"

python3 - "$out" << 'PY'
import sys
def read(name):
    f = open(f"{sys.argv[1]}/{name}.txt").read().split()
    return float(f[2]), float(f[4]), f[6]
ox, oy, ol = read("standoff"); sx, sy, sl = read("stand")
tx, ty, tl = read("takeoff"); lx, ly, ll = read("leap")
ok = True
if not (sy == 0 and sx == ox and sl.startswith("jump1")):
    print(f"the standing jump from {ox} landed at {sx}, {sy} ({sl}), not where it took off"); ok = False
if not (ly == 0 and lx - tx >= 150 and ll.startswith("jump3")):
    print(f"the leap from {tx} landed at {lx}, {ly} ({ll}): not 150 px on at the street's height"); ok = False
print(f"standing jump: from x {ox:.0f} to x {sx:.0f}, y {sy:.0f} ({sx - ox:.0f} px); "
      f"running leap: from x {tx:.0f} to x {lx:.0f}, y {ly:.0f} ({lx - tx:.0f} px)")
sys.exit(0 if ok else 1)
PY
