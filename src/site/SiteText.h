#pragma once

#include "i18n/TextLanguage.h"
#include "model/Protocol.h"
#include "model/SheetOptions.h"

#include <string>

// Numbers as the site's pages and table show them: the decimal comma in
// Polish, the point in English; an absent value (NoValue) is "-".
std::string SiteNumber(double value, int decimals, const TextLanguage& language);
// The short name of a standard for a table cell ("PN-B-04452", "IBPG" ...).
std::string StandardShortName(EvaluationNorm norm, const TextLanguage& language);
// The probe's international code ("DPL" ... "DPSH-B", EN ISO 22476-2), the
// same in every language; "-" for none.
std::string ProbeCode(ProbeKind probe);
// "dd-mm-yyyy", or "-" for no date.
std::string SiteDate(double dateTime);
