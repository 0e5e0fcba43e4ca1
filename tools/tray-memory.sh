#!/usr/bin/env bash
# The tray program's memory with its window hidden: a private Xvfb with a tray, the virtual input
# device service, TLTablet and one emulated tablet; after the driver has settled, the driver's
# /proc/<pid>/smaps_rollup (resident, proportional and anonymous memory) is printed.
#   tools/tray-memory.sh [BIN_DIR]     TL_MEMORY_MODEL=<model> (default GD1060), TL_MEMORY_WAIT=<s> (12)
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
MODEL=${TL_MEMORY_MODEL:-GD1060}
WAIT=${TL_MEMORY_WAIT:-12}
command -v Xvfb >/dev/null || { echo "needs Xvfb"; exit 1; }
command -v trayer >/dev/null || { echo "needs trayer (a tray, so that the window stays hidden)"; exit 1; }

work=$(mktemp -d /tmp/tltablet-memory.XXXXXX)
chmod 700 "$work"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 300 399); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
trayer --edge bottom --align right --widthtype pixel --width 160 --height 32 >/dev/null 2>&1 &
pids+=($!)
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
sleep 1

"$BIN/tlvinputd" --backend none >"$work/vinput.log" 2>&1 &
pids+=($!)
${TL_MEMORY_WRAP:-} "$BIN/TLTablet" >"$work/driver.log" 2>&1 &
driver=$!
pids+=($driver)
sleep 2
# The emulated tablet stays until it is told to quit (its standard input stays open).
sleep $((WAIT + 30)) | "$BIN/tlemulator" --model "$MODEL" >"$work/emulator.log" 2>&1 &
pids+=($!)
sleep "$WAIT"

visible=unknown
command -v xdotool >/dev/null && visible=$(xdotool search --onlyvisible --pid "$driver" 2>/dev/null | wc -l)
echo "== TLTablet (pid $driver, model $MODEL connected, $WAIT s after start; visible windows: $visible)"
grep -E '^(Rss|Pss|Pss_Anon|Pss_File|Anonymous|Swap):' "/proc/$driver/smaps_rollup"
echo "== graphics libraries mapped: $(grep -oE '[^/ ]*(libGL|libEGL|swrast|LLVM|glx)[^ ]*$' "/proc/$driver/maps" | sort -u | tr '\n' ' ')"
echo "== largest mappings (resident kB)"
awk '/^[0-9a-f]+-[0-9a-f]+ / {name = ($6 == "" ? "[anon]" : $6)} /^Rss:/ {rss[name] += $2} END {for (n in rss) print rss[n], n}' \
    "/proc/$driver/smaps" | sort -rn | head -12
