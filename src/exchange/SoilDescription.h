#pragma once

#include "i18n/TextLanguage.h"
#include "model/GeoProfile.h"

#include <string>

// A layer of the profile described in words: each line of its soil symbol
// text that is a symbol of the soil catalogue becomes that entry's caption,
// symbol, name and standard ("P[d] - piasek drobny (PN)", in English
// "P[d] - fine sand (PN)"); a line "+ symbol" (an admixture) keeps its "+".
// Lines the catalogue does not know stay as they were typed. The lines are
// joined with "; ". A topsoil layer with no text is the catalogue's topsoil.
std::string DescribeLayer(const TGeoProfileItem& layer, const TextLanguage& language);
