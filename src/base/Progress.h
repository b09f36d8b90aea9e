#pragma once

#include <cstdint>
#include <functional>

// How long work tells its caller how far it is, and hears whether to go on:
// called now and then with the units done so far out of the total (lines of
// a table, pages of a print job, files of an export); returning false asks
// the work to stop. Work that stops undoes what it did, or says what it left
// behind. An empty function is "no progress wanted"; the work then runs to
// its end.
using ProgressFn = std::function<bool(int64_t done, int64_t total)>;

// Calls progress when there is one: true (go on) without one.
inline bool ReportProgress(const ProgressFn& progress, int64_t done, int64_t total) {
    return !progress || progress(done, total);
}
