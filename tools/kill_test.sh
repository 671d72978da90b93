#!/usr/bin/env bash
# Kills the real game (headless) while it saves its settings (at a random moment after its first save of
# the run), again and again, and checks after each kill that the save parses and holds a state of that
# run: the run's own marker (the saved total, set before the run) and a size/opacity pair that the run's
# taps reach in order. Exits non-zero on the first bad save.
#
# Usage: tools/kill_test.sh [TRENDLE_BINARY] [KILLS]
#   TRENDLE_BINARY  default build/release/app/trendle
#   KILLS           default 100
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/app/trendle}
kills=${2:-100}
[[ -x "$game" ]] || { echo "kill_test: no game at $game (build it first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/trendle-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The run: start, open the settings, then tap the ten setting buttons in turn, one every two ticks, for
# a long while; each tap sets a value and flushes the store.
taps=40000
{
    echo "352 tap (loadgraphic_1118).butt"
    echo "420 tap uibutt.buttUp"
    for ((i = 0; i < taps; ++i)); do
        printf '%d tap settings.settings.butt%02d\n' $((480 + 2 * i)) $((i % 10 + 1))
    done
} >"$work/touches.txt"

python3 - "$work" "$game" "$kills" "$taps" <<'PY'
import json, os, random, signal, subprocess, sys, time

work, game, kills, taps = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
random.seed(12)
save = os.path.join(work, "save")
file = os.path.join(save, "totalScore.json")
# Every (setnav, setalpha) the run can have saved, from the seeded one on.
seed = (3, 3)
reachable = {seed}
nav, alpha = seed
for i in range(taps):
    k = i % 10 + 1
    if k <= 5:
        nav = k
    else:
        alpha = k - 5
    reachable.add((nav, alpha))

after_flush = 0
mid_flush = 0
for run in range(1, kills + 1):
    os.makedirs(save, exist_ok=True)
    for name in os.listdir(save):
        os.remove(os.path.join(save, name))
    marker = 1000 + run
    seeded = json.dumps({"newgame": 1, "totalTrendles": marker, "setnav": seed[0], "setalpha": seed[1]})
    with open(file, "w") as out:
        out.write(seeded)
    game_process = subprocess.Popen(
        [game, "--headless", "--frames", str(480 + 2 * taps), "--touches", os.path.join(work, "touches.txt"),
         "--save-dir", save, "--assets", os.path.join(os.getcwd(), "assets")],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Wait for the first save of the run, then kill at a random moment of the saves that follow.
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and game_process.poll() is None:
        try:
            with open(file) as f:
                if f.read() != seeded:
                    break
        except OSError:
            pass  # tried again at the next poll
        time.sleep(0.002)
    time.sleep(random.uniform(0.0, 0.5))
    if game_process.poll() is not None:
        sys.exit(f"run {run}: the game ended before the kill (exit {game_process.returncode}); make the run longer")
    game_process.send_signal(signal.SIGKILL)
    game_process.wait()
    if os.path.exists(file + ".tmp"):
        mid_flush += 1
    try:
        with open(file) as f:
            text = f.read()
        state = json.loads(text)
    except (OSError, ValueError) as error:
        sys.exit(f"run {run}: the save does not parse: {error}")
    if state.get("totalTrendles") != marker:
        sys.exit(f"run {run}: the save holds another run's total: {state.get('totalTrendles')} != {marker}")
    pair = (state.get("setnav"), state.get("setalpha"))
    if pair not in reachable:
        sys.exit(f"run {run}: the save holds settings {pair} that the run never had")
    if text != seeded:
        after_flush += 1
print(f"kill test: {kills} kills, every save parsed and held a state of its run; "
      f"{after_flush} after the game had saved, {mid_flush} with a flush cut short (a temp file left)")
PY
