#include "exchange/SoilDescription.h"

#include "base/Text.h"
#include "soils/SoilCatalogue.h"

namespace {

// The catalogue entry of a symbol, compared as written ("Żl" and "żl" are
// two soils); the first when two standards share one ("H", "T").
const TSoilCatalogueEntry* FindSymbol(std::string_view symbol) {
    for (const SoilCatalogueSection& section : SoilCatalogueSections())
        for (const TSoilCatalogueEntry& entry : section.Entries)
            // The symbol is the caption before its first "-", as the layer
            // editor takes it when the entry is picked.
            if (Trim(GetToken(entry.Caption, '-', 0)) == symbol)
                return &entry;
    return nullptr;
}

std::string DescribeLine(std::string_view line, const TextLanguage& language) {
    if (const TSoilCatalogueEntry* entry = FindSymbol(line))
        return language.Translate(entry->Caption);
    if (StartsWith(line, "+")) {
        const std::string rest = Trim(line.substr(1));
        if (const TSoilCatalogueEntry* entry = FindSymbol(rest))
            return "+ " + language.Translate(entry->Caption);
    }
    return std::string(line);
}

} // namespace

std::string DescribeLayer(const TGeoProfileItem& layer, const TextLanguage& language) {
    std::string text;
    for (const std::string& raw : Split(layer.Name, '#')) {
        const std::string line = Trim(raw);
        if (line.empty())
            continue;
        if (!text.empty())
            text += "; ";
        text += DescribeLine(line, language);
    }
    if (text.empty() && layer.Gleba)
        text = language.Translate("Gleba");
    return text;
}
