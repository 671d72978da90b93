#!/usr/bin/env bash
# Writes the player's stand-in sounds into assets/sounds/ (44100 Hz, mono, 64 kbit/s CBR MP3):
#   step_<kind>1.mp3, step_<kind>2.mp3   two footsteps per floor kind (plain, metal, marble, marbleb)
#   landing_<kind>.mp3                   a landing per floor kind
#   grab.mp3, ipad_tap.mp3               the hands catching a ledge, one tap on the tablet
#   splat1.mp3 .. splat5.mp3             the impact sounds of the falling corpses
#   voice_<take>.mp3                     one vocalisation per voice take, fitted to its take's frames
#   line_<line>.mp3                      one spoken line per speech line, fitted to its line's frames
# and tools/player_visemes.json, the mouth's shape on every frame of each lip-sync segment, taken from
# the loudness of the recordings (tools/timelines/voice.py keys the mouth from it; rerun
# tools/gen_timelines.py afterwards).
#
# Usage: tools/gen_player_sounds.sh [OUT_DIR]
# Needs flite, sox and lame; the player speaks with flite's rms voice. The takes and lines (labels,
# lengths in frames at 30 fps) come from
# tools/timelines/voice.py, the table the timelines are made from; the words of the takes are below,
# those of the lines in tools/player_lines.txt. Deterministic: flite speaks the same text the same
# way, sox runs in repeatable mode without dither, lame encodes at a fixed rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/sound_common.sh
source "$here/sound_common.sh"

# synth LEVEL NAME SOX-ARGS...: a synthesized effect, normalised to LEVEL, written as NAME.mp3.
synth() {
    local level=$1 name=$2
    shift 2
    "${SOX[@]}" -n -r $RATE -c 1 "$work/$name.wav" "$@" norm "$level"
    encode "$work/$name.wav" "$out/$name.mp3"
}

# Footsteps: a short scuff; metal rings, marble clicks with a little hall.
synth $LEVEL_STEP step_plain1 synth 0.09 brownnoise lowpass 900 fade q 0.005 0.09 0.07
synth $LEVEL_STEP step_plain2 synth 0.08 brownnoise lowpass 700 fade q 0.005 0.08 0.06
synth $LEVEL_STEP step_metal1 synth 0.14 pinknoise synth 0.14 sine mix 820 bandpass 900 300 fade q 0.002 0.14 0.12
synth $LEVEL_STEP step_metal2 synth 0.14 pinknoise synth 0.14 sine mix 760 bandpass 820 300 fade q 0.002 0.14 0.12
synth $LEVEL_STEP step_marble1 synth 0.05 whitenoise highpass 2500 fade q 0.001 0.05 0.045 pad 0 0.1 reverb 30
synth $LEVEL_STEP step_marble2 synth 0.05 whitenoise highpass 2200 fade q 0.001 0.05 0.045 pad 0 0.1 reverb 30
synth $LEVEL_STEP step_marbleb1 synth 0.06 whitenoise highpass 1600 fade q 0.001 0.06 0.05 pad 0 0.12 reverb 50
synth $LEVEL_STEP step_marbleb2 synth 0.06 whitenoise highpass 1400 fade q 0.001 0.06 0.05 pad 0 0.12 reverb 50
# Landings: a heavier thump in the same colours.
synth $LEVEL_IMPACT landing_plain synth 0.22 brownnoise lowpass 400 fade q 0.003 0.22 0.18
synth $LEVEL_IMPACT landing_metal synth 0.3 pinknoise synth 0.3 sine mix 300 bandpass 500 400 fade q 0.002 0.3 0.26
synth $LEVEL_IMPACT landing_marble synth 0.12 whitenoise lowpass 3000 fade q 0.002 0.12 0.1 pad 0 0.2 reverb 40
synth $LEVEL_IMPACT landing_marbleb synth 0.14 whitenoise lowpass 2400 fade q 0.002 0.14 0.12 pad 0 0.2 reverb 60
synth $LEVEL_IMPACT grab synth 0.12 pinknoise bandpass 1500 800 fade q 0.01 0.12 0.08
synth $LEVEL_TAP ipad_tap synth 0.04 sine 1800 fade q 0.001 0.04 0.035
for i in 1 2 3 4 5; do
    synth $LEVEL_SPLAT "splat$i" synth 0.32 brownnoise lowpass $((250 + 60 * i)) synth 0.32 sine mix $((70 + 8 * i)) fade q 0.002 0.32 0.28
done

# say OUT PACE TEXT SOX-EFFECTS...: one utterance in the player's voice (flite's rms, a young American
# man), levelled, leading silence cut, with the given effects.
say() {
    local out=$1 pace=$2 text=$3
    shift 3
    voice "$out.dry.wav" flite:rms "$pace" "$text"
    "${SOX[@]}" "$out.dry.wav" "$out" "$@"
}

# hold NAME SECONDS: a scream shorter than most of its take is drawn out (pitch kept) to fill it.
hold() {
    local len
    len=$(soxi -D "$work/$1.wav")
    if awk "BEGIN { exit !($len < 0.75 * $2) }"; then
        "${SOX[@]}" "$work/$1.wav" "$work/$1.hold.wav" tempo -s "$(awk "BEGIN { r = $len / (0.85 * $2); print (r < 0.4 ? 0.4 : r) }")"
        mv "$work/$1.hold.wav" "$work/$1.wav"
    fi
}

# The voice takes: bank, label, frames; a label the two scream banks share is recorded once. Each take
# says its own word at its own pitch, so that the rotation can be heard; it lasts its take's frames
# but two (the encoder adds a few milliseconds).
mapfile -t takes < <(cd "$here" && python3 -c '
from timelines.voice import voice_takes
seen = set()
for bank, label, _, frames, _ in voice_takes():
    if label not in seen:
        seen.add(label)
        print(bank, label, frames)
')
# Words that flite would spell letter by letter are given as its phones.
declare -A words=(
    [jump1a]="hup" [jump1b]="hah" [jump1c]="hey" [jump2a]="hip hop" [jump2b]="yip" [jump2c]="hoppa"
    [jump3a]="hyah" [jump3b]="yaah" [jump3c]="wheee"
    [jumpdown1]="oof" [jumpdown2]="umph" [jumpdown3]="uh" [jumpdown4]="oh boy" [jumpdown5]="phones:pau hh m f pau"
    [climb1]="phones:pau ng ng ah pau" [climb2]="phones:pau hh er ng pau ah p pau" [climb3]="come on, up"
    [climb4]="ergh"
    [hitfront1]="ow, my nose" [hitfront2]="ouch" [hitfront3]="agh" [hitfront4]="oof" [hitfront5]="argh"
    [hitback1]="hey" [hitback2]="whoa" [hitback3]="ugh" [hitback4]="ow" [hitback5]="eek"
    [hitlightning1]="phones:pau aa aa pau z z z t pau aw pau aw pau aw pau"
    [scream1]="phones:pau aa aa aa aa pau" [scream2]="phones:pau aa ay iy iy pau" [scream3]="phones:pau n ow ow ow pau"
    [scream4]="phones:pau w aa aa aa aa pau" [scream5]="phones:pau aa aa aa r g pau" [scream6]="phones:pau y aa aa pau"
    [scream7]="phones:pau uw aa aa aa aa pau" [scream8]="phones:pau iy iy iy iy pau"
    [scream9]="phones:pau aa aa ow ow ow pau" [scream10]="phones:pau n uw aa aa pau" [scream11]="phones:pau w ow aa aa pau"
    [scream12]="phones:pau ay iy iy iy pau" [scream13]="phones:pau uw w aa aa aa pau"
    [scream14]="phones:pau hh eh eh l p pau m iy iy iy pau"
)
i=0
for row in "${takes[@]}"; do
    read -r bank label frames <<<"$row"
    text=${words[$label]:-}
    [[ -n $text ]] || { echo "gen_player_sounds: no words for take $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { print ($frames - 2) / 30 }")
    # each take a little higher or lower than the last, so that the rotation can be heard
    shift=$(((i * 37) % 300 - 120))
    case $bank in
        scream | screamB)
            say "$work/voice_$label.wav" 2 "$text" pitch $((shift + 350)) tremolo 6 20 overdrive 4
            hold "voice_$label" "$seconds"
            ;;
        *) say "$work/voice_$label.wav" 0.9 "$text" pitch $shift ;;
    esac
    fit "voice_$label" "$seconds"
    level_speech "$work/voice_$label.wav" "$work/voice_$label.level.wav"
    encode "$work/voice_$label.level.wav" "$out/voice_$label.mp3"
    i=$((i + 1))
done

# The speech lines: label, frames; the words from player_lines.txt, sentences parted by " / ". The
# sentences are spoken one by one and spread over the line with even pauses (at most 2.5 s each);
# the line lasts its frames but three.
mapfile -t lines < <(cd "$here" && python3 -c '
from timelines.voice import speech_frames
for label, _, frames, _ in speech_frames():
    print(label, frames)
')
for row in "${lines[@]}"; do
    read -r label frames <<<"$row"
    text=$(grep -E "^$label\|" "$here/player_lines.txt" | cut -d'|' -f2-)
    [[ -n $text ]] || { echo "gen_player_sounds: no words for line $label" >&2; exit 1; }
    seconds=$(awk "BEGIN { print ($frames - 3) / 30 }")
    IFS='/' read -r -a sentences <<<"$text"
    parts=()
    for n in "${!sentences[@]}"; do
        say "$work/line_${label}_$n.wav" 1 "${sentences[$n]}"
        parts+=("$work/line_${label}_$n.wav")
    done
    spoken=0
    for f in "${parts[@]}"; do spoken=$(awk "BEGIN { print $spoken + $(soxi -D "$f") }"); done
    gap=$(awk "BEGIN { g = ($seconds - 0.15 - $spoken) / (${#parts[@]} + 1); print (g < 0.2 ? 0.2 : (g > 2.5 ? 2.5 : g)) }")
    "${SOX[@]}" -n -r $RATE -c 1 "$work/gap_$label.wav" trim 0 "$gap"
    seq=("$work/gap_$label.wav")
    for f in "${parts[@]}"; do seq+=("$f" "$work/gap_$label.wav"); done
    "${SOX[@]}" "${seq[@]}" "$work/line_$label.wav"
    fit "line_$label" "$seconds"
    level_speech "$work/line_$label.wav" "$work/line_$label.level.wav"
    encode "$work/line_$label.level.wav" "$out/line_$label.mp3"
done

# The lip-sync: the mouth's viseme level (0 shut .. 3 wide) on every frame of each segment, from the
# loudness of its recording in each frame's thirtieth of a second; the segments without a recording of
# ours (the ending's reactions, the banana dance) from the letters of their text in player_lines.txt.
python3 - "$work" "$here/player_lines.txt" "$here/player_visemes.json" <<'EOF'
import array, json, math, subprocess, sys
work, texts_path, out_path = sys.argv[1:4]
sys.path.insert(0, __import__('os').path.dirname(out_path))
from timelines.voice import MOUTH_SEGMENTS, voice_takes, speech_frames

def envelope(path):
    rate = 44100
    raw = subprocess.run(['sox', '-R', '-D', path, '-t', 'raw', '-e', 'signed-integer', '-b', '16', '-c', '1',
                          '-r', str(rate), '-'], check=True, capture_output=True).stdout
    data = array.array('h', raw)
    step = rate // 30
    rms = [math.sqrt(sum(x * x for x in data[i:i + step]) / max(1, len(data[i:i + step])))
           for i in range(0, len(data), step)]
    ref = sorted(rms)[int(len(rms) * 0.95)] or 1
    return ''.join('0' if r < 0.12 * ref else '1' if r < 0.35 * ref else '2' if r < 0.7 * ref else '3' for r in rms)

def from_text(text):
    out = ''
    for c in text.lower():
        out += ('32' if c in 'aeo' else '21' if c in 'iuy' else '00' if not c.isalpha() else '1')
    return out

recorded = {label for _, label, _, _, _ in voice_takes()}
lines = {label for label, _, _, _ in speech_frames()}
texts = {}
for row in open(texts_path, encoding='utf-8'):
    if row.startswith('@'):
        label, text = row[1:].rstrip('\n').split('|', 1)
        texts[label] = text
segments = {}
for label, first, last, _ in MOUTH_SEGMENTS:
    if label in recorded:
        seq = envelope(f'{work}/voice_{label}.wav')
    elif label in lines:
        seq = envelope(f'{work}/line_{label}.wav')
    else:
        seq = from_text(texts[label])
    segments[label] = seq[:last - first]  # the last frame shuts or holds
with open(out_path, 'w', encoding='utf-8') as f:
    json.dump({'segments': segments}, f, indent=0, sort_keys=True)
    f.write('\n')
EOF

echo "gen_player_sounds: $((16 + 5 + ${#takes[@]} + ${#lines[@]})) sound files in $out; visemes in $here/player_visemes.json"
