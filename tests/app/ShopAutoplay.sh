#!/bin/sh
# Autoplay buys one pack through the sandbox store: approved, its coins arrive once; declined,
# cancelled or left pending, none do; the pending one arrives at the next start that approves it.
set -eu
tilefall="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
field() { grep -o "\"$1\":[0-9-]*" "$work/out.txt" | head -n 1 | cut -d: -f2; }
buy() {  # MODE DATA: buys coins_small, prints the coins gained by the purchase
    TILEFALL_TEST_STORE="$1" "$tilefall" autoplay --levels 1 --no-hints --lang English --data "$work/$2" \
        --buy coins_small >"$work/out.txt"
    echo $(($(field coinsAfter) - $(field coins)))
}
for mode in decline cancel pending; do
    gained="$(buy "$mode" "$mode")"
    [ "$gained" = 0 ] || { echo "$mode: the purchase granted $gained coins"; exit 1; }
done
gained="$(buy approve approve)"
[ "$gained" = 250 ] || { echo "approve: the purchase granted $gained coins, not 250"; exit 1; }
grep -q '"purchases":1' "$work/out.txt" || { echo "approve: the level line does not count the purchase"; exit 1; }
# The pending purchase of the earlier run completes at this start and is delivered once.
TILEFALL_TEST_STORE=approve "$tilefall" autoplay --levels 1 --no-hints --lang English --data "$work/pending" \
    >"$work/out.txt"
grep -q '"purchases":1' "$work/out.txt" || { echo "the pending purchase was not delivered at the next start"; exit 1; }
echo "shop autoplay: declined, cancelled and pending grant nothing; approved and completed ones once"
