// A site of 50 DPL probings of 300 readings each (30 m): opening it (loading
// and verifying every test, checking the site), composing its pages (table,
// plan, comparison chart, two cross-sections) and writing them as a vector
// PDF. The whole has to stay within a second on the project's machine.

#include "SiteFixture.h"
#include "TempDir.h"

#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "site/SitePages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct BenchSite {
    TempDir dir;
    std::vector<std::string> paths;
    SiteOptions options;
    BenchSite() {
        paths = WriteSiteTests(dir.Folder(), {.Tests = 50, .DepthM = 30.0});
        options.Sections = {{"DP-1", "DP-6", "DP-11", "DP-16", "DP-21"}, {"DP-1", "DP-2", "DP-3", "DP-4", "DP-5"}};
    }
};

BenchSite& Fixture() {
    static BenchSite site;
    return site;
}

std::unique_ptr<GridProjection> Projection() {
    Result result;
    return GridProjection::Create(DefaultSiteCrs, result);
}

int Elements(const TVrPages& pages) {
    int count = 0;
    for (int i = 0; i < pages.Count(); ++i)
        count += pages.Page(i)->Count();
    return count;
}

void BM_SiteOpen(benchmark::State& state) {
    BenchSite& f = Fixture();
    for (auto _ : state) {
        const Site site = LoadSite(f.paths, f.options);
        benchmark::DoNotOptimize(site.LoadedCount());
    }
}
BENCHMARK(BM_SiteOpen)->Unit(benchmark::kMillisecond);

void BM_SitePages(benchmark::State& state) {
    BenchSite& f = Fixture();
    const Site site = LoadSite(f.paths, f.options);
    TVrPages pages;
    for (auto _ : state) {
        const auto projection = Projection();
        BuildSitePages(site, projection.get(), pages, TextLanguage::Polish());
    }
    state.counters["pages"] = pages.Count();
    state.counters["elements"] = Elements(pages);
}
BENCHMARK(BM_SitePages)->Unit(benchmark::kMillisecond);

// What "quistra site DP-*.sdn -o site.pdf" does after its start: open,
// project, compose, write.
void BM_SiteOpenToPdf(benchmark::State& state) {
    BenchSite& f = Fixture();
    TempDir out;
    int pageCount = 0;
    for (auto _ : state) {
        const Site site = LoadSite(f.paths, f.options);
        const auto projection = Projection();
        TVrPages pages;
        BuildSitePages(site, projection.get(), pages, TextLanguage::Polish());
        const PrintResult written = WritePagesToPdf(pages, QString::fromStdString(out.Path("site.pdf")));
        if (!written.ok)
            state.SkipWithError(written.error.c_str());
        pageCount = pages.Count();
    }
    state.counters["pages"] = pageCount;
}
BENCHMARK(BM_SiteOpenToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    RegisterReportFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
