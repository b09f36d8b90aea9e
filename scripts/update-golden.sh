#!/usr/bin/env bash
# Writes the reference transcripts of the sample reports in tests/data/golden
# anew from the current code: run it after an intended change of the report,
# then review `git diff tests/data/golden` before committing the references.
# Expects a configured build directory (scripts/test.sh makes one).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${QUISTRA_BUILD_DIR:-$here/build}"

cmake --build "$build_dir" --target report_golden_tests
QUISTRA_UPDATE_GOLDEN=1 "$build_dir/tests/report/report_golden_tests" --gtest_brief=1
git -C "$here" diff --stat -- tests/data/golden
