#!/usr/bin/env bash
# tilefall-server's command line: keygen writes a private key of mode 0600 and prints the public
# key, sign-push adds "sig" to a message, and the server started on a free port answers /health
# and stops cleanly on SIGTERM.
set -euo pipefail
server=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

public=$("$server" keygen --out "$work/keys")
[ "$(printf '%s' "$public" | base64 -d | wc -c)" -eq 32 ] || fail "public key is not 32 bytes: $public"
[ "$(stat -c %a "$work/keys/push_key.pem")" = 600 ] || fail "push_key.pem is not mode 600"
if "$server" keygen --out "$work/keys" 2>/dev/null; then fail "keygen wrote over an existing key"; fi
signed=$(printf '{"title":"Hi","coin":"50"}' | "$server" sign-push --key "$work/keys/push_key.pem")
[[ $signed == '{"coin":"50","sig":"'*'","title":"Hi"}' ]] || fail "sign-push printed $signed"
if printf '{"coin":50}' | "$server" sign-push --key "$work/keys/push_key.pem" 2>/dev/null; then
  fail "sign-push signed a message whose value is not a text"
fi

"$server" --db "$work/server.sqlite" --port 0 >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 100); do grep -q listening "$work/out" && break; sleep 0.1; done
port=$(sed -n "s/.*http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p" "$work/out" | head -n 1)
[ -n "$port" ] || fail "no port in: $(cat "$work/out" "$work/err")"
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n' >&3
answer=$(cat <&3)
[[ $answer == *'{"ok":true}'* ]] || fail "/health answered: $answer"
kill -TERM "$pid"
wait "$pid" || fail "the server did not stop cleanly on SIGTERM"
pid=
echo "tilefall-server command line: ok"
