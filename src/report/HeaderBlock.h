#pragma once

#include "model/Protocol.h"

class TextLanguage;
class TVrPage;
class TFmtText;
class TextContinuation;

// The framed header at the top of a report page: title box, order and site
// data, GPS position, probe row and standard line; on landscape pages (tests
// with vane tests) also the torque wrench and vane column. The compact
// variant leaves out contractor, site, project, order, place and date (and
// the wrench number, range and accuracy) and is 22 mm lower.
// With more, a typed text too long for its cell to read continues on the
// continuation page.
void DrawHeaderBlock(TVrPage& page, const TProtocol& test, const TextLanguage& language,
                     bool compact, double x, double y, TextContinuation* more = nullptr);

// The header's standard line for the test's Norm.
std::string StandardLine(EvaluationNorm norm, const TextLanguage& language);
// The standard line of a test evaluated with the user's correlation: the
// formula with its coefficients.
TFmtText UserFormulaLine(const TProtocol& test, const TextLanguage& language);
// Subtitle of the title box ("SONDĄ DYNAMICZNĄ LEKKĄ (SD-10)" ...), empty for no probe.
std::string HeaderSubtitle(const TProtocol& test, const TextLanguage& language);
