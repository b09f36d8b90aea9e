#include "ui/profile/ProfilePage.h"

#include "base/Numbers.h"
#include "base/Values.h"
#include "files/ProfileFile.h"
#include "model/Engine.h"
#include "ui/document/Document.h"
#include "ui/profile/LayerEditorDialog.h"
#include "ui/profile/LayerParametersPanel.h"
#include "ui/profile/ProfileGrid.h"
#include "ui/profile/ProfileModel.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

struct CaptionRow {
    const char* Control;
    const char* Key;
};

const CaptionRow PageCaptions[] = {
    {"ProfGroup", "PROFIL LITOLOGICZNY - POSTAĆ TABELARYCZNA"},
    {"AddG", "Dodaj warstwę gruntu"},
    {"EditG", "Edytuj"},
    {"DeleteB", "Usuń wybrany"},
    {"ClearProfile", "Wyczyść (skasuj) profil"},
    {"EndProfileLabel", "Koniec profilu na głębokości"},
    {"WaterLabel", "Poziom wód"},
    {"WodCanc", "Usuń"},
    {"ProfileFiles", "Pliki profilu gruntu Ardelven Quistra"},
    {"LoadProfileButton", "Załaduj..."},
    {"SaveProfileButton", "Zapisz"},
};

constexpr int EndDecimals = 1;
constexpr int WaterDecimals = 2;
constexpr int BoxWidth = 90; // px

template <typename T> T* Named(const char* name, QWidget* parent) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

QComboBox* NumberCombo(const char* name, QWidget* parent) {
    auto* combo = Named<QComboBox>(name, parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedWidth(BoxWidth);
    // The end depth and water levels: "." becomes ",", text that is not a
    // number is marked red and kept, as in every number field.
    MakeNumberField(combo);
    return combo;
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a number box go to the window's Edit
// actions, not to the box's own undo of its text: every key typed there is
// an edit of the document's history already, so undo takes back the whole
// number typed (or the action before it), as everywhere else. Installed on
// the combo box and on its line edit, which both see the keys.
class HistoryKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo) &&
            key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
            return false;
        // Not overridden: the window's shortcuts take the key. A key press
        // that still arrives (nothing to undo) is not the box's either.
        event->setAccepted(event->type() == QEvent::KeyPress);
        return true;
    }
};

QString ProfileFilter() {
    return TrQ("Pliki profilu gruntu Ardelven Quistra") + " (*.pg)";
}

} // namespace

LithologicalProfilePage::LithologicalProfilePage(Document& doc, QWidget* tabProf)
    : QWidget(tabProf), Doc(doc),
      // The window goes after its document: a grid hidden on the way asks
      // for its rows and finds none.
      EngineOf([document = QPointer<Document>(&doc)]() -> TEngine* {
          return document ? &document->Engine() : nullptr;
      }) {
    setObjectName("ProfilePage");
    auto* outer = new QVBoxLayout(tabProf);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(this);

    Model = new ProfileModel(
        [this]() -> TGeoProfile* {
            TEngine* engine = EngineOf();
            return engine ? &engine->Protocol->Profile : nullptr;
        },
        [this] { MarkModified(); }, this);
    Model->Record = [this](const std::function<bool()>& change) {
        return Record("edycję warstwy", change);
    };

    auto* group = Named<QGroupBox>("ProfGroup", this);
    auto* groupLayout = new QVBoxLayout(group);
    Tab2 = new ProfileGrid(Model, group);
    Tab2->OnAdd = [this] { AddLayer(); };
    Tab2->OnEdit = [this](int row) { EditRow(row); };
    Tab2->OnDelete = [this](int row) { DeleteRow(row); };
    groupLayout->addWidget(Tab2, 1);
    auto* commands = new QHBoxLayout;
    AddG = Named<QPushButton>("AddG", group);
    EditG = Named<QPushButton>("EditG", group);
    DeleteB = Named<QPushButton>("DeleteB", group);
    ClearProfile = Named<QPushButton>("ClearProfile", group);
    for (QPushButton* b : {AddG, EditG, DeleteB, ClearProfile})
        commands->addWidget(b);
    commands->addStretch();
    groupLayout->addLayout(commands);

    auto* params = Named<QGroupBox>("ProfileParams", this);
    auto* grid = new QGridLayout(params);
    EndProfile = NumberCombo("EndProfile", params);
    Water1 = NumberCombo("Water1", params);
    Water2 = NumberCombo("Water2", params);
    WodCanc = Named<QPushButton>("WodCanc", params);
    auto* endLabel = Named<QLabel>("EndProfileLabel", params);
    auto* waterLabel = Named<QLabel>("WaterLabel", params);
    grid->addWidget(endLabel, 0, 0);
    grid->addWidget(EndProfile, 0, 1);
    grid->addWidget(new QLabel("m", params), 0, 2);
    grid->addWidget(waterLabel, 1, 0);
    grid->addWidget(Water1, 1, 1);
    grid->addWidget(Water2, 1, 2);
    grid->addWidget(new QLabel("m", params), 1, 3);
    grid->addWidget(WodCanc, 1, 4);
    grid->setColumnStretch(5, 1);

    auto* files = Named<QGroupBox>("ProfileFiles", this);
    auto* fileRow = new QHBoxLayout(files);
    LoadProfileButton = Named<QPushButton>("LoadProfileButton", files);
    SaveProfileButton = Named<QPushButton>("SaveProfileButton", files);
    fileRow->addWidget(LoadProfileButton);
    fileRow->addWidget(SaveProfileButton);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(params);
    bottom->addWidget(files);
    bottom->addStretch();
    LayerParamsPanel = new LayerParametersPanel(EngineOf, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 3);
    layout->addLayout(bottom);
    layout->addWidget(LayerParamsPanel, 2);

    connect(AddG, &QPushButton::clicked, this, &LithologicalProfilePage::AddGClick);
    connect(EditG, &QPushButton::clicked, this, &LithologicalProfilePage::EditGClick);
    connect(DeleteB, &QPushButton::clicked, this, &LithologicalProfilePage::DeleteBClick);
    connect(ClearProfile, &QPushButton::clicked, this, &LithologicalProfilePage::ClearProfileClick);
    connect(WodCanc, &QPushButton::clicked, this, &LithologicalProfilePage::WodCancClick);
    connect(LoadProfileButton, &QPushButton::clicked, this,
            &LithologicalProfilePage::LoadProfileClick);
    connect(SaveProfileButton, &QPushButton::clicked, this,
            &LithologicalProfilePage::SaveProfileClick);
    // The end moves the last layer's bottom; an empty end is 0, an empty
    // water box no level.
    Boxes[0] = {EndProfile, &TGeoProfile::End, 0.0, EndDecimals,
                "wpisanie głębokości końca profilu"};
    Boxes[1] = {Water1, &TGeoProfile::Water1, NoValue, WaterDecimals,
                "wpisanie pierwszego poziomu wód"};
    Boxes[2] = {Water2, &TGeoProfile::Water2, NoValue, WaterDecimals,
                "wpisanie drugiego poziomu wód"};
    auto* historyKeys = new HistoryKeys(this);
    for (NumberBox& box : Boxes) {
        box.Box->installEventFilter(historyKeys);
        box.Box->lineEdit()->installEventFilter(historyKeys);
        connect(box.Box, &QComboBox::editTextChanged, this,
                [this, &box](const QString& text) { NumberBoxChange(box, text); });
        connect(box.Box->lineEdit(), &QLineEdit::editingFinished, this,
                &LithologicalProfilePage::FinishEntry);
        connect(box.Box, &QComboBox::activated, this, &LithologicalProfilePage::FinishEntry);
    }

    // Undo and redo change the profile behind the grid.
    connect(&Doc, &Document::ProfileChanged, this, &LithologicalProfilePage::ShowProfile);
    connect(&Doc, &Document::FieldTextRestored, this, &LithologicalProfilePage::RestoreText);
    // A new test starts without entries (its history is new).
    connect(&Doc, &Document::TestReplaced, this, &LithologicalProfilePage::FinishEntry);

    ApplyLanguage();
}

LithologicalProfilePage::~LithologicalProfilePage() = default;

bool LithologicalProfilePage::Record(const char* name, const std::function<bool()>& change) {
    return Doc.Record(Document::Part::Profile, name, change);
}

TGeoProfile& LithologicalProfilePage::Profile() const {
    return Engine().Protocol->Profile;
}

void LithologicalProfilePage::MarkModified() {
    Engine().MarkModified();
}

void LithologicalProfilePage::ApplyLanguage() {
    for (const CaptionRow& row : PageCaptions)
        SetCaption(this, row.Control, row.Key);
    Model->Recaption();
    LayerParamsPanel->ApplyLanguage();
}

void LithologicalProfilePage::RefreshLayerParameters() {
    LayerParamsPanel->Refresh();
}

void LithologicalProfilePage::ShowProfile() {
    // Anything but the entry's own keys (undo, redo, a loaded profile, a
    // new test) ends the entry.
    if (!Typing)
        FinishEntry();
    // The window refreshes whenever it is activated: a cell being typed
    // into keeps its text (a redraw would put the stored value back).
    if (Tab2->Editing()) {
        Tab2->viewport()->update();
        ShowBoxes();
        return;
    }
    Reload(Tab2->currentIndex().isValid() ? Tab2->currentIndex().row() : 0);
}

void LithologicalProfilePage::Reload(int currentRow) {
    const int column = Tab2->currentIndex().isValid() ? Tab2->currentIndex().column() : 0;
    Model->Reload();
    Tab2->setCurrentIndex(Model->index(std::clamp(currentRow, 0, Model->rowCount() - 1), column));
    ShowBoxes();
}

void LithologicalProfilePage::ShowBoxes() {
    if (!EngineOf())
        return;
    for (NumberBox& box : Boxes)
        ShowNumber(box, Profile().*box.Value);
}

void LithologicalProfilePage::ShowNumber(NumberBox& box, double value) {
    // A refresh leaves what the user typed: "2," for 2.0, or text refused
    // as no number over the value it was typed over, which stays marked
    // until it is mended.
    const std::optional<double> said = Says(box, box.Box->currentText());
    if (said ? *said == value : value == box.Kept)
        return;
    QScopedValueRollback showing(Showing, true);
    box.Box->setEditText(HasValue(value) ? QString::fromStdString(FormatNumber(value, box.Decimals))
                                         : QString());
    box.Kept = value;
}

void LithologicalProfilePage::NumberBoxChange(NumberBox& box, const QString& text) {
    const QString previous = std::exchange(box.Text, text);
    if (Showing || !EngineOf())
        return;
    if (Entry.Box != &box)
        Entry = {&box, Doc.NewEntry(), previous, Profile().*box.Value};
    // Text that is no number is refused: the profile keeps the value the
    // entry began with, and the box keeps the text, marked.
    const double value = Says(box, text).value_or(Entry.Value);
    box.Kept = value;
    const bool movesLastLayer = &box == &Boxes[0];
    // The text that showed the profile as this key found it: the one before
    // the key, unless that was refused (then the profile held what it held
    // when the entry began). Only a key that does not join the entry's
    // action (after a save, say) keeps it.
    const bool previousSaid = Says(box, previous) == std::optional(Profile().*box.Value);
    const Document::Typing typing{
        Entry.Number, {{box.Box->objectName(), previousSaid ? previous : Entry.Text, text}}};
    QScopedValueRollback typingNow(Typing, true);
    Doc.Record(
        Document::Part::Profile, box.Action,
        [&] {
            double& stored = Profile().*box.Value;
            if (stored == value)
                return false;
            stored = value;
            if (movesLastLayer)
                Model->Normalize(); // the last layer's thickness follows
            return true;
        },
        typing);
}

std::optional<double> LithologicalProfilePage::Says(const NumberBox& box, const QString& text) {
    if (text.trimmed().isEmpty())
        return box.Empty;
    return ParseNumber(text.toStdString());
}

void LithologicalProfilePage::RestoreText(const QString& field, const QString& text) {
    for (NumberBox& box : Boxes) {
        if (box.Box->objectName() != field)
            continue;
        FinishEntry();
        QScopedValueRollback showing(Showing, true);
        box.Box->setEditText(text);
        box.Kept = Profile().*box.Value;
    }
}

void LithologicalProfilePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Tab2->setFocus(Qt::OtherFocusReason);
    const int column = Tab2->currentIndex().isValid() ? Tab2->currentIndex().column() : 0;
    Tab2->setCurrentIndex(Model->index(0, column));
}

TSoilEditF& LithologicalProfilePage::SoilEditor() {
    // Built on the first layer edit: the window starts without its cost.
    if (!SoilEditorP)
        SoilEditorP = new TSoilEditF(Engine(), window());
    return *SoilEditorP;
}

void LithologicalProfilePage::AddGClick() {
    AddLayer();
}

void LithologicalProfilePage::EditGClick() {
    EditRow(Tab2->currentIndex().isValid() ? Tab2->currentIndex().row() : -1);
}

void LithologicalProfilePage::DeleteBClick() {
    DeleteRow(Tab2->currentIndex().isValid() ? Tab2->currentIndex().row() : -1);
}

void LithologicalProfilePage::AddLayer() {
    const int row = Tab2->currentIndex().isValid() ? Tab2->currentIndex().row() : 0;
    Record("dodanie warstwy", [this] { return SoilEditor().EditNewLayer(Profile()); });
    Reload(row);
}

void LithologicalProfilePage::EditRow(int row) {
    TGeoProfileItem* layer = Model->LayerAt(row);
    if (!layer)
        return;
    Record("edycję warstwy", [&] { return SoilEditor().EditLayer(Profile(), *layer); });
    Reload(row);
}

void LithologicalProfilePage::DeleteRow(int row) {
    TGeoProfileItem* layer = Model->LayerAt(row);
    if (!layer)
        return;
    Record("usunięcie warstwy", [&] {
        Profile().Items.Remove(layer);
        Profile().Normalize();
        return true;
    });
    Reload(row);
}

void LithologicalProfilePage::ClearProfileClick() {
    Record("wyczyszczenie profilu", [this] {
        Profile().Clear();
        return true;
    });
    Reload(0);
}

void LithologicalProfilePage::WodCancClick() {
    FinishEntry();
    const Document::Typing emptied{0,
                                   {{Water1->objectName(), Water1->currentText(), QString()},
                                    {Water2->objectName(), Water2->currentText(), QString()}}};
    {
        QScopedValueRollback showing(Showing, true);
        Water1->setEditText(QString());
        Water2->setEditText(QString());
    }
    Doc.Record(
        Document::Part::Profile, "usunięcie poziomów wód",
        [this] {
            TGeoProfile& profile = Profile();
            if (!HasValue(profile.Water1) && !HasValue(profile.Water2))
                return false;
            profile.Water1 = NoValue;
            profile.Water2 = NoValue;
            return true;
        },
        emptied);
}

QFileDialog* LithologicalProfilePage::ProfileDialog(bool save) {
    auto* dialog = new QFileDialog(window());
    dialog->setObjectName(save ? "ProfileSaveD" : "ProfileOpenD");
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix("pg");
    dialog->setDirectory(QString::fromStdString(Engine().DataDir));
    dialog->setNameFilter(ProfileFilter());
    dialog->setWindowTitle(save ? TrQ("Zapisz plik profilu gruntu Ardelven Quistra")
                                : TrQ("Załaduj plik profilu gruntu Ardelven Quistra"));
    dialog->selectFile(QString());
    return dialog;
}

void LithologicalProfilePage::Tell(const QString& title, const QString& text) {
    Ask::Warning(this, title, text);
}

void LithologicalProfilePage::LoadProfileClick() {
    std::unique_ptr<QFileDialog> dialog(ProfileDialog(false));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString path = dialog->selectedFiles().first();
    // A refused file (another kind, unreadable, a version this program does
    // not know) leaves the profile as it was; the user is told why.
    FileOperationResult result;
    Record("wczytanie profilu", [&] {
        result = LoadProfileFile(Profile(), path.toStdString());
        return result.ok;
    });
    if (!result.ok) {
        Tell(TrQ("Wystąpił problem"),
             QDir::toNativeSeparators(path) + "\n" + QString::fromStdString(result.error) + "\n" +
                 TrQ("Nie udało się wczytać profilu gruntu; profil pozostał bez zmian."));
        return;
    }
    Reload(0);
    if (result.truncated)
        Tell(TrQ("Uwaga!"), QDir::toNativeSeparators(path) + "\n" +
                                TrQ("Plik kończy się przed ostatnim polem i może być uszkodzony; "
                                    "wczytano dane do miejsca uszkodzenia."));
}

void LithologicalProfilePage::SaveProfileClick() {
    std::unique_ptr<QFileDialog> dialog(ProfileDialog(true));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString path = dialog->selectedFiles().first();
    const FileOperationResult result = SaveProfile(Profile(), path.toStdString());
    if (!result.ok)
        Tell(TrQ("Wystąpił problem"), QDir::toNativeSeparators(path) + "\n" +
                                          QString::fromStdString(result.error) + "\n" +
                                          TrQ("Nie udało się zapisać profilu gruntu."));
    else if (result.lossyText)
        Tell(TrQ("Uwaga!"),
             QDir::toNativeSeparators(path) + "\n" +
                 TrQ("Niektórych znaków nie da się zapisać w stronie kodowej Windows-1250; "
                     "zapisano je jako znak zapytania."));
    Reload(Tab2->currentIndex().isValid() ? Tab2->currentIndex().row() : 0);
}
