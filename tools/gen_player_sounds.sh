#!/usr/bin/env bash
# Writes the player's stand-in sounds into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   step_<kind>1.mp3, step_<kind>2.mp3   two footsteps per floor kind (plain, metal, marble, marbleb)
#   landing_<kind>.mp3                   a landing per floor kind
#   grab.mp3, ipad_tap.mp3               the hands catching a ledge, one tap on the tablet
#   splat1.mp3 .. splat5.mp3             the impact sounds of the falling corpses
#   voice_<take>.mp3                     one vocalisation per voice take, no longer than its take
#   line_<line>.mp3                      one spoken line per speech line, no longer than its line
#
# Usage: tools/gen_player_sounds.sh [OUT_DIR]
# Needs espeak-ng, sox and lame. The takes and lines (labels, lengths in frames at 30 fps) come from
# tools/timelines/voice.py, the table the timelines are made from; the words of the lines from
# tools/player_lines.txt. Deterministic: espeak-ng speaks the same text the same way, sox runs in
# repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
BITRATE=64
SOX=(sox -R -D -q -V1)

encode() { lame --quiet --noreplaygain -m m -b $BITRATE --cbr -q 2 --resample 44.1 "$1" "$2"; }

# synth NAME SOX-ARGS...: a synthesized effect, normalised, written as NAME.mp3.
synth() {
    local name=$1
    shift
    "${SOX[@]}" -n -r $RATE -c 1 "$work/$name.wav" "$@" norm -3
    encode "$work/$name.wav" "$out/$name.mp3"
}

# Footsteps: a short scuff; metal rings, marble clicks with a little hall.
synth step_plain1 synth 0.09 brownnoise lowpass 900 fade q 0.005 0.09 0.07
synth step_plain2 synth 0.08 brownnoise lowpass 700 fade q 0.005 0.08 0.06
synth step_metal1 synth 0.14 pinknoise synth 0.14 sine mix 820 bandpass 900 300 fade q 0.002 0.14 0.12
synth step_metal2 synth 0.14 pinknoise synth 0.14 sine mix 760 bandpass 820 300 fade q 0.002 0.14 0.12
synth step_marble1 synth 0.05 whitenoise highpass 2500 fade q 0.001 0.05 0.045 pad 0 0.1 reverb 30
synth step_marble2 synth 0.05 whitenoise highpass 2200 fade q 0.001 0.05 0.045 pad 0 0.1 reverb 30
synth step_marbleb1 synth 0.06 whitenoise highpass 1600 fade q 0.001 0.06 0.05 pad 0 0.12 reverb 50
synth step_marbleb2 synth 0.06 whitenoise highpass 1400 fade q 0.001 0.06 0.05 pad 0 0.12 reverb 50
# Landings: a heavier thump in the same colours.
synth landing_plain synth 0.22 brownnoise lowpass 400 fade q 0.003 0.22 0.18
synth landing_metal synth 0.3 pinknoise synth 0.3 sine mix 300 bandpass 500 400 fade q 0.002 0.3 0.26
synth landing_marble synth 0.12 whitenoise lowpass 3000 fade q 0.002 0.12 0.1 pad 0 0.2 reverb 40
synth landing_marbleb synth 0.14 whitenoise lowpass 2400 fade q 0.002 0.14 0.12 pad 0 0.2 reverb 60
synth grab synth 0.12 pinknoise bandpass 1500 800 fade q 0.01 0.12 0.08
synth ipad_tap synth 0.04 sine 1800 fade q 0.001 0.04 0.035
for i in 1 2 3 4 5; do
    synth "splat$i" synth 0.32 brownnoise lowpass $((250 + 60 * i)) synth 0.32 sine mix $((70 + 8 * i)) fade q 0.002 0.32 0.28
done

# speak NAME SECONDS ESPEAK-ARGS... TEXT: espeak-ng, levelled, cut to SECONDS at most with a fade.
speak() {
    local name=$1 seconds=$2
    shift 2
    espeak-ng -v en-us -a 170 -w "$work/raw_$name.wav" "$@"
    "${SOX[@]}" "$work/raw_$name.wav" -r $RATE -c 1 "$work/$name.wav" silence 1 0.01 1% norm -3
    local len
    len=$(soxi -D "$work/$name.wav")
    if awk "BEGIN { exit !($len > $seconds) }"; then
        "${SOX[@]}" "$work/$name.wav" "$work/$name.cut.wav" trim 0 "$seconds" fade q 0 "$seconds" 0.05
        mv "$work/$name.cut.wav" "$work/$name.wav"
    fi
    encode "$work/$name.wav" "$out/$name.mp3"
}

# The voice takes: bank, label, frames. Each bank has its own words, cycled over its takes, and each
# take its own pitch, so that the rotation can be heard.
mapfile -t takes < <(cd "$here" && python3 -c '
from timelines.voice import voice_takes
for bank, label, _, frames, _ in voice_takes():
    print(bank, label, frames)
')
declare -A words=(
    [jump1]="hup|hah|hey" [jump2]="hip|yip|hop" [jump3]="hyah|yaah|wheee"
    [jumpdown]="oof|umph|uh|oh|hmf" [climb]="nngh|hrrng|hup|ergh"
    [hitfront]="ow|ouch|agh|oof|argh" [hitback]="hey|whoa|ugh|ow|eek" [hitlightning]="aaaaaah"
    [scream]="aaaaaaah|aaaaiiieee|noooooo|waaaaah|aaaaaaargh|yaaaaaah|oooaaaah|eeeeeeh|aaaaooo|nooooaaah|whoaaaaa|aiiiiiii|uwaaaaah"
    [screamB]="help meeee|oh noooo|mommyyyy|not agaiiin|why meeee|whoa whoa whoa|here I goooo"
)
for row in "${takes[@]}"; do
    read -r bank label frames <<<"$row"
    IFS='|' read -r -a list <<<"${words[$bank]}"
    k=${label//[!0-9]/}
    [[ $bank == jump* && $bank != jumpdown ]] && k=${label: -1}
    text=${list[$(((k - 1) % ${#list[@]}))]}
    seconds=$(awk "BEGIN { print ($frames - 1) / 30 }")
    case $bank in
        scream | screamB) rate=130 ;;
        *) rate=220 ;;
    esac
    speak "voice_$label" "$seconds" -s $rate -p $((30 + (k * 7) % 50)) "$text!"
done

# The speech lines: label, frames; the words from player_lines.txt.
mapfile -t lines < <(cd "$here" && python3 -c '
from timelines.voice import SPEECH_LINES
for label, frames in SPEECH_LINES:
    print(label, frames)
')
for row in "${lines[@]}"; do
    read -r label frames <<<"$row"
    text=$(grep -E "^$label\|" "$here/player_lines.txt" | cut -d'|' -f2-)
    [[ -n $text ]] || { echo "gen_player_sounds: no words for line $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { s = ($frames - 2) / 30; print (s > 4 ? 4 : s) }")
    speak "line_$label" "$seconds" -s 165 -p 50 "$text"
done

echo "gen_player_sounds: $((16 + 5 + ${#takes[@]} + ${#lines[@]})) files in $out"
