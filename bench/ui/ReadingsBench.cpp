// The readings page at work, each case with the redraw of the grid as the
// window shows it (13 columns, about 30 rows in view): one cell edit of a
// 30 m vane test with every correction on (user coefficients and ground
// water), a vane torque edit (which reruns the whole verification), and a
// paste of 600 lines from a spreadsheet (a 60 m table, the grid grows to
// 600 rows). A frame is 16 ms.
#include "SampleDocuments.h"
#include "evaluation/Verification.h"
#include "i18n/Localization.h"
#include "ui/document/Document.h"
#include "ui/readings/ReadingsGrid.h"
#include "ui/readings/ReadingsModel.h"
#include "ui/readings/ReadingsPage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QStyleFactory>

#include <memory>

namespace {

class ShownPage {
public:
    ShownPage() {
        FillEveryField(Engine, 30.0, 8); // 300 readings, FVT, corrections on
        Verify(*Engine.Protocol);
        Page = std::make_unique<ReadingsPage>(Doc, [](const QString&) {});
        Page->resize(1140, 650); // the page in a 1280 x 800 window
        Page->show();
        QApplication::processEvents();
    }
    void Redraw() { Page->Tab1->viewport()->repaint(); }

    TEngine Engine;
    // Every edit goes into its undo history, as in the window.
    Document Doc{Engine};
    std::unique_ptr<ReadingsPage> Page;
};

void EditOneCell(benchmark::State& state, int column) {
    ShownPage shown;
    ReadingsModel& model = *shown.Page->Model;
    int i = 0;
    for (auto _ : state) {
        model.setData(model.index(40, column), QString::number(5 + i++ % 7));
        shown.Redraw();
    }
}

void EditBlowCount(benchmark::State& state) {
    EditOneCell(state, ColBlows);
}
BENCHMARK(EditBlowCount)->Unit(benchmark::kMillisecond);

void EditVaneTorque(benchmark::State& state) {
    EditOneCell(state, ColMMax);
}
BENCHMARK(EditVaneTorque)->Unit(benchmark::kMillisecond);

void Paste600Lines(benchmark::State& state) {
    ShownPage shown;
    QString table;
    for (int r = 1; r <= 600; ++r)
        table += QString("%1,%2\t%3\r\n").arg(r / 10).arg(r % 10).arg(3 + r % 17);
    QApplication::clipboard()->setText(table);
    for (auto _ : state) {
        shown.Page->PasteFromClipboard();
        shown.Redraw();
    }
    state.counters["rows"] = shown.Page->Model->rowCount();
}
BENCHMARK(Paste600Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    SetLanguage("PL");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
