// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put a main window on screen, built with the same compiler, flags
// and Qt as the window program. With "--text" the window shows a line of
// text, so it also pays for the font set-up every window with words pays.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1100, 760);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        window.setCentralWidget(new QLabel("Ardelven Quistra", &window));
    ReportFirstPaintAndQuit(&window);
    window.show();
    return QApplication::exec();
}
