#include "ui/sync/ReceiverLink.h"

#include "ui/widgets/Captions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

QString& ModuleFolder() {
    static QString folder;
    return folder;
}

} // namespace

void SetReceiverModuleFolder(const QString& folder) {
    ModuleFolder() = folder;
}

std::unique_ptr<ReceiverLink> MakeReceiverLink(const ReceiverLink::Handlers& handlers,
                                               QString& error) {
    const QString folder = ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() + "/" +
                                                          QUISTRA_MODULE_FROM_BIN
                                                    : ModuleFolder();
    const QString path = QDir::cleanPath(folder + "/" + ReceiverModuleName);
    // Loaded once (again only if tests point elsewhere) and never unloaded:
    // the receiver's objects and their code live as long as the program.
    static QString loadedPath;
    static MakeReceiverLinkFn make = nullptr;
    if (make == nullptr || loadedPath != path) {
        QLibrary module(path);
        if (!module.load()) {
            error = module.errorString();
            return nullptr;
        }
        const auto found =
            reinterpret_cast<MakeReceiverLinkFn>(module.resolve(MakeReceiverLinkSymbol));
        if (found == nullptr) {
            error = module.errorString();
            return nullptr;
        }
        make = found;
        loadedPath = path;
    }
    ReceiverLink* link = make(ReceiverLinkVersion, handlers);
    if (link == nullptr)
        error = QDir::toNativeSeparators(path) + ": " +
                TrQ("Moduł odbiorcy pochodzi z innej wersji programu");
    return std::unique_ptr<ReceiverLink>(link);
}
