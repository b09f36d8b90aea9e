/*
 * Checks a text in the AGS4 data transfer format and also serves as its parser. Checker's
 * constructor splits the text into lines, recording line-level findings, and then builds groups
 * from the GROUP, HEADING, UNIT, TYPE and DATA rows. Only CheckAll, called afterwards, compares
 * each group and the file as a whole against a standard dictionary. Each finding carries the rule
 * it breaks, the line it was found on (0 for file-wide findings) and a text.
 * Ags4StandardDictionary::Parse and Ags4Rows build a Checker without a dictionary and use only the
 * parsed groups, which the constructor never needs the dictionary for.
 */
#include "Ags4Checker.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

namespace {

// One line split into its fields; nothing when a field is not enclosed in
// double quotes or a quote inside a field is not doubled (rule 5).
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
    // Each field must open with a quote, a doubled quote inside it stands for one quote, and a
    // comma or the line's end must follow the closing quote. For "A","B""C" the result is A and
    // B"C. A trailing comma fails, because the loop then finds no opening quote.
    std::vector<std::string> fields;
    size_t at = 0;
    while (true) {
        if (at >= line.size() || line[at] != '"')
            return std::nullopt;
        std::string field;
        for (++at;; ++at) {
            if (at >= line.size())
                return std::nullopt;
            if (line[at] == '"') {
                if (at + 1 < line.size() && line[at + 1] == '"') {
                    field += '"';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
            field += line[at];
        }
        fields.push_back(std::move(field));
        if (at == line.size())
            return fields;
        if (line[at] != ',')
            return std::nullopt;
        ++at;
    }
}

// One physical line of the file; Fields stays empty for a blank line and for a line that
// SplitFields rejects.
struct RawLine {
    int Number = 0;
    std::string Text; // without its line end
    bool Blank = false;
    std::optional<std::vector<std::string>> Fields;
};

// One group as read from the file. Each row keeps its line number for the findings, and DATA rows
// are padded or cut to the heading count.
struct ParsedGroup {
    std::string Name;
    int Line = 0;
    std::vector<std::string> Headings, Units, Types;
    std::vector<std::pair<int, std::vector<std::string>>> Rows;

    // Returns the index of the first heading with that name, or -1 when there is none.
    int Column(const std::string& heading) const {
        auto it = std::find(Headings.begin(), Headings.end(), heading);
        return it == Headings.end() ? -1 : static_cast<int>(it - Headings.begin());
    }
};

// Holds the parsed lines and groups and the findings gathered about them. dict_ is read only by
// the checks that CheckAll runs.
class Checker {
public:
    Checker(std::string_view file, const Ags4StandardDictionary* dict) : dict_(dict) {
        Lines(file);
        Structure();
    }

    void CheckAll() {
        for (const ParsedGroup& g : groups_)
            CheckGroup(g);
        CheckFile();
    }

    // These members are public so that the dictionary parser and Ags4Rows can read them directly.
    std::vector<Ags4Finding> findings;
    std::vector<ParsedGroup> groups_;

private:
    void Add(std::string rule, int line, std::string text) {
        findings.push_back({std::move(rule), line, std::move(text)});
    }

    // Rules 1, 2a, 3 and 5: ASCII, CR LF after every line, quoted fields,
    // a data descriptor first.
    void Lines(std::string_view file) {
        // Lines are numbered from 1 and split at LF. A line counts as ended by CR LF only when a
        // CR sits right before its LF, so a last line without an LF always gets a 2a finding. A
        // text that ends in CR LF adds no empty line after it.
        int number = 0;
        size_t start = 0;
        while (start < file.size()) {
            ++number;
            size_t end = file.find('\n', start);
            std::string_view line = file.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start);
            if (end == std::string_view::npos || line.empty() || line.back() != '\r')
                Add("2a", number, "not ended by CR LF");
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.find('\r') != std::string_view::npos)
                Add("6", number, "a carriage return inside the line");
            for (char c : line)
                if (static_cast<unsigned char>(c) > 0x7F) {
                    Add("1", number, "a character that is not ASCII");
                    break;
                }
            RawLine raw{number, std::string(line), line.empty(), std::nullopt};
            if (!raw.Blank) {
                raw.Fields = SplitFields(line);
                if (!raw.Fields)
                    Add("5", number, "a field not enclosed in double quotes: " + raw.Text);
                else {
                    static const std::set<std::string> descriptors{"GROUP", "HEADING", "UNIT",
                                                                   "TYPE", "DATA"};
                    // Only the first field is checked here; what a descriptor does inside a group
                    // is left to Structure.
                    if (!descriptors.count(raw.Fields->front()))
                        Add("3", number, "no data descriptor: " + raw.Fields->front());
                }
            }
            lines_.push_back(std::move(raw));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    // Rules 2b, 4a, 4b: GROUP, HEADING, UNIT, TYPE, then DATA rows of the
    // heading's width; groups end at a blank line or the next GROUP.
    void Structure() {
        // current points at the open group, and a blank line closes it. The seen set lets a
        // repeated group name be reported while the repeat still starts a new group.
        ParsedGroup* current = nullptr;
        std::set<std::string> seen;
        for (const RawLine& line : lines_) {
            if (line.Blank) {
                current = nullptr;
                continue;
            }
            // Lines that SplitFields rejected already have their rule 5 finding and are skipped.
            if (!line.Fields)
                continue;
            const std::vector<std::string>& f = *line.Fields;
            const std::string& descriptor = f.front();
            if (descriptor == "GROUP") {
                if (f.size() != 2)
                    Add("4a", line.Number, "a GROUP row holds the group name only");
                // A GROUP row without a name opens a group named by the empty string.
                const std::string name = f.size() > 1 ? f[1] : "";
                if (!seen.insert(name).second)
                    Add("2", line.Number, "group " + name + " appears twice");
                groups_.push_back(ParsedGroup{name, line.Number, {}, {}, {}, {}});
                current = &groups_.back();
                continue;
            }
            if (!current) {
                Add("2", line.Number, descriptor + " row outside a group");
                continue;
            }
            std::vector<std::string> values(f.begin() + 1, f.end());
            // This is computed before the HEADING branch: a group counts as headed from its
            // HEADING row on, and any other row before that is refused.
            const bool headed = current->Headings.size() > 0 || descriptor == "HEADING";
            if (descriptor == "HEADING") {
                // A second HEADING row is reported, but it still replaces the headings.
                if (!current->Headings.empty() || !current->Rows.empty())
                    Add("2b", line.Number, "HEADING row not right after GROUP");
                current->Headings = values;
                continue;
            }
            if (!headed) {
                Add("4b", line.Number, descriptor + " row before the HEADING row");
                continue;
            }
            // The width check runs for every descriptor after HEADING, including unknown ones,
            // which are otherwise ignored here.
            if (values.size() != current->Headings.size())
                Add("4b", line.Number,
                    descriptor + " row with " + std::to_string(values.size()) + " fields, " +
                        std::to_string(current->Headings.size()) + " headings");
            if (descriptor == "UNIT") {
                if (!current->Units.empty() || !current->Types.empty() || !current->Rows.empty())
                    Add("2b", line.Number, "UNIT row not right after HEADING");
                current->Units = values;
            } else if (descriptor == "TYPE") {
                if (current->Units.empty() || !current->Types.empty() || !current->Rows.empty())
                    Add("2b", line.Number, "TYPE row not right after UNIT");
                current->Types = values;
            } else if (descriptor == "DATA") {
                // DATA rows that come too early are reported but still stored and checked.
                if (current->Units.empty() || current->Types.empty())
                    Add("2b", line.Number, "DATA row before the UNIT and TYPE rows");
                // Only DATA rows are resized to the heading count, so later code may index any row
                // by a heading column. UNIT and TYPE rows keep their own length and are guarded by
                // size checks wherever they are read.
                values.resize(current->Headings.size());
                current->Rows.emplace_back(line.Number, std::move(values));
            }
        }
    }

    const Ags4StandardDictionary::Group* DictGroup(const std::string& name) const {
        auto it = dict_->Groups.find(name);
        return it == dict_->Groups.end() ? nullptr : &it->second;
    }

    static bool IsKey(const Ags4StandardDictionary::Heading& h) {
        return h.Status.find("KEY") != std::string::npos;
    }
    static bool IsRequired(const Ags4StandardDictionary::Heading& h) {
        return h.Status.find("REQUIRED") != std::string::npos;
    }

    void CheckGroup(const ParsedGroup& g) {
        // Names are checked for shape before the dictionary lookup. A group the dictionary lacks
        // gets rule 9 and skips every dictionary and value check.
        static const std::regex groupName("[A-Z0-9]{4}");
        static const std::regex headingName("[A-Z0-9]{4}_[A-Z0-9]{1,4}");
        if (!std::regex_match(g.Name, groupName))
            Add("19", g.Line, "group name " + g.Name + " is not four upper-case characters");
        if (g.Rows.empty())
            Add("2", g.Line, "group " + g.Name + " has no DATA rows");
        if (g.Units.empty() || g.Types.empty())
            Add("2b", g.Line, "group " + g.Name + " lacks its UNIT or TYPE row");
        std::set<std::string> unique;
        for (const std::string& h : g.Headings) {
            if (!std::regex_match(h, headingName))
                Add("19a", g.Line, g.Name + ": heading " + h + " is not GROUP_NAME");
            if (!unique.insert(h).second)
                Add("2c", g.Line, g.Name + ": heading " + h + " twice");
        }
        const Ags4StandardDictionary::Group* d = DictGroup(g.Name);
        if (!d) {
            Add("9", g.Line, "group " + g.Name + " is not in the dictionary");
            return;
        }
        CheckHeadings(g, *d);
        CheckKeysAndRequired(g, *d);
        CheckParent(g, *d);
        CheckValues(g);
    }

    // Rules 7 and 9; the UNIT and TYPE rows against the dictionary.
    void CheckHeadings(const ParsedGroup& g, const Ags4StandardDictionary::Group& d) {
        // previous holds the dictionary position of the last recognised heading, and a heading
        // with a lower position is out of order. With dictionary order A, B, C, the file order C,
        // A reports A. Unknown headings neither fail rule 7 nor move previous.
        int previous = -1;
        for (size_t c = 0; c < g.Headings.size(); ++c) {
            const std::string& name = g.Headings[c];
            auto it = std::find_if(d.Headings.begin(), d.Headings.end(),
                                   [&](const auto& h) { return h.Name == name; });
            if (it == d.Headings.end()) {
                Add("9", g.Line, g.Name + ": heading " + name + " is not in the dictionary");
                continue;
            }
            const int position = static_cast<int>(it - d.Headings.begin());
            if (position < previous)
                Add("7", g.Line, g.Name + ": heading " + name + " out of the dictionary's order");
            previous = position;
            // Units and types must equal the dictionary's strings exactly; a missing UNIT or TYPE
            // cell is not compared here.
            if (c < g.Units.size() && g.Units[c] != it->Unit)
                Add("dict-unit", g.Line,
                    g.Name + ": " + name + " in \"" + g.Units[c] + "\", dictionary \"" + it->Unit +
                        "\"");
            if (c < g.Types.size() && g.Types[c] != it->Type)
                Add("dict-type", g.Line,
                    g.Name + ": " + name + " of type \"" + g.Types[c] + "\", dictionary \"" +
                        it->Type + "\"");
        }
    }

    // Rules 10a and 10b.
    void CheckKeysAndRequired(const ParsedGroup& g, const Ags4StandardDictionary::Group& d) {
        // The loop walks the dictionary's headings, so a group's extra headings play no part here,
        // and one heading can be both key and required.
        std::vector<int> keys;
        bool allKeys = true;
        for (const auto& h : d.Headings) {
            const int c = g.Column(h.Name);
            if (IsKey(h)) {
                if (c < 0) {
                    Add("10a", g.Line, g.Name + ": key heading " + h.Name + " missing");
                    allKeys = false;
                } else
                    keys.push_back(c);
            }
            if (!IsRequired(h))
                continue;
            if (c < 0) {
                Add("10b", g.Line, g.Name + ": required heading " + h.Name + " missing");
                continue;
            }
            // A required value made only of spaces counts as empty.
            for (const auto& [line, row] : g.Rows)
                if (row[c].find_first_not_of(' ') == std::string::npos)
                    Add("10b", line, g.Name + ": required " + h.Name + " empty");
        }
        // Without every key column a repeated key cannot be judged, so the check stops after the
        // 10a findings.
        if (!allKeys)
            return;
        // Each row's key is the tuple of its key values in dictionary order. Every row whose tuple
        // an earlier row already has is flagged.
        std::set<std::vector<std::string>> combinations;
        for (const auto& [line, row] : g.Rows) {
            std::vector<std::string> key;
            for (int c : keys)
                key.push_back(row[c]);
            if (!combinations.insert(key).second)
                Add("10a", line, g.Name + ": key repeated");
        }
    }

    // Rule 10c: every row has its parent row (matched on the parent's keys).
    void CheckParent(const ParsedGroup& g, const Ags4StandardDictionary::Group& d) {
        // Groups without a parent, or with "-" or PROJ as parent, are not checked.
        if (d.Parent.empty() || d.Parent == "-" || d.Parent == "PROJ")
            return;
        const Ags4StandardDictionary::Group* pd = DictGroup(d.Parent);
        auto parent = std::find_if(groups_.begin(), groups_.end(),
                                   [&](const ParsedGroup& p) { return p.Name == d.Parent; });
        if (!pd || parent == groups_.end()) {
            Add("10c", g.Line, g.Name + ": parent group " + d.Parent + " missing");
            return;
        }
        // The keys come from the parent's dictionary entry and must exist as columns in both
        // groups. Each child row's tuple of those values must equal some parent row's tuple; a
        // child row with key value X needs a parent row with X under the same heading.
        std::vector<std::pair<int, int>> columns; // child, parent
        for (const auto& h : pd->Headings) {
            if (!IsKey(h))
                continue;
            const int c = g.Column(h.Name), p = parent->Column(h.Name);
            if (c < 0 || p < 0)
                return; // rule 10a says which
            columns.emplace_back(c, p);
        }
        std::set<std::vector<std::string>> parents;
        for (const auto& [line, row] : parent->Rows) {
            std::vector<std::string> key;
            for (auto [c, p] : columns)
                key.push_back(row[p]);
            parents.insert(key);
        }
        for (const auto& [line, row] : g.Rows) {
            std::vector<std::string> key;
            for (auto [c, p] : columns)
                key.push_back(row[c]);
            if (!parents.count(key))
                Add("10c", line, g.Name + ": no parent row in " + d.Parent);
        }
    }

    // The day table allows February 29, and the leap-year rule then refuses it unless the year
    // divides by 4 and not by 100, or by 400.
    static bool ValidDate(int y, int m, int d) {
        static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (m < 1 || m > 12 || d < 1 || d > days[m - 1])
            return false;
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m != 2 || d <= 28 || leap;
    }

    // Rule 8: every value as its TYPE (and for dates its UNIT) says.
    static bool Formatted(const std::string& value, const std::string& type,
                          const std::string& unit) {
        // An empty value passes every type; whether it may be empty is rule 10b's concern.
        if (value.empty())
            return true;
        std::smatch m;
        // Types of this kind are a single digit followed by DP. 0DP wants an optionally signed
        // integer and 2DP exactly two decimals, so 1.50 and -3.25 pass while 1.5 and 1.500 fail.
        if (type.size() == 3 && type.substr(1) == "DP" &&
            std::isdigit(static_cast<unsigned char>(type[0]))) {
            // Built once per number of decimals: a regex costs more to build
            // than to match.
            static std::map<int, std::regex> patterns;
            const int places = type[0] - '0';
            auto it = patterns.find(places);
            if (it == patterns.end())
                it =
                    patterns
                        .emplace(places, std::regex(places == 0 ? std::string("-?[0-9]+")
                                                                : "-?[0-9]+\\.[0-9]{" +
                                                                      std::to_string(places) + "}"))
                        .first;
            return std::regex_match(value, it->second);
        }
        if (type == "DT") {
            // The unit serves as the date pattern: each of y, m, d, h, n and s stands for one
            // digit, and other characters are copied into the pattern. A unit yyyy-mm-dd thus
            // demands four digits, a hyphen, two digits, a hyphen and two digits.
            std::string pattern;
            for (char c : unit)
                pattern += std::string_view("ymdhns").find(c) != std::string_view::npos
                               ? std::string("[0-9]")
                               : std::string(1, c);
            if (unit.empty() || !std::regex_match(value, std::regex(pattern)))
                return false;
            // A unit that begins with yyyy-mm-dd also needs a real calendar date, read from the
            // fixed positions of that pattern.
            if (unit.rfind("yyyy-mm-dd", 0) == 0)
                return ValidDate(std::stoi(value.substr(0, 4)), std::stoi(value.substr(5, 2)),
                                 std::stoi(value.substr(8, 2)));
            return true;
        }
        if (type == "DMS") {
            // This allows degrees of one to three digits up to 180, minutes and seconds below 60,
            // an optional fraction of seconds and an optional minus sign.
            static const std::regex dms("-?([0-9]{1,3}):([0-9]{2}):([0-9]{2})(\\.[0-9]+)?");
            return std::regex_match(value, m, dms) && std::stoi(m[1]) <= 180 &&
                   std::stoi(m[2]) < 60 && std::stoi(m[3]) < 60;
        }
        if (type == "YN") {
            static const std::set<std::string> yn{"Y", "N", "Yes", "No", "YES", "NO"};
            return yn.count(value) > 0;
        }
        // Any other type is accepted as it stands.
        return true;
    }

    void CheckValues(const ParsedGroup& g) {
        // Only columns with a TYPE cell are checked. The UNIT cell, which DT needs, may be missing
        // and then reads as empty.
        for (const auto& [line, row] : g.Rows)
            for (size_t c = 0; c < row.size() && c < g.Types.size(); ++c)
                if (!Formatted(row[c], g.Types[c], c < g.Units.size() ? g.Units[c] : ""))
                    Add("8", line,
                        g.Name + ": " + g.Headings[c] + " \"" + row[c] + "\" is not " + g.Types[c]);
    }

    const ParsedGroup* Find(const std::string& name) const {
        for (const ParsedGroup& g : groups_)
            if (g.Name == name)
                return &g;
        return nullptr;
    }

    // The values of one heading of one group ("" when missing).
    std::vector<std::string> Column(const std::string& group, const std::string& heading) const {
        std::vector<std::string> values;
        const ParsedGroup* g = Find(group);
        if (!g || g->Column(heading) < 0)
            return values;
        for (const auto& [line, row] : g->Rows)
            values.push_back(row[g->Column(heading)]);
        return values;
    }

    // Rules 11, 13 to 17.
    void CheckFile() {
        // PROJ and TRAN must each exist with exactly one DATA row, and a missing group gets the
        // same finding.
        for (const char* single : {"PROJ", "TRAN"}) {
            const ParsedGroup* g = Find(single);
            const std::string rule = std::string(single) == "PROJ" ? "13" : "14";
            if (!g || g->Rows.size() != 1)
                Add(rule, 0, std::string(single) + " must hold exactly one DATA row");
        }
        // Only the first TRAN row is read. Its TRAN_RCON is the concatenator that splits PA values
        // further down.
        const std::vector<std::string> dlim = Column("TRAN", "TRAN_DLIM");
        const std::vector<std::string> rcon = Column("TRAN", "TRAN_RCON");
        if (dlim.empty() || dlim[0].empty())
            Add("11a", 0, "TRAN_DLIM missing");
        if (rcon.empty() || rcon[0].empty())
            Add("11b", 0, "TRAN_RCON missing");
        const std::string concatenator = rcon.empty() ? "" : rcon[0];

        const std::vector<std::string> unitList = Column("UNIT", "UNIT_UNIT");
        const std::vector<std::string> typeList = Column("TYPE", "TYPE_TYPE");
        const std::set<std::string> units(unitList.begin(), unitList.end());
        const std::set<std::string> types(typeList.begin(), typeList.end());
        std::set<std::pair<std::string, std::string>> abbreviations;
        // ABBR pairs are kept as heading and code, and the loop stops when ABBR_HDNG or ABBR_CODE
        // is missing. Rows listed as AGS4 codes must also be dictionary abbreviations.
        if (const ParsedGroup* abbr = Find("ABBR")) {
            const int h = abbr->Column("ABBR_HDNG"), c = abbr->Column("ABBR_CODE"),
                      l = abbr->Column("ABBR_LIST");
            for (const auto& [line, row] : abbr->Rows) {
                if (h < 0 || c < 0)
                    break;
                abbreviations.emplace(row[h], row[c]);
                if (l >= 0 && row[l] == "AGS4" && !dict_->Abbreviations.count({row[h], row[c]}))
                    Add("16", line,
                        "ABBR lists " + row[h] + " " + row[c] +
                            " as an AGS4 code, which the dictionary does not have");
            }
        }
        for (const ParsedGroup& g : groups_) {
            for (size_t c = 0; c < g.Headings.size(); ++c) {
                // Empty unit cells are skipped; any other unit must be listed in the file's own
                // UNIT group.
                if (c < g.Units.size() && !g.Units[c].empty() && !units.count(g.Units[c]))
                    Add("15", g.Line, "unit \"" + g.Units[c] + "\" not in the UNIT group");
                if (c >= g.Types.size())
                    continue;
                // A type is checked twice, against the file's TYPE group and against the
                // dictionary's types, and each miss is a separate finding.
                if (!types.count(g.Types[c]))
                    Add("17", g.Line, "type \"" + g.Types[c] + "\" not in the TYPE group");
                if (!dict_->Types.count(g.Types[c]))
                    Add("17", g.Line, "type \"" + g.Types[c] + "\" is no AGS4 type");
                if (g.Types[c] != "PA")
                    continue;
                // A PA cell holds one code, or several joined by the concatenator: with "+" the
                // value X+Y gives X and Y. Each code must form an ABBR pair with this heading, and
                // empty cells are not checked.
                for (const auto& [line, row] : g.Rows) {
                    std::vector<std::string> codes{row[c]};
                    if (!concatenator.empty()) {
                        codes.clear();
                        std::string rest = row[c];
                        for (size_t at; (at = rest.find(concatenator)) != std::string::npos;
                             rest.erase(0, at + concatenator.size()))
                            codes.push_back(rest.substr(0, at));
                        codes.push_back(rest);
                    }
                    for (const std::string& code : codes)
                        if (!row[c].empty() && !abbreviations.count({g.Headings[c], code}))
                            Add("16", line,
                                g.Name + ": code \"" + code + "\" of " + g.Headings[c] +
                                    " not in ABBR");
                }
            }
        }
        // Finally, each unit the UNIT group lists must be one of the dictionary's units, and a
        // miss is reported without a line number.
        for (const std::string& u : unitList)
            if (!dict_->Units.count(u))
                Add("15", 0, "unit \"" + u + "\" is not one of the dictionary's units");
    }

    const Ags4StandardDictionary* dict_;
    std::vector<RawLine> lines_;
};

} // namespace

// Parses the standard dictionary itself as an AGS4 file read without a dictionary, and any line or
// structure finding rejects it. DICT rows of type GROUP set a group's parent, and HEADING rows
// append its headings in file order, which is the order rule 7 checks. ABBR, TYPE and UNIT rows
// fill their sets.
std::optional<Ags4StandardDictionary> Ags4StandardDictionary::Parse(std::string_view text) {
    Checker reader(text, nullptr);
    if (!reader.findings.empty())
        return std::nullopt;
    Ags4StandardDictionary dict;
    for (const ParsedGroup& g : reader.groups_) {
        const auto col = [&](const char* h) { return g.Column(h); };
        for (const auto& [line, row] : g.Rows) {
            if (g.Name == "DICT") {
                const int type = col("DICT_TYPE"), grp = col("DICT_GRP"), hdng = col("DICT_HDNG"),
                          stat = col("DICT_STAT"), dtyp = col("DICT_DTYP"), unit = col("DICT_UNIT"),
                          parent = col("DICT_PGRP");
                // A DICT group that lacks any of the seven columns rejects the whole dictionary.
                if (std::min({type, grp, hdng, stat, dtyp, unit, parent}) < 0)
                    return std::nullopt;
                // Indexing Groups creates the entry, so HEADING rows may come before their GROUP
                // row.
                if (row[type] == "GROUP")
                    dict.Groups[row[grp]].Parent = row[parent];
                else if (row[type] == "HEADING")
                    dict.Groups[row[grp]].Headings.push_back(
                        {row[hdng], row[stat], row[dtyp], row[unit]});
            } else if (g.Name == "ABBR" && col("ABBR_HDNG") >= 0 && col("ABBR_CODE") >= 0) {
                dict.Abbreviations.emplace(row[col("ABBR_HDNG")], row[col("ABBR_CODE")]);
            } else if (g.Name == "TYPE" && col("TYPE_TYPE") >= 0) {
                dict.Types.insert(row[col("TYPE_TYPE")]);
            } else if (g.Name == "UNIT" && col("UNIT_UNIT") >= 0) {
                dict.Units.insert(row[col("UNIT_UNIT")]);
            }
        }
    }
    // A dictionary without groups, types or units is refused.
    if (dict.Groups.empty() || dict.Types.empty() || dict.Units.empty())
        return std::nullopt;
    return dict;
}

// Findings come in the order they were found: line rules line by line, then structure, then each
// group, then the file-wide rules.
std::vector<Ags4Finding> CheckAgs4(std::string_view file, const Ags4StandardDictionary& dict) {
    Checker checker(file, &dict);
    checker.CheckAll();
    return checker.findings;
}

std::string Describe(const std::vector<Ags4Finding>& findings) {
    std::ostringstream out;
    for (const Ags4Finding& f : findings)
        out << "rule " << f.Rule << ", line " << f.Line << ": " << f.Text << "\n";
    return out.str();
}

std::vector<std::map<std::string, std::string>> Ags4Rows(std::string_view file,
                                                         std::string_view group) {
    // Reads without a dictionary and ignores the findings, so malformed lines are skipped and
    // short DATA rows give empty values. Every group of that name contributes, and each of its
    // rows becomes a map from heading to value.
    Checker reader(file, nullptr);
    std::vector<std::map<std::string, std::string>> rows;
    for (const ParsedGroup& g : reader.groups_) {
        if (g.Name != group)
            continue;
        for (const auto& [line, row] : g.Rows) {
            std::map<std::string, std::string> values;
            for (size_t c = 0; c < g.Headings.size() && c < row.size(); ++c)
                values[g.Headings[c]] = row[c];
            rows.push_back(std::move(values));
        }
    }
    return rows;
}
