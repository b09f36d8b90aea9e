#pragma once

#include "exchange/Ags4Table.h"

#include <string_view>

// The part of the AGS4 standard dictionary, edition 4.1.1, that the export
// writes: per group the headings it fills, in the dictionary's order, with
// the dictionary's units and types; the descriptions of those units and
// types; and the abbreviations of its coded (PA) values.

inline constexpr std::string_view Ags4Edition = "4.1.1";

// An empty group with the headings the export writes for it. Groups: PROJ,
// TRAN, ABBR, TYPE, UNIT, LOCA, DPRG, DPRB, GEOL, IVAN, WSTG. Any other
// name is a programming error (std::invalid_argument).
Ags4Group MakeAgs4Group(std::string_view name);

// UNIT_DESC and TYPE_DESC as the dictionary gives them; "" for one the
// export does not use.
std::string_view Ags4UnitDescription(std::string_view unit);
std::string_view Ags4TypeDescription(std::string_view type);

// An abbreviation of a PA heading: the dictionary's own codes, and the few
// this program defines where the dictionary has none (ABBR_LIST empty).
struct Ags4Abbreviation {
    std::string_view Heading;
    std::string_view Code;
    std::string_view Description;
    std::string_view List; // "AGS4" for the dictionary's codes
};

// The abbreviation of a code, or nullptr when it is none of the above.
const Ags4Abbreviation* FindAgs4Abbreviation(std::string_view heading, std::string_view code);
