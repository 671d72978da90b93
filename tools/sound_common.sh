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
        mv "$work/$name.fit.wav" "$work/$name.wav"
    fi
    "${SOX[@]}" "$work/$name.wav" "$work/$name.fit.wav" pad 0 "$seconds" trim 0 "$seconds" fade q 0 "$seconds" 0.03
    mv "$work/$name.fit.wav" "$work/$name.wav"
}
