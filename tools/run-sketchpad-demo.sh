#!/usr/bin/env bash
# The pen through the Wintab library into a drawing program: the sketchpad opens a Wintab context,
# a driver publishes pen strokes, and the sketchpad draws them with the width the pressure gives.
#   tools/run-sketchpad-demo.sh [BIN_DIR]
#     TL_SKETCH_DRIVER=feeder   the Wintab server alone plays its demo strokes
#     TL_SKETCH_DRIVER=driver   (default) the driver program (TLTablet) with an emulated tablet playing its demo script
#     TL_SKETCH_SHOT=FILE       where the picture goes without a display (default build/sketchpad-demo.png)
# Without a display everything runs on a private Xvfb and the sketchpad's window is saved as a
# picture; on a desktop the sketchpad opens and stays until it is closed.
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
DRIVER=${TL_SKETCH_DRIVER:-driver}
SHOT=${TL_SKETCH_SHOT:-$BIN/../sketchpad-demo.png}
pids=()
cleanup() {
    # The newest first: the X server goes last.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    [ -n "${PRIVATE_RUNTIME:-}" ] && rm -rf "$PRIVATE_RUNTIME"
}
trap cleanup EXIT

headless=0
if [ -z "${DISPLAY:-}" ]; then
    headless=1
    for n in $(seq 50 99); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        pids+=($!)
        export DISPLAY=":$n"
        break
    done
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
    # A private runtime directory: this demo's pipe meets no other driver.
    PRIVATE_RUNTIME=$(mktemp -d)
    chmod 700 "$PRIVATE_RUNTIME"
    export XDG_RUNTIME_DIR=$PRIVATE_RUNTIME
fi
read -r W H < <(xdpyinfo 2>/dev/null | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2]; exit }' || echo "1280 1024")
W=${W:-1280}
H=${H:-1024}

pad_args=(--size "${W}x${H}")
if [ "$headless" = 1 ]; then
    pad_args+=(--screenshot "$SHOT" --exit-after 9000)
fi
QT_QPA_PLATFORM=xcb "$BIN/sketchpad" "${pad_args[@]}" &
pad=$!
sleep 1.5

echo "== the pen into the sketchpad through libpenlink ($DRIVER)"
if [ "$DRIVER" = driver ]; then
    "$BIN/TLTablet" >/dev/null &
    pids+=($!)
    sleep 1
    "$BIN/tlemulator" --model "${TL_DEMO_MODEL:-GD1060}" --script demo --exit-after-script >/dev/null
else
    { sleep 2.5; echo "demo $W $H"; sleep 2; echo quit; } | "$BIN/tlwintabfeeder" | grep -E '^(demo done|error)' || true
fi

if [ "$headless" = 1 ]; then
    wait "$pad" || true
    echo "== the sketchpad's picture: $(cd "$(dirname "$SHOT")" && pwd)/$(basename "$SHOT")"
else
    echo "== close the sketchpad to end"
    wait "$pad" || true
fi
