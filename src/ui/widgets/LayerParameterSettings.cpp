#include "ui/widgets/LayerParameterSettings.h"

#include "files/LayerParametersStore.h"
#include "model/Engine.h"
#include "ui/widgets/Captions.h"

#include <QDir>

namespace {} // namespace

QString LoadLayerParameterOptions(TEngine& engine) {
    const std::string path = LayerParametersStorePath(engine);
    const LayerParametersStoreResult loaded =
        LoadLayerParametersStore(path, engine.Settings.LayerParameters);
    if (loaded.ok)
        return {};
    return TrQ("Nie można odczytać ustawień parametrów warstw.") + "\n" +
           QDir::toNativeSeparators(Q(path)) + "\n" + Q(loaded.error) + "\n" +
           TrQ("Obowiązują ustawienia domyślne; plik pozostaje bez zmian.");
}

QString SaveLayerParameterOptions(const TEngine& engine) {
    const Result saved =
        SaveLayerParametersStore(LayerParametersStorePath(engine), engine.Settings.LayerParameters);
    if (saved.ok)
        return {};
    return TrQ("Nie można zapisać ustawień parametrów warstw.") + " " + Q(saved.error);
}
