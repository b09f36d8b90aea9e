#pragma once

#include <QWidget>

// The progress gauge of the splash window: a framed strip filled from the
// left in the palette's highlight colour, from Minimum() to Maximum().
//
// Two plain fills and a frame. Fusion's progress bar, which stood here
// before, draws gradients and rounded ends, measures its text with the font
// even when it shows none, and repainted itself whole at every step: on the
// splash that came to some 7 million instructions, a twentieth of all the
// program does before its main window is on screen.
class TVrGauge : public QWidget {
    Q_OBJECT
public:
    explicit TVrGauge(QWidget* parent = nullptr);

    // A maximum below the minimum is taken as the minimum; the progress is
    // kept within the new range.
    void SetRange(int minimum, int maximum);
    int Minimum() const { return Min; }
    int Maximum() const { return Max; }

    // Kept within the range. A visible gauge shows the new progress before
    // this returns: the splash moves its gauge while the main window is being
    // made, when no events are served.
    void SetProgress(int value);
    int Progress() const { return Value; }

    // Pixels filled inside the frame for the current progress and size.
    int FilledWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Inside() const;

    int Min = 0;
    int Max = 100;
    int Value = 0;
};
