#!/usr/bin/env bash
# Writes the voices and effects of the characters who knock the player about into assets/sounds/
# (44100 Hz, mono, 64 kbit/s CBR MP3):
#   god_<label>.mp3            God's lines (tools/god_lines.txt): a slow, deep old man's voice (flite's awb,
#                              a Scottish man, pitched down, in a large room)
#   seventhdeath_<label>.mp3   the seventh death's speeches and laugh (tools/seventhdeath_lines.txt):
#                              a low, hollow whisper with a long echo
#   brisko_talk<N>.mp3         the dodgeball thrower's shouts (tools/brisko_lines.txt): loud and quick
#                              (flite's kal16, pitched up and driven)
#   god_bolt.mp3, god_sign.mp3, god_tap.mp3   the lightning's crack, the sign's whack, a tablet tap
#
# Usage: tools/gen_knocker_voices.sh [OUT_DIR]
# Needs flite, espeak-ng, sox and lame. The seventh death keeps espeak-ng's whisper, the one speaker here
# that whispers. Each line's sentences are spoken one by one and spread over the line's
# frames with even pauses (at most 1.5 s each); a line too long for its frames is sped up to fit; it ends
# three frames before its last frame. Deterministic: each speaker says the same text the same way, sox
# runs in repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

# speak FILE PREFIX SPEAKER PACE EFFECTS...: one recording per line of FILE (SPEAKER and PACE as for
# sound_common's voice).
speak() {
    local file=$1 prefix=$2 who=$3 pace=$4
    shift 4
    local label frames text n
    while IFS='|' read -r label frames text; do
        [[ -z $label || $label == \#* ]] && continue
        [[ -n $text && $frames -gt 3 ]] || { echo "gen_knocker_voices: bad line $label in $file" >&2; exit 1; }
        local seconds name="$prefix$label"
        seconds=$(awk "BEGIN { print ($frames - 3) / 30 }")
        IFS='/' read -r -a sentences <<<"$text"
        local parts=() spoken=0 gap f
        for n in "${!sentences[@]}"; do
            f="$work/${name}_$n.wav"
            voice "$f.dry.wav" "$who" "$pace" "${sentences[$n]}"
            "${SOX[@]}" "$f.dry.wav" "$f" "$@"
            parts+=("$f")
            spoken=$(awk "BEGIN { print $spoken + $(soxi -D "$f") }")
        done
        gap=$(awk "BEGIN { g = ($seconds - 0.1 - $spoken) / ${#parts[@]}; print (g < 0.08 ? 0.08 : (g > 1.5 ? 1.5 : g)) }")
        "${SOX[@]}" -n -r $RATE -c 1 "$work/gap.wav" trim 0 0.05
        "${SOX[@]}" -n -r $RATE -c 1 "$work/gapn.wav" trim 0 "$gap"
        local seq=("$work/gap.wav")
        for f in "${parts[@]}"; do seq+=("$f" "$work/gapn.wav"); done
        "${SOX[@]}" "${seq[@]}" "$work/$name.wav"
        fit "$name" "$seconds"
        level_speech "$work/$name.wav" "$work/$name.level.wav"
        encode "$work/$name.level.wav" "$out/$name.mp3"
        count=$((count + 1))
    done <"$file"
}

count=0
speak "$here/god_lines.txt" god_ flite:awb 1.1 pitch -350 reverb 30
speak "$here/seventhdeath_lines.txt" seventhdeath_ espeak:en-us+whisper,-s,115,-p,10 1 pitch -500 reverb 70 50 100
speak "$here/brisko_lines.txt" brisko_ flite:kal16 0.85 pitch 150 overdrive 4 reverb 10

# Effects, each normalised to the impact level.
effect() {
    local name=$1
    shift
    "${SOX[@]}" -n -r $RATE -c 1 "$work/$name.wav" "$@"
    "${SOX[@]}" "$work/$name.wav" "$work/$name.level.wav" norm $LEVEL_IMPACT
    encode "$work/$name.level.wav" "$out/$name.mp3"
    count=$((count + 1))
}
effect god_bolt synth 0.6 brownnoise mix square 55 fade q 0.005 0.6 0.45 overdrive 20 reverb 40
effect god_sign synth 0.18 pinknoise mix sine 140 fade q 0.002 0.18 0.15 lowpass 1800
effect god_tap synth 0.04 sine 1800 fade q 0.001 0.04 0.03

echo "gen_knocker_voices: $count sounds in $(cd "$out" && pwd)"
