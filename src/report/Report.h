#pragma once

#include "i18n/TextLanguage.h"
#include "model/Engine.h"

#include <string>

class TVrPages;

// Clears the page set and composes the report of the test into it in the
// language: margins, orientation, one page per depth span with its header,
// card and (on the first page) the remarks block. Reads Portrait and
// MaxDepth as the last verification left them and no process-wide state, so
// reports in different languages can be composed at the same time. Always
// returns true.
bool BuildReport(const TProtocol& test, TVrPages& pages, const TextLanguage& language,
                 bool footerByClient = false);
// With the engine: its footer choice, and the page "Parametry warstw" after
// the card when its layer parameter options ask for it.
bool BuildReport(const TEngine& engine, TVrPages& pages, const TextLanguage& language);

// The report command without its window: verifies the current test, then
// composes the report. The caller shows the warning when DataValid is false
// (the report is composed anyway) and the error list.
struct ShowReportResult {
    bool DataValid = false; // what Verify returned
    // The conformity error list, CR LF separated. The verification writes it
    // into the test for the window's error memo, so it is in the interface
    // language; only the pages are composed in the language given.
    std::string Errors;
};
ShowReportResult ShowReport(TEngine& engine, TVrPages& pages, const TextLanguage& language);

// The page numbers set under "Zmiana nr stron" that read as nonsense on the
// pages: a page numbered beyond the count ("Strona 4 / 3") or below 1. The
// report prints them as set; this line names them, in the language, for the
// error list. Empty when the numbering is sound.
std::string PageNumberingProblem(const TProtocol& test, const TextLanguage& language);

// Adds the problems the report finds (the page numbering above) to the
// test's error list, which the verification has just written; a list that
// only said there were no errors is replaced.
void AddReportProblems(TProtocol& test, const TextLanguage& language);

// The print job title of a test's report, also the default name of its PDF:
// "QuistSD_" and the project number made safe for a file name, or
// "Ardelven Quistra - Wydruk" when there is no project number (translated).
std::string ReportJobTitle(const TProtocol& test, const TextLanguage& language);
