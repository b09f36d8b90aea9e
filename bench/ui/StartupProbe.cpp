// The window program as it starts for a user, without the splash's one-second
// pause (the pause is a fixed wait, not start-up work); quits after the main
// window's first paint. Arguments are the program's own (a test file).
#include "FirstPaint.h"
#include "ui/shell/Application.h"
#include "ui/shell/MainWindow.h"

int main(int argc, char** argv) {
    StartupOptions options;
    options.SplashPauseMs = 0;
    options.MainWindowCreated = [](TMainF& main) { ReportFirstPaintAndQuit(&main); };
    return RunApplication(argc, argv, options);
}
