// The pages "Opis" (order, header and footer data) and "Lokalizacja" (site
// and GPS position).
#include "model/ProgramSettings.h"
#include "model/Protocol.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryPages.h"
#include "ui/widgets/Captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int DateTextWidth = 160;  // px, the header's date text
// A maximum width given to MakeEdit, not a fixed one, for the first and last page number edits.
constexpr int PageNumberWidth = 70; // px

// A memo whose Tab key moves on to the next field, as in every other field.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, int lines) {
    // The height is fixed at the given number of text lines, plus both frames, plus 8 px. For
    // example, 3 lines at a 16 px line spacing and a 1 px frame give 3 × 16 + 2 + 8 = 58 px.
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    const int lineHeight = memo->fontMetrics().lineSpacing();
    memo->setFixedHeight(lines * lineHeight + 2 * memo->frameWidth() + 8);
    return memo;
}

// The default maximum, QWIDGETSIZE_MAX, leaves the width open, so under AllNonFixedFieldsGrow the
// edit fills its form column.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int maximumWidth = QWIDGETSIZE_MAX) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(maximumWidth);
    return edit;
}

// Fields grow to the width of the form here. The equipment pages' MakeForm keeps fields at their
// size hint instead; each sits in its own anonymous namespace, so the two names never meet.
QFormLayout* MakeForm(QWidget* parent) {
    auto* form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

} // namespace

// The order and header groups share row 0 in two equal columns. The footer spans both columns in
// row 1, and the empty row 2 takes any spare height, so the groups stay at the top.
void EntryPageSet::BuildDescriptionPage(QWidget* page) {
    auto* grid = new QGridLayout(page);

    // The order.
    QGroupBox* order = MakeGroup(page, "OrderGroup");
    QFormLayout* orderForm = MakeForm(order);
    QPlainTextEdit* client = MakeMemo(order, "Zleceniodawca", 3);
    // Each BindText lambda returns a reference to the TProtocol string that this control is tied
    // to.
    BindText(client, [](TProtocol& t) -> std::string& { return t.Client; });
    orderForm->addRow(MakeLabel(order, "ZleceniodawcaLabel"), client);
    // The second name is the object name of the field that follows in the form: NumerSondowania
    // here, Opracowal and Uwagi in the footer.
    orderForm->addRow(MakeLabel(order, "NumerZamowieniaLabel"),
                      MakeHistory(order, "NumerZamowienia", "NumerSondowania",
                                  [](TProtocol& t) -> std::string& { return t.OrderNumber; }));
    QLineEdit* testNumber = MakeEdit(order, "NumerSondowania");
    BindText(testNumber, [](TProtocol& t) -> std::string& { return t.TestNumber; });
    orderForm->addRow(MakeLabel(order, "NumerSondowaniaLabel"), testNumber);
    orderForm->addRow(
        MakeLabel(order, "DataSondowaniaLabel"),
        DateWithToday(
            order, "DataSondowania", "DataSondowaniaToday",
            [](const TProtocol& t) -> std::optional<double> { return t.TestDate; },
            [](TProtocol& t, const QDate& day) { t.TestDate = WithDay(day, t.TestDate); }));
    grid->addWidget(order, 0, 0);

    // The header of the report.
    QGroupBox* header = MakeGroup(page, "HeaderGroup");
    QFormLayout* headerForm = MakeForm(header);
    QLineEdit* project = MakeEdit(header, "NrTematu");
    BindText(project, [](TProtocol& t) -> std::string& { return t.ProjectNumber; });
    headerForm->addRow(MakeLabel(header, "NrTematuLabel"), project);
    QLineEdit* locality = MakeEdit(header, "Miejscowosc");
    BindText(locality, [](TProtocol& t) -> std::string& { return t.Locality; });
    headerForm->addRow(MakeLabel(header, "MiejscowoscLabel"), locality);
    // The header date is free text (HeaderDate is a string), not a picker. The edit and its today
    // button share a row with zero margins, so the row lines up with the other form fields.
    auto* dateRow = new QWidget(header);
    auto* dateLayout = new QHBoxLayout(dateRow);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* date = MakeEdit(dateRow, "Data", DateTextWidth);
    BindText(date, [](TProtocol& t) -> std::string& { return t.HeaderDate; });
    auto* today = new QPushButton(dateRow);
    today->setObjectName("DataToday");
    dateLayout->addWidget(date);
    dateLayout->addWidget(today);
    dateLayout->addStretch();
    headerForm->addRow(MakeLabel(header, "DataLabel"), dateRow);
    connect(today, &QPushButton::clicked, this, [locality, date, project] {
        // The placeholder only where no town is given: a town typed
        // before is the user's and stays.
        if (locality->text().trimmed().isEmpty())
            locality->setText(TrQ("Miejscowość"));
        // Written as dd.MM.yyyy, the same display format the date pickers use.
        date->setText(QDate::currentDate().toString("dd.MM.yyyy"));
        // Focus goes to the project number, the first field of the header.
        project->setFocus(Qt::OtherFocusReason);
    });
    QPlainTextEdit* contractor = MakeMemo(header, "Wykonawca", 3);
    BindText(contractor, [](TProtocol& t) -> std::string& { return t.Contractor; });
    headerForm->addRow(MakeLabel(header, "WykonawcaLabel"), contractor);
    // The logo has no part in the report; the box stays hidden but keeps
    // the test's flag.
    auto* logo = new QCheckBox(header);
    logo->setObjectName("DrukujLogo");
    logo->setVisible(false);
    // Stores the flag through Store, like every other field of the test; the filler below sets the
    // box from Test().
    connect(logo, &QCheckBox::toggled, this,
            [this](bool on) { Store([on](TProtocol& t) { t.Sheet.PrintLogo = on; }); });
    AddFiller([this, logo] { logo->setChecked(Test().Sheet.PrintLogo); });
    grid->addWidget(header, 0, 1);

    // The footer: who tested and who prepared the report, remarks, the
    // footer variant and the page numbering.
    QGroupBox* footer = MakeGroup(page, "FooterGroup");
    // The people form spans rows 0 and 1 of column 0. The footer variant sits at (0, 1) and the
    // page numbering at (1, 1); column 0 takes the spare width.
    auto* footerLayout = new QGridLayout(footer);
    auto* people = new QWidget(footer);
    QFormLayout* peopleForm = MakeForm(people);
    // Zero margins keep this nested form in line with the group's own edges.
    peopleForm->setContentsMargins(0, 0, 0, 0);
    peopleForm->addRow(MakeLabel(people, "BadalLabel"),
                       MakeHistory(people, "Badal", "Opracowal",
                                   [](TProtocol& t) -> std::string& { return t.TestedBy; }));
    peopleForm->addRow(MakeLabel(people, "OpracowalLabel"),
                       MakeHistory(people, "Opracowal", "Uwagi",
                                   [](TProtocol& t) -> std::string& { return t.PreparedBy; }));
    QPlainTextEdit* remarks = MakeMemo(people, "Uwagi", 4);
    BindText(remarks, [](TProtocol& t) -> std::string& { return t.Remarks; });
    peopleForm->addRow(MakeLabel(people, "UwagiLabel"), remarks);
    footerLayout->addWidget(people, 0, 0, 2, 1, Qt::AlignTop);

    QGroupBox* variant = MakeGroup(footer, "BottomGroup");
    auto* variantLayout = new QVBoxLayout(variant);
    auto* byTester = new QRadioButton(variant);
    byTester->setObjectName("Bottom1");
    auto* byClient = new QRadioButton(variant);
    byClient->setObjectName("Bottom2");
    variantLayout->addWidget(byTester);
    variantLayout->addWidget(byClient);
    // Only byClient is connected. The two radio buttons share a parent and so are auto-exclusive,
    // and byClient's state alone carries the choice, whichever button was clicked.
    connect(byClient, &QRadioButton::toggled, this, [this](bool on) {
        // A setting of the program, printed on the report of this test.
        Store([this, on](TProtocol&) { Settings.FooterByClient = on; });
    });
    // Both buttons are set because an auto-exclusive radio button ignores setChecked(false) while
    // it is the checked one. Only checking the other button clears it.
    AddFiller([this, byTester, byClient] {
        byClient->setChecked(Settings.FooterByClient);
        byTester->setChecked(!Settings.FooterByClient);
    });
    footerLayout->addWidget(variant, 0, 1);

    QGroupBox* numbering = MakeGroup(footer, "PageNumberGroup");
    QFormLayout* numberingForm = MakeForm(numbering);
    QLineEdit* first = MakeEdit(numbering, "StartPageNumber", PageNumberWidth);
    // The page numbers are kept as text (FirstPageNumber and LastPageNumber are strings), not as
    // numbers.
    BindText(first, [](TProtocol& t) -> std::string& { return t.FirstPageNumber; });
    numberingForm->addRow(MakeLabel(numbering, "StartPageNumberLabel"), first);
    QLineEdit* last = MakeEdit(numbering, "EndPageNumber", PageNumberWidth);
    BindText(last, [](TProtocol& t) -> std::string& { return t.LastPageNumber; });
    numberingForm->addRow(MakeLabel(numbering, "EndPageNumberLabel"), last);
    footerLayout->addWidget(numbering, 1, 1);
    footerLayout->setColumnStretch(0, 1);
    grid->addWidget(footer, 1, 0, 1, 2);

    // The two columns share the width equally, and row 2, which has no widgets, absorbs the extra
    // height.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

// Three groups are stacked in one column: the site name, the GPS position, and a description that
// takes the remaining height.
void EntryPageSet::BuildLocationPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);

    QGroupBox* site = MakeGroup(page, "SiteGroup");
    QFormLayout* siteForm = MakeForm(site);
    // GPSB, the latitude edit, is the field that follows the place in the page.
    QComboBox* place = MakeHistory(site, "Miejsce", "GPSB",
                                   [](TProtocol& t) -> std::string& { return t.TestSite; });
    siteForm->addRow(MakeLabel(site, "MiejsceLabel"), place);
    column->addWidget(site);

    // WGS84 position: B the latitude, L the longitude (geodetic B, L), both
    // in degrees with 7 decimals (about 1 cm); the elevation in metres, from
    // below the deepest dry land (the Dead Sea shore, about -430 m) to above
    // any site a probe is driven at.
    QGroupBox* gps = MakeGroup(page, "GpsGroup");
    QFormLayout* gpsForm = MakeForm(gps);
    // unit is the label shown beside the edit. rangeUnit is appended to the limits in a refusal
    // message: with " m", the elevation reads "-500 m" to "9000 m", while degrees attach directly,
    // as in "-90°".
    const struct {
        const char* label;
        const char* edit;
        const char* unit;
        int decimals;
        double min, max;
        const char* rangeUnit;
        NumberField field;
    } coordinates[] = {
        {"GPSBLabel", "GPSB", "°", 7, -90, 90, "°", [](TProtocol& t) -> double& { return t.GpsB; }},
        {"GPSLLabel", "GPSL", "°", 7, -180, 180, "°",
         [](TProtocol& t) -> double& { return t.GpsL; }},
        {"GPSHLabel", "GPSH", "m", 2, -500, 9000, " m",
         [](TProtocol& t) -> double& { return t.GpsH; }},
    };
    // The table is local to this function, so the check lambda captures min, max and the unit by
    // value; by the time an edit is checked, the table is gone.
    for (const auto& c : coordinates) {
        QLineEdit* edit = MakeNumberEdit(gps, c.edit);
        BindNumber(edit, c.field, c.decimals,
                   [min = c.min, max = c.max, unit = QString::fromUtf8(c.rangeUnit)](double v) {
                       return OutsideRange(v, min, max, unit);
                   });
        // WithUnit moves the edit into a new row widget next to its unit label. The form row holds
        // that row, not the bare edit.
        gpsForm->addRow(MakeLabel(gps, c.label), WithUnit(edit, c.unit));
    }
    column->addWidget(gps);

    QGroupBox* more = MakeGroup(page, "AddDescGroup");
    auto* moreLayout = new QVBoxLayout(more);
    // The description takes the rest of the page.
    QPlainTextEdit* description = MakeMemo(more, "AddDesc", 8);
    // MakeMemo fixed the height at 8 lines. The minimum keeps those 8 lines, and lifting the
    // maximum lets the stretch factor of 1 below grow the memo with the page.
    description->setMinimumHeight(description->height());
    description->setMaximumHeight(QWIDGETSIZE_MAX);
    BindText(description, [](TProtocol& t) -> std::string& { return t.SiteDescription; });
    moreLayout->addWidget(description);
    column->addWidget(more, 1);
}
