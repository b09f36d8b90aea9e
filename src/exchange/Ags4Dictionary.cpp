#include "exchange/Ags4Dictionary.h"

#include <span>
#include <stdexcept>
#include <string>

namespace {

struct HeadingRow {
    const char* Name;
    const char* Unit;
    const char* Type;
};

struct GroupRow {
    const char* Name;
    std::span<const HeadingRow> Headings;
};

// Each list follows the dictionary's order of the group's headings (AGS4
// rule 7); the groups' key and required headings are all present.
constexpr HeadingRow Proj[] = {
    {"PROJ_ID", "", "ID"},  {"PROJ_LOC", "", "X"},  {"PROJ_CLNT", "", "X"},
    {"PROJ_CONT", "", "X"}, {"PROJ_MEMO", "", "X"},
};
constexpr HeadingRow Tran[] = {
    {"TRAN_ISNO", "", "X"}, {"TRAN_DATE", "yyyy-mm-dd", "DT"},
    {"TRAN_PROD", "", "X"}, {"TRAN_STAT", "", "X"},
    {"TRAN_DESC", "", "X"}, {"TRAN_AGS", "", "X"},
    {"TRAN_RECV", "", "X"}, {"TRAN_DLIM", "", "X"},
    {"TRAN_RCON", "", "X"},
};
constexpr HeadingRow Abbr[] = {
    {"ABBR_HDNG", "", "X"},
    {"ABBR_CODE", "", "X"},
    {"ABBR_DESC", "", "X"},
    {"ABBR_LIST", "", "X"},
};
constexpr HeadingRow Type[] = {{"TYPE_TYPE", "", "X"}, {"TYPE_DESC", "", "X"}};
constexpr HeadingRow Unit[] = {{"UNIT_UNIT", "", "X"}, {"UNIT_DESC", "", "X"}};
constexpr HeadingRow Loca[] = {
    {"LOCA_ID", "", "ID"},   {"LOCA_TYPE", "", "PA"},   {"LOCA_GL", "m", "2DP"},
    {"LOCA_REM", "", "X"},   {"LOCA_FDEP", "m", "2DP"}, {"LOCA_STAR", "yyyy-mm-dd", "DT"},
    {"LOCA_LAT", "", "DMS"}, {"LOCA_LON", "", "DMS"},   {"LOCA_LLZ", "", "X"},
    {"LOCA_LOCM", "", "X"},  {"LOCA_LOCA", "", "X"},
};
constexpr HeadingRow Dprg[] = {
    {"LOCA_ID", "", "ID"},      {"DPRG_TESN", "", "X"},       {"DPRG_DATE", "yyyy-mm-dd", "DT"},
    {"DPRG_TYPE", "", "PA"},    {"DPRG_METH", "", "X"},       {"DPRG_MASS", "kg", "1DP"},
    {"DPRG_DROP", "mm", "0DP"}, {"DPRG_CONE", "mm", "1DP"},   {"DPRG_REM", "", "X"},
    {"DPRG_ANG", "deg", "0DP"}, {"DPRG_RMSS", "kg/m", "1DP"}, {"DPRG_GW", "m", "2DP"},
    {"DPRG_CONT", "", "X"},
};
constexpr HeadingRow Dprb[] = {
    {"LOCA_ID", "", "ID"},     {"DPRG_TESN", "", "X"},   {"DPRB_DPTH", "m", "2DP"},
    {"DPRB_BLOW", "", "0DP"},  {"DPRB_CBLW", "", "0DP"}, {"DPRB_TORQ", "Nm", "0DP"},
    {"DPRB_INC", "mm", "0DP"},
};
constexpr HeadingRow Geol[] = {
    {"LOCA_ID", "", "ID"},
    {"GEOL_TOP", "m", "2DP"},
    {"GEOL_BASE", "m", "2DP"},
    {"GEOL_DESC", "", "X"},
};
constexpr HeadingRow Ivan[] = {
    {"LOCA_ID", "", "ID"},
    {"IVAN_DPTH", "m", "2DP"},
    {"IVAN_TESN", "", "X"},
    {"IVAN_TYPE", "", "PA"},
    {"IVAN_IVAN", "kPa", "XN"},
    {"IVAN_IVAR", "kPa", "XN"},
    {"IVAN_DATE", "yyyy-mm-dd", "DT"},
    {"IVAN_REM", "", "X"},
    {"IVAN_METH", "", "X"},
};
constexpr HeadingRow Wstg[] = {
    {"LOCA_ID", "", "ID"},
    {"WSTG_DPTH", "m", "2DP"},
    {"WSTG_REM", "", "X"},
};

constexpr GroupRow Groups[] = {
    {"PROJ", Proj}, {"TRAN", Tran}, {"ABBR", Abbr}, {"TYPE", Type}, {"UNIT", Unit}, {"LOCA", Loca},
    {"DPRG", Dprg}, {"DPRB", Dprb}, {"GEOL", Geol}, {"IVAN", Ivan}, {"WSTG", Wstg},
};

struct Description {
    std::string_view Name;
    std::string_view Text;
};

constexpr Description Units[] = {
    {"deg", "degree (angle)"},
    {"kg", "kilogram"},
    {"kg/m", "kilograms per metre"},
    {"kPa", "kiloPascal"},
    {"m", "metre"},
    {"mm", "millimetre"},
    {"Nm", "Newton metre"},
    {"yyyy-mm-dd", "year month day"},
};

constexpr Description Types[] = {
    {"0DP", "Value; required number of decimal places, 0"},
    {"1DP", "Value; required number of decimal places, 1"},
    {"2DP", "Value; required number of decimal places, 2"},
    {"DMS", "Degrees: Minutes: Seconds"},
    {"DT", "Date time in international format"},
    {"ID", "Unique Identifier"},
    {"PA", "Text listed in ABBR Group"},
    {"X", "Text"},
    {"XN", "Text/numeric"},
};

constexpr Ags4Abbreviation Abbreviations[] = {
    {"DPRG_TYPE", "DPL", "Light dynamic probe (10kg hammer mass/500mm drop)", "AGS4"},
    {"DPRG_TYPE", "DPM", "Medium dynamic probe (30kg hammer mass/500mm drop)", "AGS4"},
    {"DPRG_TYPE", "DPH", "Heavy dynamic probe (50kg hammer mass/500mm drop)", "AGS4"},
    {"DPRG_TYPE", "DPSH-A", "Superheavy dynamic probe (63.5kg hammer mass/500mm drop)", "AGS4"},
    {"DPRG_TYPE", "DPSH-B", "Superheavy (63.5kg hammer mass/750mm drop)", "AGS4"},
    {"LOCA_TYPE", "DP", "Dynamic probe sampling", "AGS4"},
    {"IVAN_TYPE", "FIELD", "Hand-held field vane", "AGS4"},
    // The dictionary knows vanes in boreholes, on CPT rods and by hand, not
    // the vane in the tip of a dynamic probe.
    {"IVAN_TYPE", "SLVT", "Cone-vane probe: vane in the tip of a dynamic probe", ""},
};

std::string_view Find(std::span<const Description> list, std::string_view name) {
    for (const Description& d : list)
        if (d.Name == name)
            return d.Text;
    return {};
}

} // namespace

Ags4Group MakeAgs4Group(std::string_view name) {
    for (const GroupRow& g : Groups) {
        if (g.Name != name)
            continue;
        Ags4Group group;
        group.Name = g.Name;
        for (const HeadingRow& h : g.Headings)
            group.Headings.push_back({h.Name, h.Unit, h.Type});
        return group;
    }
    throw std::invalid_argument("the AGS4 export writes no group " + std::string(name));
}

std::string_view Ags4UnitDescription(std::string_view unit) {
    return Find(Units, unit);
}

std::string_view Ags4TypeDescription(std::string_view type) {
    return Find(Types, type);
}

const Ags4Abbreviation* FindAgs4Abbreviation(std::string_view heading, std::string_view code) {
    for (const Ags4Abbreviation& a : Abbreviations)
        if (a.Heading == heading && a.Code == code)
            return &a;
    return nullptr;
}
