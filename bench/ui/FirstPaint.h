#pragma once

#include <chrono>

class QWidget;

// Start-up probes: once the window has painted for the first time, prints
// "shown <ns> cpu <ns>" on standard output (the monotonic clock, which the
// timer reads too, and the processor time the process has used, all threads)
// and ends the event loop. A paint while the window is hidden (drawn off
// screen) does not count. The wall time printed is less the given fixed wait
// (the splash's second), which is not start-up work.
void ReportFirstPaintAndQuit(QWidget* window, std::chrono::milliseconds fixedWait = {});
