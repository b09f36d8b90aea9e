#pragma once

#include <QString>
#include <QStringList>

// A picture of the program that the manual asks for, written in the
// Markdown as an image address "screen:STEP+STEP+...". Each step names
// something of the window program by its object name and does what a user
// would do with it: an action is triggered, a button clicked, a page of a
// tab control shown, a hidden window opened. A first step ending in ".sdn"
// names a sample test the window starts with instead of the default one.
// The picture is of the last window or part of a window the steps reached:
// a dialog that opened, a window named, a part of a window named, else the
// main window.
//
//   screen:S1PL                   section 1 with its first page
//   screen:FVT.sdn+S1PL+TabHWFVT  the FVT equipment page of the FVT sample
//   screen:BCalc+TFormOblF        the report preview the report command
//                                 opens (a modal window named after the step
//                                 that opened it is pictured as it was)
struct TScreenRecipe {
    QString Address; // "screen:..." as written in the Markdown
    QString Sample;  // file name of the sample test, empty for the default
    QStringList Steps;
};

constexpr const char* ScreenScheme = "screen:";

// The recipe of an image address; an address that is not "screen:" gives
// no steps.
TScreenRecipe ParseScreenAddress(const QString& address);

// The file the picture of an address is stored in: the steps joined by
// "_", with characters other than letters, digits, ".", "-" and "_"
// replaced, and ".png".
QString ScreenFileName(const QString& address);

// Every "screen:" image address of a Markdown text, in order, once each.
QStringList ScreenAddresses(const QString& markdown);
