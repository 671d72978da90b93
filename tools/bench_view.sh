#!/usr/bin/env bash
# Measures one view of the town against the bare stack, in one run under Xvfb: the game walks the
# town as tools/walk_town.sh does, into the hall of heroes, and stands there; the frame log gives its
# draw + present per frame while it stands, and the quads of one of those frames go to bench's
# bare_quads, which draws exactly those quads with SDL2 alone in the same display. Also printed: the
# longest frame of the start-up (ticks + draw + present of every pass up to the title), and the
# peak memory of the whole run.
#
# Usage: tools/bench_view.sh [BUILD_DIR] [OUT_DIR]
#   BUILD_DIR  a Release build with the SDL backend and the benchmarks (app/trendle, bench/bare_quads)
# Needs Xvfb and GNU time (/usr/bin/time).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${1:-$repo/build}
out=${2:-$build/bench_view}
mkdir -p "$out"
for bin in app/trendle bench/bare_quads; do
    [[ -x $build/$bin ]] || { echo "bench_view: no $build/$bin" >&2; exit 2; }
done

# The walk of tools/walk_town.sh, then standing still in the hall from tick 2700.
bash "$here/walk_town.sh" --touches-only "$out" > /dev/null
echo "2700 up 1 control.buttRight" >> "$out/touches.txt"
stand_from=2760 dump_at=2800 last=2900

# shellcheck source=tools/xvfb_common.sh
source "$here/xvfb_common.sh"
start_xvfb "$out/xvfb.log"

save=$(mktemp -d)
DISPLAY=$display SDL_AUDIODRIVER=dummy TRENDLE_FRAME_LOG=$out/frames.txt TRENDLE_QUAD_DUMP=$dump_at:$out/quads.txt \
    /usr/bin/time -v "$build/app/trendle" --width 1280 --height 720 --touches "$out/touches.txt" \
    --save-dir "$save" --frames $last --verbose 2> "$out/time.txt"
rm -rf "$save"
DISPLAY=$display "$build/bench/bare_quads" "$out/quads.txt" 600 1280 720 | tee "$out/bare.txt"

awk -v from=$stand_from 'NR > 1 && $1 >= from { n++; s += $5 + $6; if ($5 + $6 > m) m = $5 + $6 }
    END { printf "game: %d frames standing in the hall: draw + present mean %.3f ms, max %.3f ms\n", n, s / n, m }' \
    "$out/frames.txt"
awk 'NR > 1 && $2 <= 5 { t = $4 + $5 + $6; if (t > m) { m = t; at = $1 } }
    END { printf "start-up: longest frame up to the title %.3f ms (ticks + draw + present), at tick %d\n", m, at }' \
    "$out/frames.txt"
awk 'NR > 1 && $2 <= 5 { if ($4 > m) { m = $4; at = $1 } }
    END { printf "start-up: longest ticks of a frame up to the title %.3f ms, at tick %d\n", m, at }' "$out/frames.txt"
echo "quads in the dumped frame: $(wc -l < "$out/quads.txt")"
grep "Maximum resident" "$out/time.txt"
