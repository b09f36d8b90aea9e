#pragma once

#include "evaluation/LayerParameters.h"
#include "i18n/TextLanguage.h"

#include <string>

// The words the page "Parametry warstw", the window's table and the layers'
// results table share for the layer parameters, in the language given.

// Why values lie outside EN 1997-2, Annex G, joined by "; "; empty for none.
std::string ParameterRemarksText(unsigned remarks, const TextLanguage& language);

// "słabo uziarniony", "dobrze uziarniony", or "-" for an unknown grading.
std::string GradingText(Grading grading, const TextLanguage& language);

// The field count's name by the probe's interval: "N10", "N20" for DPSH-B.
std::string BlowCountName(const TProtocol& test);
