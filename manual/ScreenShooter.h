#pragma once

#include "ScreenRecipe.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <string>

// Takes the pictures of the manual from the window program itself, on the
// offscreen platform. Every picture starts from a fresh main window in a
// scratch directory (no settings, no history), sized like the screen the
// window is laid out for, with a sample test open, so that one picture
// never depends on what the previous one did.
class TScreenShooter {
public:
    TScreenShooter(QString samplesDir, QString defaultSample, std::string language,
                   QSize windowSize = QSize(1280, 800));

    // The picture of the recipe; a null image and the reason when a step
    // names nothing the program has (yet).
    QImage Take(const TScreenRecipe& recipe, QString& problem);

private:
    QString SamplesDir;
    QString DefaultSample;
    std::string Language;
    QSize WindowSize;
};
