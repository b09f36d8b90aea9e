#include "ui/sync/SyncPage.h"

#include "base/DateTime.h"
#include "files/TestFile.h"
#include "model/Engine.h"
#include "receiver/ReceiverLog.h"
#include "receiver/ReceiverPort.h"
#include "receiver/SheetDecoder.h"
#include "receiver/SheetFileName.h"
#include "ui/document/Document.h"
#include "ui/sync/ReceiverLink.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/OnDemand.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lines the log keeps: a day of steady traffic, not a memory leak.
constexpr int MaxLogLines = 10000;

struct CaptionRow {
    const char* Control;
    const char* Key;
    const char* Trailer;
};

const CaptionRow SyncCaptions[] = {
    {"ComServer", "Konfiguracja serwera odbiorcy", ""},
    {"ComHostLabel", "Adres IP", ":"},
    {"ComPortLabel", "Port", ":"},
    {"StartServer", "Włącz tryb synchronizacji", ""},
    {"StopServer", "Wyłącz tryb synchronizacji", ""},
    {"ComOptions", "Opcje komunikacji", ""},
    {"ComOpt1", "Po odebraniu pomiaru przejdź do tabeli", ""},
    {"ComOpt2", "Uruchamiaj tryb synchronizacji przy uruchomieniu programu", ""},
    {"ComOpt3", "Po odebraniu pomiaru pokaż podgląd arkusza", ""},
    {"ComStatus", "Status komunikacji", ""},
};

// Why a port could not be opened, in the user's language where the reason is
// a common one.
QString ListenFailureReason(ReceiverLink::ListenError error, const QString& systemText) {
    switch (error) {
    case ReceiverLink::ListenError::AddressInUse:
        return TrQ("Port jest używany przez inny program.");
    case ReceiverLink::ListenError::Access:
        return TrQ("Brak uprawnień do otwarcia tego portu.");
    case ReceiverLink::ListenError::Other:
        break;
    }
    return systemText;
}

QString InvalidPortText(const QString& port) {
    return TrQ("Nieprawidłowy numer portu") + " \"" + port + "\".\n" +
           TrQ("Podaj liczbę od 1 do 65535.");
}

} // namespace

TSyncPage::TSyncPage(Document& document, QWidget* page, QObject* parent)
    : QObject(parent), Doc(document), Page(page), PreviewTimer(new QTimer(this)) {
    setObjectName("SyncPage");
    PreviewTimer->setSingleShot(true);
    PreviewTimer->setInterval(PreviewDelayMs);
    connect(PreviewTimer, &QTimer::timeout, this, &TSyncPage::reportWanted);
    // Built when first shown: the tab is seldom visited, and finding the
    // computer's addresses takes time the start of the program need not pay.
    BuildOnFirstShow(Page, [this] { Build(); });
}

TSyncPage::~TSyncPage() {
    // The receiver goes first: it must not call into a half-destroyed window.
    ReceiverP.reset();
}

ReceiverLink* TSyncPage::Receiver() {
    if (ReceiverP)
        return ReceiverP.get();
    ReceiverLink::Handlers on;
    on.Log = [this](DateTime when, ReceiverEvent event, const QString& detail) {
        AddLogLine(QString::fromStdString(ReceiverLogLine(when, event, detail.toStdString())));
    };
    on.SheetReceived = [this](const ReceivedSheet& sheet) { return SheetReceived(sheet); };
    on.ListeningChanged = [this](bool) { ShowState(); };
    QString error;
    ReceiverP = MakeReceiverLink(on, error);
    if (!ReceiverP)
        Warn(TrQ("Nie można załadować modułu odbiorcy") + ".\n" + error);
    return ReceiverP.get();
}

void TSyncPage::Build() {
    if (Built)
        return;
    Built = true;
    BuildControls();
    ApplyLanguage();
    ShowSettings();
    ShowHostAddresses();
    for (const QString& line : Lines)
        ComInfo->appendPlainText(line);
    ShowState();
}

void TSyncPage::BuildControls() {
    auto* server = new QGroupBox(Page);
    server->setObjectName("ComServer");
    auto* serverGrid = new QGridLayout(server);
    auto* hostLabel = new QLabel(server);
    hostLabel->setObjectName("ComHostLabel");
    ComHost = new QLineEdit(server);
    ComHost->setObjectName("ComHost");
    ComHost->setReadOnly(true); // shown to be copied to the field application
    auto* portLabel = new QLabel(server);
    portLabel->setObjectName("ComPortLabel");
    ComPort = new QLineEdit(server);
    ComPort->setObjectName("ComPort");
    ComPort->setMaxLength(5);
    ComPort->setMaximumWidth(ComPort->fontMetrics().horizontalAdvance("0000000") + 16);
    serverGrid->addWidget(hostLabel, 0, 0);
    serverGrid->addWidget(ComHost, 0, 1, 1, 2);
    serverGrid->addWidget(portLabel, 1, 0);
    serverGrid->addWidget(ComPort, 1, 1);
    serverGrid->setColumnStretch(2, 1);
    StartServer = new QPushButton(server);
    StartServer->setObjectName("StartServer");
    StopServer = new QPushButton(server);
    StopServer->setObjectName("StopServer");
    // A click on a button leaves the focus in ComPort, so a typed port is
    // checked once, by the start itself, not also by the focus leaving it.
    StartServer->setFocusPolicy(Qt::TabFocus);
    StopServer->setFocusPolicy(Qt::TabFocus);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StartServer);
    buttons->addWidget(StopServer);
    buttons->addStretch();
    serverGrid->addLayout(buttons, 2, 0, 1, 3);

    auto* options = new QGroupBox(Page);
    options->setObjectName("ComOptions");
    auto* optionList = new QVBoxLayout(options);
    ComOpt1 = new QCheckBox(options);
    ComOpt1->setObjectName("ComOpt1");
    ComOpt2 = new QCheckBox(options);
    ComOpt2->setObjectName("ComOpt2");
    ComOpt3 = new QCheckBox(options);
    ComOpt3->setObjectName("ComOpt3");
    for (QCheckBox* box : {ComOpt2, ComOpt1, ComOpt3})
        optionList->addWidget(box);
    optionList->addStretch();

    auto* status = new QGroupBox(Page);
    status->setObjectName("ComStatus");
    auto* statusLayout = new QVBoxLayout(status);
    ComInfo = new QPlainTextEdit(status);
    ComInfo->setObjectName("ComInfo");
    ComInfo->setReadOnly(true);
    ComInfo->setMaximumBlockCount(MaxLogLines);
    ComInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    statusLayout->addWidget(ComInfo);

    auto* top = new QHBoxLayout;
    top->addWidget(server, 1);
    top->addWidget(options, 1);
    auto* layout = new QVBoxLayout(Page);
    layout->addLayout(top);
    layout->addWidget(status, 1);

    connect(StartServer, &QPushButton::clicked, this, [this] { Start(); });
    connect(StopServer, &QPushButton::clicked, this, [this] { Stop(); });
    // Checked once the focus has settled: a message box opened while the
    // focus is still moving would take it over half-way.
    connect(ComPort, &QLineEdit::editingFinished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!IsListening())
                ApplyPort();
        });
    });
    // Only a click stores an option: filling the boxes does not.
    struct TOption {
        QCheckBox* Box;
        bool ProgramSettings::*Setting;
    };
    for (TOption option : {TOption{ComOpt1, &ProgramSettings::GoToTableOnReceive},
                           TOption{ComOpt2, &ProgramSettings::StartServerOnLaunch},
                           TOption{ComOpt3, &ProgramSettings::PreviewOnReceive}}) {
        connect(option.Box, &QCheckBox::clicked, this, [this, option](bool checked) {
            Doc.Engine().Settings.*option.Setting = checked;
            Doc.Engine().MarkModified();
        });
    }
}

void TSyncPage::ApplyLanguage() {
    if (!Built)
        return;
    for (const CaptionRow& row : SyncCaptions)
        SetCaption(Page, row.Control, row.Key, row.Trailer);
    ComHost->setPlaceholderText(TrQ("brak połączenia z siecią"));
}

void TSyncPage::ShowSettings() {
    const TEngine& engine = Doc.Engine();
    ComOpt1->setChecked(engine.Settings.GoToTableOnReceive);
    ComOpt2->setChecked(engine.Settings.StartServerOnLaunch);
    ComOpt3->setChecked(engine.Settings.PreviewOnReceive);
    ComPort->setText(QString::number(engine.Settings.ServerPort));
}

void TSyncPage::ShowState() {
    const bool listening = IsListening();
    if (Built) {
        StartServer->setEnabled(!listening);
        StopServer->setEnabled(listening);
        // While listening the field shows the port in use and cannot be
        // edited: a changed port takes effect at the next start.
        ComPort->setEnabled(!listening);
        if (listening)
            ComPort->setText(QString::number(ListeningPort()));
    }
    emit listeningChanged();
}

void TSyncPage::ShowHostAddresses() {
    if (!Built)
        return;
    const ReceiverLink* receiver = Receiver();
    ComHost->setText(receiver ? receiver->ReachableAddresses().join(", ") : QString());
    ComHost->setCursorPosition(0);
}

bool TSyncPage::ApplyPort() {
    TEngine& engine = Doc.Engine();
    const QString text = ComPort->text();
    if (const std::optional<uint16_t> port = ParseReceiverPort(text.toStdString())) {
        // A setting of the program, not of the test: kept in the settings
        // file, the test stays unmodified.
        engine.Settings.ServerPort = *port;
        ComPort->setText(QString::number(*port));
        return true;
    }
    ComPort->setText(QString::number(engine.Settings.ServerPort));
    Warn(InvalidPortText(text));
    return false;
}

bool TSyncPage::Start() {
    if (IsListening())
        return true;
    if (Built && !ApplyPort())
        return false;
    const int32_t port = Doc.Engine().Settings.ServerPort;
    if (!IsReceiverPort(port)) {
        // A damaged settings file; the tab not built yet.
        Warn(InvalidPortText(QString::number(port)));
        return false;
    }
    ReceiverLink* receiver = Receiver();
    if (!receiver)
        return false;
    if (!receiver->Listen(static_cast<quint16>(port))) {
        ReportListenFailure(static_cast<uint16_t>(port));
        ShowState();
        return false;
    }
    ShowHostAddresses();
    ShowState();
    return true;
}

void TSyncPage::Stop() {
    if (ReceiverP)
        ReceiverP->Close();
    ShowState();
}

bool TSyncPage::IsListening() const {
    return ReceiverP && ReceiverP->IsListening();
}

uint16_t TSyncPage::ListeningPort() const {
    return IsListening() ? ReceiverP->Port() : 0;
}

void TSyncPage::WindowActivated() {
    // Only the first activation is the start of the program: a receiver the
    // user stopped stays stopped, and a port that failed is not tried (and
    // its message not shown) again each time the message gives the focus back.
    if (AutoStartTried)
        return;
    AutoStartTried = true;
    if (Doc.Engine().Settings.StartServerOnLaunch && !IsListening())
        Start();
}

void TSyncPage::ReportListenFailure(uint16_t port) {
    const QString reason = ListenFailureReason(ReceiverP->LastError(), ReceiverP->ErrorText());
    const QString cannot =
        TrQ("Nie można uruchomić trybu odbiorcy na porcie") + " " + QString::number(port);
    AddLogLine(QString::fromStdString(ReceiverTimeStamp(NowDateTime())) + " " + cannot + ": " +
               reason);
    Warn(cannot + ".\n" + reason);
}

bool TSyncPage::SheetReceived(const ReceivedSheet& received) {
    const DecodedSheet& sheet = received.Sheet;
    if (!sheet.IdentifierOk)
        return true; // not a sheet of the field application: nothing to say beyond the connection
    if (!sheet.EndMarkerOk) {
        // A cut or damaged sheet would replace the readings typed or received
        // before with a fragment: the test keeps what it had.
        AddLogLine(QString::fromStdString(ReceiverTimeStamp(NowDateTime())) + " " +
                   TrQ("Arkusz niekompletny lub uszkodzony, badanie pozostało bez zmian"));
        return true;
    }
    // Readings typed and not saved are not overwritten without a word.
    if (Doc.IsModified() && !(ConfirmReplace && ConfirmReplace()))
        return KeepSheetAside(received);
    TEngine& engine = Doc.Engine();
    ApplySheet(Doc.Test(), sheet);
    engine.MarkModified();
    Doc.Refilled();
    if (engine.Settings.GoToTableOnReceive)
        emit readingsWanted();
    if (engine.Settings.PreviewOnReceive && sheet.RecordCount >= 1)
        PreviewTimer->start();
    return true;
}

bool TSyncPage::KeepSheetAside(const ReceivedSheet& received) {
    TEngine scratch;
    ApplySheet(*scratch.Protocol, received.Sheet);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const std::string path =
        FreeSheetPath(Doc.Engine().DataDir, scratch.Protocol->TestNumber, stamp.toStdString());
    const FileOperationResult saved = SaveTest(scratch, path);
    const QString when = QString::fromStdString(ReceiverTimeStamp(NowDateTime())) + " ";
    const QString file = QDir::toNativeSeparators(QString::fromStdString(path));
    if (saved.ok) {
        AddLogLine(when + TrQ("Badanie ma niezapisane zmiany; odebrany arkusz zapisano w pliku") +
                   " " + file);
    } else {
        AddLogLine(when + TrQ("Nie udało się zapisać odebranego arkusza") + " " + file + ": " +
                   QString::fromStdString(saved.error));
        Warn(TrQ("Nie udało się zapisać odebranego arkusza") + "\n" + file + "\n" +
             QString::fromStdString(saved.error));
    }
    return saved.ok;
}

void TSyncPage::AddLogLine(const QString& line) {
    Lines << line;
    if (Lines.size() > MaxLogLines)
        Lines.removeFirst();
    if (Built)
        ComInfo->appendPlainText(line);
}

void TSyncPage::Warn(const QString& text) {
    if (MessageOpen)
        return;
    MessageOpen = true;
    Ask::Warning(Page, TrQ("Wystąpił problem"), text);
    MessageOpen = false;
}
