#!/usr/bin/env bash
# The tray program on a machine without a display: a private Xvfb with a tray (trayer, when
# installed), TLTablet in it, its window brought forward by a second start, and an emulated tablet
# that plays the demo script. A screenshot of the screen is saved to <BIN_DIR>/../screenshots/run.png
# once the tablet is connected. Runs until Ctrl+C (or TL_RUN_SECONDS seconds).
#   tools/run-window.sh [BIN_DIR]      TL_DEMO_MODEL=<model> picks the emulated model (default GD1060)
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
MODEL=${TL_DEMO_MODEL:-GD1060}
SHOTS=$(cd "$BIN/.." && pwd)/screenshots
mkdir -p "$SHOTS"

# Everything private to this run: display, runtime directory (instance guard, devices), settings.
WORK=$(mktemp -d /tmp/tltablet-run-XXXXXX)
chmod 700 "$WORK"
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR=$WORK/runtime XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
pids=()
cleanup() {
    # Last started first, each one gone before the next (the X server last).
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 0' INT TERM

for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISPLAYNUM=$n; break; }
done
Xvfb ":$DISPLAYNUM" -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$DISPLAYNUM"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAYNUM" ] && break; sleep 0.1; done
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 160 --height 32 >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
fi

# The virtual input device service turns the driver's pointer and pen output into X input.
"$BIN/tlvinputd" >"$WORK/tlvinputd.log" 2>&1 &
pids+=($!)
sleep 0.5
echo "== TLTablet on the private display $DISPLAY"
"$BIN/TLTablet" &
pids+=($!)
sleep 1.5
"$BIN/TLTablet" # a second start: the first one shows its window
echo "== emulated $MODEL arrives and plays its demo script"
# The emulator reads commands from a pipe that this script holds open for as long as it runs.
mkfifo "$WORK/emulator.in"
exec 3<>"$WORK/emulator.in"
"$BIN/tlemulator" --model "$MODEL" --dir "$XDG_RUNTIME_DIR/tltablet/devices" --script demo <"$WORK/emulator.in" &
pids+=($!)
sleep 3
if command -v import >/dev/null; then
    import -window root "$SHOTS/run.png" && echo "== screenshot: $SHOTS/run.png"
else
    xwd -root -display "$DISPLAY" -out "$SHOTS/run.xwd" && echo "== screenshot: $SHOTS/run.xwd"
fi
echo "== running; Ctrl+C ends it"
if [ -n "${TL_RUN_SECONDS:-}" ]; then sleep "$TL_RUN_SECONDS"; else while sleep 3600; do :; done; fi
