#!/usr/bin/env bash
# Plays the game in a real window under Xvfb with the mixer's output recorded (TRENDLE_AUDIO_WAV), the
# player running right from the start through the main street past the street singer's song
# (`dromacousticsound`, x 1300) into the hall's entrance, and prints the recording's level and balance
# in 0.5 s windows: the song rises as he comes near and falls behind him, panned right while he is
# left of it and left once he has passed. The town's other sounds play too (steps, the city, the
# party), so the run is made twice, the second time with the singer's song replaced by silence (a copy
# of the assets), and the table also gives the song's own share of each window: the energy of the
# first run minus that of the second, per channel. Also prints each recording's peak sample.
#
# Usage: tools/play_sound.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle (the SDL backend); default: build
#   OUT_DIR    where the touch script, the recording and the screenshots go (default: BUILD_DIR/play_sound)
# Needs Xvfb, sox and ImageMagick's convert. About 45 seconds of wall time (the window runs in real time).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/play_sound}
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "play_sound: no $trendle" >&2; exit 2; }
# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
need_tools play_sound 2 Xvfb sox convert
mkdir -p "$out"
rm -f "$out"/shot_*.bmp "$out"/shot_*.png "$out"/*.wav

cat > "$out/touches.txt" << 'EOT'
# tap to start, then hold the pad's right
352 tap (loadgraphic_1118).butt
390 down 1 control.buttRight
EOT
ticks=(700 850 900 950 1100)
shots=()
for t in "${ticks[@]}"; do
    shots+=(--screenshot "$t:$out/shot_$t.bmp")
done

start_xvfb "$out/xvfb.log"

# A copy of the assets whose singer's song is silent, for the second run.
quiet=$(mktemp -d)
cp -r "$repo/assets/timelines" "$repo/assets/art" "$quiet/"
mkdir "$quiet/sounds"
for f in "$repo"/assets/sounds/*.mp3; do ln -s "$f" "$quiet/sounds/"; done
rm "$quiet/sounds/song_getenoughacoustic.mp3"
len=$(soxi -D "$repo/assets/sounds/song_getenoughacoustic.mp3")
sox -n -r 44100 -c 1 "$quiet/silence.wav" trim 0 "$len"
lame --quiet -m m -b 64 --cbr "$quiet/silence.wav" "$quiet/sounds/song_getenoughacoustic.mp3"

# run WAV [ASSETS] [SHOTS...]
run() {
    local wav=$1 assets=$2
    shift 2
    local save
    save=$(mktemp -d)
    DISPLAY=$display SDL_AUDIODRIVER=dummy TRENDLE_AUDIO_WAV="$wav" "$trendle" --width 1280 --height 720 \
        --assets "$assets" --touches "$out/touches.txt" --save-dir "$save" --frames $((${ticks[-1]} + 10)) \
        "$@" > "$wav.log"
    rm -rf "$save"
}
run "$out/run.wav" "$repo/assets" "${shots[@]}"
run "$out/quiet.wav" "$quiet"
rm -rf "$quiet"
for t in "${ticks[@]}"; do
    [[ -f $out/shot_$t.bmp ]] && convert "$out/shot_$t.bmp" "$out/shot_$t.png"
done

# rms FILE CHANNEL START: the RMS amplitude of one channel over 0.5 s from START.
rms() { sox "$1" -n trim "$3" 0.5 remix "$2" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'; }
peak() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { max = $3 } /Minimum amplitude/ { min = -$3 } END { print (max > min ? max : min) }'; }
length=$(soxi -D "$out/run.wav")
quietLength=$(soxi -D "$out/quiet.wav")
echo "recordings: $length s and $quietLength s, $(soxi -r "$out/run.wav") Hz, $(soxi -c "$out/run.wav") channels"
echo "peak sample: $(peak "$out/run.wav") (with the song), $(peak "$out/quiet.wav") (without)"
printf '%7s %9s %9s %9s %8s | %9s %9s %8s %8s\n' time_s left_rms right_rms level_dB balance \
    song_left song_right song_dB song_bal
t=0
while awk "BEGIN { exit !($t + 0.5 <= $length && $t + 0.5 <= $quietLength) }"; do
    l=$(rms "$out/run.wav" 1 "$t")
    r=$(rms "$out/run.wav" 2 "$t")
    ql=$(rms "$out/quiet.wav" 1 "$t")
    qr=$(rms "$out/quiet.wav" 2 "$t")
    awk -v t="$t" -v l="$l" -v r="$r" -v ql="$ql" -v qr="$qr" 'function db(x) { return x > 0 ? 20 * log(x) / log(10) : -99 }
        function pos(x) { return x > 0 ? sqrt(x) : 0 }
        BEGIN {
        m = sqrt((l * l + r * r) / 2)
        sl = pos(l * l - ql * ql); sr = pos(r * r - qr * qr); sm = sqrt((sl * sl + sr * sr) / 2)
        printf "%7.1f %9.5f %9.5f %9.1f %8.2f | %9.5f %9.5f %8.1f %8.2f\n", t, l, r, db(m), (l + r > 0 ? (r - l) / (r + l) : 0),
            sl, sr, db(sm), (sl + sr > 0 ? (sr - sl) / (sr + sl) : 0) }'
    t=$(awk "BEGIN { print $t + 0.5 }")
done
