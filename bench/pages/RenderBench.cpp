#include "ReportPage.h"

#include "pages/FmtText.h"
#include "pages/qt/PageOutput.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

// Renders a full report page onto the viewer's bitmap at zoom 4
// (840 x 1188 pixels), as every zoom or page change in the preview does.
static void BM_RenderReportPageAtZoom4(benchmark::State& state) {
    TVrPages pages;
    ComposeReportLikePage(pages);
    const QSize size = PageSizeAtZoom(pages, 4.0);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        RenderPageOnPainter(pages, 0, painter, 4.0);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["elements"] = pages.Page(0)->Count();
}
BENCHMARK(BM_RenderReportPageAtZoom4)->Unit(benchmark::kMillisecond);

// A page of texts too long for their boxes: 24 value cells holding a
// remark of state.range(0) characters each (shrunk, then cut with an
// ellipsis) and 12 layer names wrapped and shrunk into a 14 mm column.
static void BM_RenderOverflowingTexts(benchmark::State& state) {
    TVrPages pages;
    pages.Margins = {12, 12, 186, 252};
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false;
    page->Font.SetName("Tahoma");
    page->Font.SetHeight(3.8);
    page->SetTextJustify(jtMiddle | jtLeft);
    std::string remark;
    while (remark.size() < size_t(state.range(0)))
        remark += "Sonda nie napotkała przeszkód, poziom wody ustabilizowany. ";
    remark.resize(size_t(state.range(0)));
    for (int i = 0; i < 24; ++i)
        page->TextOutWrapped(remark, 43, 12, (i % 4) * 46.0, 10 + (i / 4) * 14.0);
    page->SetTextJustify(jtMiddle | jtCenter);
    page->Font.SetHeight(3.3);
    TFmtText name;
    name.AddHeight(4).AddText("Piasek drobny z domieszką żwiru i otoczaków");
    for (int i = 0; i < 12; ++i)
        page->TextOutFFitted({name}, 4, 14, 6 + i * 2, 100, 110 + i * 14.0);
    const QSize size = PageSizeAtZoom(pages, 4.0);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        RenderPageOnPainter(pages, 0, painter, 4.0);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderOverflowingTexts)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

static void BM_ComposeReportPage(benchmark::State& state) {
    TVrPages pages;
    for (auto _ : state)
        ComposeReportLikePage(pages);
}
BENCHMARK(BM_ComposeReportPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Optionally write the rendered page for a look: bench_pages --png=out.png
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith("--png=")) {
            TVrPages pages;
            ComposeReportLikePage(pages);
            RenderPageToImage(pages, 0, 4.0).save(arg.mid(6));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
