#pragma once

#include <string>
#include <string_view>

class TranslationTable;

// The language a text is composed in, as a value rather than as the
// process-wide interface language: the translation table that maps the
// Polish keys, and whether the language is English (the report picks a few
// sizes and its identification line by that, not by a table entry).
//
// Polish is the Polish table: the keys are the Polish texts as they stand,
// and the table only maps the context keys (">1Profil") back to their plain
// text. Untranslated has no table: every key is shown as it stands, without
// its suffix - what the interface shows on a German or French system.
//
// A value refers to the tables compiled into the program, which are loaded
// once and never change, so it is cheap to copy and several threads may
// translate through their own values at once (a Polish and an English
// report side by side).
class TextLanguage {
public:
    static TextLanguage Polish();
    static TextLanguage English();
    static TextLanguage Untranslated();
    // "PL" Polish, "EN" English, any other code ("DE", "FR") untranslated.
    static TextLanguage FromCode(std::string_view code);
    // The interface language as the latest SetLanguage left it (the window
    // composes its report in the language it shows).
    static TextLanguage Current();

    // The lookup rules of the translation tables; with no table the key
    // itself, and the suffix is not appended.
    std::string Translate(std::string_view key, std::string_view suffix = {}) const;

    bool IsEnglish() const { return english_; }
    // The table texts are looked up in; nullptr when untranslated.
    const TranslationTable* Table() const { return table_; }

private:
    TextLanguage(const TranslationTable* table, bool english) : table_(table), english_(english) {}

    const TranslationTable* table_;
    bool english_;
};
