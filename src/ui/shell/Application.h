#pragma once

#include <functional>

class TMainF;

// What a caller other than main() may change of the start-up: the start-up
// benchmark runs the very same steps without the splash's pause and hears of
// the main window once it exists.
struct StartupOptions {
    int SplashPauseMs = 1000; // how long the splash stays at 100
    std::function<void(TMainF&)> MainWindowCreated;
};

// Runs the window program: language detection, splash, the application
// windows, the event loop. Returns the process exit code.
int RunApplication(int argc, char** argv, const StartupOptions& options = {});
