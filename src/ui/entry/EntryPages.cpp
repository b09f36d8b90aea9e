#include "ui/entry/EntryPages.h"

#include "base/Numbers.h"
#include "base/Values.h"
#include "model/ProgramSettings.h"
#include "model/Protocol.h"
#include "ui/document/Document.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/KindPictures.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string_view>

const HistoryField HistoryFields[5] = {
    {"NumerZamowienia", "NumerZamowienia"},
    {"Badal", "Badal"},
    {"Opracowal", "Opracowal"},
    {"Miejsce", "Miejsce"},
    {"NumerUrz", "NumerSondy"},
};

EntryPageSet::EntryPageSet(Document& document, ProgramSettings& settings, const EntryTabs& tabs,
                           QObject* parent)
    : QObject(parent), Doc(document), Settings(settings), Tabs(tabs) {
    for (QWidget* page : Tabs.All())
        page->installEventFilter(this);
    connect(&Doc, &Document::TestReplaced, this, &EntryPageSet::ShowReplacedTest);
    // The header changed elsewhere (an undo, a received sheet): show it. The
    // echo of an edit made here is not shown back into the field being typed.
    connect(&Doc, &Document::HeaderChanged, this, [this] {
        if (StoreDepth != 0)
            return;
        ShowTest();
        // The kind of test or the standard may be among what changed.
        emit KindChanged();
    });
}

bool EntryPageSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        Build(qobject_cast<QWidget*>(watched));
    // Readable kind labels on light and dark schemes alike.
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        watched == Tabs.Method)
        ShowKindControls();
    return QObject::eventFilter(watched, event);
}

TProtocol& EntryPageSet::Test() {
    return Doc.Test();
}

const TProtocol& EntryPageSet::Test() const {
    return Doc.Test();
}

bool EntryPageSet::Store(const std::function<void(TProtocol&)>& store) {
    if (Filling())
        return false;
    ++StoreDepth;
    store(Test());
    Doc.Changed(Document::Part::Header);
    --StoreDepth;
    return true;
}

void EntryPageSet::AddFiller(std::function<void()> fill) {
    Fillers.push_back(std::move(fill));
}

void EntryPageSet::RunFillers(size_t from) {
    ++FillDepth;
    for (size_t i = from; i < Fillers.size(); ++i)
        Fillers[i]();
    --FillDepth;
}

void EntryPageSet::Build(QWidget* page) {
    if (!page || IsBuilt(page))
        return;
    const std::pair<QWidget*, std::function<void()>> builders[] = {
        {Tabs.Method, [this, page] { BuildMethodPage(page); }},
        {Tabs.Description, [this, page] { BuildDescriptionPage(page); }},
        {Tabs.Location, [this, page] { BuildLocationPage(page); }},
        {Tabs.Probe, [this, page] { BuildProbePage(page); }},
        {Tabs.VaneFVT, [this, page] { BuildVanePage(page, false); }},
        {Tabs.VaneSLVT, [this, page] { BuildVanePage(page, true); }},
        {Tabs.Layout, [this, page] { BuildLayoutPage(page); }},
    };
    for (const auto& [ownPage, build] : builders) {
        if (ownPage != page)
            continue;
        BuiltPages.insert(page);
        const size_t firstFiller = Fillers.size();
        // The controls change nothing while they are made and captioned
        // (a combo box selects its first item as it gets one).
        ++FillDepth;
        build();
        ApplyLanguage();
        --FillDepth;
        RunFillers(firstFiller);
        UpdateKindControls();
        return;
    }
}

void EntryPageSet::BuildAll() {
    for (QWidget* page : Tabs.All())
        Build(page);
}

void EntryPageSet::BuildVisibleTo(const QWidget* window) {
    for (QWidget* page : Tabs.All())
        if (page->isVisibleTo(window))
            Build(page);
}

void EntryPageSet::ShowTest() {
    VaneParams& slvt = Test().VaneSLVT;
    // The cone-vane tip measures 40 x 80 mm; a diameter of 80 mm is its
    // height stored in the wrong field.
    if (std::fabs(slvt.D - 80) < 0.00001) {
        slvt.D = 40;
        slvt.H = 80;
    }
    RunFillers(0);
    UpdateKindControls();
}

void EntryPageSet::ShowReplacedTest() {
    // What was typed and refused belonged to the test that went.
    for (const auto& [edit, check] : NumberEdits)
        MarkRefused(edit, QString());
    TellMarks(QString());
    ShowTest();
}

void EntryPageSet::BindText(QWidget* control, TextField field) {
    AddFiller([this, control, field] { TextToControl(control, field(Test())); });
    auto store = [this, control, field] {
        if (const std::optional<std::string> text = TextFromControl(control))
            Store([&](TProtocol& t) { field(t) = *text; });
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, store);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentTextChanged, this, store);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, store);
}

double EntryPageSet::ReadNumber(QLineEdit* edit, const NumberCheck& check) {
    const QString text = edit->text().trimmed();
    const std::optional<double> value = ParseNumber(text.toStdString());
    QString reason;
    if (!text.isEmpty() && !value)
        reason = TrQ("To nie jest liczba - pole pozostanie puste w badaniu i na wydruku.");
    else if (value && check)
        reason = check(*value);
    MarkRefused(edit, reason);
    TellMarks(reason);
    return reason.isEmpty() ? value.value_or(NoValue) : NoValue;
}

void EntryPageSet::TellMarks(const QString& reason) {
    if (!reason.isEmpty()) {
        emit StatusText(reason);
        return;
    }
    // The line goes with the last mark.
    if (!AnyMarked())
        emit StatusText(QString());
}

bool EntryPageSet::AnyMarked() const {
    return std::any_of(NumberEdits.begin(), NumberEdits.end(),
                       [](const auto& field) { return NumberFieldMarked(field.first); });
}

void EntryPageSet::ShowNumber(QLineEdit* edit, double value, int decimals) {
    if (NumberFieldMarked(edit) && !HasValue(value))
        return; // refused text stays as typed, with its mark
    const QString text = NumberText(value, decimals);
    if (edit->text() != text)
        edit->setText(text);
    MarkRefused(edit, QString());
}

void EntryPageSet::BindNumber(QLineEdit* edit, NumberField field, int decimals, NumberCheck check) {
    NumberEdits.emplace_back(edit, check);
    AddFiller([this, edit, field, decimals] { ShowNumber(edit, field(Test()), decimals); });
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field, check] {
        if (Filling())
            return;
        const double value = ReadNumber(edit, check);
        Store([&](TProtocol& t) { field(t) = value; });
    });
}

QComboBox* EntryPageSet::MakeHistory(QWidget* parent, const char* control, const char* nextField,
                                     TextField field) {
    QComboBox* combo = MakeHistoryCombo(parent, control, nextField);
    // The list the window loaded at start; Build's filling guard keeps the
    // first item from becoming the field's text.
    for (const HistoryField& history : HistoryFields)
        if (std::string_view(history.Control) == control)
            AppendHistory(combo, History[history.ListName]);
    BindText(combo, std::move(field));
    return combo;
}

namespace {

QComboBox* HistoryBox(const std::set<QWidget*>& pages, const char* control) {
    for (QWidget* page : pages)
        if (auto* combo = page->findChild<QComboBox*>(control))
            return combo;
    return nullptr;
}

} // namespace

void EntryPageSet::ShowHistory(const HistoryLists& lists) {
    History = lists;
    ++FillDepth;
    for (const HistoryField& history : HistoryFields) {
        QComboBox* combo = HistoryBox(BuiltPages, history.Control);
        if (!combo)
            continue;
        const QString text = combo->currentText();
        combo->clear();
        AppendHistory(combo, History[history.ListName]);
        combo->setEditText(text);
    }
    --FillDepth;
}

std::vector<std::string> EntryPageSet::HistoryItems(const std::string& listName) const {
    for (const HistoryField& history : HistoryFields) {
        if (history.ListName != listName)
            continue;
        if (QComboBox* combo = HistoryBox(BuiltPages, history.Control)) {
            std::vector<std::string> items;
            for (int i = 0; i < combo->count(); ++i)
                items.push_back(combo->itemText(i).toStdString());
            return items;
        }
    }
    const auto given = History.find(listName);
    return given == History.end() ? std::vector<std::string>{} : given->second;
}

QWidget* EntryPageSet::DateWithToday(QWidget* parent, const char* pickerName, const char* todayName,
                                     DateField value, DateStore store) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QDateEdit* picker = MakeDatePicker(row, pickerName);
    auto* today = new QPushButton(row);
    today->setObjectName(todayName);
    layout->addWidget(picker);
    layout->addWidget(today);
    layout->addStretch();
    AddFiller([this, picker, value] { ShowDate(picker, value(Test())); });
    connect(picker, &QDateEdit::dateChanged, this, [this, picker, store] {
        if (const std::optional<QDate> day = PickedDay(picker))
            Store([&](TProtocol& t) { store(t, *day); });
    });
    // Today's date goes into the test through the picker's change at once.
    connect(today, &QPushButton::clicked, picker,
            [picker] { picker->setDate(QDate::currentDate()); });
    return row;
}

bool EntryPageSet::ShowsVanePage(VaneTestKind kind) const {
    const TSheetOptions& sheet = Test().Sheet;
    if (sheet.VaneKind != kind)
        return false;
    switch (kind) {
    case VaneTestKind::FVT:
        return sheet.SupportsFVT;
    case VaneTestKind::SLVT:
        return sheet.SupportsSLVT;
    default:
        return false;
    }
}

QString EntryPageSet::KindRefusal(VaneTestKind kind) const {
    const TSheetOptions& sheet = Test().Sheet;
    // PN-B-04452 is the one standard here with rules for vane tests; the
    // others (and the user formula) evaluate dynamic probing only.
    if (kind == VaneTestKind::FVT && !sheet.SupportsFVT)
        return TrQ("Badanie krzyżakiem FVT nie jest dostępne dla wybranej normy - badania "
                   "krzyżakowe obejmuje tylko norma PN-B-04452. Aby wybrać ten typ badania, "
                   "zmień najpierw normę.");
    if (kind == VaneTestKind::SLVT && !sheet.SupportsSLVT)
        return TrQ("Badanie sondą stożkowo-krzyżakową SLVT nie jest dostępne dla wybranej normy - "
                   "badania krzyżakowe obejmuje tylko norma PN-B-04452. Aby wybrać ten typ "
                   "badania, zmień najpierw normę.");
    if (kind == VaneTestKind::None && !sheet.SupportsDP)
        return TrQ("Wybrana norma nie obejmuje sondowania dynamicznego.");
    return QString();
}

void EntryPageSet::ChooseKind(VaneTestKind kind) {
    if (Filling())
        return;
    if (const QString why = KindRefusal(kind); !why.isEmpty()) {
        // The kind stays what it was; the button goes back to it.
        ShowKindControls();
        Ask::Warning(KindButtons[static_cast<int>(kind)], TrQ("Uwaga!"), why);
        return;
    }
    const bool stored = Store([kind](TProtocol& t) {
        t.Sheet.SetVaneKind(kind);
        // The cone-vane probe is driven with the light probe.
        if (kind == VaneTestKind::SLVT)
            t.SetProbeType(ProbeKind::DPL);
    });
    if (!stored)
        return;
    if (kind == VaneTestKind::SLVT && ProbeList) {
        ++FillDepth;
        ProbeList->setCurrentIndex(static_cast<int>(ProbeKind::DPL));
        --FillDepth;
    }
    UpdateKindControls();
    emit KindChanged();
}

void EntryPageSet::UpdateKindControls() {
    ++FillDepth;
    ShowKindControls();
    // The probe of a cone-vane test is fixed.
    if (ProbeList)
        ProbeList->setEnabled(Test().Sheet.VaneKind != VaneTestKind::SLVT);
    --FillDepth;
}

void EntryPageSet::ShowKindControls() {
    if (!IsBuilt(Tabs.Method))
        return;
    const TSheetOptions& sheet = Test().Sheet;
    VerificationPanel->setVisible(sheet.Norm != EvaluationNorm::User);
    FormulaPanel->setVisible(sheet.Norm == EvaluationNorm::User);
    const bool supported[3] = {sheet.SupportsDP, sheet.SupportsFVT, sheet.SupportsSLVT};
    // Blue (the scheme's link colour: a light blue on the dark schemes)
    // where the standard admits the kind, red where it does not; a lighter
    // red on the dark schemes, where the dark one does not stand out.
    const QPalette& palette = QApplication::palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const QString admittedColour = palette.color(QPalette::Link).name();
    const QString refusedColour = dark ? "#ff8a80" : "#c62828";
    for (int kind = 0; kind < 3; ++kind) {
        const auto code = static_cast<VaneTestKind>(kind);
        const bool chosen = sheet.VaneKind == code;
        KindButtons[kind]->setChecked(chosen);
        KindButtons[kind]->setIcon(QIcon(KindPictures::Picture(code, chosen, 72)));
        // The reason is at hand before the click.
        KindButtons[kind]->setToolTip(KindRefusal(code));
        QLabel* label = KindSupported[kind];
        label->setProperty("supported", supported[kind]);
        label->setStyleSheet(
            "QLabel { color: " + (supported[kind] ? admittedColour : refusedColour) +
            "; font-weight: bold; }");
    }
}
