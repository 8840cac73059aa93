#!/usr/bin/env bash
# The installed tree runs on its own: `cmake --install BUILD --strip --prefix TREE`, then
# TREE/bin/tilefall plays a level from another working folder, leaving a picture of every menu
# passed (drawn with the tree's fonts and sprites). Fails on a non-zero status, on no picture, or on a log line saying
# that content, a font, a sound or a word list is missing.
#
#   InstalledTree.sh BUILD WORK
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/shots"
# Stripped, as the download is (and a sanitizer build's tree stays small).
cmake --install "$build" --strip --prefix "$work/tree" >"$work/install.log"
[ -x "$work/tree/bin/tilefall" ] || { echo "no executable under $work/tree/bin" >&2; exit 1; }
# The video module lies beside the executable, and every library it needs is found.
module=$work/tree/bin/tilefall-video.so
[ -f "$module" ] || { echo "no video module under $work/tree/bin" >&2; exit 1; }
if ldd "$module" | grep 'not found' >&2; then
    echo "the video module's libraries are missing" >&2
    exit 1
fi
# So does the network module.
module=$work/tree/bin/tilefall-net.so
[ -f "$module" ] || { echo "no network module under $work/tree/bin" >&2; exit 1; }
if ldd "$module" | grep 'not found' >&2; then
    echo "the network module's libraries are missing" >&2
    exit 1
fi
cd "$work/elsewhere"
status=0
"$work/tree/bin/tilefall" autoplay --levels 1 --lang English --shots "$work/shots" >"$work/out.log" 2>&1 ||
    status=$?
cat "$work/out.log"
[ "$status" -eq 0 ] || { echo "the installed game ended with status $status" >&2; exit 1; }
ls "$work/shots"/*.png >/dev/null 2>&1 || { echo "the installed game drew no picture" >&2; exit 1; }
if grep -Ei 'not found|no word list|no term tables|cannot (open|read|load)|missing|\[error\]' "$work/out.log" >&2; then
    echo "the installed game lacks some of its files" >&2
    exit 1
fi
# The push reward's shot signs its message and the game checks it, both in the network module.
status=0
"$work/tree/bin/tilefall" shot --menu pushReward --out "$work/shots/pushReward.png" >"$work/shot.log" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ] || ! grep -q "net: loaded the network module $work/tree/bin/tilefall-net.so" "$work/shot.log"; then
    cat "$work/shot.log"
    echo "the installed game did not sign and check a push message with its network module" >&2
    exit 1
fi
echo "installed tree ran from $work/elsewhere"
rm -rf "$work/tree"
