#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFileDialog;
class QPushButton;
class Document;
class TEngine;
class TGeoProfile;
class LayerParametersPanel;
class ProfileGrid;
class ProfileModel;
class TSoilEditF;

// The page "Profil litologiczny (gruntu)": the layer grid `Tab2`, the layer
// commands below it, the end of the profile, the two water levels, and the
// profile file (*.pg) commands. Every command writes the test's profile
// directly and marks the test modified; the layer commands, the cells, the
// clearing and the loading of a profile are actions of the document's undo
// history, and the page follows the document's signal for the profile. The
// layer editor is built the first time a layer is edited.
class LithologicalProfilePage : public QWidget {
    Q_OBJECT
public:
    // Fills the tab page `TabProf` with the document's profile.
    LithologicalProfilePage(Document& doc, QWidget* tabProf);
    ~LithologicalProfilePage() override;

    // Brings the grid and the boxes in line with the test (after New, Open,
    // a received sheet, a language switch).
    void ShowProfile();
    void ApplyLanguage();
    // The table of layer parameters under the grid follows the last
    // verification of the test.
    void RefreshLayerParameters();

    // The commands.
    void AddGClick();
    void EditGClick();
    void DeleteBClick();
    void ClearProfileClick();
    void WodCancClick();
    void LoadProfileClick();
    void SaveProfileClick();
    // The layer commands for a row of the grid (keys and mouse).
    void AddLayer();
    void EditRow(int row);
    void DeleteRow(int row);

    // The layer editor, built when first needed.
    TSoilEditF& SoilEditor();
    bool HasSoilEditor() const { return SoilEditorP != nullptr; }

    // Components by their names (also their Qt object names).
    ProfileGrid* Tab2 = nullptr;
    ProfileModel* Model = nullptr;
    QPushButton* AddG = nullptr;
    QPushButton* EditG = nullptr;
    QPushButton* DeleteB = nullptr;
    QPushButton* ClearProfile = nullptr;
    QComboBox* EndProfile = nullptr;
    QComboBox* Water1 = nullptr;
    QComboBox* Water2 = nullptr;
    QPushButton* WodCanc = nullptr;
    QPushButton* LoadProfileButton = nullptr;
    QPushButton* SaveProfileButton = nullptr;
    LayerParametersPanel* LayerParamsPanel = nullptr;

protected:
    // Showing the page focuses the grid on the first layer.
    void showEvent(QShowEvent* event) override;

private:
    TEngine& Engine() const { return *EngineOf(); }
    TGeoProfile& Profile() const;
    void MarkModified();
    // Runs change as one action of the undo history named by the key name.
    bool Record(const char* name, const std::function<bool()>& change);
    // The profile changed: row count, cells and boxes follow; the current
    // row is kept where it can be.
    void Reload(int currentRow);
    void ShowBoxes();
    void EndProfileChange(const QString& text);
    void WaterChange(int level, const QString& text);
    QFileDialog* ProfileDialog(bool save);
    void Tell(const QString& title, const QString& text);

    Document& Doc;
    std::function<TEngine*()> EngineOf;
    TSoilEditF* SoilEditorP = nullptr;
    bool Showing = false; // the boxes are being filled: their change events are not edits
};
