#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;
class Document;
class ReceiverLink;
struct ReceivedSheet;

// The "Synchronizacja" tab (TabSync) and the receiver behind it: sheets sent
// by the field application over TCP become the current test's readings and
// header data. The page works on the document it is given and tells the
// window by signal what the window should do (show the readings, the report).
//
// The receiver is linked in (see ReceiverLink) when it is first started or
// the tab first built; the tab's controls are built the first time the tab
// is shown (or when Build is called), and the log lines written before that
// are waiting for them.
class TSyncPage : public QObject {
    Q_OBJECT
public:
    TSyncPage(Document& document, QWidget* page, QObject* parent = nullptr);
    ~TSyncPage() override;

    // Builds the controls of the tab once; later calls do nothing.
    void Build();
    bool IsBuilt() const { return Built; }

    // "Włącz tryb synchronizacji": listens on the port of ComPort (or the
    // stored setting when the tab is not built). A port that is not 1 to
    // 65535, or that the system refuses, is said in a message; the receiver
    // then stays stopped. True when it listens.
    bool Start();
    // "Wyłącz tryb synchronizacji".
    void Stop();
    bool IsListening() const;
    // The port listened on, 0 while stopped.
    uint16_t ListeningPort() const;

    // The main window became active: the first time, start listening when
    // StartServerOnLaunch is set.
    void WindowActivated();
    void ApplyLanguage();

    // Every log line written so far, also before the tab was built.
    const QStringList& LogLines() const { return Lines; }

    // Asked before a received sheet replaces the readings of a test with
    // unsaved changes; true when they may go (saved, or the user said so).
    // Without an answer, or on false, the sheet is kept in a file of its own
    // in the data folder and the test stays as it was.
    std::function<bool()> ConfirmReplace;
    // Milliseconds between a received sheet and the preview (and between
    // closing an open preview and opening it again).
    static constexpr int PreviewDelayMs = 500;

signals:
    // Started or stopped: the status bar's receiver icon.
    void listeningChanged();
    // A sheet filled the test and the user wants to land on the readings.
    void readingsWanted();
    // A sheet arrived and the user wants its report: PreviewDelayMs after it.
    void reportWanted();

public:
    // The controls, by their component names (null until built).
    QLineEdit* ComHost = nullptr;
    QLineEdit* ComPort = nullptr;
    QPushButton* StartServer = nullptr;
    QPushButton* StopServer = nullptr;
    QCheckBox* ComOpt1 = nullptr; // GoToTableOnReceive
    QCheckBox* ComOpt2 = nullptr; // StartServerOnLaunch
    QCheckBox* ComOpt3 = nullptr; // PreviewOnReceive
    QPlainTextEdit* ComInfo = nullptr;

private:
    void BuildControls();
    void ShowSettings();
    void ShowState();
    void ShowHostAddresses();
    // Takes a valid ComPort into ServerPort; otherwise says so and puts the
    // stored port back. False for an invalid port.
    bool ApplyPort();
    // The receiver, linked in on first use; null (and said in a message)
    // when its module cannot be loaded.
    ReceiverLink* Receiver();
    void ReportListenFailure(uint16_t port);
    // True when the sheet was applied, or kept in a file, or not meant to
    // be applied; false when it was lost (the sender is then not told it
    // arrived, and keeps it).
    bool SheetReceived(const ReceivedSheet& received);
    // Keeps a sheet the user would not let into the current test; false
    // when it could not be saved.
    bool KeepSheetAside(const ReceivedSheet& received);
    void AddLogLine(const QString& line);
    void Warn(const QString& text);

    Document& Doc;
    QWidget* Page = nullptr;
    std::unique_ptr<ReceiverLink> ReceiverP;
    QTimer* PreviewTimer = nullptr;
    QStringList Lines;
    bool Built = false;
    bool AutoStartTried = false;
    bool MessageOpen = false; // a message is up: a second would only repeat it
};
