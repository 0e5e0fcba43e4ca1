#!/usr/bin/env bash
# The product at work with an emulated tablet. Started, in this order:
#   - without a display: a private Xvfb (1280x1024) with a tray (trayer, when installed);
#   - tlxwatch, which reads back from the X server what the pointer and keyboard did ([x server]);
#   - tlvinputd, the virtual input device service, which turns the driver's pointer and pen output
#     into X input;
#   - sketchpad, a small drawing program that takes the pen through the Wintab library;
#   - TLTablet, the tray program, and a second start of it, which shows its settings window;
#   - tlemulator, an emulated tablet that arrives and plays its demo script (pen hover and strokes,
#     pen buttons, express keys, soft keys, dial, touch pad), then leaves.
# Pictures go to build/screenshots/: window.png (the settings window once the tablet is connected)
# and sketchpad.png (what the demo drew through the Wintab library).
#
# Without a display everything stops by itself after the demo. On a desktop (DISPLAY set) the
# desktop's display is used: the pointer really moves, and the tray program stays until Ctrl+C.
# Either way the programs meet in a private runtime directory, so an installed service or driver
# is left alone.
#   tools/run-demo.sh [BIN_DIR]      TL_DEMO_MODEL=<model> picks the emulated model (default GD1060)
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
MODEL=${TL_DEMO_MODEL:-GD1060}
SHOTS=$(cd "$BIN/.." && pwd)/screenshots
mkdir -p "$SHOTS"

work=$(mktemp -d /tmp/tltablet-demo.XXXXXX)
chmod 700 "$work"
pids=()
cleanup() {
    # Stop what this script started, newest first, each by its own process id.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
trap 'exit 141' PIPE

desktop=1
if [ -z "${DISPLAY:-}" ]; then
    desktop=0
    command -v Xvfb >/dev/null || { echo "no display and no Xvfb: install xvfb (./dev.sh run does)"; exit 1; }
    for n in $(seq 90 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    export DISPLAY=$display
    echo "== private Xvfb on $DISPLAY (1280x1024)"
    if command -v trayer >/dev/null; then
        trayer --edge bottom --align right --widthtype pixel --width 160 --height 32 >/dev/null 2>&1 &
        pids+=($!)
    fi
else
    echo "== using the desktop's display $DISPLAY"
fi
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

screenshot() { # screenshot FILE: the whole screen
    if command -v import >/dev/null; then
        import -window root "$1" 2>/dev/null && echo "== picture: $1"
    else
        xwd -root -silent -out "${1%.png}.xwd" && echo "== picture: ${1%.png}.xwd"
    fi
}

# Each program's own process id is kept (its output goes through a prefixing filter that ends
# with it), so that stopping it stops exactly that program.
"$BIN/tlxwatch" --interval 150 > >(sed -u 's/^/[x server] /') 2>&1 &
pids+=($!)
"$BIN/tlvinputd" > >(sed -u 's/^/[tlvinputd] /') 2>&1 &
pids+=($!)
sleep 0.5
sketch_args=(--screenshot "$SHOTS/sketchpad.png")
[ "$desktop" = 0 ] && sketch_args+=(--size 1280x1024)
QT_QPA_PLATFORM=xcb "$BIN/sketchpad" "${sketch_args[@]}" >"$work/sketchpad.log" 2>&1 &
sketchpad=$!
pids+=($sketchpad)
"$BIN/TLTablet" > >(sed -u 's/^/[driver] /') 2>&1 &
pids+=($!)
sleep 1.5
"$BIN/TLTablet" # a second start: the first one shows its window

echo "== emulated $MODEL plays its demo script; [x server] lines are what the pointer and keyboard did"
"$BIN/tlemulator" --model "$MODEL" --script demo --script-delay 2500 --exit-after-script 2>&1 |
    sed -u 's/^/[emulator] /' &
emulator=$!
sleep 2
screenshot "$SHOTS/window.png"
wait "$emulator" || true
sleep 1
# The sketchpad saves what it drew when it ends.
kill -TERM "$sketchpad" 2>/dev/null || true
wait "$sketchpad" 2>/dev/null || true
grep -h '^screenshot saved' "$work/sketchpad.log" |
    sed 's/^screenshot saved \([^ ]*\) packets=\(.*\)/== the sketchpad drew \2 Wintab packets: \1/' || true
if [ "$desktop" = 1 ]; then
    echo "== TLTablet stays in the tray (its menu: Show Window, Exit); Ctrl+C ends it"
    while sleep 3600; do :; done
fi
echo "== done. Drive it yourself: $BIN/TLTablet & $BIN/tlemulator --model $MODEL   (then type 'help')"
