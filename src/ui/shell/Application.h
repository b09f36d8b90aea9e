#pragma once

#include <functional>

class QStyle;
class TMainF;

// What a caller other than main() may change of the start-up: the start-up
// benchmark runs the very same steps and hears of the main window once it
// exists.
struct StartupOptions {
    int SplashPauseMs = 1000; // how long the splash stays at 100
    std::function<void(TMainF&)> MainWindowCreated;
};

// The program's style: Fusion, whose look follows the colour schemes'
// palettes faithfully. The pictures of the menu bar's and the tool bar's
// overflow buttons are read when such a button is first drawn, not when the
// bar is made: reading any picture file makes Qt load every picture-format
// plugin first, which would cost each start a few milliseconds for buttons
// that show only in a narrow window.
QStyle* MakeApplicationStyle();

// Runs the window program: language detection, splash, the application
// windows, the event loop. Returns the process exit code.
int RunApplication(int argc, char** argv, const StartupOptions& options = {});
