#pragma once

#include <functional>

class QCheckBox;
class QWidget;
class TEngine;

// The preview's switch of the page "Parametry warstw" (`UParametryWarstw`),
// added to an option tab. It shows the engine's layer parameters' option
// whenever the preview is shown, and when clicked sets it, keeps it in the
// layer parameters' store beside the settings file (not in the test: the
// test file does not change) and asks for the report to be composed again.
QCheckBox* AddLayerParametersSwitch(QWidget* optionTab, TEngine& engine,
                                    std::function<void()> rebuild);
