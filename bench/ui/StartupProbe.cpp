// The window program as it starts for a user, splash and its fixed second
// included; quits after the main window's first paint and reports its time
// less that second (a wait for the eye, not start-up work; what the program
// does within it to ready the main window is thereby not counted, as the
// user does not wait for it either). Arguments are the program's own (a test
// file).
#include "FirstPaint.h"
#include "ui/shell/Application.h"
#include "ui/shell/MainWindow.h"

#include <chrono>

int main(int argc, char** argv) {
    StartupOptions options;
    const std::chrono::milliseconds pause(options.SplashPauseMs);
    options.MainWindowCreated = [pause](TMainF& main) { ReportFirstPaintAndQuit(&main, pause); };
    return RunApplication(argc, argv, options);
}
