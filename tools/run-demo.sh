#!/usr/bin/env bash
# Starts what the product has today from a build's bin folder.
set -euo pipefail
BIN=${1:-$(dirname "$0")/../build/bin}
echo "TLTablet is being built up issue by issue; today 'run' starts the driver program once."
exec "$BIN/TLTablet"
