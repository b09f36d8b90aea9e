// The report's own cost: writing the PDF of an 11-page test (a 30 m DPL
// probing, 300 readings, as bench/cli/report_batch.sh makes it) from its
// file, against the yardstick of a minimal Qt PDF writer drawing the same
// pages. The yardstick draws each page's texts, lines, rectangles and paths,
// recorded once as plain painter calls, onto a QPdfWriter and writes the
// file; the report loads and verifies the test, composes the pages, draws
// them through the page engine and writes the file. Both write without the
// flush to disk, which only measures the disk. Prints the ratio of the two
// (median CPU time of seven repetitions) at the end.
//
// Run an optimised build: build/bench/pages/report_pdf_bench

#include "TempDir.h"
#include "base/FileIo.h"
#include "files/TestFile.h"
#include "model/Engine.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "pages/SymbolFont.h"
#include "pages/qt/QtSurface.h"
#include "report/Report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int PdfDpi = 600;

// One page's drawing as a list of plain painter calls.
using Call = std::function<void(QPainter&)>;
using Recording = std::vector<Call>;

// A paint engine that keeps what it is asked to draw as painter calls: the
// state (pen, brush, font, transform, clip), texts at their baselines, lines,
// rectangles, paths, polygons, ellipses and images.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(Recording& calls) : QPaintEngine(AllFeatures), calls_(calls) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override {
        const auto flags = state.state();
        if (flags & DirtyPen)
            calls_.push_back([pen = state.pen()](QPainter& p) { p.setPen(pen); });
        if (flags & DirtyBrush)
            calls_.push_back([brush = state.brush()](QPainter& p) { p.setBrush(brush); });
        if (flags & DirtyFont)
            calls_.push_back([font = state.font()](QPainter& p) { p.setFont(font); });
        if (flags & DirtyTransform)
            calls_.push_back([t = state.transform()](QPainter& p) { p.setTransform(t); });
        if (flags & DirtyClipEnabled)
            calls_.push_back([on = state.isClipEnabled()](QPainter& p) { p.setClipping(on); });
        if (flags & DirtyClipPath)
            calls_.push_back([path = state.clipPath(), op = state.clipOperation()](QPainter& p) {
                p.setClipPath(path, op);
            });
        if (flags & DirtyClipRegion)
            calls_.push_back([region = state.clipRegion(), op = state.clipOperation()](
                                 QPainter& p) { p.setClipRegion(region, op); });
        if (flags & DirtyHints)
            calls_.push_back([hints = state.renderHints()](QPainter& p) { p.setRenderHints(hints); });
        if (flags & DirtyBackground)
            calls_.push_back([b = state.backgroundBrush()](QPainter& p) { p.setBackground(b); });
        if (flags & DirtyBackgroundMode)
            calls_.push_back([m = state.backgroundMode()](QPainter& p) { p.setBackgroundMode(m); });
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        calls_.push_back([at, text = item.text(), font = item.font()](QPainter& p) {
            p.setFont(font);
            p.drawText(at, text);
        });
    }
    void drawPath(const QPainterPath& path) override {
        calls_.push_back([path](QPainter& p) { p.drawPath(path); });
    }
    void drawLines(const QLineF* lines, int count) override {
        calls_.push_back([l = std::vector<QLineF>(lines, lines + count)](QPainter& p) {
            p.drawLines(l.data(), int(l.size()));
        });
    }
    void drawRects(const QRectF* rects, int count) override {
        calls_.push_back([r = std::vector<QRectF>(rects, rects + count)](QPainter& p) {
            p.drawRects(r.data(), int(r.size()));
        });
    }
    void drawEllipse(const QRectF& r) override {
        calls_.push_back([r](QPainter& p) { p.drawEllipse(r); });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        calls_.push_back([poly = QPolygonF(QList<QPointF>(points, points + count)), mode](
                             QPainter& p) {
            if (mode == PolylineMode)
                p.drawPolyline(poly);
            else
                p.drawPolygon(poly, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        });
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        calls_.push_back([r, pm, sr](QPainter& p) { p.drawPixmap(r, pm, sr); });
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        calls_.push_back([r, image, sr](QPainter& p) { p.drawImage(r, image, sr); });
    }

private:
    Recording& calls_;
};

// The page engine's surface, except that a text box goes to the painter as
// the text it is, in one QPainter::drawText call, the way a minimal writer
// draws a text box; the engine itself draws shaped glyphs, which carry no
// text to record.
class TextRecordingSurface final : public DrawingSurface {
public:
    explicit TextRecordingSurface(QPainter& painter) : inner_(painter), painter_(painter) {}

    void FillRect(int l, int t, int r, int b) override { inner_.FillRect(l, t, r, b); }
    void Rectangle(int x1, int y1, int x2, int y2) override { inner_.Rectangle(x1, y1, x2, y2); }
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h) override {
        inner_.RoundRect(x1, y1, x2, y2, w, h);
    }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Polygon(const std::vector<PixelPoint>& points) override { inner_.Polygon(points); }
    void Polyline(const std::vector<PixelPoint>& points) override { inner_.Polyline(points); }
    void DrawPicture(const NamedPicture& picture, int l, int t, int r, int b) override {
        inner_.DrawPicture(picture, l, t, r, b);
    }
    void SetPenColor(ColorRef c) override { inner_.SetPenColor(c); }
    void SetPenStyle(uint8_t s) override { inner_.SetPenStyle(s); }
    void SetPenWidth(int w) override { inner_.SetPenWidth(w); }
    void SetBrushColor(ColorRef c) override { inner_.SetBrushColor(c); }
    void SetBrushStyle(uint8_t s) override { inner_.SetBrushStyle(s); }
    uint8_t BrushStyle() const override { return inner_.BrushStyle(); }
    FontState Font() const override { return inner_.Font(); }
    // A rotation lasts until the font is rebuilt, as on every surface.
    void SetFont(const FontState& f) override { rotation_ = 0, inner_.SetFont(f); }
    void SetFontName(const std::string& n) override { rotation_ = 0, inner_.SetFontName(n); }
    void SetFontHeight(int h) override { rotation_ = 0, inner_.SetFontHeight(h); }
    void SetFontStyle(FontStyleFlags s) override { rotation_ = 0, inner_.SetFontStyle(s); }
    void SetFontColor(ColorRef c) override { inner_.SetFontColor(c); }
    void SetFontWidth(int w) override { inner_.SetFontWidth(w); }
    void SetFontRotation(int r) override { rotation_ = r, inner_.SetFontRotation(r); }
    PixelRect MeasureTextBox(const std::string& text, const PixelRect& start,
                             TextBoxFlags flags) override {
        return inner_.MeasureTextBox(text, start, flags);
    }
    PixelPoint TextExtent(const std::string& text) override { return inner_.TextExtent(text); }
    void TextOutAt(int x, int y, const std::string& text) override {
        UseTextTools();
        const QString s = Text(text);
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-rotation_ / 10.0);
        painter_.drawText(QPointF(0, inner_.CellAscent()), s);
        painter_.restore();
    }

    void DrawTextBox(const std::string& text, const PixelRect& box, TextBoxFlags flags) override {
        UseTextTools();
        const int align = flags.Align == TextAlign::Center  ? Qt::AlignHCenter
                          : flags.Align == TextAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        painter_.drawText(QRectF(box.Left, box.Top, box.Width(), box.Height()),
                          align | (flags.WordWrap ? Qt::TextWordWrap : 0),
                          Text(text));
    }

private:
    void UseTextTools() {
        const FontState font = inner_.Font();
        painter_.setFont(inner_.QtFont());
        painter_.setPen(QColor(VrRed(font.Color), VrGreen(font.Color), VrBlue(font.Color)));
    }
    QString Text(const std::string& text) const {
        return QString::fromStdString(
            IsSymbolFontName(inner_.Font().Name) ? SymbolFontToUnicode(text) : text);
    }

    QtSurface inner_;
    QPainter& painter_;
    int rotation_ = 0;
};

// A page-sized paint device at the PDF's resolution whose engine records.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(QSize size, Recording& calls) : size_(size), engine_(calls) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / PdfDpi);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / PdfDpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return PdfDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        }
        return 0;
    }

private:
    QSize size_;
    mutable RecordingEngine engine_;
};

struct Fixture {
    Fixture() {
        TEngine engine;
        engine.Protocol->SetProbeType(ProbeKind::DPL);
        // 0,10 ... 30,00 m, blow counts rising with depth, as the batch script.
        for (int i = 1; i <= 300; ++i)
            engine.Protocol->AddReading(i / 10.0, 3 + (i * 7) % 23, NoValue);
        SaveTest(engine, Input());
        TEngine loaded;
        LoadTest(loaded, Input());
        ShowReport(loaded, pages, TextLanguage::Polish());
        // Each page's drawing at the PDF's resolution, recorded once.
        const double pxPerMm = PdfDpi / 25.4;
        const QSize size = PageSizeAtZoom(pages, pxPerMm);
        for (int i = 0; i < pages.Count(); ++i) {
            recordings.emplace_back();
            RecordingDevice device(size, recordings.back());
            QPainter painter(&device);
            TextRecordingSurface surface(painter);
            pages.RenderPageOnto(i, surface,
                                 TRange{0, 0, double(size.width()), double(size.height())});
            painter.end();
        }
    }
    std::string Input() const { return dir.Path("dpl30.sdn"); }
    std::string Output() const { return dir.Path("out.pdf"); }

    TempDir dir;
    TVrPages pages;
    std::vector<Recording> recordings;
};

// Every pass of each benchmark's loop, estimation runs included: what an
// instruction count over the whole process divides by.
size_t minimalPasses = 0;
size_t reportPasses = 0;

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The yardstick: Qt's PDF writer drawing the same pages, nothing else.
void BM_MinimalPdfWriter(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        ++minimalPasses;
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(PdfDpi);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            for (size_t i = 0; i < f.recordings.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                painter.save();
                for (const Call& call : f.recordings[i])
                    call(painter);
                painter.restore();
            }
        }
        WriteFileAtomically(f.Output(), std::string_view(bytes.constData(), size_t(bytes.size())),
                            FileSync::Later);
    }
    state.counters["pages"] = double(f.recordings.size());
    size_t calls = 0;
    for (const Recording& r : f.recordings)
        calls += r.size();
    state.counters["calls"] = double(calls);
}
BENCHMARK(BM_MinimalPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

// The report: what `quistra report` does for one test.
void BM_ReportPdf(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        ++reportPasses;
        TEngine engine;
        LoadTest(engine, f.Input());
        TVrPages pages;
        ShowReport(engine, pages, TextLanguage::Polish());
        pages.PrintSettings.Title = ReportJobTitle(*engine.Protocol, TextLanguage::Polish());
        WritePagesToPdf(pages, QString::fromStdString(f.Output()), FileSync::Later);
    }
    state.counters["pages"] = double(f.pages.Count());
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

// Keeps the console output and remembers each benchmark's CPU time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The median of repetitions when there are some, else the one run.
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !median.count(name))
                cpu[name] = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                cpu[name] = run.GetAdjustedCPUTime();
                median.insert(name);
            }
        }
    }
    std::map<std::string, double> cpu;
    std::set<std::string> median;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterReportFonts();
    Shared(); // the test file and the recorded pages, before anything is counted
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double yardstick = reporter.cpu["BM_MinimalPdfWriter"];
    const double report = reporter.cpu["BM_ReportPdf"];
    std::printf("passes: BM_MinimalPdfWriter %zu, BM_ReportPdf %zu\n", minimalPasses, reportPasses);
    if (yardstick > 0 && report > 0)
        std::printf("report against the minimal Qt PDF writer: %.2f x (goal <= 1.2)\n",
                    report / yardstick);
    return 0;
}
