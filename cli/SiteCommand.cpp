// site: several tests together - their table (text or JSON), or their pages
// (table, plan, comparison chart, cross-sections) as PDF or PNG.

#include "Cli.h"
#include "Json.h"

#include "base/Numbers.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "site/SiteFile.h"
#include "site/SitePages.h"
#include "site/SiteSection.h"
#include "site/SiteTable.h"
#include "site/SiteText.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A folder stands for its test files, a site file for its tests and options
// (the first site file named gives the options; the command line's own
// options come on top).
bool ExpandInputs(const std::vector<std::string>& inputs, std::vector<std::string>& tests,
                  SiteOptions& options) {
    // Only the first site file named gives the options; any later site file adds its tests but
    // leaves the options as they are.
    bool haveSiteFile = false;
    for (const std::string& input : inputs) {
        std::error_code error;
        // With the error_code overloads, a path that cannot be examined counts as no folder and
        // falls through to the checks below.
        if (fs::is_directory(input, error)) {
            std::vector<std::string> found;
            // Only the folder's own entries are listed, not its subfolders, and the extension must
            // equal ".sdn" exactly. A folder that cannot be opened yields no entries and gets the
            // message below.
            for (const auto& entry : fs::directory_iterator(input, error))
                if (entry.path().extension() == ".sdn")
                    found.push_back(entry.path().string());
            // The listing order of the folder is not used; NaturalLess orders the files, so the
            // same folder always gives the same order.
            std::sort(found.begin(), found.end(), NaturalLess);
            // An empty folder is reported but does not stop the expansion: the other inputs still
            // count.
            if (found.empty())
                FileError(input, "no test files (*.sdn) in the folder");
            tests.insert(tests.end(), found.begin(), found.end());
        } else if (fs::path(input).extension() == ".aqs") {
            // An unreadable site file ends the whole expansion, and RunSite returns ExitFile
            // before anything is loaded.
            const SiteFileResult read = ReadSiteFile(input);
            if (!read.ok) {
                FileError(input, read.error);
                return false;
            }
            // The site file's tests keep its own order and follow whatever was named before it.
            tests.insert(tests.end(), read.Contents.TestPaths.begin(), read.Contents.TestPaths.end());
            if (!haveSiteFile)
                options = read.Contents.Options;
            haveSiteFile = true;
        } else {
            // Anything else, a missing path included, is taken as a test file; reading it, and
            // reporting a failure, is left to LoadSite.
            tests.push_back(input);
        }
    }
    return true;
}

// Splits a --section value at commas and drops empty pieces, with no trimming. For example,
// "3,,7," gives "3" and "7", and "" gives nothing. The `<=` also takes the piece that runs to the
// end of the text: for "12", the comma is 2, so "12" is kept.
std::vector<std::string> SplitNumbers(const std::string& list) {
    std::vector<std::string> numbers;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            numbers.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return numbers;
}

// Rearranges SiteDate's text by fixed positions: the year from offsets 6 to 9, the month from 3
// and 4, the day from 0 and 1. SiteDate's "-" (no date) becomes the empty text, which the JSON
// writes as null.
std::string IsoDate(double dateTime) {
    const std::string shown = SiteDate(dateTime); // dd-mm-yyyy
    if (shown == "-")
        return {};
    return shown.substr(6, 4) + "-" + shown.substr(3, 2) + "-" + shown.substr(0, 2);
}

// One object per row, with the grid name repeated in each row. The standard's name is always
// English, whatever --lang says, so the values do not depend on the language.
void PrintJsonTable(const std::vector<SiteRow>& rows, const std::string& crs) {
    JsonWriter json;
    json.BeginArray();
    for (const SiteRow& r : rows) {
        json.BeginObject();
        json.Value("number", r.Number);
        json.Value("file", r.Source->Path);
        const std::string date = IsoDate(r.Date);
        if (date.empty())
            json.Null("date");
        else
            json.Value("date", date);
        json.Value("probe", r.Probe);
        json.Number("lat", r.Latitude);
        json.Number("lon", r.Longitude);
        json.Value("crs", crs);
        json.Number("easting", r.Grid ? r.Grid->Easting : NoValue);
        json.Number("northing", r.Grid ? r.Grid->Northing : NoValue);
        json.Number("ground_level", r.GroundLevel);
        json.Number("final_depth", r.FinalDepth);
        json.Number("water1", r.Water1);
        json.Number("water2", r.Water2);
        json.Value("standard", StandardShortName(r.Norm, TextLanguage::English()));
        json.Value("complete", r.Complete);
        json.EndObject();
    }
    json.EndArray();
    std::printf("%s\n", json.Text().c_str());
}

// The header and the rows share one format, so the columns line up as long as no value is wider
// than its column. printf pads but never cuts, and the last column, the file, is not padded.
void PrintTextTable(const std::vector<SiteRow>& rows, const std::string& crs,
                    const TextLanguage& lang) {
    std::printf("%-10s %-10s %-7s %12s %12s %8s %6s %6s %6s %-17s %-9s %s\n", "number", "date",
                "probe", "easting", "northing", "ground", "depth", "water1", "water2", "standard",
                "complete", "file");
    for (const SiteRow& r : rows)
        std::printf("%-10s %-10s %-7s %12s %12s %8s %6s %6s %6s %-17s %-9s %s\n", r.Number.c_str(),
                    SiteDate(r.Date).c_str(), r.Probe.c_str(),
                    r.Grid ? SiteNumber(r.Grid->Easting, 2, lang).c_str() : "-",
                    r.Grid ? SiteNumber(r.Grid->Northing, 2, lang).c_str() : "-",
                    SiteNumber(r.GroundLevel, 2, lang).c_str(),
                    SiteNumber(r.FinalDepth, 2, lang).c_str(), SiteNumber(r.Water1, 2, lang).c_str(),
                    SiteNumber(r.Water2, 2, lang).c_str(), StandardShortName(r.Norm, lang).c_str(),
                    r.Complete ? "yes" : "no", r.File.c_str());
    // The grid is named once, below the table, not in every row.
    std::printf("grid: %s\n", crs.c_str());
}

// Renders every page at a fixed zoom of 4 pixels per millimetre into site-1.png, site-2.png and so
// on. mkpath also succeeds on a folder that already exists. Each page goes through a QSaveFile, so
// a page appears either whole or not at all. The first failure stops the loop, and the pages
// written before it stay.
bool WritePng(TVrPages& pages, const std::string& dir) {
    if (!QDir().mkpath(QString::fromStdString(dir))) {
        FileError(dir, "cannot create the directory");
        return false;
    }
    for (int i = 0; i < pages.Count(); ++i) {
        const QString path = QDir(QString::fromStdString(dir)).filePath(QString("site-%1.png").arg(i + 1));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !RenderPageToImage(pages, i, 4.0).save(&file, "PNG") ||
            !file.commit()) {
            FileError(path.toStdString(), "cannot write: " + file.errorString().toStdString());
            return false;
        }
        // Each path is printed as soon as its page is committed.
        std::printf("%s\n", path.toStdString().c_str());
    }
    return true;
}

} // namespace

// All options are taken before the positional arguments, so only the inputs remain. The options
// set here are applied over those of the first site file. Nothing is written before every input,
// the grid and every section have been checked.
int RunSite(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::optional<std::string> pngDir = args.Option("--png");
    std::optional<std::string> crs = args.Option("--crs");
    std::optional<std::string> lang = args.Option("--lang");
    std::optional<std::string> paper = args.Option("--paper");
    std::optional<std::string> title = args.Option("--title");
    std::optional<std::string> save = args.Option("--save");
    std::vector<std::string> sections;
    // --section may be given several times: the loop takes one occurrence per call until none is
    // left.
    while (std::optional<std::string> s = args.Option("--section"))
        sections.push_back(*s);
    const bool table = args.Flag("--table");
    const bool json = args.Flag("--json");
    const bool portrait = args.Flag("--portrait");
    const bool byElevation = args.Flag("--by-elevation");
    std::vector<std::string> inputs = args.Positional();
    if (!args.Error().empty())
        return UsageError("site", args.Error());
    if (inputs.empty())
        return UsageError("site", "expects test files, folders or a site file");
    // --table prints to standard output and excludes all three outputs. Without --table, at least
    // one output is needed. -o, --png and --save may be combined.
    const bool writes = out.has_value() || pngDir.has_value() || save.has_value();
    if (json && !table)
        return UsageError("site", "--json goes with --table");
    if (table && writes)
        return UsageError("site", "--table writes no pages: leave out -o, --png and --save");
    if (!table && !writes)
        return UsageError("site", "expects --table, or -o SITE.pdf, --png DIR or --save SITE.aqs");
    if (lang && *lang != "PL" && *lang != "EN")
        return UsageError("site", "--lang expects PL or EN, not '" + *lang + "'");
    if (paper && *paper != "A4" && *paper != "A3")
        return UsageError("site", "--paper expects A4 or A3, not '" + *paper + "'");

    std::vector<std::string> files;
    SiteOptions options;
    if (!ExpandInputs(inputs, files, options))
        return ExitFile;
    if (crs)
        options.Crs = *crs;
    if (paper)
        options.Paper = *paper == "A3" ? psA3 : psA4;
    if (portrait)
        options.Orientation = orVertical;
    if (byElevation)
        options.ChartByElevation = true;
    if (title)
        options.Title = *title;
    // Each --section gives one section, e.g. "--section 1,2,3" gives the tests 1, 2 and 3. These
    // sections are added after any that the site file brings.
    for (const std::string& s : sections)
        options.Sections.push_back(SplitNumbers(s));

    // The headless application must exist before the fonts are registered and any page is drawn.
    // It lives until RunSite returns.
    PrepareHeadlessQt();
    QtArguments qtArguments;
    QGuiApplication app(qtArguments.argc, qtArguments.argv);
    RegisterReportFonts();
    const TextLanguage language = OutputLanguage(lang);

    // Site issues always go to standard error in English. An issue that is not an error gets the
    // "warning: " prefix. A test that was not read does not stop the command, but it makes the
    // exit code ExitFile at every return below.
    const Site site = LoadSite(files, options);
    bool unreadable = false;
    for (const SiteIssue& issue : site.Issues) {
        unreadable = unreadable || issue.Kind == SiteIssueKind::NotRead;
        std::fprintf(stderr, "quistra site: %s%s\n", issue.IsError() ? "" : "warning: ",
                     DescribeIssue(issue, TextLanguage::English()).c_str());
    }
    // If no test could be read, nothing is printed or written.
    if (site.LoadedCount() == 0)
        return ExitFile;

    std::vector<double> longitudes;
    for (const SiteTest* t : site.LoadedTests())
        if (t->HasPosition())
            longitudes.push_back(t->Test().GpsL);
    // The longitudes of the tests that have a position go to ResolveSiteCrs along with the chosen
    // grid.
    const std::string grid = ResolveSiteCrs(site.Options.Crs, longitudes);
    Result created;
    // A grid that cannot be built is reported as a usage error, with the reason that Create stored
    // in created.
    const std::unique_ptr<GridProjection> projection = GridProjection::Create(grid, created);
    if (!projection)
        return UsageError("site", "--crs: " + created.error);

    // A section naming a test the site lacks is a mistake of the command
    // line: nothing is written.
    for (const std::vector<std::string>& numbers : site.Options.Sections) {
        // Every section is built once here only to check it. Warnings are ignored; the first error
        // ends the command before the table, the site file or any page is produced.
        const SiteSection section = BuildSection(site, *projection, numbers);
        for (const SiteIssue& issue : section.Issues)
            if (issue.IsError())
                return UsageError("site", "--section: " + DescribeIssue(issue, TextLanguage::English()));
    }

    if (table) {
        const std::vector<SiteRow> rows = BuildSiteTable(site, projection.get());
        if (json)
            PrintJsonTable(rows, grid);
        else
            PrintTextTable(rows, grid, language);
        // The table is printed even when some tests were unreadable, but the exit code still
        // reports them.
        return unreadable ? ExitFile : ExitOk;
    }

    if (save) {
        std::vector<std::string> loaded;
        for (const SiteTest& t : site.Tests)
            loaded.push_back(t.Path); // unreadable ones too: the site file names the site
        // The site file keeps the effective options: the first site file's, with the command
        // line's on top.
        const Result written = WriteSiteFile(*save, loaded, site.Options);
        if (!written.ok) {
            FileError(*save, written.error);
            return ExitFile;
        }
        std::printf("%s\n", save->c_str());
    }
    // With only --save, no pages are built.
    if (!out && !pngDir)
        return unreadable ? ExitFile : ExitOk;

    TVrPages pages;
    // Issues from building the pages are printed as warnings only and do not change the exit code.
    for (const SiteIssue& issue : BuildSitePages(site, projection.get(), pages, language))
        std::fprintf(stderr, "quistra site: warning: %s\n",
                     DescribeIssue(issue, TextLanguage::English()).c_str());
    pages.PrintSettings.Title = SiteJobTitle(site, language);
    if (out) {
        // A PDF failure returns before any PNG is written.
        const PrintResult result = WritePagesToPdf(pages, QString::fromStdString(*out));
        if (!result.ok) {
            FileError(*out, "cannot write: " + result.error);
            return ExitFile;
        }
        std::printf("%s: %d pages\n", out->c_str(), pages.Count());
    }
    // When both -o and --png are given, the PNG pages are the same pages, written after the PDF.
    if (pngDir && !WritePng(pages, *pngDir))
        return ExitFile;
    return unreadable ? ExitFile : ExitOk;
}
