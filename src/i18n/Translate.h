#pragma once

#include <string>
#include <string_view>

// Every Polish text shown to the user passes through Translate at the moment
// it is shown: the key is the Polish text itself (or a context key such as
// ">1Profil"); the suffix is appended in the cases the lookup rules allow.
// Translate uses the interface language, the one SetLanguage chose for the
// whole process; code that composes texts in a language of its caller's
// choosing (the report) translates through a TextLanguage value instead.
std::string Translate(std::string_view key, std::string_view suffix = {});
