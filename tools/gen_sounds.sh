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

# shellcheck source=tools/song_common.sh
source "$here/song_common.sh"
drum_kit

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
# (the guitarist's song and the party song are made by gen_party_sounds.sh)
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

# slow lounge groove, dorian colours, soft sine lead (12 bars at 84 bpm = 34 s)
make_song song_porno 84 sine bounce triangle "50 40" "k . h k s . h ." \
    "-7/min,-2/maj,-7/min,-4/maj" 202 "$D_MIN" 3 6 2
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

# --- The credits' own song: the title's tune come home, slow and soft ------------------------------
# 90 bpm, so that a bar is 80 frames of the game's 30 a second and the three pieces meet the credits'
# frames on bar lines: song_credits_in.mp3 (4 bars of pad and bass rising from silence, 320 frames),
# song_credits.mp3 (the 16-bar loop, 1280 frames) and song_credits_out.mp3 (the last chord ringing out).
# All three are cut from one rendering, intro + loop + loop + ending, normalised together, so they keep
# one level; the loop is the second pass, which starts with the reverb of its own end.
credits_song() {
    local dir="$work/credits" step bar
    mkdir -p "$dir"
    step=$(calc "30 / 90")
    bar=$(calc "240 / 90")
    local chords="-9/maj,-12/min,-16/maj,-14/maj"
    # The loop: the title's opening phrase an octave's colour lower, then an answer that settles home.
    local melody=("-2:2 0 3 5:4" "7:3 5 3:4" "0:2 3 5 8:2 7:2" "5:2 3 2 3:4"
        "10:2 8 7 5:2 3:2" "0:2 3 5 10:4" "8:2 7 5 3:2 2:2" "-2:2 0 2 3:4"
        "3:2 5 7 10:2 12:2" "8:3 7 5:4" "7:2 5 3 5:2 8:2" "7:4 5:2 3:2"
        "10:2 12 10 8:2 7:2" "5:2 7 8 12:4" "10:2 8 7 5:2 2:2" "3:8")
    render_bars "$dir/loop" 90 pluck walk triangle "k . h . . . h ." "$chords" "${melody[@]}"
    render_bars "$dir/intro" 90 pluck hold triangle none "$chords" "r:8" "r:8" "r:8" "r:8"
    # The ending: the home chord, held two bars, with its bass.
    chord "$dir/endpad.wav" "$(calc "$bar * 2")" triangle -9 maj 0.35
    tone "$dir/endbass.wav" "$(calc "$bar * 2")" sine -21 0.8
    tone "$dir/endlead.wav" "$(calc "$bar * 2")" pluck 3 0.5
    "${SOX[@]}" -m -v 0.35 "$dir/endpad.wav" -v 0.45 "$dir/endbass.wav" -v 0.5 "$dir/endlead.wav" "$dir/end.wav" \
        fade t 0 "$(calc "$bar * 2")" "$(calc "$bar * 1.5")" pad 0 "$(calc "$bar * 1.5")"
    local intro loop
    intro=$(soxi -s "$dir/intro/once.wav")
    loop=$(soxi -s "$dir/loop/once.wav")
    "${SOX[@]}" "$dir/intro/once.wav" "$dir/loop/once.wav" "$dir/loop/once.wav" "$dir/end.wav" "$dir/all.wav" \
        reverb 45 35 norm $LEVEL_SONG
    "${SOX[@]}" "$dir/all.wav" "$dir/in.wav" trim 0 "${intro}s" fade t "$(calc "$bar * 1.5")" 0 0
    "${SOX[@]}" "$dir/all.wav" "$dir/loop.wav" trim "$((intro + loop))s" "${loop}s"
    "${SOX[@]}" "$dir/all.wav" "$dir/out.wav" trim "$((intro + 2 * loop))s" fade t 0 -0 0.5
    encode "$dir/in.wav" "$out/song_credits_in.mp3"
    encode "$dir/loop.wav" "$out/song_credits.mp3"
    encode "$dir/out.wav" "$out/song_credits_out.mp3"
}
credits_song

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
