#include "site/SiteText.h"

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Values.h"
#include "site/Site.h"

#include <cstdio>

std::string SiteNumber(double value, int decimals, const TextLanguage& language) {
    if (value == NoValue)
        return "-";
    std::string text = FormatNumber(value, decimals);
    if (language.IsEnglish())
        for (char& ch : text)
            if (ch == ',')
                ch = '.';
    return text;
}

std::string StandardShortName(EvaluationNorm norm, const TextLanguage& language) {
    switch (norm) {
    case EvaluationNorm::PN:
        return "PN-B-04452";
    case EvaluationNorm::IBPG:
        return "IBPG";
    case EvaluationNorm::ISO:
        return "PN-EN ISO 22476-2";
    case EvaluationNorm::User:
        return language.Translate("wzór użytkownika");
    default:
        return "-";
    }
}

std::string ProbeCode(ProbeKind probe) {
    switch (probe) {
    case ProbeKind::DPL: return "DPL";
    case ProbeKind::DPM: return "DPM";
    case ProbeKind::DPH: return "DPH";
    case ProbeKind::DPSHA: return "DPSH-A";
    case ProbeKind::DPSHB: return "DPSH-B";
    default: return "-";
    }
}

std::string SiteDate(double dateTime) {
    if (dateTime <= 0)
        return "-";
    const CalendarDateTime d = DecodeDateTime(dateTime);
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.day, d.month, d.year);
    return text;
}

std::string DescribeIssue(const SiteIssue& issue, const TextLanguage& lang) {
    const std::string& s = issue.Subject;
    const std::string& d = issue.Detail;
    switch (issue.Kind) {
    case SiteIssueKind::NotRead:
        return s + ": " + lang.Translate("nie można odczytać badania") + " (" + d + ")";
    case SiteIssueKind::Truncated:
        return s + ": " + lang.Translate("plik kończy się przed ostatnim polem i może być uszkodzony");
    case SiteIssueKind::ListedTwice:
        return s + ": " + lang.Translate("plik podany dwukrotnie, pominięty za drugim razem");
    case SiteIssueKind::NumberTwice:
        return s + ": " + lang.Translate("ten sam numer badania w dwóch plikach") + " (" + d + ")";
    case SiteIssueKind::MixedProbes:
        return lang.Translate("badania różnymi sondami, liczby uderzeń nie są porównywalne") + ": " + d;
    case SiteIssueKind::NoTests:
        return lang.Translate("żadnego badania nie można odczytać");
    case SiteIssueKind::OneTest:
        return lang.Translate("teren z jednym badaniem, bez przekroju");
    case SiteIssueKind::NoPositions:
        return lang.Translate("żadne badanie nie ma położenia GPS, bez planu");
    case SiteIssueKind::NoPosition:
        return s + ": " + lang.Translate("brak położenia GPS");
    case SiteIssueKind::UnknownTest:
        return s + ": " + lang.Translate("nie ma takiego badania w terenie");
    case SiteIssueKind::SectionTooShort:
        return s + ": " + lang.Translate("przekrój wymaga co najmniej dwóch badań z położeniem");
    case SiteIssueKind::SectionNoPosition:
        return s + ": " + lang.Translate("brak położenia GPS, pominięte w przekroju");
    case SiteIssueKind::NoGroundLevel:
        return s + ": " + lang.Translate("brak rzędnej terenu, rysowane według głębokości");
    }
    return {};
}
