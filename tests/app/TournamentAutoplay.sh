#!/bin/sh
# Autoplay in a tournament that started an hour ago for two hours: the run joins it, and the
# player's tournament points ("Tournament01_myPoints", read back by `tilefall tournament`) equal
# the target words found over the run.
set -eu
tilefall="$1"
levels="${2:-2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start="$(date -d '1 hour ago' +%Y-%m-%dT%H:%M:%S%:z)"
printf '{"tournament_config": {"startDateTime": "%s", "durationInMinutes": 120}}\n' "$start" >"$work/remote.json"
TILEFALL_REMOTE_CONFIG="$work/remote.json" "$tilefall" autoplay --levels "$levels" --lang English \
    --data "$work/data" >"$work/autoplay.txt"
grep -q '"tournament":"joined"' "$work/autoplay.txt" || { echo "autoplay did not join the tournament"; exit 1; }
words=0
for n in $(grep -o '"words":[0-9]*' "$work/autoplay.txt" | cut -d: -f2); do words=$((words + n)); done
TILEFALL_REMOTE_CONFIG="$work/remote.json" "$tilefall" tournament --data "$work/data" >"$work/tournament.json"
points="$(grep -o '"myPoints":[0-9-]*' "$work/tournament.json" | cut -d: -f2)"
for key in '"running":true' '"start":"' '"durationInMinutes":120' '"myRank":' '"joined":true' \
    '"resultShown":false' '"players":[{"rank":1,"name":'; do
    grep -qF "$key" "$work/tournament.json" || { echo "tilefall tournament lacks $key"; cat "$work/tournament.json"; exit 1; }
done
echo "words found: $words, tournament points: $points"
[ "$words" -gt 0 ] && [ "$points" = "$words" ] && grep -q '"joined":true' "$work/tournament.json"
