#include "Batch.h"
#include "Cli.h"
#include "LayerOptions.h"
#include "TestLoading.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "i18n/TextLanguage.h"
#include "model/Engine.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "report/Report.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

namespace {

struct ReportJob {
    bool png = false;
    QString out; // PDF file or directory, or the PNG directory
    bool outIsDirectory = false;
    double zoom = 4.0;
    TextLanguage language = TextLanguage::Polish(); // of every report of the batch
    LayerParameterOptions layers;                   // the page "Parametry warstw" and its figures
    // A batch flushes its PDF files to disk once at the end instead of one
    // by one: the waits for the disk cost a quarter of each report.
    FileSync sync = FileSync::Now;
};

QString BaseName(const std::string& input) {
    return QFileInfo(QString::fromStdString(input)).completeBaseName();
}

// Writes one PNG per page through a temporary file, so a failure leaves no
// half-written page behind.
bool WritePngPages(TVrPages& pages, const ReportJob& job, const std::string& input, QString& error,
                   std::string& written) {
    QStringList paths;
    for (int i = 0; i < pages.Count(); ++i) {
        QString path = QDir(job.out).filePath(QString("%1-%2.png").arg(BaseName(input)).arg(i + 1));
        QImage image = RenderPageToImage(pages, i, job.zoom);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            error = "cannot write " + path + ": " + file.errorString();
            for (const QString& done : paths)
                QFile::remove(done);
            return false;
        }
        paths << path;
    }
    for (const QString& path : paths)
        written += path.toStdString() + "\n";
    return true;
}

bool WritePdf(TVrPages& pages, const ReportJob& job, const std::string& input, QString& error,
              std::string& written) {
    QString path = job.outIsDirectory ? QDir(job.out).filePath(BaseName(input) + ".pdf") : job.out;
    PrintResult result = WritePagesToPdf(pages, path, job.sync);
    if (!result.ok) {
        error = "cannot write " + path + ": " + QString::fromStdString(result.error);
        return false;
    }
    written = path.toStdString() + "\n";
    return true;
}

// What became of one input: the load (said as every command says it), then
// the files written, or why they could not be.
struct ReportOutcome {
    FileOperationResult loaded;
    bool ok = false;
    std::string written; // one path per line
    std::string error;   // of the report, once the test was loaded
};

// One test: load, verify, compose, write. Touches no shared state but the
// read-only translation tables (the language is the job's, not the
// process's), so several run at once.
ReportOutcome ReportOne(const std::string& input, const ReportJob& job) {
    ReportOutcome outcome;
    LoadedTest test = LoadTestFile(input);
    outcome.loaded = test.result;
    if (!test.engine)
        return outcome;
    TEngine& engine = *test.engine;
    engine.Settings.LayerParameters = job.layers;
    TVrPages pages;
    ShowReport(engine, pages, job.language);
    pages.PrintSettings.Title = ReportJobTitle(*engine.Protocol, job.language);
    QString error;
    outcome.ok = job.png ? WritePngPages(pages, job, input, error, outcome.written)
                         : WritePdf(pages, job, input, error, outcome.written);
    outcome.error = error.toStdString();
    return outcome;
}

// Renders the inputs on the batch's workers and reports each outcome in the
// order of the inputs, as soon as it and those before it are done.
int RunBatch(const std::vector<std::string>& inputs, const ReportJob& job,
             const BatchOptions& batch) {
    const size_t count = inputs.size();
    Progress progress(count, batch.quiet);
    int failed = 0;
    RunInOrder<ReportOutcome>(
        count, batch.jobs, [&](size_t i) { return ReportOne(inputs[i], job); },
        [&](size_t i, ReportOutcome& outcome) {
            const bool loaded = SayLoadOutcome(
                inputs[i], outcome.loaded,
                [&](const std::string& file, const std::string& message) {
                    progress.Error(file, message);
                });
            if (loaded && outcome.ok) {
                std::fputs(outcome.written.c_str(), stdout);
            } else {
                if (loaded)
                    progress.Error(inputs[i], outcome.error);
                ++failed;
            }
            progress.Step(i + 1, inputs[i]);
        });
    progress.Finish();
    if (job.sync == FileSync::Later && failed < int(count)) {
        const Result synced = SyncFileSystemOf(job.out.toStdString());
        if (!synced.ok) {
            FileError(job.out.toStdString(), "cannot flush the reports to disk: " + synced.error);
            return ExitFile;
        }
    }
    if (failed > 0 && count > 1)
        std::fprintf(stderr, "quistra report: %d of %zu files failed\n", failed, count);
    return failed > 0 ? ExitFile : ExitOk;
}

} // namespace

int RunReport(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::optional<std::string> pngDir = args.Option("--png");
    std::optional<std::string> zoom = args.Option("--zoom");
    std::optional<std::string> lang = args.Option("--lang");
    const bool layers = args.Flag("--layers");
    const LayerOptionArguments layerArguments = TakeLayerOptions(args);
    const BatchOptions batch = TakeBatchOptions(args);
    std::vector<std::string> inputs = args.Positional();
    if (!args.Error().empty())
        return UsageError("report", args.Error());
    if (inputs.empty())
        return UsageError("report", "expects at least one test file");
    if (out.has_value() == pngDir.has_value())
        return UsageError("report", "expects either -o OUT or --png DIR");
    // "-" stands for standard output everywhere; PDF pages do not go there.
    if ((out && *out == "-") || (pngDir && *pngDir == "-"))
        return UsageError("report", "writes files, not to standard output: name a file or folder");

    ReportJob job;
    job.png = pngDir.has_value();
    job.out = QString::fromStdString(job.png ? *pngDir : *out);
    if (zoom) {
        std::optional<double> z = ParseNumber(*zoom);
        if (!z || *z <= 0 || *z > 40)
            return UsageError("report", "--zoom expects pixels per millimetre (0 to 40), not '" +
                                            *zoom + "'");
        job.zoom = *z;
    }
    if (lang && *lang != "PL" && *lang != "EN")
        return UsageError("report", "--lang expects PL or EN, not '" + *lang + "'");
    job.layers.PrintLayerParameters = layers;
    if (int code = ResolveLayerOptions("report", layerArguments, job.layers); code != ExitOk)
        return code;

    PrepareHeadlessQt();
    QtArguments qtArguments;
    QGuiApplication app(qtArguments.argc, qtArguments.argv);
    RegisterReportFonts();
    job.language = OutputLanguage(lang);

    job.outIsDirectory = job.png || inputs.size() > 1 || QFileInfo(job.out).isDir();
    if (!job.png && inputs.size() > 1)
        job.sync = FileSync::Later;
    if (job.outIsDirectory && !QDir().mkpath(job.out)) {
        FileError(job.out.toStdString(), "cannot create the directory");
        return ExitFile;
    }

    return RunBatch(inputs, job, batch);
}
