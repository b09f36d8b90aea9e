#include "ui/shell/ProgramPaths.h"

#include "model/Engine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QUISTRA_DATA_FROM_BIN
// The shared directory relative to the installed executable's directory; the
// build writes the one of its install prefix.
#define QUISTRA_DATA_FROM_BIN "../share/ardelven-quistra"
#endif

namespace {

// The folder name the installed program uses in the user's documents and
// configuration folders.
constexpr const char* UserFolder = "Ardelven Quistra";

QString WithSlash(const QString& dir) {
    return dir.endsWith('/') ? dir : dir + '/';
}

} // namespace

QString InstalledDataDir(const QString& applicationDir) {
    const QDir shared(QDir(applicationDir).filePath(QStringLiteral(QUISTRA_DATA_FROM_BIN)));
    return shared.exists() ? shared.absolutePath() : QString();
}

bool RunsInstalled(const QString& applicationDir) {
    const QDir dir(applicationDir);
    return !InstalledDataDir(applicationDir).isEmpty() && !dir.exists("Dane") &&
           !dir.exists("Projects");
}

QString ManualFileName(const std::string& language) {
    return language == "EN" ? QStringLiteral("Manual-ArdelvenQuistra.pdf")
                            : QStringLiteral("InstrukcjaAQ.pdf");
}

QStringList ManualCandidates(const QString& applicationDir, const std::string& language) {
    const QDir dir(applicationDir);
    const QString file = ManualFileName(language);
    const QString folder = dir.exists("Data") ? "Data" : "Setup";
    QStringList candidates{QDir::cleanPath(dir.filePath(folder + '/' + file))};
    const QString shared = InstalledDataDir(applicationDir);
    if (!shared.isEmpty())
        candidates << QDir(shared).filePath(file);
    return candidates;
}

QString FindManual(const QString& applicationDir, const std::string& language) {
    for (const QString& path : ManualCandidates(applicationDir, language))
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

void UseProgramPaths(TEngine& engine, const QString& applicationDir) {
    if (!RunsInstalled(applicationDir))
        return;
    // The documents folder follows the desktop's language ("Dokumenty" on a
    // Polish desktop); where there is none Qt answers the home directory.
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                             .filePath(UserFolder);
    const QString config =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(UserFolder);
    // A folder that cannot be made shows up as a failure when the settings
    // are saved at the end, with the path in the message.
    QDir().mkpath(data);
    QDir().mkpath(config);
    engine.DataDir = WithSlash(data).toStdString();
    engine.SettingsDir = WithSlash(config).toStdString();
}
