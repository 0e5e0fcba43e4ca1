#!/usr/bin/env bash
# Refreshes the translation sources resources/lang/*.ts from the code: new texts come in as
# unfinished (translate them in every file, then remove type="unfinished"), texts gone from the
# code are dropped. Run it after adding or changing any tr()/translate() text. The sources carry no
# line numbers, so branches that add texts in different places merge cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
folders=()
for d in app core config ui display wintab_server; do
    [ -d "$d" ] && folders+=("$d")
done
"$LUPDATE" "${folders[@]}" -ts resources/lang/*.ts -no-obsolete -locations none "$@"
if grep -l 'type="unfinished"' resources/lang/*.ts >/dev/null; then
    echo "== texts waiting for a translation:"
    grep -c 'type="unfinished"' resources/lang/*.ts | grep -v ':0$' || true
fi
