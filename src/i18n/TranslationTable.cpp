#include "i18n/TranslationTable.h"

#include "base/Cp1250.h"
#include "base/Text.h"

void TranslationTable::Load(std::string_view cp1250Text) {
    RowList.clear();
    for (const std::string& line : Split(Cp1250ToUtf8(cp1250Text), '\n')) {
        // Trim also drops the CR of a CR LF line end.
        TranslationRow row{Trim(GetToken(line, ':', 0)), Trim(GetToken(line, ':', 1))};
        if (!row.Key.empty())
            RowList.push_back(std::move(row));
    }
}

const TranslationRow* TranslationTable::Find(std::string_view key) const {
    // A linear walk: the tables hold a few hundred rows and the first row
    // with the key must win, which an index would have to preserve anyway.
    for (const TranslationRow& row : RowList)
        if (row.Key == key)
            return &row;
    return nullptr;
}

std::string TranslationTable::Translate(std::string_view key, std::string_view suffix) const {
    std::string text;
    if (const TranslationRow* row = Find(key)) {
        if (row->Text == "~")
            return std::string(suffix);
        if (row->Text.empty())
            text = "!!!" + std::string(key);
        else
            text = row->Text;
        text += suffix;
        return text;
    }
    if (Missing == MissingKey::MarkMissing)
        return "?" + std::string(key);
    text = key;
    text += suffix;
    return text;
}
