// The page "Metoda": the standard, the verification mode or the user formula,
// and the kind of test.
#include "evaluation/VaneShear.h"
#include "model/Protocol.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryPages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int KindPictureSize = 72;  // px
constexpr int KindButtonWidth = 230; // px: three caption lines of the longer English texts

QWidget* StandardRow(QWidget* parent, QComboBox*& norm) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeLabel(row, "NormLabel"));
    norm = new QComboBox(row);
    norm->setObjectName("Norm");
    norm->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(norm);
    layout->addStretch();
    return row;
}

} // namespace

void EntryPageSet::BuildMethodPage(QWidget* page) {
    auto* pageLayout = new QVBoxLayout(page);

    // The standard with, beside it, how conformity is verified or the
    // parameters of the user's formula.
    QGroupBox* normGroup = MakeGroup(page, "NormGroup");
    auto* normLayout = new QVBoxLayout(normGroup);
    QComboBox* norm = nullptr;
    normLayout->addWidget(StandardRow(normGroup, norm));
    connect(norm, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 ||
            !Store([index](TProtocol& t) { t.Sheet.SetNorm(static_cast<EvaluationNorm>(index)); }))
            return;
        // A standard that does not admit the vane test falls back to plain
        // dynamic probing (SetNorm): its equipment page goes.
        UpdateKindControls();
        emit KindChanged();
    });
    AddFiller([this, norm] {
        const int code = static_cast<int>(Test().Sheet.Norm);
        norm->setCurrentIndex(code < norm->count() ? code : -1);
    });

    QGroupBox* verification = MakeGroup(normGroup, "VerificationPanel");
    VerificationPanel = verification;
    auto* verLayout = new QVBoxLayout(verification);
    auto* strict = new QRadioButton(verification);
    strict->setObjectName("Ver1");
    auto* simplified = new QRadioButton(verification);
    simplified->setObjectName("Ver2");
    verLayout->addWidget(strict);
    verLayout->addWidget(simplified);
    connect(strict, &QRadioButton::toggled, this,
            [this](bool on) { Store([on](TProtocol& t) { t.Sheet.Strict = on; }); });
    AddFiller([this, strict, simplified] {
        strict->setChecked(Test().Sheet.Strict);
        simplified->setChecked(!Test().Sheet.Strict);
    });
    normLayout->addWidget(verification);

    QGroupBox* formula = MakeGroup(normGroup, "FormulaPanel");
    FormulaPanel = formula;
    auto* formulaLayout = new QGridLayout(formula);
    formulaLayout->addWidget(MakeLabel(formula, "FormulaLabel"), 0, 0, 1, 4);
    const struct {
        const char* label;
        const char* edit;
        NumberField field;
    } parameters[] = {
        {"A", "ParA", [](TProtocol& t) -> double& { return t.Sheet.ParA; }},
        {"B", "ParB", [](TProtocol& t) -> double& { return t.Sheet.ParB; }},
    };
    int column = 0;
    for (const auto& p : parameters) {
        auto* label = new QLabel(QString(p.label) + " =", formula);
        QLineEdit* edit = MakeNumberEdit(formula, p.edit);
        label->setBuddy(edit);
        formulaLayout->addWidget(label, 1, column++);
        formulaLayout->addWidget(edit, 1, column++);
        BindNumber(edit, p.field, -1);
    }
    formulaLayout->setColumnStretch(column, 1);
    normLayout->addWidget(formula);
    pageLayout->addWidget(normGroup);

    // The kind of test: three picture buttons, and which kinds the chosen
    // standard admits.
    QGroupBox* kindGroup = MakeGroup(page, "KindGroup");
    auto* kindLayout = new QGridLayout(kindGroup);
    auto* supportedRow = new QHBoxLayout;
    supportedRow->addWidget(MakeLabel(kindGroup, "SupportedLabel"));
    for (int kind = 0; kind < 3; ++kind) {
        auto* button = new QToolButton(kindGroup);
        button->setObjectName(QString("Type%1").arg(kind + 1));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(KindPictureSize, KindPictureSize));
        button->setMinimumWidth(KindButtonWidth);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // A click on the chosen kind keeps it chosen: the test decides.
        connect(button, &QToolButton::clicked, this,
                [this, kind] { ChooseKind(static_cast<VaneTestKind>(kind)); });
        kindLayout->addWidget(button, 0, kind);
        KindButtons[kind] = button;
        const QByteArray supportedName = "Type" + QByteArray::number(kind + 1) + "Supported";
        KindSupported[kind] = MakeLabel(kindGroup, supportedName.constData());
        supportedRow->addSpacing(12);
        supportedRow->addWidget(KindSupported[kind]);
    }
    supportedRow->addStretch();
    kindLayout->addLayout(supportedRow, 1, 0, 1, 3);
    kindLayout->setColumnStretch(3, 1);
    pageLayout->addWidget(kindGroup);
    pageLayout->addStretch();
}
