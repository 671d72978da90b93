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
