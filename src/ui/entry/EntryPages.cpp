#include "ui/entry/EntryPages.h"

#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "model/Engine.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/KindPictures.h"
#include "ui/shell/MainWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <string_view>

EntryPageSet::EntryPageSet(TMainF& main) : QObject(&main), Main(main) {
    for (QWidget* page : {Main.TabNorm, Main.TabDesc, Main.TabLoc, Main.TabHWSD, Main.TabHWFVT,
                          Main.TabHWSLVT, Main.TabUkl})
        page->installEventFilter(this);
}

bool EntryPageSet::eventFilter(QObject* watched, QEvent* event) {
    // The engine the controls are filled from exists once the window is
    // set up; the window is shown only after that.
    if (event->type() == QEvent::Show && Main.EngineP)
        Build(qobject_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

TProtocol& EntryPageSet::Test() {
    return *Main.Engine().Protocol;
}

bool EntryPageSet::Store(const std::function<void(TProtocol&)>& store) {
    if (Filling())
        return false;
    store(Test());
    Main.Engine().MarkModified();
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
        {Main.TabNorm, [this, page] { BuildMethodPage(page); }},
        {Main.TabDesc, [this, page] { BuildDescriptionPage(page); }},
        {Main.TabLoc, [this, page] { BuildLocationPage(page); }},
        {Main.TabHWSD, [this, page] { BuildProbePage(page); }},
        {Main.TabHWFVT, [this, page] { BuildVanePage(page, false); }},
        {Main.TabHWSLVT, [this, page] { BuildVanePage(page, true); }},
        {Main.TabUkl, [this, page] { BuildLayoutPage(page); }},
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
    for (QWidget* page : {Main.TabNorm, Main.TabDesc, Main.TabLoc, Main.TabHWSD, Main.TabHWFVT,
                          Main.TabHWSLVT, Main.TabUkl})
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

void EntryPageSet::BindNumber(QLineEdit* edit, NumberField field, int decimals) {
    AddFiller([this, edit, field, decimals] { ShowNumberEdit(edit, field(Test()), decimals); });
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
        if (!Filling())
            Store([&](TProtocol& t) { field(t) = ReadNumberEdit(edit); });
    });
}

QComboBox* EntryPageSet::MakeHistory(QWidget* parent, const char* control, const char* nextField,
                                     TextField field) {
    QComboBox* combo = MakeHistoryCombo(parent, control, nextField);
    // The list the window loaded at start; Build's filling guard keeps the
    // first item from becoming the field's text.
    for (const HistoryField& history : HistoryFields)
        if (std::string_view(history.Control) == control)
            for (const std::string& item : Main.History[history.ListName])
                combo->addItem(QString::fromStdString(item));
    BindText(combo, std::move(field));
    return combo;
}

void EntryPageSet::ShowHistory() {
    ++FillDepth;
    for (const HistoryField& history : HistoryFields) {
        QComboBox* combo = nullptr;
        for (QWidget* page : BuiltPages)
            if (!combo)
                combo = page->findChild<QComboBox*>(history.Control);
        if (!combo)
            continue;
        const QString text = combo->currentText();
        combo->clear();
        for (const std::string& item : Main.History[history.ListName])
            combo->addItem(QString::fromStdString(item));
        combo->setEditText(text);
    }
    --FillDepth;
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

void EntryPageSet::ChooseKind(VaneTestKind kind) {
    const bool stored = Store([kind](TProtocol& t) {
        t.Sheet.SetVaneKind(kind);
        // The cone-vane probe is driven with the light probe.
        if (kind == VaneTestKind::SLVT)
            t.SetProbeType(ProbeKind::DPL);
    });
    if (!stored)
        return;
    if (kind == VaneTestKind::SLVT && Main.TypSondy) {
        ++FillDepth;
        Main.TypSondy->setCurrentIndex(static_cast<int>(ProbeKind::DPL));
        --FillDepth;
    }
    Main.UpdateKindControls();
}

void EntryPageSet::UpdateKindControls() {
    ++FillDepth;
    ShowKindControls();
    // The probe of a cone-vane test is fixed.
    if (Main.TypSondy)
        Main.TypSondy->setEnabled(Test().Sheet.VaneKind != VaneTestKind::SLVT);
    --FillDepth;
}

void EntryPageSet::ShowKindControls() {
    if (!IsBuilt(Main.TabNorm))
        return;
    const TSheetOptions& sheet = Test().Sheet;
    VerificationPanel->setVisible(sheet.Norm != EvaluationNorm::User);
    FormulaPanel->setVisible(sheet.Norm == EvaluationNorm::User);
    const bool supported[3] = {sheet.SupportsDP, sheet.SupportsFVT, sheet.SupportsSLVT};
    for (int kind = 0; kind < 3; ++kind) {
        const auto code = static_cast<VaneTestKind>(kind);
        const bool chosen = sheet.VaneKind == code;
        KindButtons[kind]->setChecked(chosen);
        KindButtons[kind]->setIcon(QIcon(KindPictures::Picture(code, chosen, 72)));
        QLabel* label = KindSupported[kind];
        label->setProperty("supported", supported[kind]);
        // Blue: the standard admits this kind of test; red: it does not.
        label->setStyleSheet(supported[kind] ? "QLabel { color: #1546b0; font-weight: bold; }"
                                             : "QLabel { color: #c62828; font-weight: bold; }");
    }
}
