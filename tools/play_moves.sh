#!/usr/bin/env bash
# Plays a short sequence of the player's moves in the real window under Xvfb and saves screenshots:
# run right along the tutorial street, a standing jump that catches the ledge, the climb onto it, the
# idle stand until the tablet comes out, and a press that puts it away.
#
# Usage: tools/play_moves.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, /tmp/trendle-moves)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-/tmp/trendle-moves}"
mkdir -p "$out"
script="$out/moves.txt"
cat > "$script" <<'MOVES'
352 tap (loadgraphic_1118).butt
400 down 1 control.buttRight
450 up 1 control.buttRight
500 tap Faction.buttJump
560 tap control.buttUp
830 down 1 control.buttRight
831 up 1 control.buttRight
MOVES
shots=(430:run 506:jump 540:hang 575:climb 640:idle 800:tablet 845:tabletaway)
args=()
for s in "${shots[@]}"; do
    args+=(--screenshot "${s%%:*}:$out/${s#*:}.bmp")
done
save="$(mktemp -d)"
xvfb-run -a -s "-screen 0 1024x768x24" "$build/app/trendle" --touches "$script" --save-dir "$save" \
    --frames 860 "${args[@]}"
rm -rf "$save"
for s in "${shots[@]}"; do
    convert "$out/${s#*:}.bmp" "$out/${s#*:}.png" && rm "$out/${s#*:}.bmp"
done
echo "play_moves: screenshots in $out"
