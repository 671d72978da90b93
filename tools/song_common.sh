# The synthesis of the stand-in songs (sourced, not run), shared by gen_sounds.sh and
# gen_party_sounds.sh: notes, pads, drum bars, bass lines, whole songs bar by bar with a seamless loop,
# and seeded melodies. Expects sound_common.sh to be sourced first.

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

# drum_kit: the kick, snare and hat that drums() plays, in $work.
drum_kit() {
    kick "$work/kick.wav"
    snare "$work/snare.wav"
    hat "$work/hat.wav"
}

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
    local name=$1 reverb=$6
    render_bars "$work/$name" "$2" "$3" "$4" "$5" "$7" "$8" "${@:9}"
    seamless_loop "$work/$name" "$reverb" "$name"
}

# render_bars DIR BPM LEAD_WAVE BASS_STYLE PAD_WAVE DRUMS CHORDS MELODY...: the bars of a song (as for
# song) mixed one after another into DIR/once.wav, without reverb.
render_bars() {
    local dir=$1 bpm=$2 lead=$3 bstyle=$4 padwave=$5 drumline=$6 chords=$7
    shift 7
    local step bar
    step=$(calc "30 / $bpm")
    bar=$(calc "240 / $bpm")
    IFS=, read -r -a chordlist <<<"$chords"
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
    "${SOX[@]}" "${bars[@]}" "$dir/once.wav"
}

# seamless_loop DIR REVERB NAME: DIR/once.wav through the reverb, normalised and encoded as NAME.mp3.
# A loop without a seam: the song goes through the reverb twice in a row and the second pass is kept,
# so that its start already carries the reverb of its own end, as when the loop comes round.
seamless_loop() {
    local dir=$1 reverb=$2 name=$3 samples
    samples=$(soxi -s "$dir/once.wav")
    # shellcheck disable=SC2086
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
