// F1: the manual of the interface language opens in the desktop's viewer;
// a missing manual is said with the places looked at.

#include "UiTestSupport.h"
#include "i18n/Localization.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Stands in for the desktop's viewer: records what it was asked to open.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened << url; }
};

namespace {

class HelpManualTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(Home.path()).mkdir("Dane");
        SetLanguage("PL");
        QDesktopServices::setUrlHandler("file", &Recorder, "Open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        SetLanguage("PL");
    }
    void PutManual(const char* folder, const char* name) {
        QDir(Home.path()).mkpath(folder);
        QFile file(Home.filePath(QString(folder) + '/' + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    std::unique_ptr<TMainF> Start() { return std::make_unique<TMainF>(Home.path(), QStringList{}); }
    static void PressF1(TMainF& w) { w.findChild<QAction*>("HelpManual")->trigger(); }

    QTemporaryDir Home; // the program's directory
    TUrlRecorder Recorder;
};

TEST_F(HelpManualTest, OpensTheManualOfTheInterfaceLanguage) {
    PutManual("Data", "InstrukcjaAQ.pdf");
    PutManual("Data", "Manual-ArdelvenQuistra.pdf");
    auto w = Start();
    PressF1(*w);
    w->SwitchLanguage("EN");
    PressF1(*w);
    ASSERT_EQ(Recorder.Opened.size(), 2);
    EXPECT_EQ(Recorder.Opened[0], QUrl::fromLocalFile(Home.filePath("Data/InstrukcjaAQ.pdf")));
    EXPECT_EQ(Recorder.Opened[1],
              QUrl::fromLocalFile(Home.filePath("Data/Manual-ArdelvenQuistra.pdf")));
}

TEST_F(HelpManualTest, MissingManualIsSaidWithWhereItWasLookedFor) {
    PutManual("Setup", "InstrukcjaAQ.pdf"); // the Polish one only
    auto w = Start();
    w->SwitchLanguage("EN");
    QString text;
    WhenModal<TDialogF>([&text](TDialogF* form) {
        text = form->findChild<QLabel*>("Panel")->text();
        form->Button(btOK)->click();
    });
    PressF1(*w);
    EXPECT_TRUE(Recorder.Opened.isEmpty());
    const QString looked =
        QDir::toNativeSeparators(Home.filePath("Setup/Manual-ArdelvenQuistra.pdf"));
    EXPECT_TRUE(text.contains(looked)) << text.toStdString();
    EXPECT_TRUE(text.startsWith("The program's user manual was not found.")) << text.toStdString();
}

} // namespace

#include "HelpManualTest.moc"
