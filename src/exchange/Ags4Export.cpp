#include "exchange/Ags4Export.h"

#include "base/Text.h"
#include "base/Values.h"
#include "base/Version.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/ReadingCell.h"
#include "evaluation/Verification.h"
#include "exchange/Ags4Dictionary.h"
#include "exchange/Ags4Table.h"
#include "exchange/AsciiText.h"
#include "exchange/SoilDescription.h"
#include "model/Depth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Every group hangs below one location and one dynamic probing test per
// location: the probing of a test is test 1 of its location.
constexpr const char* ProbingTestReference = "1";

// EN ISO 22476-2: the cone of every probe type has a 90 degree apex angle.
constexpr double ConeAngleDeg = 90;

// The vane shear results are held in MPa; IVAN wants kPa.
constexpr double KpaPerMpa = 1000;

const char* ProbeCode(ProbeKind kind) {
    switch (kind) {
    case ProbeKind::DPL:
        return "DPL";
    case ProbeKind::DPM:
        return "DPM";
    case ProbeKind::DPH:
        return "DPH";
    case ProbeKind::DPSHA:
        return "DPSH-A";
    case ProbeKind::DPSHB:
        return "DPSH-B";
    case ProbeKind::None:
        break;
    }
    return "";
}

// The standard the test was made to, as the method list of the window
// names it; the user's own formula names no method.
const char* MethodKey(EvaluationNorm norm) {
    switch (norm) {
    case EvaluationNorm::PN:
        return "PN-B-04452";
    case EvaluationNorm::IBPG:
        return "Instrukcja Badań Podłoża Gruntowego Budowli Drogowych i Mostowych, cz.2";
    case EvaluationNorm::ISO:
        return "PN-EN ISO 22476-2 / PN-EN 1997-2";
    case EvaluationNorm::User:
        break;
    }
    return nullptr;
}

std::string Ascii(std::string_view utf8) {
    return ToAsciiLine(utf8).text;
}

// What the messages call a test: its file name, else its place in a list of
// several; nothing for the one test of the window that was never saved.
std::string Label(std::span<const Ags4Source> tests, size_t index, const TextLanguage& lang) {
    if (!tests[index].Name.empty())
        return tests[index].Name;
    if (tests.size() == 1)
        return {};
    return lang.Translate("badanie") + " " + std::to_string(index + 1);
}

// A message: its text, then what it is about, if anything.
std::string Said(const std::string& text, const std::string& about) {
    return text + (about.empty() ? "" : ": " + about);
}

std::string JoinNonEmpty(const std::string& a, const std::string& b) {
    return a.empty() ? b : b.empty() ? a : a + ", " + b;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// LOCA_ID stands in every row of every group below the location: one per
// increment. A test number of half a megabyte (a damaged file, a pasted
// text) would make the file grow by that per row, so the identifier is cut
// at a length no real test number reaches.
std::string LocationId(const TProtocol& t) {
    std::string id = Ascii(t.TestNumber);
    if (id.size() > MaxAgs4IdChars) {
        id.resize(MaxAgs4IdChars);
        id = Trim(id);
    }
    return id;
}

// The refusals listed in the header; on success the project identifier, and
// warnings for what is taken but worth a word.
Result CheckIdentifiers(std::span<const Ags4Source> tests, const TextLanguage& lang,
                        std::string& projectId, std::vector<std::string>& warnings) {
    if (tests.empty())
        return Result::failure(lang.Translate("Nie wybrano żadnego badania do eksportu."));
    std::map<std::string, size_t> locations; // lower-case LOCA_ID -> first test
    std::map<std::string, size_t> projects;  // PROJ_ID -> first test
    for (size_t i = 0; i < tests.size(); ++i) {
        if (!tests[i].Test)
            return Result::failure(lang.Translate("Nie wybrano żadnego badania do eksportu."));
        const TProtocol& t = *tests[i].Test;
        const std::string id = LocationId(t);
        if (Ascii(t.TestNumber).size() > MaxAgs4IdChars)
            warnings.push_back(Said(lang.Translate("Numer sondowania skrócono do") + " " +
                                        std::to_string(MaxAgs4IdChars) + " " +
                                        lang.Translate("znaków") + ": " + id,
                                    Label(tests, i, lang)));
        if (id.empty())
            return Result::failure(
                Said(lang.Translate(
                         "Brak numeru sondowania (identyfikatora miejsca badania w pliku AGS4)"),
                     Label(tests, i, lang)));
        auto [at, added] = locations.emplace(Lower(id), i);
        if (!added)
            return Result::failure(lang.Translate("Dwa badania mają ten sam numer sondowania") +
                                   ": " + id + " (" + Label(tests, at->second, lang) + ", " +
                                   Label(tests, i, lang) + ")");
        const std::string project = Ascii(t.ProjectNumber);
        if (!project.empty())
            projects.emplace(project, i);
    }
    if (projects.empty())
        return Result::failure(
            lang.Translate("Brak numeru tematu (identyfikatora projektu w pliku AGS4)"));
    if (projects.size() > 1) {
        std::string list;
        for (const auto& [project, index] : projects)
            list += (list.empty() ? "" : ", ") + project + " (" + Label(tests, index, lang) + ")";
        return Result::failure(
            lang.Translate("Badania należą do różnych tematów; plik AGS4 obejmuje jeden temat") +
            ": " + list);
    }
    projectId = projects.begin()->first;
    // A test without a project number is taken into the others' project;
    // the user should know it was not its own.
    for (size_t i = 0; i < tests.size(); ++i)
        if (Ascii(tests[i].Test->ProjectNumber).empty())
            warnings.push_back(Said(
                lang.Translate("Badanie bez numeru tematu dołączono do tematu") + " " + projectId,
                Label(tests, i, lang)));
    return Result::success();
}

std::string FirstOf(std::span<const Ags4Source> tests, std::string TProtocol::*field) {
    for (const Ags4Source& s : tests)
        if (!Trim(s.Test->*field).empty())
            return s.Test->*field;
    return {};
}

// The readings of the depth grid (row r at r x step), as the grid shows
// them: the first reading (in list order) of each row, rows in depth order.
// A reading off the grid (odd tenths in a DPSH-B test) is in no row, as in
// the window and the verification. One pass over the list, not a search per
// row: a damaged file may hold thousands of readings.
std::vector<const TMeasure*> GridReadings(const TProtocol& t) {
    const double step = ReadingStep(t);
    const int rows = ReadingRowCount(t);
    std::map<int, const TMeasure*> byRow;
    for (const TMeasure& m : t.Measures) {
        if (!std::isfinite(m.Depth) || !(m.Depth > 0))
            continue;
        const double row = std::round(m.Depth / step);
        if (row < 1 || row > rows || std::abs(m.Depth - row * step) >= DepthTolerance)
            continue;
        byRow.emplace(static_cast<int>(row), &m);
    }
    std::vector<const TMeasure*> readings;
    for (const auto& [row, m] : byRow)
        readings.push_back(m);
    return readings;
}

// Everything written for one test, and what the file's groups collect.
class TestWriter {
public:
    TestWriter(std::map<std::string, Ags4Group>& groups, const TextLanguage& lang,
               std::string projectSite, Ags4Export& out)
        : groups_(groups), lang_(lang), projectSite_(std::move(projectSite)), out_(out) {}

    void Write(const Ags4Source& source, const std::string& label) {
        const TProtocol& t = *source.Test;
        id_ = LocationId(t);
        lossy_ = false;
        const std::vector<const TMeasure*> readings = GridReadings(t);
        const double finalDepth = FinalDepth(readings);
        Location(t, finalDepth, label);
        Probing(t, source.Equipment);
        Increments(t, readings);
        Layers(t, finalDepth, label);
        VaneTests(t, readings);
        WaterLevels(t);
        if (lossy_)
            out_.Warnings.push_back(
                Said(lang_.Translate("Znaki bez odpowiednika ASCII zapisano jako \"?\""), label));
    }

private:
    Ags4RowWriter Row(const char* group) { return Ags4RowWriter(groups_.at(group), &lossy_); }

    // The deepest increment that was driven: a count of 0 counts too (the
    // rods sank under their own weight).
    static double FinalDepth(const std::vector<const TMeasure*>& readings) {
        double deepest = NoValue;
        for (const TMeasure* m : readings)
            if (m->N >= 0)
                deepest = m->Depth;
        return deepest;
    }

    static bool ValidDegrees(double value, double limit) {
        return HasValue(value) && std::isfinite(value) && std::abs(value) <= limit;
    }

    void Location(const TProtocol& t, double finalDepth, const std::string& label) {
        // The window's B is the latitude and L the longitude (WGS84).
        const bool lat = ValidDegrees(t.GpsB, 90), lon = ValidDegrees(t.GpsL, 180);
        if ((HasValue(t.GpsB) && !lat) || (HasValue(t.GpsL) && !lon))
            out_.Warnings.push_back(
                Said(lang_.Translate("Współrzędne GPS poza zakresem pominięto"), label));
        Ags4RowWriter row = Row("LOCA");
        row.Text("LOCA_ID", id_)
            .Text("LOCA_TYPE", "DP")
            .Number("LOCA_GL", t.GpsH)
            .Text("LOCA_REM", t.SiteDescription)
            .Number("LOCA_FDEP", finalDepth)
            .Date("LOCA_STAR", t.TestDate)
            .Dms("LOCA_LAT", lat ? t.GpsB : NoValue)
            .Dms("LOCA_LON", lon ? t.GpsL : NoValue);
        if (lat || lon)
            row.Text("LOCA_LLZ", "WGS84").Text("LOCA_LOCM", "GPS");
        if (Ascii(t.TestSite) != Ascii(projectSite_))
            row.Text("LOCA_LOCA", t.TestSite);
        ++out_.Locations;
    }

    void Probing(const TProtocol& t, const std::optional<ProbeEquipment>& rig) {
        std::string remarks = t.Remarks;
        if (!Trim(t.ProbeDeviceNumber).empty())
            remarks += (Trim(remarks).empty() ? "" : "\n") + lang_.Translate("Numer urządzenia") +
                       ": " + t.ProbeDeviceNumber;
        const char* method = MethodKey(t.Sheet.Norm);
        Ags4RowWriter row = Row("DPRG");
        row.Text("LOCA_ID", id_)
            .Text("DPRG_TESN", ProbingTestReference)
            .Date("DPRG_DATE", t.TestDate)
            .Text("DPRG_TYPE", ProbeCode(t.ProbeType))
            .Text("DPRG_METH", method ? lang_.Translate(method) : std::string())
            .Text("DPRG_REM", remarks)
            .Number("DPRG_GW", DepthInRange(t.Profile.Water1) ? t.Profile.Water1 : NoValue)
            .Text("DPRG_CONT", t.Contractor);
        if (rig) {
            row.Number("DPRG_MASS", rig->HammerMassKg)
                .Number("DPRG_DROP", rig->FallHeightM * 1000)
                .Number("DPRG_CONE", rig->ConeDiameterMm())
                .Number("DPRG_ANG", ConeAngleDeg)
                .Number("DPRG_RMSS", rig->RodMassKgPerM);
        }
    }

    // One row per increment that holds a count or a torque. The reading's
    // depth is the bottom of its increment; the file gives the top.
    void Increments(const TProtocol& t, const std::vector<const TMeasure*>& readings) {
        const double step = ReadingStep(t);
        long long cumulative = 0;
        for (const TMeasure* m : readings) {
            const bool counted = m->N >= 0;
            if (!counted && !HasValue(m->Torque))
                continue;
            if (counted)
                cumulative += m->N;
            Ags4RowWriter row = Row("DPRB");
            row.Text("LOCA_ID", id_)
                .Text("DPRG_TESN", ProbingTestReference)
                .Number("DPRB_DPTH", m->Depth - step)
                .Number("DPRB_BLOW", counted ? m->N : NoValue)
                .Number("DPRB_CBLW", counted ? static_cast<double>(cumulative) : NoValue)
                .Number("DPRB_TORQ", std::isfinite(m->Torque) ? m->Torque : NoValue)
                .Number("DPRB_INC", step * 1000);
            ++out_.Increments;
        }
    }

    // One row per layer from its top to the next layer's top; the last one
    // down to the end of the profile, or where the probing ended when the
    // profile's end lies above the layer's top. A layer that is thinner
    // than the file's centimetres can hold would give two rows the same key
    // and is left out, with a warning.
    void Layers(const TProtocol& t, double finalDepth, const std::string& label) {
        const TGeoProfile& profile = t.Profile;
        for (int i = 0; i < profile.Count(); ++i) {
            const TGeoProfileItem& layer = *profile.Layer(i);
            const std::string top = FormatAgs4Decimal(layer.Start, 2);
            if (!DepthInRange(layer.Start)) {
                out_.Warnings.push_back(
                    Said(lang_.Translate("Pominięto warstwę poza zakresem 0 - 200 m"),
                         JoinNonEmpty(label, (top.empty() ? "?" : top) + " m")));
                continue;
            }
            double base = layer.Start + layer.Size;
            const bool last = i == profile.Count() - 1;
            if (last && HasValue(finalDepth) && FormatAgs4Decimal(base, 2) == top)
                base = std::max(base, finalDepth);
            if (top == FormatAgs4Decimal(base, 2) || !(base > layer.Start)) {
                out_.Warnings.push_back(Said(lang_.Translate("Pominięto warstwę cieńszą niż 1 cm"),
                                             JoinNonEmpty(label, top + " m")));
                continue;
            }
            Row("GEOL")
                .Text("LOCA_ID", id_)
                .Number("GEOL_TOP", layer.Start)
                .Number("GEOL_BASE", base)
                .Text("GEOL_DESC", DescribeLayer(layer, lang_));
        }
    }

    void VaneTests(const TProtocol& t, const std::vector<const TMeasure*>& readings) {
        const VaneTestKind kind = t.Sheet.VaneKind;
        if (kind == VaneTestKind::None)
            return;
        const VaneParams& vane = t.Equipment(kind).Vane;
        std::string size = "D = " + FormatAgs4Decimal(vane.D, 0) +
                           " mm, H = " + FormatAgs4Decimal(vane.H, 0) + " mm";
        if (!HasValue(vane.D) || !HasValue(vane.H))
            size.clear();
        int number = 0;
        for (const TMeasure* m : readings) {
            if (!HasValue(m->TauPeak) && !HasValue(m->TauRes))
                continue;
            const auto kpa = [](double mpa) { return HasValue(mpa) ? mpa * KpaPerMpa : NoValue; };
            Row("IVAN")
                .Text("LOCA_ID", id_)
                .Number("IVAN_DPTH", m->Depth)
                .Text("IVAN_TESN", std::to_string(++number))
                .Text("IVAN_TYPE", kind == VaneTestKind::SLVT ? "SLVT" : "FIELD")
                .Number("IVAN_IVAN", kpa(m->TauPeak), 1)
                .Number("IVAN_IVAR", kpa(m->TauRes), 1)
                .Date("IVAN_DATE", t.TestDate)
                .Text("IVAN_REM", size)
                .Text("IVAN_METH", kind == VaneTestKind::FVT ? "EN ISO 22476-9" : "");
            ++out_.VaneTests;
        }
    }

    void WaterLevels(const TProtocol& t) {
        std::set<std::string> written;
        const double levels[] = {t.Profile.Water1, t.Profile.Water2};
        for (int i = 0; i < 2; ++i) {
            if (!DepthInRange(levels[i]) || !written.insert(FormatAgs4Decimal(levels[i], 2)).second)
                continue;
            Row("WSTG")
                .Text("LOCA_ID", id_)
                .Number("WSTG_DPTH", levels[i])
                .Text("WSTG_REM", lang_.Translate("Poziom wód") + " " + std::to_string(i + 1));
        }
    }

    std::map<std::string, Ags4Group>& groups_;
    const TextLanguage& lang_;
    std::string projectSite_;
    Ags4Export& out_;
    std::string id_;
    bool lossy_ = false;
};

void WriteProject(Ags4Group& proj, std::span<const Ags4Source> tests, const std::string& id,
                  const TextLanguage& lang, bool* lossy) {
    const std::string order = FirstOf(tests, &TProtocol::OrderNumber);
    Ags4RowWriter(proj, lossy)
        .Text("PROJ_ID", id)
        .Text("PROJ_LOC", FirstOf(tests, &TProtocol::TestSite))
        .Text("PROJ_CLNT", FirstOf(tests, &TProtocol::Client))
        .Text("PROJ_CONT", FirstOf(tests, &TProtocol::Contractor))
        .Text("PROJ_MEMO", order.empty() ? "" : lang.Translate("Nr zamówienia") + ": " + order);
}

// The text, unless nothing of it is left in ASCII (a control character, a
// no-break space, letters without a stand-in): then the fallback. A required
// field must not turn empty on the way into the file.
std::string AsciiOr(const std::string& text, const std::string& fallback) {
    const std::string ascii = Trim(Ascii(text));
    return ascii.empty() || ascii.find_first_not_of("? ") == std::string::npos ? fallback : text;
}

void WriteTransmission(Ags4Group& tran, std::span<const Ags4Source> tests,
                       const Ags4Options& options, bool* lossy) {
    const std::string program = std::string("Ardelven Quistra ") + ProgramVersion;
    // Producer, status and recipient are required: when the tests do not
    // say, the file says so rather than leaving them empty.
    Ags4RowWriter(tran, lossy)
        .Text("TRAN_ISNO", "1")
        .Date("TRAN_DATE", options.Produced)
        .Text("TRAN_PROD", AsciiOr(FirstOf(tests, &TProtocol::Contractor), program))
        .Text("TRAN_STAT", AsciiOr(options.Status, "Final"))
        .Text("TRAN_DESC", program)
        .Text("TRAN_AGS", std::string(Ags4Edition))
        .Text("TRAN_RECV",
              AsciiOr(FirstOf(tests, &TProtocol::Client), options.Language.Translate("b/d")))
        .Text("TRAN_DLIM", "|")
        .Text("TRAN_RCON", "+");
}

// ABBR: every code of every PA heading, in order of first use.
void WriteAbbreviations(Ags4Group& abbr, const std::vector<const Ags4Group*>& groups) {
    std::set<std::pair<std::string, std::string>> listed;
    for (const Ags4Group* g : groups) {
        for (size_t c = 0; c < g->Headings.size(); ++c) {
            if (g->Headings[c].Type != "PA")
                continue;
            const std::string& heading = g->Headings[c].Name;
            for (const std::vector<std::string>& row : g->Rows) {
                if (row[c].empty() || !listed.emplace(heading, row[c]).second)
                    continue;
                const Ags4Abbreviation* a = FindAgs4Abbreviation(heading, row[c]);
                Ags4RowWriter(abbr, nullptr)
                    .Text("ABBR_HDNG", heading)
                    .Text("ABBR_CODE", row[c])
                    .Text("ABBR_DESC", a ? a->Description : "")
                    .Text("ABBR_LIST", a ? a->List : "");
            }
        }
    }
}

// TYPE and UNIT: every type and unit of the file's TYPE and UNIT rows,
// those of the TYPE and UNIT groups themselves included.
void WriteTypesAndUnits(Ags4Group& type, Ags4Group& unit,
                        const std::vector<const Ags4Group*>& groups) {
    std::set<std::string> types, units;
    for (const Ags4Group* g : groups) {
        if (g->Rows.empty() && g != &type && g != &unit)
            continue;
        for (const Ags4Heading& h : g->Headings) {
            types.insert(h.Type);
            if (!h.Unit.empty())
                units.insert(h.Unit);
        }
    }
    for (const std::string& t : types)
        Ags4RowWriter(type, nullptr).Text("TYPE_TYPE", t).Text("TYPE_DESC", Ags4TypeDescription(t));
    for (const std::string& u : units)
        Ags4RowWriter(unit, nullptr).Text("UNIT_UNIT", u).Text("UNIT_DESC", Ags4UnitDescription(u));
}

// The key and required headings (AGS4 rule 10a/10b, the standard
// dictionary's KEY and REQUIRED status) of the groups the export writes: an
// empty cell under one of them makes the file invalid, whatever made it so.
constexpr std::pair<const char*, const char*> RequiredHeadings[] = {
    {"PROJ", "PROJ_ID"},   {"TRAN", "TRAN_ISNO"}, {"TRAN", "TRAN_DATE"}, {"TRAN", "TRAN_PROD"},
    {"TRAN", "TRAN_STAT"}, {"TRAN", "TRAN_AGS"},  {"TRAN", "TRAN_RECV"}, {"ABBR", "ABBR_HDNG"},
    {"ABBR", "ABBR_CODE"}, {"ABBR", "ABBR_DESC"}, {"TYPE", "TYPE_TYPE"}, {"TYPE", "TYPE_DESC"},
    {"UNIT", "UNIT_UNIT"}, {"UNIT", "UNIT_DESC"}, {"LOCA", "LOCA_ID"},   {"DPRG", "LOCA_ID"},
    {"DPRG", "DPRG_TESN"}, {"DPRB", "LOCA_ID"},   {"DPRB", "DPRG_TESN"}, {"DPRB", "DPRB_DPTH"},
    {"GEOL", "LOCA_ID"},   {"GEOL", "GEOL_TOP"},  {"GEOL", "GEOL_BASE"}, {"IVAN", "LOCA_ID"},
    {"IVAN", "IVAN_DPTH"}, {"IVAN", "IVAN_TESN"}, {"WSTG", "LOCA_ID"},   {"WSTG", "WSTG_DPTH"},
};

// The first required heading left empty, as "TRAN_DATE"; "" when none is.
std::string FirstEmptyRequired(const std::map<std::string, Ags4Group>& groups) {
    for (const auto& [group, heading] : RequiredHeadings) {
        const Ags4Group& g = groups.at(group);
        const int column = g.Column(heading);
        if (column < 0)
            continue;
        for (const std::vector<std::string>& row : g.Rows)
            if (row[size_t(column)].empty())
                return heading;
    }
    return {};
}

} // namespace

Ags4Source StandardAgs4Source(const TProtocol& test, std::string name) {
    return Ags4Source{&test, std::move(name), StandardEquipment(test.ProbeType)};
}

Ags4Export ExportAgs4(std::span<const Ags4Source> tests, const Ags4Options& options) {
    Ags4Export out;
    std::string projectId;
    Result checked = CheckIdentifiers(tests, options.Language, projectId, out.Warnings);
    if (!checked.ok) {
        out.error = checked.error;
        return out;
    }

    // In the order the file gives them: project and transmission, the
    // definitions of what the data use, then the data, parents first.
    const char* order[] = {"PROJ", "TRAN", "ABBR", "TYPE", "UNIT", "LOCA",
                           "DPRG", "DPRB", "GEOL", "IVAN", "WSTG"};
    std::map<std::string, Ags4Group> groups;
    for (const char* name : order)
        groups.emplace(name, MakeAgs4Group(name));

    TestWriter writer(groups, options.Language, FirstOf(tests, &TProtocol::TestSite), out);
    for (size_t i = 0; i < tests.size(); ++i) {
        TProtocol evaluated = *tests[i].Test;
        Verify(evaluated);
        Ags4Source source = tests[i];
        source.Test = &evaluated;
        writer.Write(source, Label(tests, i, options.Language));
    }
    bool lossy = false;
    WriteProject(groups.at("PROJ"), tests, projectId, options.Language, &lossy);
    WriteTransmission(groups.at("TRAN"), tests, options, &lossy);
    if (lossy)
        out.Warnings.push_back(options.Language.Translate(
            "Znaki bez odpowiednika ASCII w danych projektu zapisano jako \"?\""));

    std::vector<const Ags4Group*> all;
    for (const char* name : order)
        all.push_back(&groups.at(name));
    WriteAbbreviations(groups.at("ABBR"), all);
    WriteTypesAndUnits(groups.at("TYPE"), groups.at("UNIT"), all);

    // The last word before the file exists: what the rules refuse is not
    // written, whichever field made it so.
    if (const std::string empty = FirstEmptyRequired(groups); !empty.empty()) {
        out.error =
            options.Language.Translate("Wymagane pole pliku AGS4 jest puste") + ": " + empty;
        return out;
    }
    std::vector<Ags4Group> file;
    for (const char* name : order)
        file.push_back(std::move(groups.at(name)));
    out.Text = Ags4FileText(file);
    out.ok = true;
    return out;
}
