#!/usr/bin/env bash
# One field sheet near the 16 MiB limit (800,000 readings) sent to
# `quistra receive`, and while it travels a small sheet from a second sender:
# how long the receiver takes from the end of the large sheet's transfer
# until it is saved, against the goal of 2 s, and how long the small sheet
# takes meanwhile against an idle receiver.
#
#   bash bench/cli/receive_large.sh [path/to/quistra] [readings]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tool="${1:-$here/build/bin/quistra}"
readings="${2:-800000}"
port=$((20000 + RANDOM % 20000))
work="$(mktemp -d)"
receiver=""
cleanup() {
    [ -n "$receiver" ] && kill "$receiver" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

awk -v n="$readings" 'BEGIN { for (i = 0; i < n; i++) { cm = 10 + (i % 2000) * 10;
    printf "%d,%02d;%d\r\n", int(cm / 100), cm % 100, 3 + i % 17 } }' > "$work/large.csv"
printf '0,10;3\r\n0,20;5\r\n' > "$work/small.csv"
"$tool" import-csv "$work/large.csv" -o "$work/large.sdn" >/dev/null
"$tool" import-csv "$work/small.csv" -o "$work/small.sdn" >/dev/null

"$tool" receive --out-dir "$work/inbox" --port "$port" >"$work/saved" 2>/dev/null &
receiver=$!
for _ in $(seq 50); do
    "$tool" send "$work/small.sdn" --host 127.0.0.1 --port "$port" >/dev/null 2>&1 && break
    sleep 0.1
done
saved() { wc -l < "$work/saved"; }
wait_for() { while [ "$(saved)" -lt "$1" ]; do sleep 0.02; done; }
wait_for 1

now() { date +%s.%N; }
start=$(now)
"$tool" send "$work/small.sdn" --host 127.0.0.1 --port "$port" >/dev/null
wait_for 2
idle=$(echo "$(now) - $start" | bc -l)

start=$(now)
"$tool" send "$work/large.sdn" --host 127.0.0.1 --port "$port" >/dev/null &
sender=$!
sleep 0.2
small_start=$(now)
"$tool" send "$work/small.sdn" --host 127.0.0.1 --port "$port" >/dev/null
small_end=$(now)
wait "$sender"
sent=$(now)
wait_for 4
large=$(echo "$(now) - $sent" | bc -l)
transfer=$(echo "$sent - $start" | bc -l)
small=$(echo "$small_end - $small_start" | bc -l)

printf 'large sheet: %d bytes, %d readings\n' "$(stat -c %s "$work/large.sdn")" "$readings"
printf 'large sheet: sender done after %.2f s (loading the test and sending)\n' "$transfer"
printf 'large sheet saved %.2f s after the transfer (goal 2 s): %.2f x the goal\n' "$large" \
    "$(echo "$large / 2" | bc -l)"
printf 'small sheet meanwhile: %.3f s; on an idle receiver %.3f s: %.2f x\n' \
    "$small" "$idle" "$(echo "$small / $idle" | bc -l)"
