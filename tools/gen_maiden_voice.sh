#!/usr/bin/env bash
# Writes the maiden's stand-in lines into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   maiden_<label>.mp3   one spoken line per line of tools/maiden_lines.txt, as long as its frames
#
# Usage: tools/gen_maiden_voice.sh [OUT_DIR]
# Needs espeak-ng, sox and lame. Her voice is a calm, low female voice; each line's first sentence starts
# 0.1 s in, where her head first opens its mouth (one to seven frames into each of its segments), the
# others follow with even pauses (at most 2.5 s each), a line too long for its frames is sped up to fit,
# and it ends three frames before its last frame. Deterministic: espeak-ng
# speaks the same text the same way, sox runs in repeatable mode without dither, lame encodes at a
# fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

count=0
while IFS='|' read -r label frames text; do
    [[ -z $label || $label == \#* ]] && continue
    [[ -n $text && $frames -gt 3 ]] || { echo "gen_maiden_voice: bad line $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { print ($frames - 3) / 30 }")
    IFS='/' read -r -a sentences <<<"$text"
    parts=()
    for n in "${!sentences[@]}"; do
        f="$work/${label}_$n.wav"
        espeak-ng -v en-us+f3 -s 135 -p 35 -a 170 -w "$f.raw.wav" "${sentences[$n]}"
        "${SOX[@]}" "$f.raw.wav" -r $RATE -c 1 "$f" silence 1 0.01 1% norm -3 reverb 25
        parts+=("$f")
    done
    spoken=0
    for f in "${parts[@]}"; do spoken=$(awk "BEGIN { print $spoken + $(soxi -D "$f") }"); done
    gap=$(awk "BEGIN { g = ($seconds - 0.25 - $spoken) / ${#parts[@]}; print (g < 0.2 ? 0.2 : (g > 2.5 ? 2.5 : g)) }")
    "${SOX[@]}" -n -r $RATE -c 1 "$work/gap.wav" trim 0 "$gap"
    "${SOX[@]}" -n -r $RATE -c 1 "$work/lead.wav" trim 0 0.1
    seq=("$work/lead.wav")
    for f in "${parts[@]}"; do seq+=("$f" "$work/gap.wav"); done
    "${SOX[@]}" "${seq[@]}" "$work/$label.wav"
    fit "$label" "$seconds"
    level_speech "$work/$label.wav" "$work/$label.level.wav"
    encode "$work/$label.level.wav" "$out/maiden_$label.mp3"
    count=$((count + 1))
done <"$here/maiden_lines.txt"

echo "gen_maiden_voice: $count lines in $(cd "$out" && pwd)"
