#!/usr/bin/env bash
# Synthesises the streamed music and ambience: assets/sounds/*.mp3 (44100 Hz, mono, 64 kbit/s CBR).
#
# Usage: tools/gen_sounds.sh [OUT_DIR]
# Needs sox, lame and espeak-ng (scripts/install-deps.sh --tools). Deterministic: sox runs in
# repeatable mode without dither and every "random" choice comes from a fixed seed, so the same
# tools write the same files.
#
# Songs are built bar by bar from four voices (lead, bass, chord pad, drums) on a grid of eighth
# notes. A song is a table: tempo, lead sound, chords (root in semitones from A440 and "maj"/"min")
# and, per bar, the lead line as eighth-note tokens: "N" a note N semitones from A440 lasting one
# eighth, "N:k" lasting k eighths, "r" or "r:k" a rest. The drum line has one token per eighth:
# k kick, s snare, h hat, combinations like "kh", "." nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

# calc EXPR: floating-point arithmetic.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# tone FILE SECONDS WAVE SEMITONES VOLUME: one note with a short attack and release.
tone() {
    local rel
    rel=$(calc "($2 > 0.2) ? 0.08 : $2 / 3")
    "${SOX[@]}" -n -r $RATE -c 1 "$1" synth "$2" "$3" "%$4" fade q 0.006 "$2" "$rel" vol "$5"
}

rest() { "${SOX[@]}" -n -r $RATE -c 1 "$1" trim 0 "$2"; }

# chord FILE SECONDS WAVE ROOT QUALITY VOLUME: a soft three-note pad.
chord() {
    local third=4
    [[ $5 == min ]] && third=3
    "${SOX[@]}" -n -r $RATE -c 3 -t sox - synth "$2" "$3" "%$4" "$3" "%$(($4 + third))" "$3" "%$(($4 + 7))" |
        "${SOX[@]}" -t sox - -c 1 "$1" remix 1-3 fade t 0.15 "$2" 0.3 tremolo 4 20 vol "$6"
}

kick() { "${SOX[@]}" -n -r $RATE -c 1 "$1" synth 0.18 sine 110-40 fade q 0.002 0.18 0.12 vol 0.9; }
snare() { "${SOX[@]}" -n -r $RATE -c 1 "$1" synth 0.16 noise fade q 0.002 0.16 0.13 highpass 900 vol 0.45; }
hat() { "${SOX[@]}" -n -r $RATE -c 1 "$1" synth 0.05 noise fade q 0.001 0.05 0.04 highpass 6000 vol 0.3; }

# pad_to FILE SECONDS: cut or extend FILE to exactly SECONDS.
pad_to() {
    "${SOX[@]}" "$1" "$1.tmp.wav" pad 0 "$2" trim 0 "$2"
    mv "$1.tmp.wav" "$1"
}

# line FILE STEP WAVE VOLUME TOKENS...: a lead or bass line from eighth-note tokens.
line() {
    local file=$1 step=$2 wave=$3 vol=$4
    shift 4
    local parts=() i=0 tok note len dur
    for tok in "$@"; do
        note=${tok%%:*}
        len=1
        [[ $tok == *:* ]] && len=${tok##*:}
        dur=$(calc "$step * $len")
        i=$((i + 1))
        if [[ $note == r ]]; then
            rest "$file.$i.wav" "$dur"
        else
            tone "$file.$i.wav" "$dur" "$wave" "$note" "$vol"
        fi
        parts+=("$file.$i.wav")
    done
    "${SOX[@]}" "${parts[@]}" "$file"
    rm -f "${parts[@]}"
}

# drums FILE STEP TOKENS...: one bar of drums.
drums() {
    local file=$1 step=$2
    shift 2
    local hits=() i=0 tok
    for tok in "$@"; do
        local pieces=()
        [[ $tok == *k* ]] && pieces+=("$work/kick.wav")
        [[ $tok == *s* ]] && pieces+=("$work/snare.wav")
        [[ $tok == *h* ]] && pieces+=("$work/hat.wav")
        i=$((i + 1))
        if [[ ${#pieces[@]} -eq 0 ]]; then
            rest "$file.$i.wav" "$step"
        elif [[ ${#pieces[@]} -eq 1 ]]; then
            "${SOX[@]}" "${pieces[0]}" "$file.$i.wav" pad 0 "$step" trim 0 "$step"
        else
            "${SOX[@]}" -m "${pieces[@]}" "$file.$i.wav" pad 0 "$step" trim 0 "$step" vol 1.6
        fi
        hits+=("$file.$i.wav")
    done
    "${SOX[@]}" "${hits[@]}" "$file"
    rm -f "${hits[@]}"
}

kick "$work/kick.wav"
snare "$work/snare.wav"
hat "$work/hat.wav"

# bass_line ROOT STYLE: eight eighth-note tokens of a bass line on ROOT.
bass_line() {
    local r=$1
    case $2 in
        drive) echo "$r $r $((r + 12)) $r $r $r $((r + 12)) $r" ;;
        walk) echo "$r:2 $((r + 7)):2 $((r + 12)):2 $((r + 7)):2" ;;
        hold) echo "$r:8" ;;
        bounce) echo "$r r $r $((r + 7)) r $r $((r + 12)) r" ;;
        *) echo "$r:4 $((r + 7)):4" ;;
    esac
}

# song NAME BPM LEAD_WAVE BASS_STYLE PAD_WAVE REVERB DRUMS CHORDS MELODY...
#   CHORDS: "root/quality,root/quality,..." one per bar of a phrase; root of the pad, in octave 3-4.
#   DRUMS: one bar of eight drum tokens (or "none").
#   MELODY: one argument per bar: its eighth-note tokens. The bars loop over the chords.
song() {
    local name=$1 bpm=$2 lead=$3 bstyle=$4 padwave=$5 reverb=$6 drumline=$7 chords=$8
    shift 8
    local step bar
    step=$(calc "30 / $bpm")
    bar=$(calc "240 / $bpm")
    IFS=, read -r -a chordlist <<<"$chords"
    local dir="$work/$name"
    mkdir -p "$dir"
    if [[ $drumline != none ]]; then
        # shellcheck disable=SC2086
        drums "$dir/drums.wav" "$step" $drumline
        pad_to "$dir/drums.wav" "$bar"
    fi
    local bars=() n=0 melody root quality
    for melody in "$@"; do
        local c=${chordlist[$((n % ${#chordlist[@]}))]}
        root=${c%/*}
        quality=${c#*/}
        n=$((n + 1))
        local b="$dir/bar$n.wav"
        # shellcheck disable=SC2086
        line "$dir/lead$n.wav" "$step" "$lead" 0.5 $melody
        # shellcheck disable=SC2046
        line "$dir/bass$n.wav" "$step" sine 0.8 $(bass_line $((root - 12)) "$bstyle")
        chord "$dir/pad$n.wav" "$bar" "$padwave" "$root" "$quality" 0.35
        for v in lead bass pad; do pad_to "$dir/$v$n.wav" "$bar"; done
        local voices=(-v 0.5 "$dir/lead$n.wav" -v 0.45 "$dir/bass$n.wav" -v 0.35 "$dir/pad$n.wav")
        [[ $drumline != none ]] && voices+=(-v 0.45 "$dir/drums.wav")
        "${SOX[@]}" -m "${voices[@]}" "$b"
        bars+=("$b")
    done
    # A loop without a seam: the song goes through the reverb twice in a row and the second pass is
    # kept, so that its start already carries the reverb of its own end, as when the loop comes round.
    "${SOX[@]}" "${bars[@]}" "$dir/once.wav"
    local samples
    samples=$(soxi -s "$dir/once.wav")
    "${SOX[@]}" "$dir/once.wav" "$dir/once.wav" "$dir/twice.wav" reverb $reverb
    "${SOX[@]}" "$dir/twice.wav" "$dir/mix.wav" trim "${samples}s" "${samples}s" norm $LEVEL_SONG
    encode "$dir/mix.wav" "$out/$name.mp3"
}


# seeded_melody SEED SCALE BARS DENSITY: BARS bars of eighth-note tokens drawn from SCALE (semitones)
# with a fixed seed. The line moves by small steps so that it sings; DENSITY (1-3) sets how often
# notes are held longer.
seeded_melody() {
    RANDOM=$1
    local -a scale=($2)
    local bars=$3 density=$4 pos=$((${#scale[@]} / 2)) b
    for ((b = 0; b < bars; b++)); do
        local left=8 toks=()
        while ((left > 0)); do
            local len=1
            if ((RANDOM % 4 < density)); then len=2; fi
            ((b % 4 == 3 && left <= 4)) && len=$left
            ((len > left)) && len=$left
            pos=$((pos + RANDOM % 5 - 2))
            ((pos < 0)) && pos=1
            ((pos >= ${#scale[@]})) && pos=$((${#scale[@]} - 2))
            if ((RANDOM % 9 == 0 && left < 8)); then
                toks+=("r:$len")
            else
                toks+=("${scale[$pos]}:$len")
            fi
            left=$((left - len))
        done
        echo "${toks[*]}"
    done
}

# --- The title song: C major, I-V-vi-IV, a melody with an answer (16 bars, 38.4 s) -----------------
A1="7:2 5 3 5:2 7:2"
A2="10:3 7 5:4"
A3="3:2 5 7 12:2 10:2"
A4="8:2 7 5 7:4"
B1="15:2 14 12 10:2 7:2"
B2="5:2 7 10 14:4"
B3="12:2 10 7 8:2 7:2"
B4="5:2 3 2 3:4"
song song_glorvane2 100 triangle walk sine "40 20" "k . h . s . h h" "-9/maj,-14/maj,-12/min,-16/maj" \
    "$A1" "$A2" "$A3" "$A4" "$B1" "$B2" "$B3" "$B4" "$A1" "$A2" "$A3" "$A4" "$B1" "$B2" "$B3" "$B4"
# The in-world copy plays the same music, so that it can take over at the same position.
cp "$out/song_glorvane2.mp3" "$out/song_glorvane.mp3"

# --- The other songs: each its own tempo, scale, sound and groove ----------------------------------
# Scales, semitones from A440 (so 3 = C5): major, minor, pentatonic and a tense one.
C_MAJ="-2 0 2 3 5 7 8 10 12 14 15"
A_MIN="-5 -4 -2 0 2 3 5 7 8 10 12"
D_MIN="-7 -4 -2 0 1 3 5 7 8 10 12"
G_PENT="-2 0 2 5 7 10 12 14 17"
E_PHRYG="-5 -4 -2 0 2 3 5 7 8 11"
F_LYD="-4 -2 0 2 3 5 7 8 10 12"

make_song() { # NAME BPM LEAD BASS PADWAVE REVERB DRUMS CHORDS SEED SCALE DENSITY PHRASE_BARS TIMES
    local name=$1 bpm=$2 lead=$3 bass=$4 padwave=$5 reverb=$6 drumline=$7 chords=$8 seed=$9
    local scale=${10} density=${11} phrase_bars=${12} times=${13}
    local -a phrase bars=()
    mapfile -t phrase < <(seeded_melody "$seed" "$scale" "$phrase_bars" "$density")
    for ((t = 0; t < times; t++)); do bars+=("${phrase[@]}"); done
    song "$name" "$bpm" "$lead" "$bass" "$padwave" "$reverb" "$drumline" "$chords" "${bars[@]}"
}

# party house: four on the floor, minor, bright square lead (16 bars at 124 bpm = 31 s)
make_song song_mixitup 124 square drive sawtooth "20 10" "kh h ksh h kh h ksh h" \
    "-12/min,-16/maj,-9/maj,-14/maj" 101 "$A_MIN" 1 8 2
# slow lounge groove, dorian colours, soft sine lead (12 bars at 84 bpm = 34 s)
make_song song_porno 84 sine bounce triangle "50 40" "k . h k s . h ." \
    "-7/min,-2/maj,-7/min,-4/maj" 202 "$D_MIN" 3 6 2
# driving rock mix for the singer, busy drums (20 bars at 140 bpm = 34 s)
make_song song_drommix 140 square drive square "15 10" "k h s h k k s h" \
    "-12/min,-4/maj,-9/maj,-14/maj,-12/min" 303 "$A_MIN" 1 10 2
# acoustic: plucked strings, no drums, major (12 bars at 88 bpm = 33 s)
make_song song_getenoughacoustic 88 pluck walk pluck "40 30" none \
    "-9/maj,-16/maj,-12/min,-14/maj" 404 "$C_MAJ" 2 6 2
# pressure: tense phrygian line over a pounding kick (16 bars at 112 bpm = 34 s)
make_song song_pressure 112 sawtooth drive sawtooth "25 15" "k . k h s . k h" \
    "-17/min,-16/maj,-17/min,-14/min" 505 "$E_PHRYG" 1 8 2
# flowerparts: whimsical pentatonic, light triangle lead (16 bars at 104 bpm = 37 s)
make_song song_flowerparts 104 triangle bounce sine "45 30" "k h . h s h . h" \
    "-14/maj,-9/maj,-12/min,-16/maj" 606 "$G_PENT" 2 8 2
# heavenloop: slow, airy pad, no drums, lots of space (8 bars at 60 bpm = 32 s)
make_song song_heavenloop 60 sine hold sine "90 80" none \
    "-16/maj,-9/maj,-14/maj,-12/min" 707 "$F_LYD" 3 4 2
# burndowntheworld: fast and loud, square lead over double-time drums (24 bars at 156 bpm = 37 s)
make_song song_burndowntheworld 156 square drive sawtooth "10 10" "ks h ks h ks h ksh h" \
    "-12/min,-16/maj,-14/maj,-17/min" 808 "$A_MIN" 0 12 2

# --- Ambience -------------------------------------------------------------------------------------
amb="$work/ambience"
mkdir -p "$amb"
LEN=30

# City: a low traffic rumble, passing cars and a far siren.
"${SOX[@]}" -n -r $RATE -c 1 "$amb/rumble.wav" synth $LEN brownnoise lowpass 400 tremolo 0.15 40 vol 0.5
"${SOX[@]}" -n -r $RATE -c 1 "$amb/siren_up.wav" synth 1.2 sine 650-950
"${SOX[@]}" -n -r $RATE -c 1 "$amb/siren_down.wav" synth 1.2 sine 950-650
"${SOX[@]}" "$amb/siren_up.wav" "$amb/siren_down.wav" "$amb/siren.wav" repeat 2 fade h 1.5 4.8 2 vol 0.06 \
    pad 12 0 trim 0 $LEN
for i in 1 2 3 4; do
    "${SOX[@]}" -n -r $RATE -c 1 "$amb/car$i.wav" synth 3 pinknoise lowpass $((500 + i * 150)) fade h 1.4 3 1.4 \
        vol 0.35 pad $((i * 6 - 4)) $((LEN - i * 6 + 1))
done
"${SOX[@]}" -n -r $RATE -c 1 "$amb/horn.wav" synth 0.35 square %-14 square %-10 fade q 0.01 0.35 0.05 vol 0.08 \
    pad 19 $((LEN - 20))
"${SOX[@]}" -m "$amb/rumble.wav" "$amb/siren.wav" "$amb/car1.wav" "$amb/car2.wav" "$amb/car3.wav" \
    "$amb/car4.wav" "$amb/horn.wav" "$amb/city.wav" trim 0 $LEN fade t 0.2 $LEN 0.2 norm $LEVEL_AMBIENCE
encode "$amb/city.wav" "$out/sound_city.mp3"

# Crowd: many far voices talking at once, muffled by the room.
voices=()
lines=("well you know I told him that" "no way, really, when was this" "we should get another round"
    "ha ha that is so good" "did you see who came in" "I love this place honestly"
    "where are you from again" "this song is the one" "okay okay listen to me")
for i in "${!lines[@]}"; do
    pitch=$((25 + (i * 17) % 50))
    speed=$((150 + (i * 23) % 60))
    espeak-ng -v "en+$([[ $((i % 2)) -eq 0 ]] && echo m$((i % 5 + 1)) || echo f$((i % 4 + 1)))" \
        -p $pitch -s $speed -w "$amb/v$i.raw.wav" "${lines[$i]}. ${lines[$(((i + 4) % ${#lines[@]}))]}."
    "${SOX[@]}" "$amb/v$i.raw.wav" -r $RATE -c 1 "$amb/v$i.wav" repeat 10 pad $((i % 4)) 0 trim 0 $LEN
    voices+=("$amb/v$i.wav")
done
"${SOX[@]}" -n -r $RATE -c 1 "$amb/room.wav" synth $LEN pinknoise lowpass 800 vol 0.12
"${SOX[@]}" -m "${voices[@]}" "$amb/room.wav" "$amb/crowd.wav" lowpass 1800 reverb 60 50 \
    trim 0 $LEN fade t 0.3 $LEN 0.3 norm $LEVEL_AMBIENCE
encode "$amb/crowd.wav" "$out/sound_gentry.mp3"

# Street: wind, footsteps going by and a muffled party beat from a building nearby.
"${SOX[@]}" -n -r $RATE -c 1 "$amb/wind.wav" synth $LEN brownnoise highpass 150 lowpass 1200 tremolo 0.2 60 vol 0.4
steps=()
for i in $(seq 0 23); do
    steps+=("$work/snare.wav")
    "${SOX[@]}" -n -r $RATE -c 1 "$amb/gap$i.wav" trim 0 0.42
    steps+=("$amb/gap$i.wav")
done
"${SOX[@]}" "${steps[@]}" "$amb/steps.wav" lowpass 2500 vol 0.35 pad 8 0 trim 0 $LEN
"${SOX[@]}" "$work/kick.wav" "$amb/beat1.wav" pad 0 0.32
beat=()
for i in $(seq 1 60); do beat+=("$amb/beat1.wav"); done
"${SOX[@]}" "${beat[@]}" "$amb/beat.wav" lowpass 200 vol 0.5 trim 0 $LEN
"${SOX[@]}" -m "$amb/wind.wav" "$amb/steps.wav" "$amb/beat.wav" "$amb/street.wav" trim 0 $LEN \
    fade t 0.2 $LEN 0.2 norm $LEVEL_AMBIENCE
encode "$amb/street.wav" "$out/sound_strave.mp3"

echo "gen_sounds: $(ls -1 "$out"/*.mp3 | wc -l) MP3 files in $out"
