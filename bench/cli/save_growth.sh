#!/usr/bin/env bash
# How a save grows with the size of the test: `quistra import-csv` (parse,
# correct, write the .sdn) of 20,000, 200,000 and 1,000,000 rows, each
# timed once. A linear save makes the 200,000-row run at most about 12 times
# the 20,000-row run (the goal); the ratio is printed.
#
#   bash bench/cli/save_growth.sh [path/to/quistra] [largest-rows]
#
# largest-rows (default 1000000) is the third run; 0 leaves it out (a
# quadratic build takes minutes there).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tool="${1:-$here/build/bin/quistra}"
largest="${2:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Rows repeat 0,10 ... 200,00 m at 10 cm steps, as concatenated logger exports do.
rows() {
    awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) { cm = 10 + (i % 2000) * 10;
        printf "%d,%02d;%d\r\n", int(cm / 100), cm % 100, 3 + i % 17 } }'
}

declare -A seconds
sizes="20000 200000"
[ "$largest" -gt 0 ] && sizes="$sizes $largest"
for n in $sizes; do
    rows "$n" > "$work/rows$n.csv"
    start=$(date +%s.%N)
    "$tool" import-csv "$work/rows$n.csv" -o "$work/rows$n.sdn" --probe 1 >/dev/null
    end=$(date +%s.%N)
    seconds[$n]=$(echo "$end - $start" | bc -l)
    printf '%8d rows: %7.3f s, %s bytes\n' "$n" "${seconds[$n]}" "$(stat -c %s "$work/rows$n.sdn")"
done
printf 'ratio 200,000 / 20,000 rows: %.1f (goal <= 12)\n' \
    "$(echo "${seconds[200000]} / ${seconds[20000]}" | bc -l)"
if [ "$largest" -gt 0 ]; then
    printf '%d rows: %.2f s (goal for 1,000,000: a few seconds)\n' "$largest" "${seconds[$largest]}"
fi
