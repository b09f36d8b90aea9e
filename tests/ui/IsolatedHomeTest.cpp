// The tests run with a home folder of their own (tests/support/isolated-home.sh),
// so that the file dialogs' history and the program's settings they write never
// land in the user's real ~/.config.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

TEST(IsolatedHome, HomeAndXdgFoldersAreATemporaryFolderNotTheUsersHome) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString realHome = QDir(QString::fromLocal8Bit(user->pw_dir)).canonicalPath();
    const QString home = QDir::home().canonicalPath();
    EXPECT_NE(home, realHome);
    EXPECT_TRUE(home.contains("quistra-test-home")) << home.toStdString();
    for (auto location : {QStandardPaths::GenericConfigLocation,
                          QStandardPaths::GenericDataLocation, QStandardPaths::RuntimeLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(QDir(path).canonicalPath().startsWith(home)) << path.toStdString();
    }
}
