#pragma once

#include <QWidget>

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QTableWidget;
class TEngine;

// The table of layer parameters under the lithological profile: one row per
// layer with n, the mean, scatter and characteristic value of N and I_D, and
// phi' and E_oed by EN 1997-2, Annex G, values outside the annex's ranges
// marked "*" and explained in the last column. Beside it the unit weight and
// the added stress the moduli take, kept in the layer parameters' store.
// It shows what the last verification left in the test: the window refreshes
// it after every verification.
class LayerParametersPanel : public QWidget {
    Q_OBJECT
public:
    LayerParametersPanel(std::function<TEngine*()> engine, QWidget* parent = nullptr);

    // Fills the table from the current test.
    void Refresh();
    void ApplyLanguage();

    // Components by their names (also their Qt object names).
    QTableWidget* LayerParams = nullptr;
    QDoubleSpinBox* UnitWeight = nullptr;
    QDoubleSpinBox* AddedStress = nullptr;

private:
    void OptionChange();

    std::function<TEngine*()> EngineOf;
    QLabel* Title = nullptr;
    QLabel* UnitWeightLabel = nullptr;
    QLabel* AddedStressLabel = nullptr;
    QLabel* StoreProblem = nullptr;
    bool Filling = false;
};
