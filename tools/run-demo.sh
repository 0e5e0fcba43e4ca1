#!/usr/bin/env bash
# The product at work with an emulated tablet: the virtual input device service (tlvinputd), the
# driver (TLTablet) and an emulated tablet that plays its demo script (pen hover and strokes, pen
# buttons, express keys, soft keys, dial, touch pad) and leaves. What the X server then does with
# the pointer and the keyboard is read back from it (tlxwatch) and shown as it happens.
#
# On a desktop (DISPLAY set) the desktop's display is used: the pointer really moves. Without a
# display a private Xvfb is started. Either way the demo's programs meet in a private runtime
# directory, so an installed service or driver is left alone. Everything stops by itself.
#   tools/run-demo.sh [BIN_DIR]      TL_DEMO_MODEL=<model> picks the emulated model (default GD1060)
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
MODEL=${TL_DEMO_MODEL:-GD1060}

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

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "no display and no Xvfb: install xvfb (./dev.sh run does)"; exit 1; }
    for n in $(seq 90 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    export DISPLAY=$display
    echo "== private Xvfb on $DISPLAY (1280x1024)"
else
    echo "== using the desktop's display $DISPLAY"
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Each program's own process id is kept (its output goes through a prefixing filter that ends
# with it), so that stopping it stops exactly that program.
"$BIN/tlxwatch" --interval 150 > >(sed -u 's/^/[x server] /') 2>&1 &
pids+=($!)
"$BIN/tlvinputd" > >(sed -u 's/^/[tlvinputd] /') 2>&1 &
pids+=($!)
sleep 0.5
# --- penlink: a drawing program takes the pen through the Wintab library (tools/sketchpad). Without
# a desktop its window is saved as a picture when the demo ends.
sketch_args=()
[ -n "${display:-}" ] && sketch_args=(--size 1280x1024 --screenshot "$BIN/../sketchpad-demo.png")
QT_QPA_PLATFORM=xcb "$BIN/sketchpad" "${sketch_args[@]}" >"$work/sketchpad.log" 2>&1 &
sketchpad=$!
pids+=($sketchpad)
# --- end penlink
"$BIN/TLTablet" > >(sed -u 's/^/[driver] /') 2>&1 &
pids+=($!)
sleep 1

echo "== emulated $MODEL plays its demo script; [x server] lines are what the pointer and keyboard did"
"$BIN/tlemulator" --model "$MODEL" --script demo --script-delay 1500 --exit-after-script 2>&1 |
    sed -u 's/^/[emulator] /'
sleep 1
# --- penlink: the sketchpad ends (saving its picture without a desktop).
kill -TERM "$sketchpad" 2>/dev/null || true
wait "$sketchpad" 2>/dev/null || true
grep -h '^screenshot saved' "$work/sketchpad.log" | sed 's/^screenshot saved \([^ ]*\) packets=\(.*\)/== the sketchpad drew \2 Wintab packets: \1/' || true
# --- end penlink
echo "== done. Drive it yourself: $BIN/TLTablet & $BIN/tlemulator --model $MODEL   (then type 'help')"
