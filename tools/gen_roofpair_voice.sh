#!/usr/bin/env bash
# Writes the roof pair's stand-in dialogue into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   roofpair_<label>.mp3   one line per line of tools/roofpair_lines.txt, both voices, as long as its
#                          frames: the second figure from the start, the first figure's answer from
#                          its frame on
#
# Usage: tools/gen_roofpair_voice.sh [OUT_DIR]
# Needs flite, sox and lame. Two men's voices: the second figure eager and higher (flite's kal16, quick
# and pitched up), the first one slow and flat (flite's kal, the older diphone voice). Each part's sentences are spoken one after another with short pauses and fitted into
# its stretch of the line (sped up, pitch kept, when too long). Deterministic: flite speaks the same
# text the same way, sox runs in repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# speak OUT SECONDS SPEAKER PITCH PACE TEXT: the text's sentences with pauses, at most SECONDS long;
# PITCH in cents.
speak() {
    local out=$1 seconds=$2 who=$3 pitch=$4 pace=$5 text=$6 parts=() n=0 len
    IFS='/' read -r -a sentences <<<"$text"
    "${SOX[@]}" -n -r $RATE -c 1 "$work/pause.wav" trim 0 0.25
    for s in "${sentences[@]}"; do
        voice "$work/s$n.dry.wav" "$who" "$pace" "$s"
        "${SOX[@]}" "$work/s$n.dry.wav" "$work/s$n.wav" pitch "$pitch" reverse silence 1 0.01 1% reverse
        ((n > 0)) && parts+=("$work/pause.wav")
        parts+=("$work/s$n.wav")
        n=$((n + 1))
    done
    "${SOX[@]}" "${parts[@]}" "$out"
    len=$(soxi -D "$out")
    if awk "BEGIN { exit !($len > $seconds) }"; then
        "${SOX[@]}" "$out" "$out.fit.wav" tempo -s "$(calc "$len / $seconds")"
        mv "$out.fit.wav" "$out"
    fi
}

count=0
while IFS='|' read -r label frames answer answerframes second first; do
    [[ -z $label || $label == \#* ]] && continue
    [[ -n $first && $answer -gt 10 && $frames -gt $answer ]] || { echo "gen_roofpair_voice: bad line $label" >&2; exit 1; }
    total=$(calc "($frames - 2) / 30")
    lead=$(calc "($answer - 8) / 30")
    reply=$(calc "(($answerframes < $frames - $answer ? $answerframes : $frames - $answer) - 4) / 30")
    speak "$work/$label.second.wav" "$lead" flite:kal16 250 0.85 "$second"
    speak "$work/$label.first.wav" "$reply" flite:kal -200 1.15 "$first"
    "${SOX[@]}" "$work/$label.second.wav" "$work/$label.a.wav" pad 0.1 0 reverb 15
    "${SOX[@]}" "$work/$label.first.wav" "$work/$label.b.wav" pad "$(calc "$answer / 30")" 0 reverb 15
    "${SOX[@]}" -m "$work/$label.a.wav" "$work/$label.b.wav" "$work/$label.wav" pad 0 "$total" trim 0 "$total" \
        fade q 0 "$total" 0.05
    level_speech "$work/$label.wav" "$work/$label.level.wav"
    encode "$work/$label.level.wav" "$out/roofpair_$label.mp3"
    count=$((count + 1))
done <"$here/roofpair_lines.txt"

echo "gen_roofpair_voice: $count lines in $(cd "$out" && pwd)"
