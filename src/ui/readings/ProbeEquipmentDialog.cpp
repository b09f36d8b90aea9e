#include "ui/readings/ProbeEquipmentDialog.h"

#include "base/Numbers.h"
#include "files/EquipmentStore.h"
#include "model/Engine.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/DecimalCommaEdit.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int FigureEditWidth = 80; // px

// The columns of the table: a word that follows the language over its
// symbol and unit, which do not.
struct ColumnHead {
    const char* key;
    const char* unit;
};
constexpr ColumnHead Heads[] = {
    {"Sonda", ""},
    {"Młot", "M [kg]"},
    {"Wysokość spadu", "h [m]"},
    {"Stożek", "A [cm\u00b2]"},
    {"Kowadło z prowadnicą", "[kg]"},
    {"Żerdzie", "[kg/m]"},
    {"Żerdź nad terenem", "[m]"},
};
constexpr int FirstFigureColumn = 4;

// The user's three figures, in the order of the row's fields.
constexpr double RigFigures::*FigureFields[3] = {
    &RigFigures::AnvilMassKg, &RigFigures::RodMassKgPerM, &RigFigures::RodAboveGroundM};
constexpr double FigureMax[3] = {MaxAnvilMassKg, MaxRodMassKgPerM, MaxRodAboveGroundM};
constexpr const char* FigureNames[3] = {"AnvilMass", "RodMass", "RodAbove"};

// As few decimals as the figure needs, with the decimal comma: "63,5", "10".
QString ShortNumber(double value) {
    return QString::number(value, 'g', 10).replace('.', ',');
}

} // namespace

ProbeEquipmentDialog::ProbeEquipmentDialog(TEngine& engine, QWidget* parent)
    : QDialog(parent), Engine(engine) {
    setObjectName("ProbeEquipmentD");
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(this);
    intro->setObjectName("EquipmentIntro");
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* formula = new QLabel(QString::fromUtf8("r_d = M \u00b7 g \u00b7 h / (A \u00b7 e)"
                                                 "        q_d = M / (M + M\u2032) \u00b7 r_d"),
                               this);
    formula->setObjectName("EquipmentFormula");
    layout->addWidget(formula);
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int c = 0; c < int(std::size(Heads)); ++c) {
        auto* head = new QLabel(this);
        head->setObjectName(QString("EquipmentHead%1").arg(c));
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, 0, c);
    }
    for (size_t r = 0; r < EquippedProbes.size(); ++r) {
        const ProbeKind kind = EquippedProbes[r];
        const ProbeEquipment standard = *StandardEquipment(kind);
        const int gridRow = int(r) + 1;
        Row& row = Rows[r];
        row.Name = new QLabel(
            QString::fromUtf8(ProbeShortName(kind).data(), qsizetype(ProbeShortName(kind).size())),
            this);
        grid->addWidget(row.Name, gridRow, 0);
        const double fixed[3] = {standard.HammerMassKg, standard.FallHeightM, standard.ConeAreaCm2};
        for (int c = 0; c < 3; ++c) {
            auto* value = new QLabel(ShortNumber(fixed[c]), this);
            value->setAlignment(Qt::AlignCenter);
            grid->addWidget(value, gridRow, 1 + c);
        }
        for (int f = 0; f < 3; ++f) {
            auto* edit = new DecimalCommaEdit(this);
            edit->setObjectName(QString("%1%2").arg(FigureNames[f]).arg(int(kind)));
            edit->setFixedWidth(FigureEditWidth);
            edit->setAlignment(Qt::AlignRight);
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                // Marked while typing only once it was refused: Accept checks.
                if (NumberFieldMarked(edit)) {
                    ProbeEquipmentSet scratch;
                    Read(scratch);
                }
            });
            row.Figures[size_t(f)] = edit;
            grid->addWidget(edit, gridRow, FirstFigureColumn + f, Qt::AlignHCenter);
        }
    }
    layout->addLayout(grid);

    StoreLabel = new QLabel(this);
    StoreLabel->setObjectName("EquipmentStoreLabel");
    StoreLabel->setWordWrap(true);
    StoreLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StoreLabel->setStyleSheet("QLabel { color: palette(mid); }");
    layout->addWidget(StoreLabel);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString(), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    StandardButton = button("EquipmentStandard", QStyle::SP_BrowserReload);
    buttons->addStretch();
    AcceptButton = button("EquipmentAccept", QStyle::SP_DialogApplyButton);
    AcceptButton->setDefault(true);
    CancelButton = button("EquipmentCancel", QStyle::SP_DialogCancelButton);
    layout->addLayout(buttons);
    connect(StandardButton, &QPushButton::clicked, this, [this] { Fill(ProbeEquipmentSet()); });
    connect(AcceptButton, &QPushButton::clicked, this, &ProbeEquipmentDialog::AcceptClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    ApplyLanguage();
}

void ProbeEquipmentDialog::ApplyLanguage() {
    setWindowTitle(TrQ("Sprzęt do oporu dynamicznego r_d, q_d"));
    SetCaption(this, "EquipmentIntro",
               "Opór dynamiczny wg PN-EN ISO 22476-2. Młot, wysokość spadu i stożek są "
               "wartościami z normy. Masa M' wbijana ze stożkiem to kowadło z prowadnicą oraz "
               "żerdzie (masa na metr razy głębokość i długość żerdzi nad terenem); domyślnie "
               "maksima z tablicy 1 normy i 1 m nad terenem.");
    for (int c = 0; c < int(std::size(Heads)); ++c) {
        auto* head = findChild<QLabel*>(QString("EquipmentHead%1").arg(c));
        const QString unit = QString::fromUtf8(Heads[c].unit);
        head->setText(TrQ(Heads[c].key) + (unit.isEmpty() ? QString() : "\n" + unit));
    }
    SetCaption(StandardButton, "Wartości z normy");
    SetCaption(AcceptButton, "Akceptuj");
    SetCaption(CancelButton, "Anuluj");
    StoreLabel->setText(TrQ("Zapisywane w pliku") + ": " +
                        QDir::toNativeSeparators(QDir::cleanPath(
                            QDir::current().absoluteFilePath(Q(EquipmentStorePath(Engine))))));
    // Refused fields say why in the language shown.
    for (Row& row : Rows)
        for (QLineEdit* edit : row.Figures)
            if (NumberFieldMarked(edit)) {
                ProbeEquipmentSet scratch;
                Read(scratch);
                break;
            }
}

void ProbeEquipmentDialog::Fill(const ProbeEquipmentSet& set) {
    for (size_t r = 0; r < Rows.size(); ++r) {
        const RigFigures figures = set.Figures(EquippedProbes[r]);
        for (size_t f = 0; f < 3; ++f) {
            Rows[r].Figures[f]->setText(ShortNumber(figures.*FigureFields[f]));
            Mark(Rows[r].Figures[f], {});
        }
    }
}

void ProbeEquipmentDialog::Mark(QLineEdit* edit, const QString& problem) {
    MarkRefused(edit, problem);
}

bool ProbeEquipmentDialog::Read(ProbeEquipmentSet& set) {
    QLineEdit* first = nullptr;
    for (size_t r = 0; r < Rows.size(); ++r) {
        RigFigures figures;
        bool complete = true;
        for (size_t f = 0; f < 3; ++f) {
            QLineEdit* edit = Rows[r].Figures[f];
            const std::optional<double> value = ParseNumber(edit->text().toStdString());
            QString problem;
            if (!value)
                problem = TrQ("To nie jest liczba");
            else if (*value < 0 || *value > FigureMax[f])
                problem = TrQ("Dozwolona wartość od 0 do") + " " + ShortNumber(FigureMax[f]);
            Mark(edit, problem);
            if (!problem.isEmpty()) {
                complete = false;
                if (!first)
                    first = edit;
                continue;
            }
            figures.*FigureFields[f] = *value;
        }
        if (complete)
            set.SetFigures(EquippedProbes[r], figures);
    }
    if (first && isVisible())
        first->setFocus();
    return first == nullptr;
}

bool ProbeEquipmentDialog::Execute(ProbeKind current) {
    Fill(Engine.Settings.Equipment);
    for (size_t r = 0; r < Rows.size(); ++r) {
        QFont font = Rows[r].Name->font();
        font.setBold(EquippedProbes[r] == current);
        Rows[r].Name->setFont(font);
        // The test's own probe first: its anvil is what is typed first.
        if (EquippedProbes[r] == current)
            Rows[r].Figures[0]->setFocus();
    }
    ApplyLanguage();
    return exec() == QDialog::Accepted;
}

void ProbeEquipmentDialog::AcceptClick() {
    ProbeEquipmentSet set;
    if (!Read(set))
        return;
    // Saved now, not at exit: the store is the user's rig, and a store that
    // could not be read at start stays untouched until the user accepts.
    // Another window may have saved the store since this one read it: what
    // the user changed here goes onto the store as it is now.
    const std::string path = EquipmentStorePath(Engine);
    const EquipmentMergeResult saved =
        SaveEquipmentStoreMerged(path, Engine.Settings.Equipment, set);
    if (!saved.conflicts.empty()) {
        // The same figure changed elsewhere: nothing is written. The window
        // takes the store as it is now, so that OK again (the user's
        // figures still typed) replaces those figures knowingly.
        Ask::Warning(
            this, TrQ("Wystąpił problem"),
            TrQ("Ustawień sprzętu nie zapisano, bo w międzyczasie zmieniono je w innym oknie.") +
                "\n" + QDir::toNativeSeparators(Q(path)) + "\n" + Q(saved.error));
        LoadEquipmentStore(path, Engine.Settings.Equipment);
        return;
    }
    Engine.Settings.Equipment = saved.ok ? saved.merged : set;
    if (!saved.ok) {
        Ask::Error(this, TrQ("Wystąpił problem"),
                   TrQ("Nie udało się zapisać ustawień sprzętu.") + "\n" +
                       QDir::toNativeSeparators(Q(path)) + "\n" + Q(saved.error));
    }
    accept();
}
