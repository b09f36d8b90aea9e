// The "Synchronizacja" tab over real TCP on 127.0.0.1: sheets sent the way
// the field application sends them land in the window's current test.
#include "ui/sync/SyncPage.h"
#include "SampleDocuments.h"
#include "UiTestSupport.h"
#include "files/SettingsFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "receiver/SheetEncoder.h"
#include "receiver/qt/SheetReceiver.h"
#include "receiver/qt/SheetSender.h"
#include "ui/document/Document.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/sync/ReceiverLink.h"
#include "ui/widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

// A port nobody listens on now.
quint16 FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::Any, 0));
    return probe.serverPort();
}

// A probing as the field application would send it.
std::string SheetOf(const std::string& number,
                    std::initializer_list<std::tuple<double, int, double>> readings) {
    TProtocol p;
    for (auto [depth, blows, torque] : readings)
        p.AddReading(depth, blows, torque);
    p.TestNumber = number;
    p.OrderNumber = "Z/2024/7";
    p.TestSite = "Wrocław, ul. Długa 5";
    p.SiteDescription = "Nasyp przy rampie";
    p.GpsB = 51.107883;
    p.GpsL = 17.038538;
    p.GpsH = 120.5;
    p.TestDate = 45429.3958333333; // 2024-05-17 09:30:00
    return EncodeSheet(p);
}

class SyncPageTest : public WindowHomeTest {
protected:
    // The window as the user has it, except that a sheet arriving on a test
    // with unsaved changes (the previous sheet's) replaces it without the
    // question; the question has tests of its own below.
    std::unique_ptr<TMainF> Start() {
        auto w = std::make_unique<TMainF>(Home.path(), QStringList());
        w->Sync().ConfirmReplace = [] { return true; };
        return w;
    }
    std::unique_ptr<TMainF> StartAsTheUserHasIt() {
        return std::make_unique<TMainF>(Home.path(), QStringList());
    }

    // Builds the tab and starts listening on a free port through the tab.
    static quint16 Listen(TMainF& w) {
        TSyncPage& sync = w.Sync();
        sync.Build();
        const quint16 port = FreePort();
        sync.ComPort->setText(QString::number(port));
        sync.StartServer->click();
        EXPECT_TRUE(sync.IsListening());
        return port;
    }

    static int Lines(TMainF& w, const QString& part) {
        int n = 0;
        for (const QString& line : w.Sync().LogLines())
            n += line.contains(part) ? 1 : 0;
        return n;
    }

    // Sends a sheet as the field application does and waits until the
    // window has handled the disconnect.
    static SendResult Send(TMainF& w, quint16 port, const std::string& sheet) {
        const int before = Lines(w, "Rozłączenie z urządzeniem");
        SendResult result =
            SendSheet("127.0.0.1", port, QByteArray(sheet.data(), qsizetype(sheet.size())));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return Lines(w, "Rozłączenie z urządzeniem") > before; }));
        return result;
    }

    // A reading typed into the test and not saved: test "typed", 7 blows.
    static void TypeUnsavedReading(TMainF& w) {
        TProtocol& typed = *w.Engine().Protocol;
        typed.AddReading(0.1, 7, NoValue);
        typed.TestNumber = "typed";
        w.Doc().Changed(Document::Part::Readings);
    }

    static QString Panel3(TMainF& w) { return w.StatusPanels[2]->property("IconName").toString(); }

    // The test a sheet lands on: one reading and a header, not modified (as
    // a test just opened).
    static void FillOldTest(TMainF& w) {
        TProtocol& p = *w.Engine().Protocol;
        p.AddReading(1.0, 5, NoValue);
        p.TestNumber = "old number";
        p.TestSite = "old site";
        w.RefreshWindow();
        ASSERT_FALSE(w.Engine().IsModified());
    }
};

TEST_F(SyncPageTest, SentSheetFillsTheCurrentTestMarksItModifiedAndShowsTheReadings) {
    auto w = Start();
    EXPECT_EQ(Panel3(*w), "stopped");
    const quint16 port = Listen(*w);
    EXPECT_EQ(Panel3(*w), "listening");
    EXPECT_FALSE(w->Sync().StartServer->isEnabled());
    EXPECT_FALSE(w->Sync().ComPort->isEnabled());
    FillOldTest(*w);

    const SendResult sent =
        Send(*w, port, SheetOf("S-12", {{0.1, 3, -1}, {0.2, 4, -1}, {0.3, -1, 20.5}}));
    EXPECT_TRUE(sent.ok) << sent.error;
    EXPECT_TRUE(sent.idleSeen); // the idle "A" told the sender every byte had arrived

    const TProtocol& p = *w->Engine().Protocol;
    ASSERT_EQ(p.Measures.Count(), 3);
    EXPECT_EQ(p.Measures.Get(1)->Depth, 0.2);
    EXPECT_EQ(p.Measures.Get(1)->N, 4);
    EXPECT_EQ(p.Measures.Get(1)->Torque, NoValue);
    EXPECT_EQ(p.Measures.Get(2)->N, -1);
    EXPECT_EQ(p.Measures.Get(2)->Torque, 20.5);
    EXPECT_EQ(p.TestNumber, "S-12");
    EXPECT_EQ(p.TestSite, "Wrocław, ul. Długa 5");
    EXPECT_EQ(p.GpsH, 120.5);
    EXPECT_TRUE(w->Engine().IsModified());
    EXPECT_EQ(w->StatusPanels[1]->property("IconName").toString(), "modified");
    // "Po odebraniu pomiaru przejdź do tabeli" is on by default.
    EXPECT_EQ(w->PC->currentWidget(), w->TabMS);
    EXPECT_EQ(Lines(*w, " Wklejono dane do tabeli"), 1);
}

TEST_F(SyncPageTest, LogLinesCarryATimeStampAndTheProtocolTexts) {
    auto w = Start();
    TSyncPage& sync = w->Sync();
    // Listening before the tab exists: the tab shows what was logged.
    const quint16 port = FreePort();
    w->Engine().Settings.ServerPort = port;
    ASSERT_TRUE(sync.Start());
    EXPECT_FALSE(sync.IsBuilt());
    Send(*w, port, SheetOf("S-1", {{0.1, 3, -1}}));
    sync.Stop();

    const QRegularExpression form(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d( .*)$)");
    QStringList texts;
    for (const QString& line : sync.LogLines()) {
        const QRegularExpressionMatch m = form.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        if (!m.captured(1).startsWith(" Otrzymanie danych")) // as many as the socket makes
            texts << m.captured(1);
    }
    EXPECT_EQ(texts,
              QStringList({" Tryb odbiorcy uruchomiony", " Połączenie z urządzeniem: 127.0.0.1",
                           " Wklejono dane do tabeli", " Rozłączenie z urządzeniem: 127.0.0.1",
                           " Tryb odbiorcy wyłączony."}));
    EXPECT_EQ(Lines(*w, " Otrzymanie danych od urządzenia: 127.0.0.1 {...}"),
              Lines(*w, " Otrzymanie danych"));
    EXPECT_GE(Lines(*w, " Otrzymanie danych"), 1);

    w->show();
    w->PC->setCurrentWidget(w->TabSync);
    EXPECT_TRUE(sync.IsBuilt());
    EXPECT_EQ(sync.ComInfo->toPlainText(), sync.LogLines().join('\n'));
}

TEST_F(SyncPageTest, DamagedSheetChangesNothing) {
    const std::string good = SheetOf("S-12", {{0.1, 3, -1}, {0.2, 4, -1}});
    struct Case {
        const char* name;
        std::string bytes;
        bool errorLine; // " Wystąpił błąd!": a sheet of ours, damaged
    };
    std::string wrongMarker = good;
    std::swap(wrongMarker[wrongMarker.size() - 4], wrongMarker[wrongMarker.size() - 1]);
    std::swap(wrongMarker[wrongMarker.size() - 3], wrongMarker[wrongMarker.size() - 2]);
    std::string wrongIdentifier = good;
    wrongIdentifier[0] = 'X';
    const Case cases[] = {
        {"wrong end marker", wrongMarker, true},
        {"cut after the first record", good.substr(0, 39 + 8 + 20 + 7), true},
        {"wrong identifier", wrongIdentifier, false},
    };
    for (const Case& c : cases) {
        auto w = Start();
        const quint16 port = Listen(*w);
        FillOldTest(*w);
        Send(*w, port, c.bytes);
        const TProtocol& p = *w->Engine().Protocol;
        ASSERT_EQ(p.Measures.Count(), 1) << c.name;
        EXPECT_EQ(p.Measures.Get(0)->N, 5) << c.name;
        EXPECT_EQ(p.TestNumber, "old number") << c.name;
        EXPECT_EQ(p.TestSite, "old site") << c.name;
        EXPECT_FALSE(w->Engine().IsModified()) << c.name;
        EXPECT_EQ(Lines(*w, " Wystąpił błąd!"), c.errorLine ? 1 : 0) << c.name;
        EXPECT_EQ(Lines(*w, " Arkusz niekompletny lub uszkodzony, badanie pozostało bez zmian"),
                  c.errorLine ? 1 : 0)
            << c.name;
        EXPECT_EQ(Lines(*w, " Wklejono dane do tabeli"), 0) << c.name;
    }
}

TEST_F(SyncPageTest, TwoSendersAtOnceEachApplyTheirOwnSheet) {
    auto w = Start();
    const quint16 port = Listen(*w);
    // What the test held right after each sheet was applied.
    std::set<std::pair<std::string, int>> applied;
    QObject::connect(&w->Doc(), &Document::TestReplaced, [&] {
        const TProtocol& p = *w->Engine().Protocol;
        applied.insert({p.TestNumber, p.Measures.Count() > 0 ? p.Measures.Get(0)->N : -1});
    });
    const std::string first = SheetOf("S-1", {{0.1, 11, -1}});
    const std::string second = SheetOf("S-2", {{0.1, 22, -1}, {0.2, 23, -1}});
    SheetSender a, b;
    int done = 0;
    for (SheetSender* s : {&a, &b})
        QObject::connect(s, &SheetSender::finished, [&done] { ++done; });
    // Both connections are open together: each waits for its idle signal.
    ASSERT_TRUE(a.send("127.0.0.1", port, QByteArray(first.data(), qsizetype(first.size()))));
    ASSERT_TRUE(b.send("127.0.0.1", port, QByteArray(second.data(), qsizetype(second.size()))));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return done == 2 && Lines(*w, "Rozłączenie z urządzeniem") == 2; }));
    EXPECT_EQ(applied, (std::set<std::pair<std::string, int>>{{"S-1", 11}, {"S-2", 22}}));
    EXPECT_EQ(Lines(*w, " Wklejono dane do tabeli"), 2);
}

TEST_F(SyncPageTest, BusyPortLeavesTheReceiverStoppedWithAMessage) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    auto w = Start();
    TSyncPage& sync = w->Sync();
    sync.Build();
    sync.ComPort->setText(QString::number(other.serverPort()));
    QString message;
    WhenModal<TDialogF>([&message](TDialogF* form) {
        message = form->findChild<QLabel*>("Panel")->text();
        form->Button(btOK)->click();
    });
    sync.StartServer->click();
    EXPECT_FALSE(sync.IsListening());
    EXPECT_EQ(Panel3(*w), "stopped");
    EXPECT_TRUE(sync.StartServer->isEnabled());
    EXPECT_FALSE(sync.StopServer->isEnabled());
    const QString port = QString::number(other.serverPort());
    EXPECT_EQ(message, "Nie można uruchomić trybu odbiorcy na porcie " + port +
                           ".\nPort jest używany przez inny program.");
    EXPECT_EQ(Lines(*w, " Wystąpił błąd: "), 1);
    EXPECT_EQ(Lines(*w, " Nie można uruchomić trybu odbiorcy na porcie " + port +
                            ": Port jest używany przez inny program."),
              1);
    // The port stays what the user typed: it is free another time.
    EXPECT_EQ(w->Engine().Settings.ServerPort, other.serverPort());
}

TEST_F(SyncPageTest, PortFieldTakesValidPortsAndRefusesOthersWithAMessage) {
    const char* invalid[] = {"0", "65536", "80a", "", "-5", "12,5"};
    for (const char* text : invalid) {
        auto w = Start();
        TSyncPage& sync = w->Sync();
        sync.Build();
        sync.ComPort->setText(text);
        QString message;
        WhenModal<TDialogF>([&message](TDialogF* form) {
            message = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
        sync.StartServer->click();
        EXPECT_FALSE(sync.IsListening()) << text;
        EXPECT_EQ(
            message,
            QString("Nieprawidłowy numer portu \"%1\".\nPodaj liczbę od 1 do 65535.").arg(text))
            << text;
        EXPECT_EQ(w->Engine().Settings.ServerPort, 8080) << text;
        EXPECT_EQ(sync.ComPort->text(), "8080") << text; // what was there stays
    }

    quint16 port = 0;
    {
        auto w = Start();
        port = Listen(*w);
        EXPECT_EQ(w->Sync().ListeningPort(), port);
        EXPECT_EQ(w->Engine().Settings.ServerPort, port);
        EXPECT_FALSE(w->Engine().IsModified()); // a setting, not the test
    }
    // Kept in the settings file for the next start.
    auto w = Start();
    EXPECT_EQ(w->Engine().Settings.ServerPort, port);
    w->Sync().Build();
    EXPECT_EQ(w->Sync().ComPort->text(), QString::number(port));
}

TEST_F(SyncPageTest, OptionsAreStoredInTheSettings) {
    {
        auto w = Start();
        TSyncPage& sync = w->Sync();
        sync.Build();
        EXPECT_TRUE(sync.ComOpt1->isChecked());
        EXPECT_FALSE(sync.ComOpt2->isChecked());
        EXPECT_FALSE(sync.ComOpt3->isChecked());
        for (QCheckBox* box : {sync.ComOpt1, sync.ComOpt2, sync.ComOpt3})
            box->click();
        EXPECT_FALSE(w->Engine().Settings.GoToTableOnReceive);
        EXPECT_TRUE(w->Engine().Settings.StartServerOnLaunch);
        EXPECT_TRUE(w->Engine().Settings.PreviewOnReceive);
        EXPECT_TRUE(w->Engine().IsModified());
        w->Engine().Settings.StartServerOnLaunch = false; // not to listen on 8080 below
    }
    auto w = Start();
    w->Sync().Build();
    EXPECT_FALSE(w->Sync().ComOpt1->isChecked());
    EXPECT_FALSE(w->Sync().ComOpt2->isChecked());
    EXPECT_TRUE(w->Sync().ComOpt3->isChecked());
}

TEST_F(SyncPageTest, StartServerOnLaunchListensFromTheFirstActivationOnly) {
    const quint16 port = FreePort();
    {
        TEngine settings(Home.path().toStdString());
        settings.Settings.StartServerOnLaunch = true;
        settings.Settings.ServerPort = port;
        ASSERT_TRUE(SaveSettings(settings).ok);
    }
    auto w = Start();
    EXPECT_FALSE(w->Sync().IsListening());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Sync().IsListening(); }));
    EXPECT_EQ(w->Sync().ListeningPort(), port);
    EXPECT_EQ(Panel3(*w), "listening");

    // Stopped by the user: coming back to the window does not restart it.
    w->Sync().Stop();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_FALSE(w->Sync().IsListening());
    EXPECT_EQ(Panel3(*w), "stopped");
}

TEST_F(SyncPageTest, ReceivedSheetClosesTheOpenPreviewAndOpensItAgainWithTheNewTest) {
    auto w = Start();
    BuildDplSample(*w->Engine().Protocol, 4.0);
    w->Engine().Protocol->TestNumber = "old";
    const quint16 port = Listen(*w);
    w->Sync().ComOpt3->click();
    TProtocol sent;
    BuildDplSample(sent, 4.0);
    sent.TestNumber = "S-4";
    const std::string sheet = EncodeSheet(sent);

    // The user looks at the preview of the old test when the sheet comes.
    SheetSender sender;
    QString firstShows;
    WhenModal<TFormOblF>([&](TFormOblF*) {
        firstShows = QString::fromStdString(w->Engine().Protocol->TestNumber);
        sender.send("127.0.0.1", port, QByteArray(sheet.data(), qsizetype(sheet.size())));
    });
    w->OpenPreview(0); // returns when the receiver has closed the preview
    EXPECT_EQ(firstShows, "old");
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-4");
    EXPECT_FALSE(w->PreviewVisible());

    // The new preview opens a moment later, from the event loop.
    bool reopened = false;
    QString secondShows;
    int pages = 0;
    WhenModal<TFormOblF>([&](TFormOblF* f) {
        reopened = true;
        secondShows = QString::fromStdString(w->Engine().Protocol->TestNumber);
        pages = f->Pages->count();
        f->reject();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened; }, 30000));
    EXPECT_EQ(secondShows, "S-4");
    EXPECT_EQ(pages, 2); // the 4 m probing: from 0 and 2 m
}

TEST_F(SyncPageTest, SheetWithoutRecordsOpensNoPreview) {
    auto w = Start();
    const quint16 port = Listen(*w);
    w->Sync().ComOpt3->click();
    int reports = 0;
    // The window's own report is not wanted here: count the requests.
    QObject::disconnect(&w->Sync(), &TSyncPage::reportWanted, nullptr, nullptr);
    QObject::connect(&w->Sync(), &TSyncPage::reportWanted, [&reports] { ++reports; });
    Send(*w, port, SheetOf("S-2", {}));
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-2");
    QTest::qWait(2 * TSyncPage::PreviewDelayMs + 200);
    EXPECT_EQ(reports, 0);
    Send(*w, port, SheetOf("S-3", {{0.1, 3, -1}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, 2000));
}

TEST_F(SyncPageTest, CaptionsAndTranslatedLogLinesFollowTheLanguage) {
    auto w = Start();
    TSyncPage& sync = w->Sync();
    sync.Build();
    EXPECT_EQ(sync.StartServer->text(), "Włącz tryb synchronizacji");
    EXPECT_EQ(sync.ComOpt2->text(), "Uruchamiaj tryb synchronizacji przy uruchomieniu programu");
    w->SwitchLanguage("EN");
    EXPECT_EQ(sync.StartServer->text(), "Start receiver mode");
    EXPECT_EQ(sync.StopServer->text(), "Stop receiver mode");
    EXPECT_EQ(sync.ComOpt3->text(), "Show the report preview after a test is received");
    const quint16 port = Listen(*w);
    Send(*w, port, SheetOf("S-1", {{0.1, 3, -1}}));
    EXPECT_EQ(Lines(*w, " Receiver mode started"), 1);
    EXPECT_GE(Lines(*w, " Data received from device: 127.0.0.1 {...}"), 1);
    // The protocol's own texts are written as they are.
    EXPECT_EQ(Lines(*w, " Połączenie z urządzeniem: 127.0.0.1"), 1);
    EXPECT_EQ(Lines(*w, " Wklejono dane do tabeli"), 1);
}

// A sheet arriving on a test with unsaved changes asks first. Cancel keeps
// the test as it was and the sheet in a file of its own in the data folder;
// No lets the sheet replace the readings.
TEST_F(SyncPageTest, SheetOnUnsavedChangesAsksAndKeepsBothWhenCancelled) {
    auto w = StartAsTheUserHasIt();
    const quint16 port = Listen(*w);
    TypeUnsavedReading(*w);

    QString asked;
    WhenModal<TDialogF>([&asked](TDialogF* form) {
        asked = form->findChild<QLabel*>("Panel")->text();
        form->Button(btCancel)->click();
    });
    Send(*w, port, SheetOf("S-9", {{0.1, 3, -1}}));
    EXPECT_TRUE(asked.contains("Zapisać?")) << asked.toStdString();
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "typed");
    ASSERT_EQ(w->Engine().Protocol->Measures.Count(), 1);
    EXPECT_EQ(w->Engine().Protocol->Measures.Get(0)->N, 7);
    EXPECT_TRUE(w->Engine().IsModified());
    const QStringList kept = QDir(Home.path() + "/Dane").entryList({"S-9_*.sdn"}, QDir::Files);
    EXPECT_EQ(kept.size(), 1) << QDir(Home.path() + "/Dane").entryList().join(",").toStdString();
    EXPECT_EQ(Lines(*w, "odebrany arkusz zapisano w pliku"), 1);

    WhenModal<TDialogF>([](TDialogF* form) { form->Button(btNo)->click(); });
    Send(*w, port, SheetOf("S-10", {{0.1, 4, -1}}));
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-10");
}

// A sheet that may not replace the unsaved test and cannot be kept in a file
// either is lost to the window: the device is not told it arrived (no idle
// signal, the connection closed), so that it keeps the sheet.
TEST_F(SyncPageTest, ASheetThatCannotBeKeptIsNotConfirmedToTheDevice) {
    auto w = StartAsTheUserHasIt();
    const quint16 port = Listen(*w);
    TypeUnsavedReading(*w);
    // The data folder is a file: nothing can be saved in it.
    QFile blocker(Home.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w->Engine().DataDir = blocker.fileName().toStdString();

    QString warning;
    WhenModal<TDialogF>([&warning](TDialogF* question) {
        WhenModal<TDialogF>([&warning](TDialogF* form) {
            warning = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
        question->Button(btCancel)->click();
    });
    const SendResult sent = Send(*w, port, SheetOf("S-9", {{0.1, 3, -1}}));
    EXPECT_TRUE(warning.contains("Nie udało się zapisać odebranego arkusza"))
        << warning.toStdString();
    EXPECT_FALSE(sent.idleSeen);
    EXPECT_TRUE(sent.closedByReceiver);
    EXPECT_EQ(Lines(*w, "Nie zapisano arkusza, urządzenie nie otrzymało potwierdzenia"), 1);
    EXPECT_EQ(Lines(*w, " Wklejono dane do tabeli"), 0);
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "typed");
}

// Without its module the receiver cannot start: a message names the module
// and the reason, and the window goes on without it.
TEST_F(SyncPageTest, AMissingReceiverModuleIsSaidAndTheReceiverStaysStopped) {
    QTemporaryDir empty;
    SetReceiverModuleFolder(empty.path());
    auto w = Start();
    TSyncPage& sync = w->Sync();
    QString message;
    WhenModal<TDialogF>([&message](TDialogF* form) {
        message = form->findChild<QLabel*>("Panel")->text();
        form->Button(btOK)->click();
    });
    EXPECT_FALSE(sync.Start());
    SetReceiverModuleFolder(QUISTRA_RECEIVER_MODULE_DIR);
    EXPECT_FALSE(sync.IsListening());
    EXPECT_EQ(sync.ListeningPort(), 0);
    EXPECT_TRUE(message.startsWith("Nie można załadować modułu odbiorcy."))
        << message.toStdString();
    EXPECT_TRUE(message.contains("libquistra-receiver.so")) << message.toStdString();
    // With the module where it belongs, the same window starts it.
    EXPECT_TRUE(sync.Start());
    EXPECT_TRUE(sync.IsListening());
    sync.Stop();
}

} // namespace
