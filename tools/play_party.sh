#!/usr/bin/env bash
# Plays the party's part of the town in a real window under Xvfb, by touches, with the mixer's output
# recorded (TRENDLE_AUDIO_WAV) and screenshots kept, on three routes:
#   street   up the scaffold to the upper street, where walking left into the tantrum zone sets off the
#            tantrum and, at its end, the guitarist's jetpack flight (screenshots of his take-off beside
#            the player, his hover and his dive to the street below, where he lands out of this view
#            some 4 s after the player has his controls back); down over the death roof to the
#            street, then left along it in short steps past the guitarist (x -640) and the party song
#            (x -900). Played three times: as it is, with the guitarist's song silenced and with the
#            party song silenced (copies of the assets), so that each song's own share of every 0.5 s
#            window is the energy of the first run minus that of the run without it, per channel.
#   billboard up to the billboard's ledge, the spray can and the billboard deed with its board scene.
#   roof     up to the death roof beside the roof pair (right of their voices), then some 220 px left
#            (left of them) for their second exchange; played twice, the second time without their
#            dialogue, for its share: panned left while he stands right of them, right once he is left.
# Prints, per run, the recording's peak sample and the table of windows (time, each channel's RMS, the
# level in dB, the balance (right - left) / (right + left), and the silenced sound's share).
#
# Usage: tools/play_party.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a build folder with app/trendle (the SDL backend); default: build
#   OUT_DIR    where the touch scripts, recordings, frame logs and screenshots go (default:
#              BUILD_DIR/play_party)
# Needs Xvfb, sox, lame and ImageMagick's convert. About four minutes of wall time (each window runs in
# real time; the runs of a route go side by side, each on a display of its own).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/play_party}
trendle=$build/app/trendle
[[ -x $trendle ]] || { echo "play_party: no $trendle" >&2; exit 2; }
# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
need_tools play_party 2 Xvfb sox lame convert
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png "$out"/*.wav

# The climb: along the tutorial to the main building, onto the pigeon ledge, LEVELS levels of the scaffold.
climb() {
    echo "352 tap (loadgraphic_1118).butt"
    echo "390 down 1 control.buttRight"
    echo "655 up 1 control.buttRight"
    echo "705 tap Faction.buttJump"
    echo "740 tap control.buttUp"
    local t=800 level
    for ((level = 0; level < $1; level++)); do
        if ((level % 2 == 0)); then side=Left; else side=Right; fi
        echo "$t tap control.butt$side"
        echo "$((t + 30)) tap Faction.buttJump"
        echo "$((t + 65)) tap control.buttUp"
        t=$((t + 125))
    done
}
{
    climb 8
    echo "# right along the upper street, then back left into the tantrum zone"
    echo "1810 down 1 control.buttRight"
    echo "1855 up 1 control.buttRight"
    echo "1890 down 1 control.buttLeft"
    echo "1932 up 1 control.buttLeft"
    echo "# after the tantrum: right off the upper street onto the death roof, left off it to the street"
    echo "2700 down 1 control.buttRight"
    echo "2860 up 1 control.buttRight"
    echo "2900 down 1 control.buttLeft"
    echo "2980 up 1 control.buttLeft"
    echo "# left along the street in fourteen steps of about 114 px, standing two seconds after each"
    for ((i = 0, t = 3000; i < 14; i++, t += 60)); do
        echo "$t down 1 control.buttLeft"
        echo "$((t + 14)) up 1 control.buttLeft"
    done
} > "$out/street.txt"
{
    climb 2
    echo "# left along the second level, up onto the billboard's ledge, the spray can, the billboard"
    echo "1060 down 1 control.buttLeft"
    echo "1141 up 1 control.buttLeft"
    echo "1200 tap Faction.buttJump"
    echo "1235 tap control.buttUp"
    echo "1310 down 1 control.buttLeft"
    echo "1331 up 1 control.buttLeft"
    echo "1380 tap Faction.stance00"
    echo "1610 down 1 control.buttRight"
    echo "1640 up 1 control.buttRight"
    echo "1700 tap control.buttLeft"
    echo "1730 tap Faction.stance00"
} > "$out/billboard.txt"
{
    climb 8
    echo "# right along the upper street and down onto the death roof, beside the roof pair"
    echo "1810 down 1 control.buttRight"
    echo "2000 up 1 control.buttRight"
    echo "# some 220 px left, to their left, for the second exchange"
    echo "2480 down 1 control.buttLeft"
    echo "2520 up 1 control.buttLeft"
} > "$out/roof.txt"

# silenced NAME FILE...: a copy of the assets in $out/NAME whose FILEs are silence of the same length.
silenced() {
    local dir=$out/$1
    shift
    rm -rf "$dir"
    mkdir -p "$dir/sounds"
    ln -s "$repo/assets/timelines" "$dir/timelines"
    ln -s "$repo/assets/art" "$dir/art"
    [[ -d $repo/assets/layout ]] && ln -s "$repo/assets/layout" "$dir/layout"
    for f in "$repo"/assets/sounds/*.mp3; do ln -s "$f" "$dir/sounds/"; done
    for name in "$@"; do
        rm "$dir/sounds/$name"
        sox -n -r 44100 -c 1 "$dir/silence.wav" trim 0 "$(soxi -D "$repo/assets/sounds/$name")"
        lame --quiet -m m -b 64 --cbr "$dir/silence.wav" "$dir/sounds/$name"
    done
}
silenced no_guitar song_mixitup.mp3
silenced no_party song_drommix.mp3
silenced no_talk $(cd "$repo/assets/sounds" && ls roofpair_*.mp3)

# run NAME TOUCHES ASSETS FRAMES [SHOT TICKS...]: one window on a display of its own.
run() {
    local name=$1 touches=$2 assets=$3 frames=$4
    shift 4
    local shots=() t display xvfb save
    for t in "$@"; do shots+=(--screenshot "$t:$out/${name}_$t.bmp"); done
    display=:$((100 + RANDOM % 800))
    Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$out/$name.xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X${display#:} ]] && break
        sleep 0.1
    done
    save=$(mktemp -d)
    DISPLAY=$display SDL_AUDIODRIVER=dummy TRENDLE_AUDIO_WAV="$out/$name.wav" TRENDLE_FRAME_LOG="$out/$name.frames" \
        "$trendle" --width 1280 --height 720 --assets "$assets" --touches "$out/$touches" --save-dir "$save" \
        --frames "$frames" "${shots[@]}" > "$out/$name.log" 2>&1 || true
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
    rm -rf "$save"
}
run street street.txt "$repo/assets" 3900 2600 2615 2630 2650 3180 3359 3539 &
run street_no_guitar street.txt "$out/no_guitar" 3900 &
run street_no_party street.txt "$out/no_party" 3900 &
wait
run billboard billboard.txt "$repo/assets" 2000 1300 1760 1800 1880 1990 &
run roof roof.txt "$repo/assets" 2800 2150 2200 2260 2330 2600 &
run roof_no_talk roof.txt "$out/no_talk" 2800 &
wait
for f in "$out"/*.bmp; do convert "$f" "${f%.bmp}.png"; done

# rms FILE CHANNEL START: the RMS amplitude of one channel over 0.5 s from START.
rms() { sox "$1" -n trim "$3" 0.5 remix "$2" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'; }
peak() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { max = $3 } /Minimum amplitude/ { min = -$3 } END { print (max > min ? max : min) }'; }
# table RUN WITHOUT FROM TO: the windows from FROM to TO seconds of RUN, with the share of what
# WITHOUT lacks.
table() {
    local run=$out/$1.wav quiet=$out/$2.wav t=$3
    echo "== $1 (share: what $2 lacks), peak sample $(peak "$run"), without: $(peak "$quiet")"
    printf '%7s %9s %9s %8s %8s | %9s %9s %8s %8s\n' time_s left right dB balance share_l share_r share_dB share_bal
    while awk "BEGIN { exit !($t + 0.5 <= $4) }"; do
        awk -v t="$t" -v l="$(rms "$run" 1 "$t")" -v r="$(rms "$run" 2 "$t")" -v ql="$(rms "$quiet" 1 "$t")" \
            -v qr="$(rms "$quiet" 2 "$t")" 'function db(x) { return x > 0 ? 20 * log(x) / log(10) : -99 }
            function pos(x) { return x > 0 ? sqrt(x) : 0 }
            BEGIN {
            m = sqrt((l * l + r * r) / 2)
            sl = pos(l * l - ql * ql); sr = pos(r * r - qr * qr); sm = sqrt((sl * sl + sr * sr) / 2)
            printf "%7.1f %9.5f %9.5f %8.1f %8.2f | %9.5f %9.5f %8.1f %8.2f\n", t, l, r, db(m),
                (l + r > 0 ? (r - l) / (r + l) : 0), sl, sr, db(sm), (sl + sr > 0 ? (sr - sl) / (sr + sl) : 0) }'
        t=$(awk "BEGIN { print $t + 0.5 }")
    done
}
# The window runs 30 ticks a second in play and each run stops at its last tick, so the recording's
# last 36 s hold the street walk from tick 2820 on, and the roof run's last 28 s its ticks from 1960 on.
street_end=$(soxi -D "$out/street.wav")
table street street_no_guitar "$(awk "BEGIN { print $street_end - 36 }")" "$street_end"
table street street_no_party "$(awk "BEGIN { print $street_end - 36 }")" "$street_end"
roof_end=$(soxi -D "$out/roof.wav")
table roof roof_no_talk "$(awk "BEGIN { print $roof_end - 28 }")" "$roof_end"
