#!/bin/sh
# Two runs of autoplay on one fresh data folder: the first leaves exactly one "appOpen_first" in
# the main analytics sink, its term text "_RAC.<coins>_PH.<hour>_FC.aa1_ID.<5 characters>", and a
# "Scene_GamePlay" per level; the second leaves one "appOpen_again" with "_AO.2".
set -eu
tilefall="$1"
levels="${2:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
main="$work/data/analytics_main.jsonl"
"$tilefall" autoplay --levels "$levels" --lang English --data "$work/data" >"$work/first.txt"
first="$(grep -c '"name":"appOpen_first"' "$main" || true)"
[ "$first" = 1 ] || { echo "the first run sent $first appOpen_first events"; cat "$main"; exit 1; }
grep '"name":"appOpen_first"' "$main" |
    grep -Eq '"term":"_RAC\.[0-9]+_PH\.([0-9]|1[0-9]|2[0-3])_FC\.aa1_ID\.[0-9a-zA-Z]{5}"' ||
    { echo "the appOpen_first term text is wrong"; grep appOpen_first "$main"; exit 1; }
scenes="$(grep -c '"name":"Scene_GamePlay"' "$main" || true)"
[ "$scenes" = "$levels" ] || { echo "$scenes Scene_GamePlay events for $levels levels"; exit 1; }
"$tilefall" autoplay --levels 1 --lang English --data "$work/data" >"$work/second.txt"
[ "$(grep -c '"name":"appOpen_first"' "$main")" = 1 ] || { echo "the second run sent appOpen_first again"; exit 1; }
again="$(grep '"name":"appOpen_again"' "$main" || true)"
[ "$(printf '%s\n' "$again" | grep -c 'appOpen_again')" = 1 ] || { echo "the second run sent no single appOpen_again"; exit 1; }
printf '%s\n' "$again" | grep -Eq '"term":"_RAC\.[0-9]+_AO\.2_PC\.0_RD\.[0-9]+_PH\.[0-9]+_FC\.[a-zA-Z]{2}[0-9]+_ID\.[0-9a-zA-Z]{5}"' ||
    { echo "the appOpen_again term text is wrong: $again"; exit 1; }
echo "appOpen_first once, $scenes Scene_GamePlay, then appOpen_again with _AO.2"
