/*
 * Tests TVrPages::Print against a StubPrinter that logs job events and draws on a
 * RecordingSurface. Print reads the printer's resolution, offsets and job settings into
 * PrintSettings, which sets the page size in device pixels. It begins a document titled with
 * PrintSettings.Title and renders each valid page index, starting a new sheet between pages unless
 * page breaks are off. It then ends the job, or aborts it when the progress callback answers stop.
 */
#include "RecordingSurface.h"

#include "pages/Pages.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// A printer with fixed geometry that records the job on a recording surface.
class StubPrinter final : public PagePrinter {
public:
    // At 600 dpi a millimetre is 600 / 25.4 = 23.622 px.
    int Dpi = 600;
    // The physical offset is subtracted from every mapped point on both axes.
    int Offset = 100;
    bool HasJobSettings = true;
    bool FailBegin = false;
    PrinterJobSettings Job;
    std::vector<std::string> Events;
    RecordingSurface Paper;

    std::string DeviceName() const override { return "Stub"; }
    // Clearing HasJobSettings models a printer that reports no job settings.
    std::optional<PrinterJobSettings> JobSettings() const override {
        if (!HasJobSettings)
            return std::nullopt;
        return Job;
    }
    void SetJobSettings(const PrinterJobSettings& settings) override {
        Job = settings;
        Events.push_back("settings");
    }
    int ResolutionX() const override { return Dpi; }
    int ResolutionY() const override { return Dpi; }
    int PhysicalOffsetX() const override { return Offset; }
    int PhysicalOffsetY() const override { return Offset; }
    // With FailBegin set, the error text goes back through error, and no begin event is logged.
    bool BeginDoc(const std::string& title, std::string& error) override {
        if (FailBegin) {
            error = "no paper";
            return false;
        }
        Events.push_back("begin " + title);
        return true;
    }
    void NewPage() override { Events.push_back("new sheet"); }
    bool EndDoc(std::string&) override {
        Events.push_back("end");
        return true;
    }
    void AbortDoc() override { Events.push_back("abort"); }
    DrawingSurface& Surface() override { return Paper; }
};

struct PrintFixture : ::testing::Test {
    TVrPages Pages;
    StubPrinter Printer;

    void SetUp() override {
        Pages.Margins = {12, 12, 186, 252};
        for (int i = 0; i < 3; ++i) {
            TVrPage* page = Pages.NewPage();
            page->MoveTo(0, 0);
            page->TextOut("page" + std::to_string(i), 0, 0);
        }
        Pages.PrintSettings.Title = "QuistSD_12";
    }
    // The job as begin/end, sheets and the pages drawn.
    std::vector<std::string> Job() {
        // Settings exchanges are dropped, leaving begin, sheet, end and abort events.
        std::vector<std::string> job;
        for (const std::string& e : Printer.Events)
            if (e != "settings")
                job.push_back(e);
        return job;
    }
    std::vector<std::string> DrawnPages() {
        std::vector<std::string> drawn;
        // "DrawTextBox(" is 12 characters, so the next 5 are the page's text, such as "page0".
        for (const std::string& call : Printer.Paper.Matching("DrawTextBox"))
            drawn.push_back(call.substr(12, 5));
        return drawn;
    }
};

// A4 at 600 dpi is 210 x 600 / 25.4 = 4960.63 by 297 x 600 / 25.4 = 7015.75 px.
TEST_F(PrintFixture, A4At600DpiPrintsAtPhysicalScaleFromThePaperCorner) {
    const int all[] = {0};
    const PrintResult result = Pages.Print(Printer, all, 1, false);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NEAR(Pages.PrintSettings.PageRect.X2, 4960.63, 0.005);
    EXPECT_NEAR(Pages.PrintSettings.PageRect.Y2, 7015.75, 0.005);
    EXPECT_EQ(Pages.PrintSettings.ResolutionX, 600);
    EXPECT_EQ(Pages.PrintSettings.PrinterName, "Stub");
    // 12 mm x 23.622 px/mm = 283.46, minus the 100 px offset, truncated.
    EXPECT_EQ(Printer.Paper.Matching("MoveTo").front(), "MoveTo(183,183)");
    // On paper only the brush colour is set: no background fill.
    EXPECT_EQ(Printer.Paper.Matching("FillRect"), std::vector<std::string>{});
    // A single page needs no "new sheet" event between begin and end.
    EXPECT_EQ(Job(), (std::vector<std::string>{"begin QuistSD_12", "end"}));
}

TEST_F(PrintFixture, PaperSizeAndOrientationStretchThePage) {
    struct Case {
        int paperCode;
        int orientation;
        double widthMm;
        double heightMm;
    };
    // Orientation 2 swaps A4's width and height, while A3 and A5 keep portrait sizes.
    const Case cases[] = {
        {PaperCodeA4, 2, 297, 210},
        {PaperCodeA3, 1, 297, 420},
        {PaperCodeA5, 1, 148, 210},
    };
    for (const Case& c : cases) {
        Printer.Job.PaperCode = c.paperCode;
        Printer.Job.Orientation = c.orientation;
        Pages.PrintSettings.ReadFromPrinter(Printer);
        EXPECT_NEAR(Pages.PrintSettings.PageRect.X2, c.widthMm * 600 / 25.4, 1e-6);
        EXPECT_NEAR(Pages.PrintSettings.PageRect.Y2, c.heightMm * 600 / 25.4, 1e-6);
    }
    // A3 paper stretches the A4 model by 1.414 in both directions.
    Printer.Job.PaperCode = PaperCodeA3;
    Printer.Job.Orientation = 1;
    const int first[] = {0};
    Pages.Print(Printer, first, 1, false);
    // The page is stretched to the paper: the scale over 23.622 px/mm is the ratio of A3 to A4 on
    // each axis.
    EXPECT_NEAR(Pages.Kalibrator().Kx() / (600 / 25.4), 297.0 / 210.0, 1e-9);
    EXPECT_NEAR(Pages.Kalibrator().Ky() / (600 / 25.4), 420.0 / 297.0, 1e-9);
}

TEST_F(PrintFixture, InvalidIndicesAreSkippedWithoutASheet) {
    // Index 7 does not exist and is skipped without a sheet, so pages 0 and 1 are drawn with one
    // sheet break between them.
    const int indices[] = {0, 7, 1};
    const PrintResult result = Pages.Print(Printer, indices, 3, false);
    EXPECT_EQ(result.sheets, 2);
    EXPECT_EQ(DrawnPages(), (std::vector<std::string>{"page0", "page1"}));
    EXPECT_EQ(Job(), (std::vector<std::string>{"begin QuistSD_12", "new sheet", "end"}));
}

TEST_F(PrintFixture, PagesPrintInTheOrderGiven) {
    const int indices[] = {2, 0};
    Pages.Print(Printer, indices, 2, false);
    EXPECT_EQ(DrawnPages(), (std::vector<std::string>{"page2", "page0"}));
    EXPECT_EQ(Job(), (std::vector<std::string>{"begin QuistSD_12", "new sheet", "end"}));
}

TEST_F(PrintFixture, NoPageBreaksPutsAllPagesOnOneSheet) {
    const int indices[] = {0, 1, 2};
    // With page breaks off, all three pages are drawn on one sheet with no "new sheet" events.
    const PrintResult result = Pages.Print(Printer, indices, 3, true);
    EXPECT_EQ(result.sheets, 1);
    EXPECT_EQ(DrawnPages().size(), 3u);
    EXPECT_EQ(Job(), (std::vector<std::string>{"begin QuistSD_12", "end"}));
}

TEST_F(PrintFixture, WithoutIndicesOnlyTheSettingsAreExchanged) {
    Pages.SetOrientation(orHorizontal);
    Pages.PrintSettings.Copies = 2;
    Pages.PrintSettings.Color = false;
    Pages.PrintSettings.Size = psA3;
    Printer.Job.Copies = 2;
    Printer.Job.ColorMode = 1;
    Printer.Job.PaperCode = PaperCodeA3;
    // With no indices, Print only exchanges settings: no begin or end. The printer's job then
    // carries orientation 2 for horizontal, the copies, colour mode and A3 paper, a scale of 100
    // and this field mask.
    const PrintResult result = Pages.Print(Printer, nullptr, 0, false);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(Job(), std::vector<std::string>{});
    EXPECT_EQ(Printer.Job.Orientation, 2);
    EXPECT_EQ(Printer.Job.Copies, 2);
    EXPECT_EQ(Printer.Job.ColorMode, 1);
    EXPECT_EQ(Printer.Job.PaperCode, PaperCodeA3);
    EXPECT_EQ(Printer.Job.Scale, 100);
    EXPECT_EQ(Printer.Job.Fields, 0x913u);
}

TEST_F(PrintFixture, WithoutJobSettingsTheSettingsStayAndGeometryFollowsThem) {
    Printer.HasJobSettings = false;
    Pages.PrintSettings.Size = psA5;
    Pages.PrintSettings.Copies = 3;
    // Without job settings, ReadFromPrinter keeps the copies set here and sizes the page from A5's
    // 148 mm. WriteToPrinter then sends nothing.
    Pages.PrintSettings.ReadFromPrinter(Printer);
    EXPECT_EQ(Pages.PrintSettings.Copies, 3);
    EXPECT_NEAR(Pages.PrintSettings.PageRect.X2, 148 * 600 / 25.4, 1e-6);
    Pages.PrintSettings.WriteToPrinter(Printer);
    EXPECT_EQ(Printer.Events, std::vector<std::string>{});
}

TEST_F(PrintFixture, AJobThatCannotStartReportsWhy) {
    Printer.FailBegin = true;
    const int first[] = {0};
    // When the job cannot start, the printer's error text is returned and Target is reset to
    // nullptr.
    const PrintResult result = Pages.Print(Printer, first, 1, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no paper");
    EXPECT_EQ(Pages.Target(), nullptr);
}

} // namespace

// The job tells how many pages it has drawn before each page and once more
// before it is handed over; a stop at any of these points aborts the job
// instead of ending it, with what was drawn so far never printed.
TEST_F(PrintFixture, ProgressHearsEveryPageAndAStopAbortsTheJob) {
    const int all[] = {0, 1, 2};
    std::vector<std::pair<int64_t, int64_t>> heard;
    // The callback gets the pages drawn so far and the total, before each page and once more after
    // the last: (3, 3).
    const PrintResult done = Pages.Print(Printer, all, 3, false, [&](int64_t page, int64_t total) {
        heard.emplace_back(page, total);
        return true;
    });
    EXPECT_TRUE(done.ok);
    EXPECT_FALSE(done.cancelled);
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, int64_t>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    struct Case {
        int stopAt; // the report answered with "stop"
        std::vector<std::string> drawn;
    };
    // calls++ < stopAt answers stop on report number stopAt + 1. Stopping at 0 draws nothing, and
    // stopping at 3 draws all three pages but still aborts at the final report.
    for (const Case& c : {Case{0, {}}, Case{2, {"page0", "page1"}}, Case{3, {"page0", "page1", "page2"}}}) {
        Printer.Events.clear();
        Printer.Paper.Calls.clear();
        int calls = 0;
        const PrintResult stopped =
            Pages.Print(Printer, all, 3, false, [&](int64_t, int64_t) { return calls++ < c.stopAt; });
        EXPECT_FALSE(stopped.ok) << c.stopAt;
        EXPECT_TRUE(stopped.cancelled) << c.stopAt;
        EXPECT_FALSE(stopped.error.empty());
        EXPECT_EQ(DrawnPages(), c.drawn) << c.stopAt;
        ASSERT_FALSE(Printer.Events.empty());
        EXPECT_EQ(Printer.Events.back(), "abort") << c.stopAt;
        EXPECT_EQ(std::count(Printer.Events.begin(), Printer.Events.end(), "end"), 0) << c.stopAt;
    }
}
