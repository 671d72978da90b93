#!/usr/bin/env bash
# Writes the stand-in medal sounds into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   medalname01.mp3 .. medalname20.mp3   each medal's name, announced (flite's slt, an American woman)
#   medal_open.mp3, medal_close.mp3      the rising and the falling chime of the popup and the panels
#
# Usage: tools/gen_voices.sh [OUT_DIR]
# Needs flite, sox and lame (scripts/install-deps.sh --tools). The names come from the medal
# table in tools/timelines/shell.py, the one the timelines use. Deterministic: flite speaks the
# same text the same way, sox runs in repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"


# The medal names, one a line, medal 1 first.
mapfile -t names < <(cd "$here" && python3 -c '
from timelines.shell import MEDALS
for name, _ in MEDALS:
    print(name)
')
[[ ${#names[@]} -eq 20 ]] || { echo "gen_voices: expected 20 medal names, found ${#names[@]}" >&2; exit 1; }

for i in "${!names[@]}"; do
    n=$(printf '%02d' $((i + 1)))
    voice "$work/raw$n.wav" flite:slt 1.05 "${names[$i]}!"
    # A short lead-in, then the voice, levelled, and a tail so even a short name lasts a second.
    "${SOX[@]}" "$work/raw$n.wav" "$work/spoken$n.wav" pad 0.08 0.3
    level_speech "$work/spoken$n.wav" "$work/voice$n.wav"
    len=$(soxi -D "$work/voice$n.wav")
    if awk "BEGIN { exit !($len < 1.0) }"; then
        "${SOX[@]}" "$work/voice$n.wav" "$work/voice$n.pad.wav" pad 0 "$(awk "BEGIN { print 1.0 - $len }")"
        mv "$work/voice$n.pad.wav" "$work/voice$n.wav"
    fi
    encode "$work/voice$n.wav" "$out/medalname$n.mp3"
done

# chime FILE NOTES...: bell-like notes (semitones from A440) an eighth of a second apart, ringing out.
chime() {
    local file=$1
    shift
    local parts=() i=0 note
    for note in "$@"; do
        i=$((i + 1))
        "${SOX[@]}" -n -r $RATE -c 1 "$work/c$i.wav" synth 0.7 sine "%$note" sine "%$((note + 12))" remix 1,2 \
            fade q 0.004 0.7 0.6 vol 0.35 pad $(awk "BEGIN { print ($i - 1) * 0.12 }") 0
        parts+=("$work/c$i.wav")
    done
    "${SOX[@]}" -m "${parts[@]}" "$work/chime.wav" norm $LEVEL_CHIME
    encode "$work/chime.wav" "$file"
    rm -f "${parts[@]}" "$work/chime.wav"
}

chime "$out/medal_open.mp3" 3 7 10 15
chime "$out/medal_close.mp3" 15 10 7 3

echo "gen_voices: ${#names[@]} medal names and 2 chimes in $(cd "$out" && pwd)"
