#include "ui/shell/ProgramPaths.h"

#include "model/Engine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// An environment variable set for one test and put back afterwards.
class TScopedEnv {
public:
    TScopedEnv(const char* name, const QByteArray& value)
        : Name(name), Had(qEnvironmentVariableIsSet(name)), Old(qgetenv(name)) {
        qputenv(Name, value);
    }
    ~TScopedEnv() {
        if (Had)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }

private:
    const char* Name;
    bool Had;
    QByteArray Old;
};

class ProgramPathsTest : public ::testing::Test {
protected:
    // An installation under Root: Root/bin holds the executable, the shared
    // files are in Root/share/ardelven-quistra.
    QString Bin() const { return Root.filePath("bin"); }
    QString Shared() const { return Root.filePath("share/ardelven-quistra"); }
    void Install() {
        QDir().mkpath(Bin());
        QDir().mkpath(Shared());
    }
    QTemporaryDir Root;
};

struct TManualCase {
    const char* Name;
    std::vector<const char*> Folders; // made under Root (the executable's directory is Root/bin)
    std::vector<const char*> Files;   // made under Root
    const char* Language;
    std::vector<const char*> Candidates; // relative to Root
    const char* Found;                   // relative to Root, "" for none
};

const TManualCase ManualCases[] = {
    {"build tree: Data beside the program",
     {"bin/Data"},
     {"bin/Data/InstrukcjaAQ.pdf"},
     "PL",
     {"bin/Data/InstrukcjaAQ.pdf"},
     "bin/Data/InstrukcjaAQ.pdf"},
    {"English manual by the language",
     {"bin/Data"},
     {"bin/Data/InstrukcjaAQ.pdf", "bin/Data/Manual-ArdelvenQuistra.pdf"},
     "EN",
     {"bin/Data/Manual-ArdelvenQuistra.pdf"},
     "bin/Data/Manual-ArdelvenQuistra.pdf"},
    {"German interface reads the Polish manual",
     {"bin/Data"},
     {"bin/Data/InstrukcjaAQ.pdf"},
     "DE",
     {"bin/Data/InstrukcjaAQ.pdf"},
     "bin/Data/InstrukcjaAQ.pdf"},
    {"Setup when there is no Data",
     {"bin/Setup"},
     {"bin/Setup/InstrukcjaAQ.pdf"},
     "PL",
     {"bin/Setup/InstrukcjaAQ.pdf"},
     "bin/Setup/InstrukcjaAQ.pdf"},
    {"Data wins even without the file",
     {"bin/Data", "bin/Setup"},
     {"bin/Setup/InstrukcjaAQ.pdf"},
     "PL",
     {"bin/Data/InstrukcjaAQ.pdf"},
     ""},
    {"installed: the shared directory",
     {"bin", "share/ardelven-quistra"},
     {"share/ardelven-quistra/InstrukcjaAQ.pdf"},
     "PL",
     {"bin/Setup/InstrukcjaAQ.pdf", "share/ardelven-quistra/InstrukcjaAQ.pdf"},
     "share/ardelven-quistra/InstrukcjaAQ.pdf"},
    {"installed without manuals",
     {"bin", "share/ardelven-quistra"},
     {},
     "EN",
     {"bin/Setup/Manual-ArdelvenQuistra.pdf", "share/ardelven-quistra/Manual-ArdelvenQuistra.pdf"},
     ""},
};

TEST_F(ProgramPathsTest, ManualIsLookedForBesideTheProgramThenInTheInstallation) {
    for (const TManualCase& c : ManualCases) {
        QTemporaryDir root;
        for (const char* folder : c.Folders)
            QDir().mkpath(root.filePath(folder));
        for (const char* file : c.Files)
            Touch(root.filePath(file));
        QStringList expected;
        for (const char* candidate : c.Candidates)
            expected << root.filePath(candidate);
        const QString bin = root.filePath("bin");
        EXPECT_EQ(ManualCandidates(bin, c.Language), expected) << c.Name;
        EXPECT_EQ(FindManual(bin, c.Language), *c.Found ? root.filePath(c.Found) : QString())
            << c.Name;
    }
}

TEST_F(ProgramPathsTest, InstalledOnlyWithTheSharedDirectoryAndNoDataFolderBeside) {
    QDir().mkpath(Bin());
    EXPECT_FALSE(RunsInstalled(Bin()));
    EXPECT_EQ(InstalledDataDir(Bin()), QString());
    QDir().mkpath(Shared());
    EXPECT_TRUE(RunsInstalled(Bin()));
    EXPECT_EQ(InstalledDataDir(Bin()), QDir(Shared()).absolutePath());
    // A folder install that keeps its data beside the program stays one.
    QDir(Bin()).mkdir("Projects");
    EXPECT_FALSE(RunsInstalled(Bin()));
}

TEST_F(ProgramPathsTest, InstalledProgramKeepsTheUsersFilesInTheUsersFolders) {
    Install();
    QTemporaryDir home;
    TScopedEnv homeEnv("HOME", home.path().toLocal8Bit());
    TScopedEnv config("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    TEngine engine(Bin().toStdString());
    EXPECT_EQ(engine.DataDir, Bin().toStdString() + "/Projects/"); // what the engine derives
    UseProgramPaths(engine, Bin());
    EXPECT_EQ(engine.DataDir, home.filePath("Documents/Ardelven Quistra/").toStdString());
    EXPECT_EQ(engine.SettingsDir, home.filePath(".config/Ardelven Quistra/").toStdString());
    EXPECT_TRUE(QDir(home.filePath("Documents/Ardelven Quistra")).exists());
    EXPECT_TRUE(QDir(home.filePath(".config/Ardelven Quistra")).exists());
}

TEST_F(ProgramPathsTest, ProgramRunFromItsFolderKeepsWhatTheEngineDerived) {
    QDir().mkpath(Bin() + "/Dane");
    QDir().mkpath(Shared()); // even beside an installation, Dane/ wins
    TEngine engine(Bin().toStdString());
    const std::string dataDir = engine.DataDir;
    UseProgramPaths(engine, Bin());
    EXPECT_EQ(engine.DataDir, dataDir);
    EXPECT_EQ(engine.DataDir, Bin().toStdString() + "/Dane/");
    EXPECT_EQ(engine.SettingsDir, "");
}

} // namespace
