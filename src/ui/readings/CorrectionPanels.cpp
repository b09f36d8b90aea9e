#include "ui/readings/CorrectionPanels.h"

#include "base/Numbers.h"
#include "model/Engine.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/DecimalCommaEdit.h"
#include "ui/widgets/NumberField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int NumberEditWidth = 64; // px, room for "1,25" and more

bool IsNumber(const QString& text) {
    return ParseNumber(text.toStdString()).has_value();
}

double NumberOf(const QLineEdit* edit) {
    return ParseNumber(edit->text().toStdString()).value_or(1.0);
}

// The exact values, so that any change of the test shows as a change here.
QString Snapshot(std::initializer_list<double> values, const std::string& text = {}) {
    QString s;
    for (double v : values)
        s += QString::number(v, 'g', 17) + ';';
    return s + Q(text);
}

} // namespace

QString CoefficientText(double value) {
    if (!HasValue(value))
        return {};
    QString text = Q(FormatNumber(value, 6));
    if (text.contains(',')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith(','))
            text.chop(1);
    }
    return text;
}

void CopyEvaluationDefaults(TEngine& engine, bool withWater) {
    const TSheetOptions& sheet = engine.Protocol->Sheet;
    engine.Settings.DefaultStrict = sheet.Strict;
    engine.Settings.DefaultCorrectMode = sheet.CorrectMode;
    engine.Settings.DefaultNorm = sheet.Norm;
    engine.Settings.DefaultParA = sheet.ParA;
    engine.Settings.DefaultParB = sheet.ParB;
    engine.Settings.DefaultUserCorr = sheet.UserCorr;
    if (withWater)
        engine.Settings.DefaultWaterCorr = sheet.WaterCorr;
}

CorrectionPanel::CorrectionPanel(TEngine& engine, const char* objectName, QWidget* parent)
    : QFrame(parent), Engine(engine) {
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    Caption = new QLabel(this);
    Caption->setObjectName(QString(objectName) + "Caption");
    QFont bold = Caption->font();
    bold.setBold(true);
    Caption->setFont(bold);
    hide();
}

QLineEdit* CorrectionPanel::NumberEdit(const char* objectName) {
    auto* edit = new DecimalCommaEdit(this);
    edit->setObjectName(objectName);
    edit->setFixedWidth(NumberEditWidth);
    edit->setAlignment(Qt::AlignRight);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        MarkNumber(edit);
        if (!AnyMarked())
            emit FaultsCleared();
    });
    Numbers << edit;
    return edit;
}

void CorrectionPanel::MarkNumber(QLineEdit* edit) {
    // Only enabled fields are read; a disabled one is never in the way.
    const bool bad = edit->isEnabled() && !IsNumber(edit->text());
    MarkRefused(edit, bad ? TrQ("To nie jest liczba") : QString());
}

bool CorrectionPanel::AnyMarked() const {
    return std::any_of(Numbers.begin(), Numbers.end(),
                       [](const QLineEdit* e) { return NumberFieldMarked(e); });
}

void CorrectionPanel::MarkNumbers() {
    for (QLineEdit* edit : Numbers)
        MarkNumber(edit);
}

bool CorrectionPanel::CheckNumbers() {
    QLineEdit* first = nullptr;
    for (QLineEdit* edit : Numbers) {
        MarkNumber(edit);
        if (!first && NumberFieldMarked(edit))
            first = edit;
    }
    if (first)
        first->setFocus();
    return first == nullptr;
}

void CorrectionPanel::AddButtons(QBoxLayout* layout, const char* accept, const char* cancel,
                                 const char* restore) {
    auto* row = new QHBoxLayout;
    auto button = [this, row](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        row->addWidget(b);
        return b;
    };
    AcceptButton = button(accept, QStyle::SP_DialogApplyButton);
    CancelButton = button(cancel, QStyle::SP_DialogCancelButton);
    RestoreButton = button(restore, QStyle::SP_BrowserReload);
    row->addStretch();
    layout->addLayout(row);
    connect(AcceptButton, &QPushButton::clicked, this, &CorrectionPanel::AcceptClick);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        hide();
        emit FaultsCleared();
    });
    connect(RestoreButton, &QPushButton::clicked, this, [this] { FillFromDefaults(); });
}

void CorrectionPanel::AcceptClick() {
    if (!CheckNumbers()) {
        emit Refused();
        return;
    }
    if (Apply)
        Apply([this] { Store(); });
    else
        Store();
    hide();
    emit Accepted();
}

void CorrectionPanel::ShowTest() {
    if (isVisible() && !TestChangedSinceShown())
        return;
    FillFromTest();
}

void CorrectionPanel::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    FillFromTest();
    show();
}

UserCorrectionPanel::UserCorrectionPanel(TEngine& engine, QWidget* parent)
    : CorrectionPanel(engine, "CPanel", parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    auto* bands = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "W" + QByteArray::number(i + 1);
        WLabel[i] = new QLabel(this);
        WLabel[i]->setObjectName(name + "Label");
        W[i] = NumberEdit(name.constData());
        bands->addWidget(WLabel[i], 0, i);
        bands->addWidget(W[i], 1, i);
    }
    auto* below = new QLabel(this);
    below->setObjectName("W6Label");
    bands->addWidget(below, 1, 5);
    bands->setColumnStretch(6, 1);
    layout->addLayout(bands);

    auto* kind = new QHBoxLayout;
    WP1 = new QRadioButton(this);
    WP1->setObjectName("WP1");
    WP2 = new QRadioButton(this);
    WP2->setObjectName("WP2");
    WPV = NumberEdit("WPV");
    kind->addWidget(WP1);
    kind->addSpacing(12);
    kind->addWidget(WP2);
    kind->addWidget(WPV);
    kind->addStretch();
    layout->addLayout(kind);
    connect(WP1, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });

    auto* description = new QHBoxLayout;
    auto* descriptionLabel = new QLabel(this);
    descriptionLabel->setObjectName("WPTLabel");
    WPT = new QLineEdit(this);
    WPT->setObjectName("WPT");
    descriptionLabel->setBuddy(WPT);
    description->addWidget(descriptionLabel);
    description->addWidget(WPT, 1);
    layout->addLayout(description);

    AddButtons(layout, "CPanelAccept", "CPanelCancel", "CPanelRestore");
    ApplyLanguage();
}

void UserCorrectionPanel::ApplyLanguage() {
    SetCaption(Caption, "Współczynnik korekcyjny");
    const char* bands[5] = {"0 - 10 cm", "10 - 20 cm", "20 - 30 cm", "30 - 40 cm", "40 - 50 cm"};
    for (int i = 0; i < 5; ++i)
        SetCaption(WLabel[i], bands[i]);
    SetCaption(this, "W6Label", "poniżej 50 cm - bez wsp.");
    SetCaption(WP1, "różne wartości współczynnika");
    SetCaption(WP2, "jednolita wartość");
    SetCaption(this, "WPTLabel", "Opis / informacje dodatkowe");
    SetCaption(AcceptButton, "Akceptuj");
    SetCaption(CancelButton, "Anuluj");
    SetCaption(RestoreButton, "Przywróć ustawienia wg opcji");
}

void UserCorrectionPanel::UpdateEnabled() {
    // The band coefficients count with "różne wartości", the single one with
    // "jednolita wartość".
    for (QLineEdit* edit : W)
        edit->setEnabled(!WP2->isChecked());
    WPV->setEnabled(WP2->isChecked());
    MarkNumbers();
}

void UserCorrectionPanel::Fill(const T050Param& values) {
    const double bands[5] = {values.K0_10, values.K10_20, values.K20_30, values.K30_40,
                             values.K40_50};
    for (int i = 0; i < 5; ++i)
        W[i]->setText(CoefficientText(bands[i]));
    (values.UseUniform ? WP2 : WP1)->setChecked(true);
    WPV->setText(CoefficientText(values.Uniform));
    WPT->setText(Q(values.Description));
    UpdateEnabled();
}

bool UserCorrectionPanel::TestChangedSinceShown() const {
    const T050Param& u = Engine.Protocol->Sheet.UserCorr;
    return Shown != Snapshot({u.K0_10, u.K10_20, u.K20_30, u.K30_40, u.K40_50, u.Uniform,
                              double(u.UseUniform)},
                             u.Description);
}

void UserCorrectionPanel::FillFromTest() {
    const T050Param& u = Engine.Protocol->Sheet.UserCorr;
    Fill(u);
    Shown =
        Snapshot({u.K0_10, u.K10_20, u.K20_30, u.K30_40, u.K40_50, u.Uniform, double(u.UseUniform)},
                 u.Description);
}

void UserCorrectionPanel::FillFromDefaults() {
    Fill(Engine.Settings.DefaultUserCorr);
}

void UserCorrectionPanel::Store() {
    T050Param& u = Engine.Protocol->Sheet.UserCorr;
    u.UseUniform = WP2->isChecked();
    // A disabled field was not checked; it keeps the value it showed when
    // that is a number, else the test's own.
    auto read = [](const QLineEdit* edit, double current) {
        return IsNumber(edit->text()) ? NumberOf(edit) : current;
    };
    u.Uniform = read(WPV, u.Uniform);
    double* bands[5] = {&u.K0_10, &u.K10_20, &u.K20_30, &u.K30_40, &u.K40_50};
    for (int i = 0; i < 5; ++i)
        *bands[i] = read(W[i], *bands[i]);
    u.Description = WPT->text().toStdString();
    CopyEvaluationDefaults(Engine, false);
}

WaterCorrectionPanel::WaterCorrectionPanel(TEngine& engine, QWidget* parent)
    : CorrectionPanel(engine, "CPanel2", parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    auto* coefficients = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "ZWC" + QByteArray::number(i + 1);
        ZWCLabel[i] = new QLabel(this);
        ZWCLabel[i]->setObjectName(name + "Label");
        ZWC[i] = NumberEdit(name.constData());
        ZWC[i]->setText("1,5");
        coefficients->addWidget(ZWCLabel[i], 0, i);
        coefficients->addWidget(ZWC[i], 1, i);
    }
    coefficients->setColumnStretch(3, 1);
    layout->addLayout(coefficients);
    ZWCC = new QCheckBox(this);
    ZWCC->setObjectName("ZWCC");
    layout->addWidget(ZWCC);
    AddButtons(layout, "CPanel2Accept", "CPanel2Cancel", "CPanel2Restore");
    ApplyLanguage();
}

void WaterCorrectionPanel::ApplyLanguage() {
    Caption->setText(TrQ(">8Współczynnik korekcyjny ze względu") + "\n" +
                     TrQ(">8na występowanie zwierciadła wody"));
    const char* bands[3] = {"do 1m powyżej ZW", "do 2m poniżej ZW", "do 3m poniżej ZW"};
    for (int i = 0; i < 3; ++i)
        SetCaption(ZWCLabel[i], bands[i]);
    SetCaption(ZWCC, "Stosuj współczynnik");
    SetCaption(AcceptButton, "Akceptuj");
    SetCaption(CancelButton, "Anuluj");
    SetCaption(RestoreButton, "Przywróć ustawienia wg opcji");
}

void WaterCorrectionPanel::Fill(const WaterCorrection& values) {
    ZWC[0]->setText(CoefficientText(values.X));
    ZWC[1]->setText(CoefficientText(values.Y));
    ZWC[2]->setText(CoefficientText(values.Z));
    ZWCC->setChecked(values.Apply);
    MarkNumbers();
}

bool WaterCorrectionPanel::TestChangedSinceShown() const {
    const WaterCorrection& w = Engine.Protocol->Sheet.WaterCorr;
    return Shown != Snapshot({w.X, w.Y, w.Z, double(w.Apply)});
}

void WaterCorrectionPanel::FillFromTest() {
    const WaterCorrection& w = Engine.Protocol->Sheet.WaterCorr;
    Fill(w);
    Shown = Snapshot({w.X, w.Y, w.Z, double(w.Apply)});
}

void WaterCorrectionPanel::FillFromDefaults() {
    Fill(Engine.Settings.DefaultWaterCorr);
}

void WaterCorrectionPanel::Store() {
    WaterCorrection& w = Engine.Protocol->Sheet.WaterCorr;
    w.Apply = ZWCC->isChecked();
    w.X = NumberOf(ZWC[0]);
    w.Y = NumberOf(ZWC[1]);
    w.Z = NumberOf(ZWC[2]);
    CopyEvaluationDefaults(Engine, true);
}
