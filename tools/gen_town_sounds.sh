#!/usr/bin/env bash
# Synthesises the short sounds that lie in the town's sound clips' own timelines:
# assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR, as every stand-in).
#   sound_jetpack.mp3        the jetpack flight: a rising roar that passes and fades (7 s)
#   ball_bounce1..4.mp3      the dodgeball's four bounces, each a little higher in pitch
#   clack_loop.mp3           a walker's footsteps, four hard clacks, looping (1.6 s)
#   elevator_up.mp3, elevator_down.mp3   the elevator's motor going up and down (3.5 s)
#   billboard_spray.mp3      the billboard scene: wind on the roof and the spray can's rattle and hiss (20 s)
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

# The billboard being sprayed: the wind up on the party roof's board all along, and the can shaken and
# sprayed in bursts while the head appears (no pause longer than a second), the last hiss dying away
# before the player climbs down on frame 224 of the scene. The scene stops on its last frame, so the
# wind blows on under the player's billboard speech, while the party's music is still ducked, and dies
# away as the music comes back at its end (20 s in all).
"${SOX[@]}" -n -r $RATE -c 1 "$work/wind.wav" synth 20 brownnoise highpass 200 lowpass 1400 tremolo 0.3 50 \
    fade t 0.4 20 2 vol 0.5
sprays=("$work/wind.wav")
n=0
for burst in 0.5:0.4:shake 1.1:0.9:hiss 2.3:0.6:hiss 3.1:0.4:shake 3.7:1.1:hiss 5.0:0.7:hiss 5.9:0.9:hiss; do
    IFS=: read -r at len kind <<<"$burst"
    n=$((n + 1))
    if [[ $kind == shake ]]; then
        "${SOX[@]}" -n -r $RATE -c 1 "$work/s$n.wav" synth 0.05 noise highpass 3000 fade q 0.002 0.05 0.04 pad 0 0.05 \
            repeat 3 vol 0.5 pad "$at" 0
    else
        "${SOX[@]}" -n -r $RATE -c 1 "$work/s$n.wav" synth "$len" whitenoise highpass 2800 lowpass 9000 \
            fade q 0.05 "$len" 0.2 vol 0.35 pad "$at" 0
    fi
    sprays+=("$work/s$n.wav")
done
"${SOX[@]}" -m "${sprays[@]}" "$work/spray.wav" trim 0 20 norm $LEVEL_AMBIENCE
encode "$work/spray.wav" "$out/billboard_spray.mp3"

echo "gen_town_sounds: 9 MP3 files in $out"
