#include "ui/profile/LayerParametersPanel.h"

#include "base/Numbers.h"
#include "evaluation/LayerParameters.h"
#include "i18n/TextLanguage.h"
#include "model/Engine.h"
#include "report/LayerParameterTexts.h"
#include "soils/SoilSymbols.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/LayerParameterSettings.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Cell(double value, int decimals) {
    return HasValue(value) ? Q(FormatNumber(value, decimals)) : QStringLiteral("-");
}

QString Marked(double value, int decimals, bool valid) {
    if (!HasValue(value))
        return QStringLiteral("-");
    return Q(FormatNumber(value, decimals)) + (valid ? "" : "*");
}

// The column titles, each with its unit on a line of its own: the numbers
// are narrower than their titles, and on one line the titles pushed the
// remarks out of a 1024-pixel window.
QStringList Titles(const QString& blows) {
    return {TrQ("Warstwa"),
            TrQ("Głębokość") + "\n[m]",
            "n",
            blows + "\n" + TrQ("śr."),
            blows + "\ns",
            blows + " v\n[%]",
            blows + "\nX_k",
            "I_D\n" + TrQ("śr."),
            "I_D\nX_k",
            "\u03c6'\n[\u00b0]",
            "\u03c6'_k\n[\u00b0]",
            "E_oed\n[MPa]",
            "E_oed+\u0394\u03c3'\n[MPa]",
            TrQ("Uwagi")};
}

} // namespace

LayerParametersPanel::LayerParametersPanel(std::function<TEngine*()> engine, QWidget* parent)
    : QWidget(parent), EngineOf(std::move(engine)) {
    setObjectName("LayerParametersPanel");
    Title = new QLabel(this);
    Title->setObjectName("LayerParamsTitle");
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);

    LayerParams = new QTableWidget(this);
    LayerParams->setObjectName("LayerParams");
    LayerParams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LayerParams->setSelectionMode(QAbstractItemView::NoSelection);
    LayerParams->verticalHeader()->setVisible(false);
    // The remarks (the last column, stretched when the columns are made)
    // take the room the numbers leave and wrap within it, each row as tall as
    // its remarks need: the table never scrolls sideways.
    LayerParams->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LayerParams->setMinimumHeight(110);

    UnitWeightLabel = new QLabel(this);
    UnitWeight = new QDoubleSpinBox(this);
    UnitWeight->setObjectName("UnitWeight");
    UnitWeight->setRange(MinUnitWeightKNm3, MaxUnitWeightKNm3);
    UnitWeight->setDecimals(1);
    UnitWeight->setSingleStep(0.5);
    UnitWeight->setSuffix(" kN/m\u00b3");
    AddedStressLabel = new QLabel(this);
    AddedStress = new QDoubleSpinBox(this);
    AddedStress->setObjectName("AddedStress");
    AddedStress->setRange(0, MaxAddedStressKPa);
    AddedStress->setDecimals(0);
    AddedStress->setSingleStep(10);
    AddedStress->setSuffix(" kPa");
    // The program's decimal comma whatever the desktop's locale, as every
    // number it shows.
    QLocale comma(QLocale::Polish, QLocale::Poland);
    comma.setNumberOptions(QLocale::OmitGroupSeparator);
    UnitWeight->setLocale(comma);
    AddedStress->setLocale(comma);
    StoreProblem = new QLabel(this);
    StoreProblem->setObjectName("LayerParamsStoreProblem");
    StoreProblem->setStyleSheet("color: #b00000");
    StoreProblem->setVisible(false);

    auto* options = new QHBoxLayout;
    options->addWidget(Title);
    options->addStretch(1);
    options->addWidget(StoreProblem);
    options->addWidget(UnitWeightLabel);
    options->addWidget(UnitWeight);
    options->addWidget(AddedStressLabel);
    options->addWidget(AddedStress);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addWidget(LayerParams, 1);

    connect(UnitWeight, &QDoubleSpinBox::valueChanged, this, [this] { OptionChange(); });
    connect(AddedStress, &QDoubleSpinBox::valueChanged, this, [this] { OptionChange(); });
    ApplyLanguage();
}

void LayerParametersPanel::ApplyLanguage() {
    Title->setText(TrQ("Parametry warstw"));
    UnitWeightLabel->setText("\u03b3");
    UnitWeightLabel->setToolTip(TrQ("Ciężar objętościowy gruntu"));
    UnitWeight->setToolTip(TrQ("Ciężar objętościowy gruntu"));
    AddedStressLabel->setText("\u0394\u03c3'");
    AddedStressLabel->setToolTip(TrQ("Naprężenie dodatkowe od budowli"));
    AddedStress->setToolTip(TrQ("Naprężenie dodatkowe od budowli"));
    Refresh();
}

void LayerParametersPanel::OptionChange() {
    TEngine* engine = EngineOf();
    if (Filling || !engine)
        return;
    engine->Settings.LayerParameters.UnitWeightKNm3 = UnitWeight->value();
    engine->Settings.LayerParameters.AddedStressKPa = AddedStress->value();
    const QString problem = SaveLayerParameterOptions(*engine);
    StoreProblem->setText(problem);
    StoreProblem->setVisible(!problem.isEmpty());
    Refresh();
}

void LayerParametersPanel::Refresh() {
    TEngine* engine = EngineOf();
    Filling = true;
    if (!engine) {
        LayerParams->setRowCount(0);
        Filling = false;
        return;
    }
    const TProtocol& test = *engine->Protocol;
    const LayerParameterOptions& options = engine->Settings.LayerParameters;
    UnitWeight->setValue(options.UnitWeightKNm3);
    AddedStress->setValue(options.AddedStressKPa);
    const QStringList titles = Titles(Q(BlowCountName(test)));
    LayerParams->setColumnCount(titles.size());
    LayerParams->setHorizontalHeaderLabels(titles);
    const std::vector<LayerParameters> params = EvaluateLayerParameters(test, options);
    const TextLanguage language = TextLanguage::Current();
    LayerParams->setRowCount(test.Profile.Count());
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *test.Profile.Layer(i);
        const LayerParameters& p = params[i];
        const LayerStatistics& s = p.Stats;
        const OedometerModulus& e = p.Oedometer;
        const QStringList cells = {
            Q(SoilSymbolPlainText(layer.Name)),
            Q(FormatNumber(layer.Start, 2) + " - " + FormatNumber(layer.Start + layer.Size, 2)),
            QString::number(s.Count),
            Cell(s.Blows.Mean, 1),
            Cell(s.Blows.StdDev, 2),
            Cell(HasValue(s.Blows.Cv) ? 100 * s.Blows.Cv : NoValue, 1),
            Cell(s.Blows.Characteristic, 1),
            Cell(s.DensityIdx.Mean, 2),
            Cell(s.DensityIdx.Characteristic, 2),
            Marked(p.Phi.Mean, 1, p.Phi.Valid),
            Marked(p.Phi.Characteristic, 1, p.Phi.Valid),
            Marked(e.ValueMPa, 1, e.Valid),
            Marked(e.LoadedMPa, 1, e.Valid),
            Q(ParameterRemarksText(p.Phi.Remarks | e.Remarks, language)),
        };
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= 2 && c < cells.size() - 1)
                item->setTextAlignment(Qt::AlignCenter);
            LayerParams->setItem(i, c, item);
        }
    }
    LayerParams->resizeColumnsToContents();
    LayerParams->horizontalHeader()->setSectionResizeMode(titles.size() - 1, QHeaderView::Stretch);
    Filling = false;
}
