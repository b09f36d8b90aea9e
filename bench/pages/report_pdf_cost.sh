#!/usr/bin/env bash
# The report's own cost against a minimal Qt PDF writer, counted in
# instructions under callgrind: the count does not depend on what else the
# machine runs, where the times report_pdf_bench prints do. Prints the
# instructions of one 11-page report and of the yardstick, and their ratio.
#
#   bash bench/pages/report_pdf_cost.sh [build-dir]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# One run per benchmark, counting only inside its function: the total of the
# run is then that function's inclusive count, however the lines are named.
count() { # benchmark name: instructions per pass of its loop
    valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" --toggle-collect="*$1*" \
        "$build/bench/pages/report_pdf_bench" --benchmark_filter="$1" >"$work/$1.console" 2>/dev/null
    local total passes
    total=$(sed -n 's/^summary: \([0-9]*\).*/\1/p' "$work/$1.out")
    passes=$(sed -n 's/.*'"$1"' \([0-9]*\).*/\1/p' "$work/$1.console" | tail -1)
    echo $((total / passes))
}
minimal=$(count BM_MinimalPdfWriter)
report=$(count BM_ReportPdf)
printf 'minimal Qt PDF writer: %d instructions per report\n' "$minimal"
printf 'report:                %d instructions per report\n' "$report"
printf 'report against the minimal Qt PDF writer: %.3f x (goal <= 1.2)\n' \
    "$(echo "$report / $minimal" | bc -l)"
