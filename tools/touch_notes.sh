# shellcheck shell=bash
# Sourced by the scripts that take their ticks from a touch script's comments. A scenario test writes
# "# TICK TEXT" lines into the script it logs (tests/support/RealGame.h, note()); note_tick FILE TEXT
# [OFFSET] prints the tick of the first comment whose text is exactly TEXT, plus OFFSET, and prints
# nothing when there is none. The text is what follows the tick, so a text that also occurs inside a
# tick ("18 new run" on tick 19618) is still found.
note_tick() {
    awk -v name="$2" -v off="${3:-0}" '
        $1 == "#" && $2 ~ /^[0-9]+$/ {
            text = $0
            sub(/^# +[0-9]+ /, "", text)
            if (text == name) { print $2 + off; exit }
        }' "$1"
}
