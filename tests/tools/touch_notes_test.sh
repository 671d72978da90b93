#!/usr/bin/env bash
# note_tick (tools/touch_notes.sh) against a small touch script: each milestone's tick by its text alone,
# also where the text's first word occurs inside a tick or inside a longer milestone, with an offset,
# and nothing for a text that no comment has exactly.
set -euo pipefail
# shellcheck source=tools/touch_notes.sh
source "$(dirname "$0")/../../tools/touch_notes.sh"

script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" << 'TOUCHES'
# WholeRunReplay.TheRuns, played with --seed 7
352 tap (loadgraphic_1118).butt
# 353 01 title tapped
# 1018 10 spike death dead 2
# 8210 10 spike death dead
8211 down 1 control.buttRight
# 18019 18 new
# 19618 18 new run
TOUCHES

failed=0
check() { # text, offset, expected tick (empty: none)
    local got
    got=$(note_tick "$script" "$1" "$2")
    if [[ $got != "$3" ]]; then
        echo "note_tick \"$1\" $2: got \"$got\", expected \"$3\"" >&2
        failed=1
    fi
}
check "01 title tapped" 0 353
check "10 spike death dead" 40 8250
check "18 new" 0 18019
check "18 new run" 0 19618
check "18 new run" -18 19600
check "new run" 0 ""
check "down 1 control.buttRight" 0 ""
exit $failed
