#pragma once

#include <QString>
#include <QStringList>

#include <string>

class TEngine;

// Where the window program finds what ships with it and where it keeps the
// user's files.
//
// Run from its build directory, or unpacked as one folder, the program keeps
// the layout it has always had: the manuals in "Data/" beside the executable
// ("Setup/" when there is no "Data/"), the user's data in "Dane/" beside it
// ("Projects/" when there is no "Dane/"), the settings file in the working
// directory.
//
// Installed (the executable in <prefix>/bin, what ships with it in
// <prefix>/share/ardelven-quistra), neither place can be written: the
// executable's directory belongs to root, and a program started from the
// desktop's menu or a file manager has whatever working directory the
// launcher gave it. The manuals are then read from the shared directory, the
// user's tests and history lists live in the user's documents folder, and
// the settings file in the user's configuration folder.

// The directory with the installed program's shared files (manuals, samples),
// found relative to the executable's directory; empty when the program does
// not run from an installation.
QString InstalledDataDir(const QString& applicationDir);

// True when the program runs from an installation: the shared directory
// exists and no "Dane/" or "Projects/" folder sits beside the executable.
bool RunsInstalled(const QString& applicationDir);

// The manual of an interface language: "Manual-ArdelvenQuistra.pdf" for
// "EN", "InstrukcjaAQ.pdf" for every other code.
QString ManualFileName(const std::string& language);

// Every path the manual of the language is looked for at, in order: beside
// the executable ("Data/" when that folder exists, else "Setup/"), then the
// installation's shared directory when there is one.
QStringList ManualCandidates(const QString& applicationDir, const std::string& language);

// The first candidate that exists, or empty.
QString FindManual(const QString& applicationDir, const std::string& language);

// Points the engine's data and settings directories at the user's folders
// when the program runs installed (and creates them); run from a folder the
// engine keeps what it derived from the executable's place.
void UseProgramPaths(TEngine& engine, const QString& applicationDir);
