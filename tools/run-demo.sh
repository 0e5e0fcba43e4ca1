#!/usr/bin/env bash
# The product's main job as far as it exists today: the driver program finds the family's tablets,
# opens one with its configuration, follows hot-plug and prints every decoded report. With no tablet
# on the machine, an emulated one plays the demo script (pen hover and strokes, pen buttons, express
# keys, soft keys, dial, touch pad) and leaves again.
#   tools/run-demo.sh [BIN_DIR]      TL_DEMO_MODEL=<model> picks the emulated model (default GD1060)
set -euo pipefail
BIN=${1:-$(dirname "$0")/../build/bin}
MODEL=${TL_DEMO_MODEL:-GD1060}

# --- The tray program with its settings window (TL_RUN_MODE=pipeline skips this part) ---
# On a desktop: TLTablet itself, in the tray. Without a display: tools/run-window.sh (a private
# Xvfb with a tray, the window shown, an emulated tablet, a screenshot in build/screenshots/).
if [ "${TL_RUN_MODE:-window}" = window ]; then
    if [ -n "${DISPLAY:-}" ]; then
        echo "== TLTablet runs in the tray (a second start shows its window); Ctrl+C ends it"
        exec "$BIN/TLTablet"
    fi
    exec "$(dirname "$0")/run-window.sh" "$BIN"
fi
# --- end of the tray program part ---

"$BIN/TLTablet" &
driver=$!
trap 'kill -TERM $driver 2>/dev/null || true; wait $driver 2>/dev/null || true' EXIT
sleep 1

echo "== emulated $MODEL plays its demo script (the driver's lines start with pen/key/dial/touch)"
"$BIN/tlemulator" --model "$MODEL" --script demo --exit-after-script | sed 's/^/[emulator] /'
sleep 0.5
echo "== done. Drive it yourself: $BIN/TLTablet & $BIN/tlemulator --model $MODEL   (then type 'help')"
