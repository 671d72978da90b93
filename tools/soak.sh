#!/usr/bin/env bash
# A long headless run of the real game in play: starts it, then runs right and left along the street with
# jumps, over and over. Prints the time of the first and last blocks of 10,000 ticks and the peak memory,
# to see that a tick late in a long run costs what it cost early on.
#
# Usage: tools/soak.sh [TRENDLE_BINARY] [TICKS]
#   TRENDLE_BINARY  default build/release/app/trendle (build it in Release for figures worth keeping)
#   TICKS           default 240000
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/app/trendle}
ticks=${2:-240000}
[[ -x "$game" ]] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/trendle-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
{
    echo "352 tap (loadgraphic_1118).butt"
    for ((t = 400; t + 1200 < ticks; t += 1200)); do
        echo "$t down 1 control.buttRight"
        echo "$((t + 90)) down 2 Faction.buttJump"
        echo "$((t + 96)) up 2 Faction.buttJump"
        echo "$((t + 500)) up 1 control.buttRight"
        echo "$((t + 600)) down 1 control.buttLeft"
        echo "$((t + 700)) down 2 Faction.buttJump"
        echo "$((t + 706)) up 2 Faction.buttJump"
        echo "$((t + 1100)) up 1 control.buttLeft"
    done
} >"$work/touches.txt"

mkdir -p "$work/save"
/usr/bin/time -v "$game" --headless --verbose --frames "$ticks" --touches "$work/touches.txt" \
    --save-dir "$work/save" >"$work/state.json" 2>"$work/log.txt"
grep '^ticks ' "$work/log.txt" | head -2
echo "..."
grep '^ticks ' "$work/log.txt" | tail -2
grep -E 'Elapsed \(wall clock\)|Maximum resident set size' "$work/log.txt"
grep -v -E '^ticks |^\s' "$work/log.txt" | sort | uniq -c | sort -rn | head -5 || true
