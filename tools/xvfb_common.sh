# Sourced by the scripts that play the game in a window: start_xvfb LOG starts an X server of our own
# on a free display number (the server's output goes to LOG), sets `display` to it and stops the server
# when the script ends, however it ends. need_tools NAME STATUS TOOL... stops the script NAME with
# STATUS when a TOOL is not installed (77, a test's "skipped", says so).
need_tools() {
    local name=$1 status=$2 tool
    shift 2
    for tool in "$@"; do
        command -v "$tool" > /dev/null && continue
        if ((status == 77)); then
            echo "$name: $tool is not installed: skipped" >&2
        else
            echo "$name: $tool is not installed" >&2
        fi
        exit "$status"
    done
}

start_xvfb() {
    display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$1" 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2> /dev/null || true; wait "$xvfb" 2> /dev/null || true' EXIT
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X${display#:} ]] && break
        sleep 0.1
    done
}
