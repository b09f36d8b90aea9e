#include "report/Report.h"

#include "base/Text.h"
#include "evaluation/Verification.h"
#include "pages/Pages.h"
#include "report/HeaderBlock.h"
#include "report/LayerParametersPage.h"
#include "report/ProbingCard.h"
#include "report/RemarksBlock.h"
#include "report/ReportPlan.h"
#include "report/TextContinuation.h"

#include <algorithm>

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
    const ReportPlan plan = PlanReport(test);
    // Typed texts too long to read in their cells continue on a page after
    // the cards. Whether there is one is known once the pages are composed;
    // unless the user set the page count, it counts that page too, so the
    // pages are composed again with it.
    auto compose = [&](int pageCount, TextContinuation& more) {
        pages.Clear();
        // Only X1 and Y1 move the origin; X2 and Y2 are kept for the printer.
        pages.Margins = TRange{12, 12, 186, 252};
        pages.SetOrientation(test.Sheet.Portrait ? orVertical : orHorizontal);
        for (const PagePlan& planned : plan.Pages) {
            TVrPage& page = NewReportPage(pages);
            if (planned.Header != PagePlan::NoHeader)
                DrawHeaderBlock(page, test, language,
                                planned.Header == PagePlan::CompactHeader, 0, 5, &more);
            // The notes below the card end above the remarks block where it follows.
            DrawProbingCard(page, test, language, planned.Number, 0, planned.CardTop, pageCount,
                            planned.StartDepth, planned.Metres,
                            planned.Remarks ? RemarksBlockY(plan.FirstSpan) : -1, &more);
            if (planned.Remarks)
                DrawRemarksBlock(page, test, language, 0, RemarksBlockY(plan.FirstSpan),
                                 footerByClient, &more);
        }
    };
    pages.SetBuffering(true);
    const int continuationNumber = plan.Pages.back().Number + 1;
    TextContinuation more(language, continuationNumber);
    compose(plan.PageCount, more);
    if (!more.Empty()) {
        int pageCount = plan.PageCount;
        if (test.LastPageNumber.empty()) {
            pageCount = std::max(pageCount, continuationNumber);
            more = TextContinuation(language, continuationNumber);
            compose(pageCount, more);
        }
        more.DrawPage(NewReportPage(pages), test.Sheet.Portrait, pageCount);
    }
    pages.SetBuffering(false);
    return true;
}

bool BuildReport(const TEngine& engine, TVrPages& pages, const TextLanguage& language) {
    BuildReport(*engine.Protocol, pages, language, engine.Settings.FooterByClient);
    // The page of layer parameters, when the user asked for it, after the card.
    if (engine.Settings.LayerParameters.PrintLayerParameters)
        AppendLayerParametersPages(pages, *engine.Protocol, language,
                                   engine.Settings.LayerParameters);
    return true;
}

ShowReportResult ShowReport(TEngine& engine, TVrPages& pages, const TextLanguage& language) {
    ShowReportResult result;
    result.DataValid = Verify(*engine.Protocol);
    AddReportProblems(*engine.Protocol, TextLanguage::Current());
    result.Errors = engine.Protocol->Errors;
    BuildReport(engine, pages, language);
    return result;
}

std::string PageNumberingProblem(const TProtocol& test, const TextLanguage& language) {
    const ReportPlan plan = PlanReport(test);
    const int first = plan.Pages.front().Number;
    const int last = plan.Pages.back().Number;
    std::string what;
    if (first < 1)
        what = language.Translate("Numer pierwszej strony jest mniejszy od 1");
    else if (last > plan.PageCount)
        what = language.Translate("Numery stron przekraczają liczbę stron");
    else
        return {};
    // The pages as they read: "Strona 4 / 3", or "Strona 2 / 1 ... 4 / 1".
    std::string pages = language.Translate("Strona", " ") + std::to_string(first) + " / " +
                        std::to_string(plan.PageCount);
    if (last != first)
        pages += " \u2026 " + std::to_string(last) + " / " + std::to_string(plan.PageCount);
    return what + " (" + language.Translate("Zmiana nr stron") + "): " + pages;
}

void AddReportProblems(TProtocol& test, const TextLanguage& language) {
    const std::string problem = PageNumberingProblem(test, language);
    if (problem.empty())
        return;
    // Every line of the list ends with CR LF.
    if (test.Errors == language.Translate("Brak błędów."))
        test.Errors.clear();
    test.Errors += problem + "\r\n";
}

std::string ReportJobTitle(const TProtocol& test, const TextLanguage& language) {
    if (test.ProjectNumber.empty())
        return language.Translate("Ardelven Quistra - Wydruk");
    return language.Translate("QuistSD_") + MakeFileNameSafe(test.ProjectNumber);
}
