// receive and send: the field-device link without a window. `receive`
// collects sheets unattended and saves each as its own test file; `send`
// plays the field application so users can check their network set-up.

#include "Cli.h"
#include "TestLoading.h"

#include "base/DateTime.h"
#include "base/FileIo.h"
#include "base/Text.h"
#include "files/TestFile.h"
#include "model/Engine.h"
#include "receiver/ReceiverPort.h"
#include "receiver/SheetDecoder.h"
#include "receiver/SheetEncoder.h"
#include "receiver/SheetFileName.h"
#include "receiver/SheetFormat.h"
#include "receiver/qt/SheetReceiver.h"
#include "receiver/qt/SheetSender.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM stop the receiver between events, never inside one: the
// handler only writes a byte to a pipe, and the event loop reads it. The
// sheet being saved is saved first; the listening socket is closed, and
// senders still connected (a sheet just sent whose close has not been seen
// yet) get a short grace to finish. A second signal ends the grace.
class StopRequests {
public:
    explicit StopRequests(SheetReceiver& receiver) : receiver_(receiver) {
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        writeEnd_ = pipe_[1];
        struct sigaction action {};
        action.sa_handler = &StopRequests::OnSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Stop(); });
        QObject::connect(&receiver_, &SheetReceiver::connectionCountChanged, [this](int count) {
            if (stopping_ && count == 0)
                QCoreApplication::exit(ExitOk);
        });
    }
    ~StopRequests() {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        writeEnd_ = -1;
        notifier_.reset();
        if (pipe_[0] >= 0) {
            ::close(pipe_[0]);
            ::close(pipe_[1]);
        }
    }
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

private:
    static constexpr int GraceMs = 3000;

    static void OnSignal(int) {
        const int saved = errno;
        const char byte = 's';
        if (writeEnd_ >= 0 && ::write(writeEnd_, &byte, 1) < 0) {
            // the pipe is full: a stop is already pending
        }
        errno = saved;
    }

    void Stop() {
        char bytes[16];
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        if (stopping_ || receiver_.connectionCount() == 0) {
            QCoreApplication::exit(ExitOk);
            return;
        }
        stopping_ = true;
        receiver_.stopAccepting();
        QTimer::singleShot(GraceMs, [] { QCoreApplication::exit(ExitOk); });
    }

    static inline volatile sig_atomic_t writeEnd_ = -1;
    SheetReceiver& receiver_;
    int pipe_[2] = {-1, -1};
    bool stopping_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

std::string StampNow() {
    CalendarDateTime t = DecodeDateTime(NowDateTime());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

} // namespace

int RunReceive(Arguments& args) {
    std::optional<std::string> portText = args.Option("--port");
    std::optional<std::string> bind = args.Option("--bind");
    std::optional<std::string> outDir = args.Option("--out-dir");
    bool once = args.Flag("--once");
    std::vector<std::string> rest = args.Positional();
    if (!args.Error().empty())
        return UsageError("receive", args.Error());
    if (!rest.empty())
        return UsageError("receive", "takes no file arguments");
    if (!outDir)
        return UsageError("receive", "expects --out-dir DIR");
    quint16 port = DefaultReceiverPort;
    if (portText) {
        std::optional<uint16_t> p = ParseReceiverPort(*portText);
        if (!p)
            return UsageError("receive", "--port expects 1 to 65535, not '" + *portText + "'");
        port = *p;
    }
    QHostAddress address = QHostAddress::Any;
    if (bind && !address.setAddress(QString::fromStdString(*bind)))
        return UsageError("receive", "--bind expects an IP address, not '" + *bind + "'");
    if (!QDir().mkpath(QString::fromStdString(*outDir))) {
        FileError(*outDir, "cannot create the directory");
        return ExitFile;
    }

    QtArguments qtArguments;
    QCoreApplication app(qtArguments.argc, qtArguments.argv);
    SheetReceiver receiver;
    QObject::connect(&receiver, &SheetReceiver::logLine,
                     [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    int exitCode = ExitOk;
    bool onceDone = false;
    constexpr int OnceGraceMs = 3000;
    QObject::connect(&receiver, &SheetReceiver::sheetReceived, [&](const ReceivedSheet& got) {
        if (!got.Sheet.IdentifierOk || !got.Sheet.EndMarkerOk) {
            std::fprintf(stderr, "sheet from %s not saved: %s\n", qPrintable(got.Peer),
                         got.Sheet.IdentifierOk ? "wrong or missing end marker"
                                                : "not an Ardelven Quistra sheet");
            return;
        }
        TEngine engine;
        ApplySheet(*engine.Protocol, got.Sheet);
        std::string path;
        const Result saved = SaveNewSheetFile(*outDir, engine.Protocol->TestNumber, StampNow(),
                                              EncodeTest(engine), path);
        if (!saved.ok) {
            FileError(path, saved.error);
            receiver.markNotApplied();
            exitCode = ExitFile;
        } else {
            std::printf("%s\n", path.c_str());
            std::fflush(stdout);
        }
        if (once) {
            // The confirmation "A" follows this handler; the device closes on
            // it. Stop when it has (or after a short grace), not before the
            // confirmation left.
            receiver.stopAccepting();
            onceDone = true;
            QTimer::singleShot(OnceGraceMs, [&] { QCoreApplication::exit(exitCode); });
        }
    });
    QObject::connect(&receiver, &SheetReceiver::connectionCountChanged, [&](int count) {
        if (onceDone && count == 0)
            QCoreApplication::exit(exitCode);
    });
    StopRequests stop(receiver);
    if (!receiver.listen(port, address)) {
        std::fprintf(stderr, "quistra receive: cannot listen on port %u: %s\n", port,
                     qPrintable(receiver.errorString()));
        return ExitFile;
    }
    std::fprintf(stderr, "listening on port %u, saving sheets to %s\n", receiver.serverPort(),
                 MessageText(*outDir, 200).c_str());
    int loop = app.exec();
    return exitCode != ExitOk ? exitCode : loop;
}

int RunSend(Arguments& args) {
    std::optional<std::string> host = args.Option("--host");
    std::optional<std::string> portText = args.Option("--port");
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("send", args.Error());
    if (files.size() != 1 || !host)
        return UsageError("send", "expects FILE.sdn --host HOST");
    quint16 port = DefaultReceiverPort;
    if (portText) {
        std::optional<uint16_t> p = ParseReceiverPort(*portText);
        if (!p)
            return UsageError("send", "--port expects 1 to 65535, not '" + *portText + "'");
        port = *p;
    }

    const std::unique_ptr<TEngine> engine = LoadTestSaying(files[0]);
    if (!engine)
        return ExitFile;
    bool lossy = false;
    std::string sheet = EncodeSheet(*engine->Protocol, &lossy);
    if (lossy)
        FileError(files[0], "warning: characters that Windows-1250 cannot hold are sent as '?'");

    QtArguments qtArguments;
    QCoreApplication app(qtArguments.argc, qtArguments.argv);
    SendResult result = SendSheet(QString::fromStdString(*host), port,
                                   QByteArray(sheet.data(), qsizetype(sheet.size())));
    if (!result.ok) {
        std::fprintf(stderr, "quistra send: %s:%u: %s\n", MessageText(*host).c_str(), port,
                     result.closedByReceiver ? "the receiver closed the connection before "
                                               "confirming the sheet"
                                             : result.error.c_str());
        return ExitFile;
    }
    std::printf("sent %lld bytes to %s:%u\n", static_cast<long long>(result.bytesSent),
                host->c_str(), port);
    return ExitOk;
}
