#pragma once

#include "i18n/TextLanguage.h"
#include "model/LayerParameterOptions.h"
#include "model/Protocol.h"

#include <functional>

class TVrPage;
class TVrPages;

// The report page "Parametry warstw" after the card: for every layer of the
// profile its statistics (n; mean, minimum, maximum, standard deviation,
// coefficient of variation and characteristic value of N, Nkor and I_D; I_S
// mean, minimum and maximum) and its parameters by EN 1997-2, Annex G
// (phi' from the mean and the characteristic I_D, E_oed without and with
// the added stress), values outside the annex's ranges marked "*" and their
// reasons listed under the table, the sources and figures used at the foot.
// Reads what the last verification left in the test.
//
// Starts on page; when the layers do not fit it asks newPage for another
// and goes on there.
void DrawLayerParametersPages(TVrPage& page, const std::function<TVrPage&()>& newPage,
                              const TProtocol& test, const TextLanguage& language,
                              const LayerParameterOptions& options);

// The same on pages appended to the page set (after the card's pages).
void AppendLayerParametersPages(TVrPages& pages, const TProtocol& test,
                                const TextLanguage& language, const LayerParameterOptions& options);
