#!/usr/bin/env bash
# Writes the maiden's stand-in lines into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   maiden_<label>.mp3   one spoken line per line of tools/maiden_lines.txt, as long as its frames
#
# Usage: tools/gen_maiden_voice.sh [OUT_DIR]
# Needs festival with festvox-us-slt-hts, sox and lame. Her voice is festival's HTS voice, a calm woman's,
# a little slower than it speaks and with the hall's echo; each line's first sentence starts
# 0.1 s in, where her head first opens its mouth (one to seven frames into each of its segments), the
# others follow with even pauses (at most 2.5 s each), a line too long for its frames is sped up to fit,
# and it ends three frames before its last frame. Deterministic: festival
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
        voice "$f.dry.wav" festival:hts 1.1 "${sentences[$n]}"
        "${SOX[@]}" "$f.dry.wav" "$f" reverb 25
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
