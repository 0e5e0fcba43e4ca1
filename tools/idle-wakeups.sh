#!/usr/bin/env bash
# Idle cost of the driver: with one emulated tablet connected and no pen in range, counts the
# context switches of every thread of TLTablet over a time span (from /proc/<pid>/task/*/status)
# and prints them per second and per thread. Uses $DISPLAY when set, else runs without a display.
#   tools/idle-wakeups.sh [BIN_DIR] [SECONDS]
set -euo pipefail
BIN=$(cd "${1:-$(dirname "$0")/../build/bin}" && pwd)
SECS=${2:-10}
work=$(mktemp -d /tmp/tltablet-idle.XXXXXX)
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
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

mkfifo "$work/emulator-input"
"$BIN/tlemulator" --model GD1060 <"$work/emulator-input" >"$work/emulator.log" 2>&1 &
pids+=($!)
exec 3>"$work/emulator-input" # keeps the emulator's input open while it runs
"$BIN/TLTablet" >"$work/driver.log" 2>&1 &
driver=$!
pids+=($driver)
sleep 4
grep -q "^tablet " "$work/driver.log" || { cat "$work/driver.log"; echo "the driver found no tablet"; exit 1; }

switches() {
    local total=0 n
    for f in /proc/"$driver"/task/*/status; do
        n=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$f" 2>/dev/null || echo 0)
        total=$((total + n))
    done
    echo "$total"
}
before=$(switches)
declare -A first
for t in /proc/"$driver"/task/*; do first[$t]=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status"); done
sleep "$SECS"
after=$(switches)
echo "TLTablet idle with one tablet, no pen: $((after - before)) context switches in ${SECS} s" \
    "($(awk "BEGIN {printf \"%.2f\", ($after - $before) / $SECS}") per second)"
for t in /proc/"$driver"/task/*; do
    now=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status")
    echo "  thread $(basename "$t") $(cat "$t/comm"): $((now - ${first[$t]:-0}))"
done
