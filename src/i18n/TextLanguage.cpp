#include "i18n/TextLanguage.h"

#include "i18n/Localization.h"
#include "i18n/TranslationTable.h"

TextLanguage TextLanguage::Polish() {
    return {&PolishTable(), false};
}

TextLanguage TextLanguage::English() {
    return {&EnglishTable(), true};
}

TextLanguage TextLanguage::Untranslated() {
    return {nullptr, false};
}

TextLanguage TextLanguage::FromCode(std::string_view code) {
    if (code == "PL")
        return Polish();
    if (code == "EN")
        return English();
    return Untranslated();
}

TextLanguage TextLanguage::Current() {
    return {ActiveTable(), LanguageMode() == LanguageModeEnglish};
}

std::string TextLanguage::Translate(std::string_view key, std::string_view suffix) const {
    if (table_ == nullptr)
        return std::string(key);
    return table_->Translate(key, suffix);
}
