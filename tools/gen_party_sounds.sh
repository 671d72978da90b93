#!/usr/bin/env bash
# Synthesises the party's music and the crowd into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   song_mixitup.mp3    the guitarist's song: a shuffled, plucked guitar groove with a solo (56 bars at
#                       96 bpm = 140 s, so his head reaches the frames of its last seconds and he bows)
#   song_drommix.mp3    the party song: a house track of 21 eight-bar phrases at 128 bpm = 315 s, long
#                       enough for every crowd cue (the last at second 306)
#   crowd_boos.mp3, crowd_applause.mp3, crowd_cheer.mp3   the party crowd's three noises
#
# Usage: tools/gen_party_sounds.sh [OUT_DIR]
# Needs sox, lame and espeak-ng. Deterministic (fixed seeds, sox in repeatable mode). A song is a few
# phrases rendered once each and arranged; the arrangement goes through the reverb twice and keeps the
# second pass, so the wrap from its end to its start has no seam and no click.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"
# shellcheck source=tools/song_common.sh
source "$here/song_common.sh"
drum_kit

LEVEL_CROWD=-10

# phrase DIR BPM LEAD BASS PADWAVE DRUMS CHORDS SEED SCALE DENSITY BARS: BARS bars of a seeded melody.
phrase() {
    local dir=$1 bpm=$2 lead=$3 bass=$4 padwave=$5 drumline=$6 chords=$7 seed=$8 scale=$9 density=${10}
    local bars=${11}
    local -a melody
    mapfile -t melody < <(seeded_melody "$seed" "$scale" "$bars" "$density")
    render_bars "$dir" "$bpm" "$lead" "$bass" "$padwave" "$drumline" "$chords" "${melody[@]}"
}

# resting DIR BPM BASS PADWAVE DRUMS CHORDS BARS: BARS bars with the lead resting (an intro, a break).
resting() {
    local -a bars=()
    for ((i = 0; i < $7; i++)); do bars+=("r:8"); done
    render_bars "$1" "$2" sine "$3" "$4" "$5" "$6" "${bars[@]}"
}

# arrange NAME REVERB PHRASE...: the phrases' bars one after another, looped without a seam.
arrange() {
    local name=$1 reverb=$2
    shift 2
    local dir="$work/$name" parts=()
    mkdir -p "$dir"
    for p in "$@"; do parts+=("$work/$name.$p/once.wav"); done
    "${SOX[@]}" "${parts[@]}" "$dir/once.wav"
    seamless_loop "$dir" "$reverb" "$name"
}

# --- The guitarist's song: E minor blues, plucked lead and strummed chords over a shuffle -----------
E_BLUES="-5 -2 0 1 2 5 7 10 12 13 14"
G=song_mixitup
GCH="-17/min,-12/maj,-10/maj,-17/min"
GDR="k . h s k h s h"
resting "$work/$G.intro" 96 walk pluck "k . h . k . h ." "$GCH" 4
phrase "$work/$G.A" 96 pluck bounce pluck "$GDR" "$GCH" 111 "$E_BLUES" 2 8
phrase "$work/$G.B" 96 pluck walk pluck "$GDR" "-12/maj,-10/maj,-17/min,-14/min" 222 "$E_BLUES" 1 8
phrase "$work/$G.solo" 96 sawtooth drive pluck "ks h ks h ks h ksh h" "$GCH" 333 "$E_BLUES" 0 8
resting "$work/$G.outro" 96 hold pluck "k . . . s . . ." "$GCH" 4
arrange $G "30 20" intro A B A solo B A outro

# --- The party song: four on the floor, A minor, bright square lead --------------------------------
A_MIN="-5 -4 -2 0 2 3 5 7 8 10 12"
A_MIN_HIGH="0 2 3 5 7 8 10 12 14 15 17"
D=song_drommix
DCH="-12/min,-16/maj,-9/maj,-14/maj"
DDR="kh h ksh h kh h ksh h"
resting "$work/$D.intro" 128 drive sawtooth "k h k h k h k h" "$DCH" 8
phrase "$work/$D.verse" 128 square drive sawtooth "$DDR" "$DCH" 303 "$A_MIN" 1 8
phrase "$work/$D.hook" 128 square bounce sawtooth "$DDR" "-9/maj,-14/maj,-12/min,-16/maj" 313 "$A_MIN" 2 8
resting "$work/$D.break" 128 hold sine none "$DCH" 8
phrase "$work/$D.peak" 128 sawtooth drive square "ksh h ksh h ksh h ksh hs" "$DCH" 323 "$A_MIN_HIGH" 0 8
arrange $D "20 10" intro verse hook verse hook break peak verse hook peak break verse hook peak verse break hook \
    peak verse hook intro

# --- The crowd -------------------------------------------------------------------------------------
crowd="$work/crowd"
mkdir -p "$crowd"

# voices KIND SECONDS WORDS...: a dozen espeak-ng voices, each its own pitch, speed and start, mixed in
# a room.
voices() {
    local kind=$1 seconds=$2
    shift 2
    local words=("$@") parts=() i
    for i in $(seq 0 11); do
        local w=${words[$((i % ${#words[@]}))]} v
        v="en+$([[ $((i % 2)) -eq 0 ]] && echo m$((i % 5 + 1)) || echo f$((i % 4 + 1)))"
        espeak-ng -v "$v" -p $((20 + (i * 13) % 60)) -s $((120 + (i * 17) % 50)) -w "$crowd/$kind$i.raw.wav" "$w"
        "${SOX[@]}" "$crowd/$kind$i.raw.wav" -r $RATE -c 1 "$crowd/$kind$i.wav" \
            pad "$(calc "($i * 0.137) % 0.9")" 0 trim 0 "$seconds"
        parts+=("$crowd/$kind$i.wav")
    done
    "${SOX[@]}" -m "${parts[@]}" "$crowd/$kind.voices.wav" pad 0 "$seconds" trim 0 "$seconds"
}

# claps SECONDS COUNT SEED: COUNT hand claps at seeded moments over SECONDS, swelling and dying away.
claps() {
    local seconds=$1 count=$2 i parts=()
    RANDOM=$3
    for i in $(seq 1 "$count"); do
        local at
        at=$(calc "($RANDOM % 1000) / 1000 * ($seconds - 0.6) * (0.4 + 0.6 * ($RANDOM % 1000) / 1000)")
        "${SOX[@]}" -n -r $RATE -c 1 "$crowd/clap$i.wav" synth 0.03 noise fade q 0.001 0.03 0.025 \
            bandpass $((900 + RANDOM % 1500)) 400 vol "$(calc "0.4 + ($RANDOM % 60) / 100")" pad "$at" 0
        parts+=("$crowd/clap$i.wav")
    done
    "${SOX[@]}" -m "${parts[@]}" "$crowd/claps.wav" pad 0 "$seconds" trim 0 "$seconds"
    rm -f "${parts[@]}"
}

# A booing: low voices drawing out a long "boo", muffled by the street.
voices boos 3.5 "booooooo" "boooo, boooooo" "buuuuuuh" "noooo, booo"
"${SOX[@]}" "$crowd/boos.voices.wav" "$crowd/boos.wav" lowpass 1400 reverb 50 40 \
    fade t 0.05 3.5 0.8 norm $LEVEL_CROWD
encode "$crowd/boos.wav" "$out/crowd_boos.mp3"

# An applause: claps swelling and dying away.
claps 4 160 4242
"${SOX[@]}" "$crowd/claps.wav" "$crowd/applause.wav" reverb 30 30 fade t 0.2 4 1.5 norm $LEVEL_CROWD
encode "$crowd/applause.wav" "$out/crowd_applause.mp3"

# A cheer: whoops and yeahs over the claps.
voices cheer 5 "wooooo" "yeah! yeah!" "whoo hoo" "alright!" "one more!"
claps 5 200 777
"${SOX[@]}" -m "$crowd/cheer.voices.wav" -v 0.7 "$crowd/claps.wav" "$crowd/cheer.wav" reverb 40 40 \
    fade t 0.05 5 1.5 norm $LEVEL_CROWD
encode "$crowd/cheer.wav" "$out/crowd_cheer.mp3"

echo "gen_party_sounds: $G.mp3, $D.mp3 and three crowd noises in $(cd "$out" && pwd)"
