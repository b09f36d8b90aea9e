#include "i18n/Translate.h"

#include "i18n/TextLanguage.h"

std::string Translate(std::string_view key, std::string_view suffix) {
    // No table active (a German or French system): every text stays the
    // Polish key, and the suffix is not appended.
    return TextLanguage::Current().Translate(key, suffix);
}
