#!/usr/bin/env bash
# Synthesises the short sounds that lie in the town's sound clips' own timelines:
# assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR, as every stand-in).
#   sound_jetpack.mp3        the jetpack flight: a rising roar that passes and fades (7 s)
#   ball_bounce1..4.mp3      the dodgeball's four bounces, each a little higher in pitch
#   clack_loop.mp3           a walker's footsteps, four hard clacks, looping (1.6 s)
#   elevator_up.mp3, elevator_down.mp3   the elevator's motor going up and down (3.5 s)
#
# Usage: tools/gen_town_sounds.sh [OUT_DIR]   (sox and lame: scripts/install-deps.sh --tools)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

# Jetpack: brown noise through a sweeping band, under a low engine hum.
"${SOX[@]}" -n -r $RATE -c 1 "$work/roar.wav" synth 7 brownnoise highpass 120 lowpass 2600 \
    tremolo 23 30 fade t 1.5 7 2.5 vol 0.9
"${SOX[@]}" -n -r $RATE -c 1 "$work/hum.wav" synth 7 sawtooth 55-80 lowpass 400 fade t 1.5 7 2.5 vol 0.3
"${SOX[@]}" -m "$work/roar.wav" "$work/hum.wav" "$work/jet.wav" norm -3
encode "$work/jet.wav" "$out/sound_jetpack.mp3"

# Bounces: a rubbery thud, pitched up bounce by bounce.
for i in 1 2 3 4; do
    f=$((140 + i * 25))
    "${SOX[@]}" -n -r $RATE -c 1 "$work/b$i.wav" synth 0.22 sine $f-$((f / 3)) fade q 0.002 0.22 0.16 \
        pad 0 0.05 norm -4
    encode "$work/b$i.wav" "$out/ball_bounce$i.mp3"
done

# Clacks: a dry click over a short knock, four to the loop at a slow walk.
"${SOX[@]}" -n -r $RATE -c 1 "$work/click.wav" synth 0.03 noise highpass 2500 fade q 0.001 0.03 0.025 vol 0.6
"${SOX[@]}" -n -r $RATE -c 1 "$work/knock.wav" synth 0.08 sine 320-180 fade q 0.001 0.08 0.06 vol 0.8
"${SOX[@]}" -m "$work/click.wav" "$work/knock.wav" "$work/clack.wav" pad 0 0.32
"${SOX[@]}" "$work/clack.wav" "$work/clack.wav" "$work/clack.wav" "$work/clack.wav" "$work/clacks.wav" \
    trim 0 1.6 norm -6
encode "$work/clacks.wav" "$out/clack_loop.mp3"

# The elevator's motor: a hum with a rattle that climbs (going up) or sinks (going down), 3.5 s each.
for dir in up down; do
    if [[ $dir == up ]]; then sweep=70-110; else sweep=110-70; fi
    "${SOX[@]}" -n -r $RATE -c 1 "$work/motor.wav" synth 3.5 sawtooth $sweep lowpass 500 tremolo 9 25 vol 0.6
    "${SOX[@]}" -n -r $RATE -c 1 "$work/rattle.wav" synth 3.5 pinknoise bandpass 1800 400 tremolo 13 60 vol 0.15
    "${SOX[@]}" -m "$work/motor.wav" "$work/rattle.wav" "$work/lift.wav" fade t 0.3 3.5 0.6 norm -4
    encode "$work/lift.wav" "$out/elevator_$dir.mp3"
done

echo "gen_town_sounds: 8 MP3 files in $out"
