#pragma once

#include "model/ProbeEquipment.h"
#include "ui/widgets/Captions.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TEngine;

// The rig figures of every probe type for the dynamic point resistance r_d,
// q_d (EN ISO 22476-2): one row per probe type with the standard's hammer,
// height of fall and cone, and the three figures a user sets - anvil with
// guide rod, rod mass per metre, rod length above ground. Accept checks the
// figures, puts them into the engine and saves them in the equipment store
// beside the settings file; Cancel changes nothing.
class ProbeEquipmentDialog : public QDialog, public Translatable {
    Q_OBJECT
public:
    explicit ProbeEquipmentDialog(TEngine& engine, QWidget* parent = nullptr);

    // Shows the engine's figures, the row of the given probe type marked;
    // true when the user accepted (the engine then holds the new figures).
    bool Execute(ProbeKind current);

    void ApplyLanguage() override;

    // Fills the figures' fields from a set (the standard's for "Wartości z
    // normy").
    void Fill(const ProbeEquipmentSet& set);
    // The set the fields give; false, and the fields that do not hold a
    // figure in range marked, when there is one.
    bool Read(ProbeEquipmentSet& set);

    QPushButton* AcceptButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* StandardButton = nullptr;

private:
    struct Row {
        QLabel* Name = nullptr;
        std::array<QLineEdit*, 3> Figures{}; // anvil, rod per metre, rod above ground
    };
    void AcceptClick();
    void Mark(QLineEdit* edit, const QString& problem);

    TEngine& Engine;
    std::array<Row, EquippedProbes.size()> Rows;
    QLabel* StoreLabel = nullptr;
};
