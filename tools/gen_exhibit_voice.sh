#!/usr/bin/env bash
# Writes the phone-creature exhibit's stand-in voices into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR
# MP3):
#   kreb_<label>.mp3       the keeper's lines, spoken by a brisk showman's voice (flite's awb, quick and
#                          a little higher)
#   creature_<label>.mp3   the creature's roars: low growls of filtered noise and a falling tone
# from tools/exhibit_lines.txt, each as long as its frames (three frames short of its last).
#
# Usage: tools/gen_exhibit_voice.sh [OUT_DIR]
# Needs flite, sox and lame. Deterministic: flite speaks the same text the same way, sox runs in
# repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

# roar NAME SECONDS SEED: a growl that swells and dies away within SECONDS, each roar its own pitch.
roar() {
    local name=$1 seconds=$2 seed=$3 len base
    len=$(awk "BEGIN { l = $seconds * 0.6; print (l > 3.2 ? 3.2 : l) }")
    base=$((55 + seed * 9))
    "${SOX[@]}" -n -r $RATE -c 1 "$work/$name.noise.wav" synth "$len" brownnoise lowpass 500 tremolo 9 80
    "${SOX[@]}" -n -r $RATE -c 1 "$work/$name.tone.wav" synth "$len" sawtooth $((base * 2))-$base tremolo 13 60
    "${SOX[@]}" -m "$work/$name.noise.wav" "$work/$name.tone.wav" "$work/$name.mix.wav" overdrive 12 \
        lowpass 1200 fade q 0.3 "$len" 0.9 reverb 40 norm -3
    "${SOX[@]}" "$work/$name.mix.wav" "$work/$name.wav" pad 0.2 0
}

count=0
seed=0
while IFS='|' read -r label frames text; do
    [[ -z $label || $label == \#* ]] && continue
    [[ -n $text && $frames -gt 3 ]] || { echo "gen_exhibit_voice: bad line $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { print ($frames - 3) / 30 }")
    if [[ $text == "~roar" ]]; then
        seed=$((seed + 1))
        roar "$label" "$seconds" "$seed"
        fit "$label" "$seconds"
        "${SOX[@]}" "$work/$label.wav" "$work/$label.level.wav" norm $LEVEL_IMPACT
        encode "$work/$label.level.wav" "$out/creature_$label.mp3"
    else
        IFS='/' read -r -a sentences <<<"$text"
        seq=()
        "${SOX[@]}" -n -r $RATE -c 1 "$work/gap.wav" trim 0 0.35
        for n in "${!sentences[@]}"; do
            f="$work/${label}_$n.wav"
            voice "$f.dry.wav" flite:awb 0.9 "${sentences[$n]}"
            "${SOX[@]}" "$f.dry.wav" "$f" pitch 150 reverb 20
            seq+=("$work/gap.wav" "$f")
        done
        "${SOX[@]}" "${seq[@]}" "$work/$label.wav"
        fit "$label" "$seconds"
        level_speech "$work/$label.wav" "$work/$label.level.wav"
        encode "$work/$label.level.wav" "$out/kreb_$label.mp3"
    fi
    count=$((count + 1))
done <"$here/exhibit_lines.txt"

echo "gen_exhibit_voice: $count recordings in $(cd "$out" && pwd)"
