#pragma once

#include <QWidget>

class TVrGauge;

// The splash window shown while the application windows are created: a
// tool window centred on the screen with the picture of the language and a
// progress gauge `Bar` (0 to 100).
class TStarterF : public QWidget {
    Q_OBJECT
public:
    // english: the language mode is not Polish.
    explicit TStarterF(bool english, QWidget* parent = nullptr);
    TVrGauge* Bar = nullptr;
};
