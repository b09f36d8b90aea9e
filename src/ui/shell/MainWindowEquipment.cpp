// The main window's part in the dynamic point resistance: the equipment
// store read at start, and the dialog of the equipment figures.
#include "files/EquipmentStore.h"
#include "model/Engine.h"
#include "ui/readings/ProbeEquipmentDialog.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

void TMainF::LoadEquipment() {
    // A store that cannot be taken leaves the standard's figures in use and
    // stays on disk as it is: it is replaced only when the user accepts the
    // equipment dialog.
    const std::string path = EquipmentStorePath(*EngineP);
    const EquipmentStoreResult loaded = LoadEquipmentStore(path, EngineP->Settings.Equipment);
    if (loaded.ok)
        return;
    QString text = TrQ("Nie można odczytać ustawień sprzętu do oporu dynamicznego.") + "\n" +
                   QDir::toNativeSeparators(Q(path)) + "\n";
    if (loaded.badLine > 0)
        text += TrQ("Błędny wiersz") + " " + QString::number(loaded.badLine) + ": \"" +
                Q(loaded.badText).left(40) + "\"\n";
    else
        text += Q(loaded.error) + "\n";
    text += TrQ("Obowiązują wartości z normy; plik pozostaje bez zmian.");
    WarnWhenShown(text);
}

ProbeEquipmentDialog* TMainF::MakeEquipmentDialog() {
    return new ProbeEquipmentDialog(*EngineP, this);
}

void TMainF::EquipmentClick() {
    if (!EquipmentD->Execute(EngineP->Protocol->ProbeType))
        return;
    if (Readings)
        Readings->Refresh();
    StatusPanels[3]->setText(TrQ("Zapisano ustawienia sprzętu"));
}
