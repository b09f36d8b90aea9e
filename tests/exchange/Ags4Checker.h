#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An AGS4 data file checked against the rules of the format and the AGS4
// standard dictionary, independently of the code that writes the file: it
// reads the published dictionary (itself an AGS4 file), not the exporter's
// tables.

// The parts of the standard dictionary the checks use.
struct Ags4StandardDictionary {
    struct Heading {
        std::string Name;
        std::string Status; // "KEY", "REQUIRED", "KEY+REQUIRED", "OTHER", "DEPRECATED"
        std::string Type;
        std::string Unit;
    };
    struct Group {
        std::string Parent;            // "" or "-" for none
        std::vector<Heading> Headings; // in the dictionary's order
    };
    std::map<std::string, Group> Groups;
    std::set<std::pair<std::string, std::string>> Abbreviations; // heading, code
    std::set<std::string> Types;
    std::set<std::string> Units;

    // Nothing when the text is not a dictionary this reader understands.
    static std::optional<Ags4StandardDictionary> Parse(std::string_view text);
};

// One broken rule: the AGS4 rule's number ("2a", "10c", ...) or, for the
// checks beyond the rules, "dict-unit" and "dict-type" (a heading whose UNIT
// or TYPE row differs from the dictionary's); the line (1-based, 0 for a
// finding about a whole group or the file) and what is wrong.
struct Ags4Finding {
    std::string Rule;
    int Line = 0;
    std::string Text;
};

std::vector<Ags4Finding> CheckAgs4(std::string_view file, const Ags4StandardDictionary& dict);

// The findings one per line, for a failure message.
std::string Describe(const std::vector<Ags4Finding>& findings);

// The DATA rows of one group of a file, as heading -> value maps; empty when
// the file has no such group or cannot be read.
std::vector<std::map<std::string, std::string>> Ags4Rows(std::string_view file,
                                                         std::string_view group);
