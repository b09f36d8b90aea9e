#pragma once

#include "base/DateTime.h"
#include "i18n/TextLanguage.h"
#include "pages/PageTypes.h"

#include <string>
#include <string_view>

class TFmtText;

// Colours the report uses in several blocks.
inline constexpr ColorRef ClBlack = 0;
inline constexpr ColorRef ClWhite = VrRgb(255, 255, 255);
inline constexpr ColorRef ClGrey = VrRgb(128, 128, 128);
inline constexpr ColorRef ClSilver = VrRgb(192, 192, 192);
inline constexpr ColorRef ClLabel = VrRgb(70, 70, 70);
inline constexpr ColorRef ClGreen = VrRgb(0, 128, 0);
inline constexpr ColorRef ClRed = VrRgb(255, 0, 0);
inline constexpr ColorRef ClBlue = VrRgb(0, 0, 255);
// A value from a correlation used outside its range.
inline constexpr ColorRef ClOutsideRange = VrRgb(215, 90, 0);

// The mark after a value from a correlation used outside its range.
inline constexpr const char* OutsideRangeMark = "!";

// The font every report block asks for.
inline constexpr const char* ReportFont = "Tahoma";

// "I" with a lower index: the density index I_D, I_S, I_R ...
TFmtText IndexedText(std::string_view base, std::string_view index);
// A Greek letter taken from the "Symbol" font ("t" is tau) followed by a
// lower index in the report font: tau_min, tau_max.
TFmtText GreekIndexedText(std::string_view symbolLetter, std::string_view index);
// A plain one-run formatted text (used where the text has to be rotated).
TFmtText PlainFmtText(std::string_view text);

// A number in fixed notation as the report's language writes it: the
// decimal comma in Polish, the decimal point in English.
std::string ReportNumber(const TextLanguage& lang, double value, int decimals);
// The decimal separator of the report's language: "," or ".".
const char* ReportDecimalMark(const TextLanguage& lang);
// "-,--" ("-.--" in English): a value the evaluation could not derive.
std::string MissingValueText(const TextLanguage& lang);

// "dd-mm-yyyy", the report's date form.
std::string FormatReportDate(DateTime value);
