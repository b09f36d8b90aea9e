#include "report/Report.h"

#include "base/Text.h"
#include "evaluation/Verification.h"
#include "pages/Pages.h"
#include "report/HeaderBlock.h"
#include "report/ProbingCard.h"
#include "report/RemarksBlock.h"
#include "report/ReportPlan.h"

namespace {

TVrPage& NewReportPage(TVrPages& pages) {
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false;
    page->Clear();
    return *page;
}

} // namespace

bool BuildReport(const TProtocol& test, TVrPages& pages, const TextLanguage& language,
                 bool footerByClient) {
    pages.Clear();
    // Only X1 and Y1 move the origin; X2 and Y2 are kept for the printer.
    pages.Margins = TRange{12, 12, 186, 252};
    pages.SetBuffering(true);
    pages.SetOrientation(test.Sheet.Portrait ? orVertical : orHorizontal);

    const ReportPlan plan = PlanReport(test);
    for (const PagePlan& planned : plan.Pages) {
        TVrPage& page = NewReportPage(pages);
        if (planned.Header != PagePlan::NoHeader)
            DrawHeaderBlock(page, test, language, planned.Header == PagePlan::CompactHeader, 0,
                            5);
        // The notes below the card end above the remarks block where it follows.
        DrawProbingCard(page, test, language, planned.Number, 0, planned.CardTop, plan.PageCount,
                        planned.StartDepth, planned.Metres,
                        planned.Remarks ? RemarksBlockY(plan.FirstSpan) : -1);
        if (planned.Remarks)
            DrawRemarksBlock(page, test, language, 0, RemarksBlockY(plan.FirstSpan),
                             footerByClient);
    }
    pages.SetBuffering(false);
    return true;
}

bool BuildReport(const TEngine& engine, TVrPages& pages, const TextLanguage& language) {
    return BuildReport(*engine.Protocol, pages, language, engine.FooterByClient);
}

ShowReportResult ShowReport(TEngine& engine, TVrPages& pages, const TextLanguage& language) {
    ShowReportResult result;
    result.DataValid = Verify(*engine.Protocol);
    result.Errors = engine.Protocol->Errors;
    BuildReport(engine, pages, language);
    return result;
}

std::string ReportJobTitle(const TProtocol& test, const TextLanguage& language) {
    if (test.ProjectNumber.empty())
        return language.Translate("Ardelven Quistra - Wydruk");
    return language.Translate("QuistSD_") + MakeFileNameSafe(test.ProjectNumber);
}
