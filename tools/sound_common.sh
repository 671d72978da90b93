# Shared by the sound generators (sourced, not run): the output folder, a scratch folder removed on
# exit, the format of every stand-in sound, and the encoder.
#   44100 Hz, mono, 64 kbit/s CBR MP3 (at this rate lame writes its header, so decoders trim the
#   encoder's padding and loops have no gap). sox runs repeatably (-R) without dither (-D), so the
#   same script makes the same bytes.
# Expects `here` (the tools folder) to be set; takes the output folder from the first argument.

out=${1:-"$here/../assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
BITRATE=64
SOX=(sox -R -D -q -V1)

# encode WAV MP3: the one encoding every stand-in sound gets.
encode() { lame --quiet --noreplaygain -m m -b $BITRATE --cbr -q 2 --resample 44.1 "$1" "$2"; }

# Levels: the peak in dBFS that each kind of stand-in sound is normalised to. Speech is compressed
# gently and brought up to near full scale; the music sits about 11 dB lower, so a line is heard
# clearly over the song under it and two or three songs playing at once still sum below full scale;
# footsteps stay well under speech.
LEVEL_SONG=-12
LEVEL_AMBIENCE=-15
LEVEL_SPEECH=-1
LEVEL_CHIME=-8
LEVEL_STEP=-16
LEVEL_IMPACT=-12
LEVEL_SPLAT=-8
LEVEL_TAP=-14

# level_speech IN OUT: a voice recording compressed (3:1 above -24 dB, soft knee, half-millisecond
# attack, no delay, so its length and timing stay) and normalised.
level_speech() { "${SOX[@]}" "$1" "$2" compand 0.0005,0.06 3:-50,-50,-24,-12,0,-4 -6 -30 norm $LEVEL_SPEECH; }

# fit NAME SECONDS: makes $work/NAME.wav exactly SECONDS long: a recording that is longer is sped up
# (pitch kept), a shorter one padded with silence at its end.
fit() {
    local name=$1 seconds=$2 len
    len=$(soxi -D "$work/$name.wav")
    if awk "BEGIN { exit !($len > $seconds) }"; then
        "${SOX[@]}" "$work/$name.wav" "$work/$name.fit.wav" tempo -s "$(awk "BEGIN { print $len / $seconds }")"
        awk "BEGIN { r = $len / $seconds; if (r > 1.15) printf \"fit: %s sped up %.2f times to fit %s s\\n\", \"$name\", r, $seconds }" >&2
        mv "$work/$name.fit.wav" "$work/$name.wav"
    fi
    "${SOX[@]}" "$work/$name.wav" "$work/$name.fit.wav" pad 0 "$seconds" trim 0 "$seconds" fade q 0 "$seconds" 0.03
    mv "$work/$name.fit.wav" "$work/$name.wav"
}

# voice OUT VOICE PACE TEXT: one utterance as a WAV at the common rate, mono, its leading silence cut and
# its peak at -3 dBFS, ready for a generator's own effects. VOICE names the speaker:
#   flite:NAME      a voice of Debian's flite (slt, rms, awb, kal16: `flite -lv`), the clustergen ones
#                   recorded from real speakers
#   festival:hts    festival's HTS voice (festvox-us-slt-hts), a calm American woman
#   espeak:VOICE    an espeak-ng voice (en-us+f3, en-us+whisper, ...), optionally with espeak-ng's own
#                   options after commas (espeak:en-us+whisper,-s,115,-p,10)
# A TEXT that begins with "phones:" is a string of the voice's phones (flite only: `flite -ps` prints a
# word's), for the grunts and screams that no word spells. PACE stretches the speech: 1 as the voice speaks, 1.2 a fifth slower, 0.8 quicker (flite stretches its
# own durations; the others are slowed by sox's tempo, pitch kept). Every speaker is deterministic: the
# same text gives the same samples.
voice() {
    local wav=$1 who=$2 pace=$3 text=$4 engine=${2%%:*} name=${2#*:}
    case $engine in
        flite)
            if [[ $text == phones:* ]]; then
                flite -voice "$name" --setf duration_stretch="$pace" -p "${text#phones:}" -o "$wav.raw.wav"
            else
                flite -voice "$name" --setf duration_stretch="$pace" -t "$text" -o "$wav.raw.wav"
            fi
            ;;
        festival)
            [[ $name == hts ]] || { echo "voice: unknown festival voice $name" >&2; return 1; }
            printf '%s\n' "$text" > "$wav.txt"
            text2wave -eval "(voice_cmu_us_slt_arctic_hts)" "$wav.txt" -o "$wav.raw.wav"
            ;;
        espeak)
            local args
            IFS=, read -r -a args <<<"$name"
            espeak-ng -v "${args[0]}" "${args[@]:1}" -a 170 -w "$wav.raw.wav" "$text"
            ;;
        *) echo "voice: unknown speaker $who" >&2; return 1 ;;
    esac
    local tempo=()
    [[ $engine != flite && $pace != 1 ]] && tempo=(tempo -s "$(awk "BEGIN { print 1 / $pace }")")
    "${SOX[@]}" "$wav.raw.wav" -r $RATE -c 1 "$wav" "${tempo[@]}" silence 1 0.01 1% norm -3
    rm -f "$wav.raw.wav" "$wav.txt"
}
