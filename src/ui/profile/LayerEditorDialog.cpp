/*
 * Runs a modal editor for one soil layer. Open hands a LayerEditor to the dialog, and Fill shows
 * that editor's fields in the widgets. ReadFields gathers the widgets back into a
 * LayerEditorFields, which goes to the editor on acceptance; a catalogue pick sends it through
 * ApplySoilCatalogueEntry and then shows it again. Captions are set by object name from the
 * EditorCaptions table, so each widget's object name must match a table row. The members Editor,
 * Colour, SizeTyped and FirstFill carry state between one opening and the calls made during it.
 */
#include "ui/profile/LayerEditorDialog.h"

#include "model/Engine.h"
#include "model/GeoProfile.h"
#include "ui/profile/SoilCatalogueMenu.h"
#include "ui/profile/SoilSymbolPreview.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The int holds 0x00BBGGRR, with red in the lowest byte. For example, 0x000080FF gives red 255,
// green 128 and blue 0.
QColor ToQColor(int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Reverses ToQColor and drops alpha, so the top byte is always zero and a round trip returns the
// same value.
int32_t FromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The colour swatch "Kolor na arkuszu": a framed rectangle of the layer's
// colour that opens the colour dialog on a left click.
class ColourSwatch : public QWidget {
public:
    // The object name "Col" is what the ColLabel row and tests look for.
    explicit ColourSwatch(QWidget* parent) : QWidget(parent) {
        setObjectName("Col");
        setFixedSize(64, 22);
        setCursor(Qt::PointingHandCursor);
    }
    // The colour that paintEvent fills with. OnClick is set by BuildCharacteristicsColumn.
    QColor Colour = Qt::white;
    std::function<void()> OnClick;

protected:
    // The frame rectangle is shrunk by one pixel on the right and bottom so that the 1-px pen
    // stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Colour);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Other buttons, or a swatch without OnClick, do nothing.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && OnClick)
            OnClick();
    }
};

// Checks the button of the group with this id, or none (a QButtonGroup
// that is exclusive refuses to uncheck its last checked button).
void CheckOnly(QButtonGroup* group, int id) {
    // An id that no button carries, such as -1, leaves every button unchecked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(group->id(b) == id);
    group->setExclusive(true);
}

// Control is an object name, Key is the Polish caption handed to SetCaption, and Trailer is text
// appended to it, such as ":".
struct CaptionRow {
    const char* Control;
    const char* Key;
    const char* Trailer;
};

// Each Control must equal an object name given in BuildLayerColumn, BuildCharacteristicsColumn or
// Build. Group boxes are captioned here too.
const CaptionRow EditorCaptions[] = {
    {"StartLabel", "Początek profilu na głębokości", ""},
    {"SizeLabel", "Rozmiar profilu / grubość warstwy", ""},
    {"InfoLabel", "Rodzaj gruntu", ""},
    {"Grunt", "Dodaj grunt", ""},
    {"W1", "gleba (nie brana pod uwagę w prezentacji danych i obliczeń)", ""},
    {"W2", "określona warstwa gruntowa", ":"},
    {"Characteristics",
     "Charakterystyka ogólna warstwy gruntu (wymagane do analizy zgodności z normą)", ""},
    {"P1", "piasek", ""},
    {"P2", "pospółka", ""},
    {"P3", "inny", ""},
    {"GradingLabel", "Grunt dobrze uziarniony", ":"},
    {"G1", "tak", ""},
    {"G2", "nie", ""},
    {"WspULabel", "Wsp. różnoziarnistości U", ""},
    {"ColLabel", "Kolor na arkuszu", ""},
    {"Purpose", "Przeznaczenie do badań", ""},
    {"TB1", "SONDOWANIE DYN.", ""},
    {"TB2", "ŚCINANIE KRZYŻAKIEM", ""},
    {"ShearCharacteristics", "Charakterystyka do badań ścinania FVT/SLVT", ""},
    {"GR1", "organiczny", ""},
    {"GR2", "spoisty", ""},
    {"GR3", "niespoisty", ""},
    {"GR4", "nieznany", ""},
    {"WspKorLabel", "Współczynnik korekcyjny", ""},
    {"ShowWarn", "Pokazuj ostrzeżenie przy zamknięciu", ""},
    {"AcceptButton", "Akceptuj", ""},
    {"CancelButton", "Anuluj", ""},
};

// The label stays blank until ApplyLanguage captions it by this name.
QLabel* NamedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Every widget created through this helper can be found by name, by SetCaption and by tests.
template <typename T> T* Named(const char* name, QWidget* parent) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// The width limit of 90 px keeps the number fields short in both columns.
QLineEdit* NumberBox(const char* name, QWidget* parent) {
    auto* edit = Named<QLineEdit>(name, parent);
    edit->setMaximumWidth(90);
    // "3.8" becomes "3,8"; "abc" stays, marked red, rather than vanish.
    MakeNumberField(edit);
    return edit;
}

} // namespace

// Build must come first, because ApplyLanguage writes to ShowWarn, WspCULabel and HelpMemo.
TSoilEditF::TSoilEditF(TEngine& engine, QWidget* parent) : QDialog(parent), Engine(engine) {
    setObjectName("TSoilEditF");
    setModal(true);
    Build();
    ApplyLanguage();
}

TSoilEditF::~TSoilEditF() = default;

void TSoilEditF::Build() {
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildLayerColumn(), 1);
    columns->addWidget(BuildCharacteristicsColumn());

    // The buttons are created here rather than in a column, so they sit below both columns.
    ShowWarn = Named<QCheckBox>("ShowWarn", this);
    AcceptButton = Named<QPushButton>("AcceptButton", this);
    CancelButton = Named<QPushButton>("CancelButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShowWarn);
    buttons->addStretch();
    buttons->addWidget(AcceptButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Enter must not reach a default button: in Start it moves on to Size,
    // in Size it accepts, in the description it starts a new line.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(AcceptButton, &QPushButton::clicked, this, &TSoilEditF::Accept);
    connect(CancelButton, &QPushButton::clicked, this, &TSoilEditF::Cancel);
    connect(Grunt, &QPushButton::clicked, this, &TSoilEditF::GruntClick);
    // Enter in Start moves the focus to Size instead of accepting.
    connect(Start, &QLineEdit::returnPressed, Size, qOverload<>(&QWidget::setFocus));
    connect(Size, &QLineEdit::returnPressed, this, &TSoilEditF::Accept);
    // Only what the user types counts as a new thickness, not the fill.
    connect(Size, &QLineEdit::textEdited, this, [this] { SizeTyped = true; });
    // A throwaway layer turns the lines into a name by the same rules as the real layer, so the
    // preview shows the name the layer would get.
    connect(Info, &QPlainTextEdit::textChanged, this, [this] {
        TGeoProfileItem layer(0.0, std::string(), Colour);
        layer.SetNameFromLines(ReadFields().DescriptionLines);
        Preview->SetName(layer.Name);
    });

    // The menu is created empty; Fill fills it each time the dialog opens.
    Grunt1 = new SoilCatalogueMenu(this);
    Grunt1->OnPick = [this](const SoilMenuItem& item) { SoilPicked(item); };
}

// Row 0 holds Start with "m", row 1 holds Size with "m", and row 2 holds the description block
// across all four columns. Column 3 stretches, which pushes the fields to the left.
QWidget* TSoilEditF::BuildLayerColumn() {
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    Start = NumberBox("Start", column);
    Size = NumberBox("Size", column);
    grid->addWidget(NamedLabel("StartLabel", column), 0, 0);
    grid->addWidget(Start, 0, 1);
    grid->addWidget(new QLabel("m", column), 0, 2);
    grid->addWidget(NamedLabel("SizeLabel", column), 1, 0);
    grid->addWidget(Size, 1, 1);
    grid->addWidget(new QLabel("m", column), 1, 2);
    grid->setColumnStretch(3, 1);

    auto* info = new QGridLayout;
    info->addWidget(NamedLabel("InfoLabel", column), 0, 0, 1, 2);
    Info = Named<QPlainTextEdit>("Info", column);
    // Tab leaves the memo instead of inserting a tab into the symbol.
    Info->setTabChangesFocus(true);
    // One memo line is one line of the symbol: never wrapped.
    Info->setLineWrapMode(QPlainTextEdit::NoWrap);
    Info->setMinimumWidth(260);
    Preview = new SoilSymbolPreview(column);
    info->addWidget(Info, 1, 0);
    info->addWidget(Preview, 1, 1);
    Grunt = Named<QPushButton>("Grunt", column);
    auto* gruntRow = new QHBoxLayout;
    gruntRow->addWidget(Grunt);
    gruntRow->addStretch();
    info->addLayout(gruntRow, 2, 0, 1, 2);
    // The height holds exactly the five lines ApplyLanguage writes, plus 12 px of frame.
    HelpMemo = Named<QPlainTextEdit>("HelpMemo", column);
    HelpMemo->setReadOnly(true);
    HelpMemo->setFocusPolicy(Qt::NoFocus);
    HelpMemo->setFixedHeight(HelpMemo->fontMetrics().lineSpacing() * 5 + 12);
    info->addWidget(HelpMemo, 3, 0, 1, 2);
    // The description row takes the spare height, not the help memo.
    info->setRowStretch(1, 1);
    grid->addLayout(info, 2, 0, 1, 4);
    grid->setRowStretch(2, 1);
    return column;
}

QWidget* TSoilEditF::BuildCharacteristicsColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // Id 1 marks topsoil and id 0 a defined layer. ReadFields reads W1 directly.
    W1 = Named<QRadioButton>("W1", column);
    W2 = Named<QRadioButton>("W2", column);
    TopsoilGroup = new QButtonGroup(this);
    TopsoilGroup->addButton(W1, 1);
    TopsoilGroup->addButton(W2, 0);
    layout->addWidget(W1);
    layout->addWidget(W2);

    auto* general = Named<QGroupBox>("Characteristics", column);
    auto* g = new QGridLayout(general);
    P1 = Named<QRadioButton>("P1", general);
    P2 = Named<QRadioButton>("P2", general);
    P3 = Named<QRadioButton>("P3", general);
    // The ids are SoilKind values, so ReadFields casts checkedId straight back.
    SoilTypeGroup = new QButtonGroup(this);
    SoilTypeGroup->addButton(P1, int(SoilKind::Sand));
    SoilTypeGroup->addButton(P2, int(SoilKind::SandGravel));
    SoilTypeGroup->addButton(P3, int(SoilKind::Other));
    auto* types = new QHBoxLayout;
    for (QRadioButton* b : {P1, P2, P3})
        types->addWidget(b);
    types->addStretch();
    g->addLayout(types, 0, 0, 1, 2);
    G1 = Named<QRadioButton>("G1", general);
    G2 = Named<QRadioButton>("G2", general);
    // The ids 1 and 0 match int(WellGraded), which ShowFields passes to CheckOnly.
    GradingGroup = new QButtonGroup(this);
    GradingGroup->addButton(G1, 1);
    GradingGroup->addButton(G2, 0);
    auto* grading = new QHBoxLayout;
    grading->addWidget(NamedLabel("GradingLabel", general));
    grading->addWidget(G1);
    grading->addWidget(G2);
    grading->addStretch();
    g->addLayout(grading, 1, 0, 1, 2);
    WspU = NumberBox("WspU", general);
    WspCU = NumberBox("WspCU", general);
    // Rich text lets ApplyLanguage add a subscript.
    WspCULabel = NamedLabel("WspCULabel", general);
    WspCULabel->setTextFormat(Qt::RichText);
    g->addWidget(NamedLabel("WspULabel", general), 2, 0);
    g->addWidget(WspU, 2, 1);
    g->addWidget(WspCULabel, 3, 0);
    g->addWidget(WspCU, 3, 1);
    // Col is stored as a plain QWidget*, but SetSwatchColour casts it back to ColourSwatch, so it
    // must stay one.
    auto* swatch = new ColourSwatch(general);
    swatch->OnClick = [this] { ColMouseDown(); };
    Col = swatch;
    g->addWidget(NamedLabel("ColLabel", general), 4, 0);
    g->addWidget(Col, 4, 1);
    layout->addWidget(general);

    auto* purpose = Named<QGroupBox>("Purpose", column);
    auto* p = new QHBoxLayout(purpose);
    TB1 = Named<QCheckBox>("TB1", purpose);
    TB2 = Named<QCheckBox>("TB2", purpose);
    p->addWidget(TB1);
    p->addWidget(TB2);
    p->addStretch();
    layout->addWidget(purpose);

    auto* shear = Named<QGroupBox>("ShearCharacteristics", column);
    auto* s = new QGridLayout(shear);
    GR1 = Named<QRadioButton>("GR1", shear);
    GR2 = Named<QRadioButton>("GR2", shear);
    GR3 = Named<QRadioButton>("GR3", shear);
    GR4 = Named<QRadioButton>("GR4", shear);
    // As with the soil type, the ids are SoilCategory values.
    CategoryGroup = new QButtonGroup(this);
    CategoryGroup->addButton(GR1, int(SoilCategory::Organic));
    CategoryGroup->addButton(GR2, int(SoilCategory::Cohesive));
    CategoryGroup->addButton(GR3, int(SoilCategory::NonCohesive));
    CategoryGroup->addButton(GR4, int(SoilCategory::Unknown));
    s->addWidget(GR1, 0, 0);
    s->addWidget(GR2, 0, 1);
    s->addWidget(GR3, 1, 0);
    s->addWidget(GR4, 1, 1);
    WspKor = NumberBox("WspKor", shear);
    auto* kor = new QHBoxLayout;
    kor->addWidget(NamedLabel("WspKorLabel", shear));
    kor->addWidget(WspKor);
    kor->addStretch();
    s->addLayout(kor, 2, 0, 1, 2);
    layout->addWidget(shear);
    layout->addStretch();
    return column;
}

// Runs from the constructor and again whenever the language changes, and overwrites every caption.
void TSoilEditF::ApplyLanguage() {
    setWindowTitle(TrQ("Edycja profilu gruntowego"));
    for (const CaptionRow& row : EditorCaptions)
        SetCaption(this, row.Control, row.Key, row.Trailer);
    ShowWarn->setToolTip(TrQ("Pokazuje ostrzeżenie w przypadku niewypełnienia wymaganych pól"));
    // "C" with the subscript "U" where the language writes the coefficient
    // so; a translation that names it otherwise ("CC") is shown as it is.
    const QString cu = TrQ("Wsp. różnorodności C");
    // The label is rich text, hence the escaping. For example, "Wsp. różnorodności C" ends in " C"
    // and is shown with a subscript U.
    WspCULabel->setText(cu.toHtmlEscaped() + (cu.endsWith(" C") ? "<sub>U</sub>" : ""));
    // These are the five lines HelpMemo's fixed height is sized for.
    HelpMemo->setPlainText(TrQ("Do zapisania symboli specjalnych użyj notacji", ":") + "\n\n" +
                           TrQ("- pi = symbol") + "\n" + TrQ("- [x] = indeks dolny dla (x)") +
                           "\n" + TrQ("- # - separator końca linii (przełamanie linii)"));
}

// The editor receives the profile only; the layer it makes joins the profile in
// LayerEditor::Accept.
bool TSoilEditF::EditNewLayer(TGeoProfile& profile) {
    return Open(std::make_unique<LayerEditor>(profile));
}

bool TSoilEditF::EditLayer(TGeoProfile& profile, TGeoProfileItem& layer) {
    return Open(std::make_unique<LayerEditor>(profile, layer));
}

// Editor must be set before Fill, because Fill reads Editor->Shown().
bool TSoilEditF::Open(std::unique_ptr<LayerEditor> editor) {
    Editor = std::move(editor);
    Fill();
    const bool accepted = exec() == QDialog::Accepted;
    // A new layer that was not accepted goes with its editor.
    Editor.reset();
    return accepted;
}

void TSoilEditF::Fill() {
    // This is reset before the fields are shown, so each opening starts counting anew.
    SizeTyped = false;
    // The setting is read only on the first opening. Later openings keep the box as it stands, and
    // StoreShowWarn writes it back on every close.
    if (FirstFill) {
        ShowWarn->setChecked(Engine.Settings.ShowLayerEditorWarning);
        FirstFill = false;
    }
    // The captions follow the language the menu is opened in.
    Grunt1->Rebuild(BuildSoilCatalogueMenu());
    ShowFields(Editor->Shown());
}

void TSoilEditF::ShowFields(const LayerEditorFields& f) {
    (f.Topsoil ? W1 : W2)->setChecked(true);
    QStringList lines;
    for (const std::string& line : f.DescriptionLines)
        lines << Q(line);
    Info->setPlainText(lines.join('\n'));
    // The cursor goes to the end, so typing continues after the last line.
    Info->moveCursor(QTextCursor::End);
    Start->setText(Q(f.StartText));
    Size->setText(Q(f.SizeText));
    // GradingKnown false gives -1, which checks neither button; true checks G1 (id 1) or G2 (id
    // 0).
    CheckOnly(GradingGroup, f.GradingKnown ? int(f.WellGraded) : -1);
    TB1->setChecked(f.ForDP);
    TB2->setChecked(f.ForVane);
    CheckOnly(CategoryGroup, int(f.Category));
    CheckOnly(SoilTypeGroup, int(f.SoilType));
    WspKor->setText(Q(f.WspKorText));
    WspU->setText(Q(f.UText));
    WspCU->setText(Q(f.CUText));
    SetSwatchColour(f.Colour);
}

LayerEditorFields TSoilEditF::ReadFields() const {
    LayerEditorFields f;
    // One line per memo line; blank lines after the last text mean nothing.
    QStringList lines = Info->toPlainText().split('\n');
    // Only trailing blank lines are dropped. For example, "Piasek\n\n" reads as one line, while
    // blank lines between text are kept.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        f.DescriptionLines.push_back(line.toStdString());
    f.Topsoil = W1->isChecked();
    // checkedId is -1 when nothing is checked, and std::max turns that into the kind whose value
    // is 0.
    f.SoilType = static_cast<SoilKind>(std::max(SoilTypeGroup->checkedId(), 0));
    f.GradingKnown = GradingGroup->checkedId() >= 0;
    f.WellGraded = G1->isChecked();
    // The same clamping applies to the category.
    f.Category = static_cast<SoilCategory>(std::max(CategoryGroup->checkedId(), 0));
    f.Colour = Colour;
    f.StartText = Start->text().toStdString();
    f.SizeText = Size->text().toStdString();
    f.UText = WspU->text().toStdString();
    f.CUText = WspCU->text().toStdString();
    f.WspKorText = WspKor->text().toStdString();
    f.ForDP = TB1->isChecked();
    f.ForVane = TB2->isChecked();
    return f;
}

// The field, the swatch and the symbol preview are kept on one colour. update() schedules the
// swatch's repaint.
void TSoilEditF::SetSwatchColour(int32_t colour) {
    Colour = colour;
    auto* swatch = static_cast<ColourSwatch*>(Col);
    swatch->Colour = ToQColor(colour);
    swatch->update();
    Preview->SetColour(colour);
}

void TSoilEditF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the dialog is on screen: the description takes the keyboard, and
    // a new layer starts with the catalogue open under "Dodaj grunt" (the
    // pointer stays where the user left it).
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        Info->setFocus(Qt::OtherFocusReason);
        // Only a new layer opens the catalogue by itself.
        if (Editor && Editor->IsNew())
            GruntClick();
    });
}

void TSoilEditF::GruntClick() {
    Grunt1->PopupUnder(Grunt);
}

// The current fields are read first, so everything typed survives the catalogue entry being
// applied over them.
void TSoilEditF::SoilPicked(const SoilMenuItem& item) {
    LayerEditorFields fields = ReadFields();
    ApplySoilCatalogueEntry(fields, item);
    ShowFields(fields);
    // The entry decides which field, if any, takes the keyboard next.
    switch (fields.Focus) {
    case SoilEditorFocus::Start:
        Start->setFocus(Qt::OtherFocusReason);
        break;
    case SoilEditorFocus::Size:
        Size->setFocus(Qt::OtherFocusReason);
        break;
    case SoilEditorFocus::None:
        break;
    }
}

void TSoilEditF::ColMouseDown() {
    // The dialog is preset to the current colour. Closing it without accepting changes nothing.
    QColorDialog dialog(ToQColor(Colour), this);
    dialog.setObjectName("ColorDialog");
    // Qt's own dialog: the same on every desktop and drivable in tests.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        SetSwatchColour(FromQColor(dialog.selectedColor()));
}

// Called on both Accept and Cancel, so the box's state persists either way.
void TSoilEditF::StoreShowWarn() {
    Engine.Settings.ShowLayerEditorWarning = ShowWarn->isChecked();
}

QStringList TSoilEditF::MissingFields() const {
    const LayerEditorFields f = ReadFields();
    QStringList missing;
    if (f.DescriptionLines.empty())
        missing << TrQ("Rodzaj gruntu");
    // Topsoil takes no part in the evaluation: it needs no characteristics.
    if (f.Topsoil)
        return missing;
    // A missing type is named by the captions of all three choices, joined with " / ".
    if (f.SoilType == SoilKind::None)
        missing << TrQ("piasek") + " / " + TrQ("pospółka") + " / " + TrQ("inny");
    if (!f.GradingKnown)
        missing << TrQ("Grunt dobrze uziarniony");
    // The uniformity of a sand decides its conformity (PN-B-04452: U > 3).
    if (f.SoilType == SoilKind::Sand && WspU->text().trimmed().isEmpty())
        missing << TrQ("Wsp. różnoziarnistości U");
    return missing;
}

void TSoilEditF::Accept() {
    // Accept resets Editor, so a second Enter in Size, arriving after acceptance, returns here.
    if (!Editor)
        return;
    if (ShowWarn->isChecked()) {
        const QStringList missing = MissingFields();
        // The question defaults to No, and any answer but Yes keeps the dialog open.
        if (!missing.isEmpty() &&
            Ask::Question(this, TrQ("Uwaga!"),
                          TrQ("Warstwa nie ma wypełnionych pól wymaganych do analizy zgodności "
                              "z normą") +
                              ":\n- " + missing.join("\n- ") + "\n\n" +
                              TrQ("Zaakceptować warstwę mimo to?"),
                          {btYes, btNo}, btNo) != btYes)
            return; // back to the editor, everything typed kept
    }
    // SizeTyped tells the editor whether the thickness was typed or only filled in.
    Editor->Accept(ReadFields(), SizeTyped);
    Editor.reset(); // the layer is the profile's now; a second Enter changes nothing
    StoreShowWarn();
    // This ends exec() in Open, which then returns true.
    done(QDialog::Accepted);
}

// The editor is left untouched here; Open drops it after exec returns.
void TSoilEditF::Cancel() {
    StoreShowWarn();
    done(QDialog::Rejected);
}

// Routing Escape and the close button through Cancel stores the ShowWarn box, just as "Anuluj"
// does.
void TSoilEditF::reject() {
    Cancel();
}
