// The equipment pages: "Sprzęt DP" (probe), "Sprzęt FVT" (vane and torque
// wrench of the field vane tests) and "Sprzęt SLVT" (torque wrench and vane of
// the cone-vane probe).
#include "base/Text.h"
#include "model/Protocol.h"
#include "model/VaneTypes.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryPages.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/NumberField.h"
#include "ui/widgets/ScrollingPage.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Torque wrench correction coefficient a: 1.0 with the wrench in the rod
// axis; 0.88 off the axis, where the wrench's own lever falsifies the torque.
constexpr double InAxisWrenchCoef = 1.0;
// Written into the coefficient field each time the mount is switched, in place of any value typed
// before.
constexpr double OffAxisWrenchCoef = 0.88;

// A fixed width for the wrench's identification text; the torque fields use NumberEditWidth
// instead.
constexpr int WrenchTextWidth = 260; // px

// The controls and fields of one torque wrench.
struct WrenchControls {
    // Object names and TProtocol member pointers for one torque wrench. WrenchGroup and
    // MountingGroup build the FVT and SLVT wrenches from the same code by choosing a row.
    const char* Group;
    const char* Number;
    const char* Range;
    const char* Accuracy;
    const char* Picker;
    const char* Today;
    const char* MountGroup;
    const char* InAxis;
    const char* OffAxis;
    const char* Coef;
    // A member pointer, applied as t.*NumberField inside the bound lambdas, so one lambda shape
    // serves both wrenches.
    std::string TProtocol::*NumberField;
    std::string TProtocol::*RangeField;
    std::string TProtocol::*AccuracyField;
    // Stays empty until a day is first picked; WithDay then creates the date.
    std::optional<DateTime> TProtocol::*Calibration;
    // true means the wrench is mounted in the rod axis. The in-axis radio button shows this value,
    // and the off-axis button shows its negation.
    bool TProtocol::*Axis;
    double TProtocol::*CoefField;
};

// Index 0 holds the FVT wrench and index 1 the SLVT wrench, chosen everywhere by slvt ? 1 : 0. The
// names must match the rows in EntryCaptions, or the controls get no caption.
const WrenchControls Wrenches[2] = {
    {"WrenchFVTGroup", "NumerFVT", "ZakresFVT", "DoklFVT", "FVTKalData", "FVTKalDataToday",
     "MountFVTGroup", "MocKluczFVT1", "MocKluczFVT2", "WspKorFVT", &TProtocol::WrenchNumberFVT,
     &TProtocol::WrenchRangeFVT, &TProtocol::WrenchAccuracyFVT, &TProtocol::WrenchCalibrationFVT,
     &TProtocol::WrenchAxisFVT, &TProtocol::WrenchCoefFVT},
    {"WrenchSLVTGroup", "NumerSLVT", "ZakresSLVT", "DoklSLVT", "SLVTKalData", "SLVTKalDataToday",
     "MountSLVTGroup", "MocKluczSLVT1", "MocKluczSLVT2", "WspKorSLVT", &TProtocol::WrenchNumberSLVT,
     &TProtocol::WrenchRangeSLVT, &TProtocol::WrenchAccuracySLVT, &TProtocol::WrenchCalibrationSLVT,
     &TProtocol::WrenchAxisSLVT, &TProtocol::WrenchCoefSLVT},
};

// Appends "Label" to the control's name, so "NumerUrz" gives "NumerUrzLabel", the name
// EntryCaptions captions.
QLabel* LabelFor(QWidget* parent, const char* control) {
    const QByteArray name = QByteArray(control) + "Label";
    return MakeLabel(parent, name.constData());
}

// Unlike the description pages, the fields keep their size hint, so the fixed widths set below
// decide the look.
QFormLayout* MakeForm(QWidget* parent) {
    auto* form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // ClickFocus keeps the edit out of the Tab chain, while a click still lets the user select and
    // copy its text.
    edit->setFocusPolicy(Qt::ClickFocus);
    // Shown on the window's colour: nothing to type here.
    edit->setStyleSheet("QLineEdit { background: palette(window); }");
    edit->setFixedWidth(width);
    return edit;
}

} // namespace

void EntryPageSet::BuildProbePage(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    QGroupBox* group = MakeGroup(page, "ProbeGroup");
    QFormLayout* form = MakeForm(group);
    QComboBox* device =
        MakeHistory(group, "NumerUrz", "TypSondy",
                    [](TProtocol& t) -> std::string& { return t.ProbeDeviceNumber; });
    form->addRow(LabelFor(group, "NumerUrz"), device);
    auto* probe = new QComboBox(group);
    probe->setObjectName("TypSondy");
    probe->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The probe list is kept in ProbeList for use outside this builder.
    ProbeList = probe;
    form->addRow(LabelFor(group, "TypSondy"), probe);
    // Index i is stored as ProbeKind i. An index of -1 comes when the list is cleared or the
    // filler finds no item, and it stores nothing.
    connect(probe, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Store([index](TProtocol& t) { t.SetProbeType(static_cast<ProbeKind>(index)); });
    });
    // The list shows the probe the test holds, also for a cone-vane test
    // (where the list is locked): the evaluation's depth step follows it.
    AddFiller([this, probe] {
        const int type = static_cast<int>(Test().ProbeType);
        // A type at or beyond the list's count clears the selection. Before ApplyLanguage fills
        // the items, the count is 0, so every type shows -1. With all six items, types 0 to 5
        // select their item.
        probe->setCurrentIndex(type < probe->count() ? type : -1);
    });
    column->addWidget(group);
    // The rig figures the dynamic point resistance r_d, q_d takes.
    auto* figures = new QPushButton(page);
    figures->setObjectName("EquipmentFigures");
    // The click is only passed on, as the EquipmentRequested signal; the page does not handle it.
    connect(figures, &QPushButton::clicked, this, &EntryPageSet::EquipmentRequested);
    column->addWidget(figures, 0, Qt::AlignLeft);
    // The stretch keeps the group and the button at the top of the page.
    column->addStretch();
}

// In both layouts, the mounting group sits under the wrench group, and the vane group takes the
// other column. Column 2 and row 2 hold no widgets and take the spare room, so the groups stay
// top-left.
void EntryPageSet::BuildVanePage(QWidget* outerPage, bool slvt) {
    // The vane pages' groups side by side are wider than a 1024-pixel
    // screen in Polish: the page scrolls rather than widen the window.
    QWidget* page = ScrollingContent(outerPage);
    auto* grid = new QGridLayout(page);
    if (slvt) {
        grid->addWidget(WrenchGroup(page, true), 0, 0);
        grid->addWidget(MountingGroup(page, true), 1, 0);
        grid->addWidget(SlvtVaneGroup(page), 0, 1);
    } else {
        grid->addWidget(FvtVaneGroup(page), 0, 0);
        grid->addWidget(WrenchGroup(page, false), 0, 1);
        grid->addWidget(MountingGroup(page, false), 1, 1);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

QWidget* EntryPageSet::WrenchGroup(QWidget* parent, bool slvt) {
    // Row 0 of Wrenches is the FVT wrench and row 1 the SLVT wrench.
    const WrenchControls& w = Wrenches[slvt ? 1 : 0];
    QGroupBox* group = MakeGroup(parent, w.Group);
    QFormLayout* form = MakeForm(group);
    // All three fields are strings in the test. The two torque fields only get the number width
    // and the Nm unit label; their text is not parsed as a number.
    const struct {
        const char* control;
        std::string TProtocol::*field;
        bool torque; // a torque, in Nm
    } texts[] = {
        {w.Number, w.NumberField, false},
        {w.Range, w.RangeField, true},
        {w.Accuracy, w.AccuracyField, true},
    };
    for (const auto& text : texts) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(text.control);
        edit->setFixedWidth(text.torque ? NumberEditWidth : WrenchTextWidth);
        // The member pointer is copied out of the local table, so the lambda holds it after the
        // table is gone.
        const auto field = text.field;
        BindText(edit, [field](TProtocol& t) -> std::string& { return t.*field; });
        form->addRow(LabelFor(group, text.control), text.torque ? WithUnit(edit, "Nm") : edit);
    }
    const auto calibration = w.Calibration;
    form->addRow(LabelFor(group, w.Picker),
                 DateWithToday(
                     group, w.Picker, w.Today,
                     [calibration](const TProtocol& t) { return t.*calibration; },
                     [calibration](TProtocol& t, const QDate& day) {
                         // The first change creates the date, later ones set it.
                         t.*calibration = WithDay(day, t.*calibration);
                     }));
    return group;
}

QWidget* EntryPageSet::MountingGroup(QWidget* parent, bool slvt) {
    const WrenchControls& w = Wrenches[slvt ? 1 : 0];
    QGroupBox* group = MakeGroup(parent, w.MountGroup);
    auto* layout = new QGridLayout(group);
    auto* inAxis = new QRadioButton(group);
    inAxis->setObjectName(w.InAxis);
    auto* offAxis = new QRadioButton(group);
    offAxis->setObjectName(w.OffAxis);
    // Each radio button spans three columns. Row 2 holds the caption, the fixed "a =" and the
    // edit, and column 3 takes the spare width.
    layout->addWidget(inAxis, 0, 0, 1, 3);
    layout->addWidget(offAxis, 1, 0, 1, 3);
    layout->addWidget(LabelFor(group, w.Coef), 2, 0);
    layout->addWidget(new QLabel("a =", group), 2, 1);
    QLineEdit* coef = MakeNumberEdit(group, w.Coef);
    layout->addWidget(coef, 2, 2);
    layout->setColumnStretch(3, 1);

    const auto axis = w.Axis;
    const auto coefField = w.CoefField;
    // The coefficient scales the torque read: only a positive one means
    // anything.
    BindNumber(
        coef, [coefField](TProtocol& t) -> double& { return t.*coefField; }, 2, NotAboveZero);
    AddFiller([this, inAxis, offAxis, axis] {
        inAxis->setChecked(Test().*axis);
        offAxis->setChecked(!(Test().*axis));
    });
    // Only inAxis is connected. The buttons are auto-exclusive, so choosing offAxis reaches this
    // handler with on false. If Store refuses the change, the edit is left as it was.
    connect(inAxis, &QRadioButton::toggled, this, [this, coef, axis, coefField](bool on) {
        if (!Store([on, axis, coefField](TProtocol& t) {
                t.*axis = on;
                // Each switch overwrites the coefficient: in axis gives 1.0 and off axis gives
                // 0.88, whatever was typed before.
                t.*coefField = on ? InAxisWrenchCoef : OffAxisWrenchCoef;
            }))
            return;
        ++FillDepth;
        // The new coefficient is shown under a raised FillDepth, so the text change counts as a
        // refill. ShowNumberEdit also clears any refusal mark the edit carried.
        ShowNumberEdit(coef, Test().*coefField, 2);
        --FillDepth;
        TellMarks(QString());
    });
    return group;
}

QWidget* EntryPageSet::FvtVaneGroup(QWidget* parent) {
    QGroupBox* group = MakeGroup(parent, "VaneFVTGroup");
    QFormLayout* form = MakeForm(group);
    auto* type = new QComboBox(group);
    type->setObjectName("TypKrzyzakaFVT");
    type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(LabelFor(group, "TypKrzyzakaFVT"), type);
    // Null until the loop below creates both edits; the combo box handler and the size handlers
    // capture these pointers afterwards.
    QLineEdit* sizes[2] = {};
    const struct {
        const char* control;
        NumberField field;
    } dimensions[] = {
        {"SrednicaKrzyzakaFVT", [](TProtocol& t) -> double& { return t.VaneFVT.D; }},
        {"WysokoscKrzyzakaFVT", [](TProtocol& t) -> double& { return t.VaneFVT.H; }},
    };
    for (int i = 0; i < 2; ++i) {
        sizes[i] = MakeNumberEdit(group, dimensions[i].control);
        // With -1 decimals, NumberText uses FormatGeneral, which gives up to 15 significant digits
        // with a comma: 40 shows as "40" and 40.5 as "40,5". No range check is given.
        BindNumber(sizes[i], dimensions[i].field, -1);
        form->addRow(LabelFor(group, dimensions[i].control), WithUnit(sizes[i], "mm"));
    }
    AddFiller([this, type] {
        const int index = Test().VaneFVT.VaneType;
        // As with the probe list, a type the list does not reach, or any type while the list is
        // still empty, shows no selection.
        type->setCurrentIndex(index < type->count() ? index : -1);
    });
    connect(type, &QComboBox::currentIndexChanged, this,
            [this, diameter = sizes[0], height = sizes[1]](int index) {
                // -1 comes from a cleared list or a filler that found no item, and it changes
                // nothing in the test.
                if (index < 0 || !Store([index](TProtocol& t) { SetVaneType(t.VaneFVT, index); }))
                    return;
                // A standard vane brought its sizes.
                ++FillDepth;
                // The sizes are refreshed under a raised FillDepth, so the size handlers below see
                // Filling() and do not derive the type again from sizes that SetVaneType itself
                // wrote.
                ShowNumber(diameter, Test().VaneFVT.D, -1);
                ShowNumber(height, Test().VaneFVT.H, -1);
                --FillDepth;
            });
    // Sizes typed over a standard vane make it another one, and the sizes of
    // a standard vane make it that one: the type never contradicts them.
    for (QLineEdit* size : sizes)
        connect(size, &QLineEdit::textChanged, this, [this, type] {
            if (Filling())
                return;
            // VaneTypeForSizes gives the type that the current D and H make. When it already
            // equals the stored type, nothing is stored and the list is left as it is.
            const int fitting = VaneTypeForSizes(Test().VaneFVT);
            if (fitting == Test().VaneFVT.VaneType)
                return;
            // A plain assignment: SetVaneType would bring sizes of its own.
            Store([fitting](TProtocol& t) { t.VaneFVT.VaneType = static_cast<uint8_t>(fitting); });
            ++FillDepth;
            // The list is updated under a raised FillDepth, and a type beyond its count clears the
            // selection.
            type->setCurrentIndex(fitting < type->count() ? fitting : -1);
            --FillDepth;
        });
    return group;
}

QWidget* EntryPageSet::SlvtVaneGroup(QWidget* parent) {
    // The cone-vane tip is given by the probe: shown, not edited.
    QGroupBox* group = MakeGroup(parent, "VaneSLVTGroup");
    QFormLayout* form = MakeForm(group);
    // Twice the number width, to fit a vane type name rather than a number.
    QLineEdit* type = ReadOnlyEdit(group, "TypKrzyzakaSLVT", 2 * NumberEditWidth);
    form->addRow(LabelFor(group, "TypKrzyzakaSLVT"), type);
    QLineEdit* diameter = ReadOnlyEdit(group, "SrednicaSLVT", NumberEditWidth);
    diameter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(LabelFor(group, "SrednicaSLVT"), WithUnit(diameter, "mm"));
    QLineEdit* height = ReadOnlyEdit(group, "WysokoscSLVT", NumberEditWidth);
    height->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(LabelFor(group, "WysokoscSLVT"), WithUnit(height, "mm"));
    AddFiller([this, type, diameter, height] {
        const VaneParams& vane = Test().VaneSLVT;
        // GetToken takes, from the tab-separated EntryLists::VaneTypes, the item at
        // VaneSLVT.VaneType, the same list the FVT combo box shows, and Trim strips its spaces.
        const std::string item = Trim(GetToken(EntryLists::VaneTypes, '\t', vane.VaneType));
        // An empty item leaves the field empty rather than being passed to TrQ.
        type->setText(item.empty() ? QString() : TrQ(item));
        // -1 decimals gives the general format, as in the FVT size edits.
        diameter->setText(NumberText(vane.D, -1));
        height->setText(NumberText(vane.H, -1));
    });
    return group;
}
