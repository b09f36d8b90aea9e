#pragma once

class QWidget;

// Start-up probes: once the window has painted for the first time, prints
// "shown <ns> cpu <ns>" on standard output (the monotonic clock, which the
// timer reads too, and the processor time the process has used, all threads)
// and ends the event loop.
void ReportFirstPaintAndQuit(QWidget* window);
