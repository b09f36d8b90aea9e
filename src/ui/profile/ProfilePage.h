#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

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
// directly and is an action of the document's undo history (a number typed
// into a box is one action from its first key to Enter or the focus
// leaving the box); the page follows the document's signal for the
// profile. The layer editor is built the first time a layer is edited.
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

    // The end and the water levels: a box, the profile's value it edits and
    // the name of a typed entry in the undo history.
    struct NumberBox {
        NumberBox() = default;
        NumberBox(QComboBox* box, double TGeoProfile::*value, double empty, int decimals,
                  const char* action)
            : Box(box), Value(value), Empty(empty), Decimals(decimals), Action(action) {}
        QComboBox* Box = nullptr;
        double TGeoProfile::*Value = nullptr;
        double Empty = 0; // the value of an empty box
        int Decimals = 0;
        const char* Action = nullptr;
        QString Text;    // the box's text before its latest change
        double Kept = 0; // the value the box's refused text was typed over
    };
    // The entry being typed, if any: its box, its number in the history and
    // what the box said and the profile held when it began.
    struct TypedEntry {
        NumberBox* Box = nullptr;
        int Number = 0;
        QString Text;
        double Value = 0;
    };
    // Each key typed into a box stores the number at once (so that a save,
    // the report and the verification see it) as part of the box's entry.
    void NumberBoxChange(NumberBox& box, const QString& text);
    // Enter, the focus leaving the box, an undo: the next key begins a new
    // action.
    void FinishEntry() { Entry = {}; }
    // The value text in box stands for; nothing when it is refused.
    static std::optional<double> Says(const NumberBox& box, const QString& text);
    // Shows value in the box unless the box already says it.
    void ShowNumber(NumberBox& box, double value);
    void RestoreText(const QString& field, const QString& text);
    QFileDialog* ProfileDialog(bool save);
    void Tell(const QString& title, const QString& text);

    Document& Doc;
    std::function<TEngine*()> EngineOf;
    TSoilEditF* SoilEditorP = nullptr;
    bool Showing = false; // the boxes are being filled: their change events are not edits
    bool Typing = false;  // a key typed into a box is being recorded
    NumberBox Boxes[3];   // the end, the first and the second water level
    TypedEntry Entry;
};
