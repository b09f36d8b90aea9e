#pragma once

#include "soils/LayerEditor.h"
#include "ui/widgets/Captions.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TEngine;
class TGeoProfile;
class TGeoProfileItem;
class SoilCatalogueMenu;
class SoilSymbolPreview;

// The soil layer editor "Edycja profilu gruntowego": one layer's top depth
// and thickness, its soil symbol (typed, or picked from the soil catalogue
// under "Dodaj grunt"), topsoil or a defined layer, the characteristics the
// conformity check needs, the colour on the report, the kinds of test it is
// used in, and its vane-test category and correction coefficient. Changes
// reach the layer only on "Akceptuj"; "Anuluj", Escape and the window's
// close button leave the profile as it was.
class TSoilEditF : public QDialog, public Translatable {
    Q_OBJECT
public:
    // engine: where the "Pokazuj ostrzeżenie przy zamknięciu" setting lives.
    explicit TSoilEditF(TEngine& engine, QWidget* parent = nullptr);
    ~TSoilEditF() override;

    // A new layer (the "Dodaj warstwę gruntu" command): it joins the
    // profile when accepted. The catalogue opens under "Dodaj grunt" as the
    // dialog appears, so the first thing to do is to pick a soil. True when
    // accepted.
    bool EditNewLayer(TGeoProfile& profile);
    // A layer of the profile ("Edytuj"). True when accepted.
    bool EditLayer(TGeoProfile& profile, TGeoProfileItem& layer);

    void ApplyLanguage() override;

    // "Akceptuj" (also Enter in Size): writes the layer, closes. With
    // "Pokazuj ostrzeżenie przy zamknięciu" on, a layer without its soil
    // type or without the characteristics the conformity check needs is
    // first named in a question: accept it anyway, or go back to the editor.
    void Accept();
    // The required fields the dialog leaves empty, as their captions; empty
    // when the layer has them all.
    QStringList MissingFields() const;
    // "Anuluj": leaves the layer as it was, closes.
    void Cancel();
    // "Dodaj grunt": the soil catalogue under the button.
    void GruntClick();
    // A left click on the colour swatch: the colour dialog, preset to it.
    void ColMouseDown();
    // A catalogue entry picked: presets type, category and colour, appends
    // the symbol as a new line of the description.
    void SoilPicked(const SoilMenuItem& item);

    int32_t SwatchColour() const { return Colour; } // 0x00BBGGRR
    void SetSwatchColour(int32_t colour);
    // The user typed into Size since the dialog was filled.
    bool SizeChanged() const { return SizeTyped; }

    // Components by their names (also their Qt object names).
    QLineEdit* Start = nullptr;
    QLineEdit* Size = nullptr;
    QPlainTextEdit* Info = nullptr;
    SoilSymbolPreview* Preview = nullptr;
    QPushButton* Grunt = nullptr;
    SoilCatalogueMenu* Grunt1 = nullptr;
    QPlainTextEdit* HelpMemo = nullptr;
    QRadioButton* W1 = nullptr;
    QRadioButton* W2 = nullptr;
    QRadioButton* P1 = nullptr;
    QRadioButton* P2 = nullptr;
    QRadioButton* P3 = nullptr;
    QRadioButton* G1 = nullptr;
    QRadioButton* G2 = nullptr;
    QLineEdit* WspU = nullptr;
    QLineEdit* WspCU = nullptr;
    QLabel* WspCULabel = nullptr;
    QWidget* Col = nullptr;
    QCheckBox* TB1 = nullptr;
    QCheckBox* TB2 = nullptr;
    QRadioButton* GR1 = nullptr;
    QRadioButton* GR2 = nullptr;
    QRadioButton* GR3 = nullptr;
    QRadioButton* GR4 = nullptr;
    QLineEdit* WspKor = nullptr;
    QCheckBox* ShowWarn = nullptr;
    QPushButton* AcceptButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close button: as "Anuluj".
    void reject() override;

private:
    void Build();
    QWidget* BuildLayerColumn();
    QWidget* BuildCharacteristicsColumn();
    bool Open(std::unique_ptr<LayerEditor> editor);
    void Fill();
    void ShowFields(const LayerEditorFields& fields);
    LayerEditorFields ReadFields() const;
    void StoreShowWarn();

    TEngine& Engine;
    std::unique_ptr<LayerEditor> Editor; // the opening in progress
    QButtonGroup* TopsoilGroup = nullptr;
    QButtonGroup* SoilTypeGroup = nullptr;
    QButtonGroup* GradingGroup = nullptr;
    QButtonGroup* CategoryGroup = nullptr;
    int32_t Colour = 0x00FFFFFF;
    bool SizeTyped = false;
    bool FirstFill = true;
};
