// The page "Układ wydruku": the report layout options of the test.
#include "model/Protocol.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryPages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int OptionIndent = 24; // px, options that refine the one above

struct LayoutOption {
    const char* Control;
    bool TSheetOptions::*Field;
    int Level;   // indentation under the option it refines
    bool Active; // false: the report does not read it, the box is shown disabled
};

// In the order of the page. The header always prints, the results chart is
// the card itself, and no separate table of readings exists: those three
// boxes show the test's flags but cannot be changed.
const LayoutOption LayoutOptions[] = {
    {"UNaglowek", &TSheetOptions::PrintHeader, 0, false},
    {"UNaglowekKazda", &TSheetOptions::HeaderOnEveryPage, 1, true},
    {"UNaglowekMniejszy", &TSheetOptions::SmallerHeaderOnNextPages, 2, true},
    {"UWykres", &TSheetOptions::PrintResultsChart, 0, false},
    {"UProfil", &TSheetOptions::PrintProfile, 1, true},
    {"UWykres1", &TSheetOptions::ColumnChart, 1, true},
    {"UWykres2", &TSheetOptions::StepChart, 1, true},
    {"UStanZag", &TSheetOptions::PrintDensityState, 1, true},
    {"UWykresID", &TSheetOptions::PrintIdChart, 1, true},
    {"UWskaznikIS", &TSheetOptions::PrintIsIndex, 1, true},
    {"UTabela", &TSheetOptions::SeparateReadingsTable, 0, false},
    {"UUwagi", &TSheetOptions::PrintRemarks, 0, true},
};

} // namespace

void EntryPageSet::BuildLayoutPage(QWidget* page) {
    auto* row = new QHBoxLayout(page);

    QGroupBox* options = MakeGroup(page, "OptionsGroup");
    auto* optionsLayout = new QVBoxLayout(options);
    for (const LayoutOption& option : LayoutOptions) {
        auto* box = new QCheckBox(options);
        box->setObjectName(option.Control);
        box->setEnabled(option.Active);
        auto* line = new QHBoxLayout;
        line->addSpacing(option.Level * OptionIndent);
        line->addWidget(box);
        line->addStretch();
        optionsLayout->addLayout(line);
        LayoutBoxes.push_back(box);
        // A click on any box stores all twelve.
        connect(box, &QCheckBox::toggled, this, [this] {
            Store([this](TProtocol& t) {
                for (size_t i = 0; i < LayoutBoxes.size(); ++i)
                    t.Sheet.*LayoutOptions[i].Field = LayoutBoxes[i]->isChecked();
            });
        });
    }
    AddFiller([this] {
        for (size_t i = 0; i < LayoutBoxes.size(); ++i)
            LayoutBoxes[i]->setChecked(Test().Sheet.*LayoutOptions[i].Field);
    });
    row->addWidget(options, 0, Qt::AlignTop);

    // The orientation always follows the kind of test (portrait for plain
    // dynamic probing, landscape with vane tests); the group says so and
    // offers no choice that would do nothing.
    QGroupBox* orientation = MakeGroup(page, "LayoutGroup");
    auto* orientationLayout = new QVBoxLayout(orientation);
    for (const char* name : {"LayoutAuto", "LayoutVertical", "LayoutHorizontal"}) {
        auto* radio = new QRadioButton(orientation);
        radio->setObjectName(name);
        orientationLayout->addWidget(radio);
    }
    orientation->findChild<QRadioButton*>("LayoutAuto")->setChecked(true);
    orientation->setEnabled(false);
    row->addWidget(orientation, 0, Qt::AlignTop);
    row->addStretch();
}
