#!/usr/bin/env bash
# Writes the talking corpses' stand-in lines into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3) and
# their mouth shapes into tools/corpse_visemes.json:
#   corpse_<label>.mp3     one spoken line per line of tools/corpse_lines.txt, as long as its frames
#   corpse_visemes.json    {label: [openness of the mouth on each frame, 0 shut, 1 half, 2 open]}
#
# Usage: tools/gen_corpse_voice.sh [OUT_DIR]
# Needs flite, sox, lame and python3. The corpse speaks with the player's own voice (flite's rms) gone low,
# slow and rough, with a little room around it; each line's sentences are spread over the line with even pauses (at most 2 s each), a
# line too long for its frames is sped up to fit, and it ends three frames before its last frame.
# Deterministic: flite speaks the same text the same way, sox runs in repeatable mode without
# dither, lame encodes at a fixed rate, and the mouth shapes are read from the levelled recording.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"


count=0
levelled=()
while IFS='|' read -r label frames text; do
    [[ -z $label || $label == \#* ]] && continue
    [[ -n $text && $frames -gt 3 ]] || { echo "gen_corpse_voice: bad line $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { print ($frames - 3) / 30 }")
    IFS='/' read -r -a sentences <<<"$text"
    parts=()
    for n in "${!sentences[@]}"; do
        f="$work/${label}_$n.wav"
        voice "$f.dry.wav" flite:rms 1.2 "${sentences[$n]}"
        "${SOX[@]}" "$f.dry.wav" "$f" pitch -300 overdrive 6 reverb 15
        parts+=("$f")
    done
    spoken=0
    for f in "${parts[@]}"; do spoken=$(awk "BEGIN { print $spoken + $(soxi -D "$f") }"); done
    gap=$(awk "BEGIN { g = ($seconds - 0.15 - $spoken) / ${#parts[@]}; print (g < 0.15 ? 0.15 : (g > 2 ? 2 : g)) }")
    "${SOX[@]}" -n -r $RATE -c 1 "$work/gap.wav" trim 0 0.1
    "${SOX[@]}" -n -r $RATE -c 1 "$work/pause.wav" trim 0 "$gap"
    seq=("$work/gap.wav")
    for f in "${parts[@]}"; do seq+=("$f" "$work/pause.wav"); done
    "${SOX[@]}" "${seq[@]}" "$work/$label.wav"
    fit "$label" "$seconds"
    level_speech "$work/$label.wav" "$work/$label.level.wav"
    encode "$work/$label.level.wav" "$out/corpse_$label.mp3"
    "${SOX[@]}" "$work/$label.level.wav" -t raw -b 16 -e signed-integer -c 1 -r $RATE "$work/$label.raw"
    levelled+=("$label=$work/$label.raw")
    count=$((count + 1))
done <"$here/corpse_lines.txt"

# The mouth: the loudness of each 1/30 s of the levelled line against the line's own loudest frame.
python3 - "$here/corpse_visemes.json" "${levelled[@]}" <<'PY'
import array, json, math, sys

out = {}
for arg in sys.argv[2:]:
    label, path = arg.split('=', 1)
    with open(path, 'rb') as f:
        samples = array.array('h', f.read())
    if sys.byteorder != 'little':
        samples.byteswap()
    step = 44100 // 30
    rms = [math.sqrt(sum(s * s for s in samples[i:i + step]) / step) for i in range(0, len(samples) - step + 1, step)]
    top = max(rms) or 1
    out[label] = [2 if r > 0.6 * top else 1 if r > 0.25 * top else 0 for r in rms]
with open(sys.argv[1], 'w', encoding='utf-8') as f:
    json.dump(out, f, separators=(',', ':'))
    f.write('\n')
PY

echo "gen_corpse_voice: $count lines in $(cd "$out" && pwd)"
