#pragma once

#include "receiver/ReceiverLog.h"
#include "receiver/SheetDecoder.h"
#include "receiver/SheetFormat.h"
#include "receiver/qt/ReceivedSheet.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QTimer;

// The TCP receiver of sheets from the field application. Non-blocking, on the
// thread that owns it; no widgets, so the window and the command-line tool
// use the same object and differ only in what they connect to its signals.
//
// Each connection has its own buffer. The idle signal "A" is the device's
// confirmation: on it the device closes and counts the sheet as delivered.
// So a buffer that holds a complete sheet (right identifier and end marker)
// is handed over when the sender falls quiet, before the first "A": the
// receiver emits sheetReceived and sends "A" only when no handler called
// markNotApplied; a sheet that could not be stored closes the connection
// instead, and the device keeps the sheet and reports the failure. Any other
// buffer is decoded when the sender closes, as the field application has
// always done it (sheetReceived in the order the connections end). The
// receiver applies nothing itself: a handler calls ApplySheet on the test it
// chooses.
//
// While a connection is open a 100 ms timer runs: a connection quiet for more
// than 0.5 s gets the idle signal "A" on every tick (a complete sheet once it
// was stored), so the sender knows all its bytes arrived; one quiet for 60 s
// is closed without applying anything. A sheet longer than 16 MiB, or a 17th
// simultaneous connection, is refused with a log line, and nothing of it is
// applied.
//
// Slow senders. The silence limit alone restarts on every byte: sixteen
// senders dribbling one byte every two seconds would hold every slot for
// ever. Two more limits free such slots, with figures no real device comes
// near (a sheet of 300 readings is about 6 KB and arrives in well under a
// second on the slowest phone link):
// - a sheet that is not complete after 15 s must have come at 512 bytes per
//   second on average since the connection opened (15 s allow a sheet of
//   7.5 KB at any pace);
// - no connection stays open longer than 120 s in all: enough for a 16 MiB
//   sheet at 140 KB/s, and for the device to close after its confirmation.
// A dropped sender gets no "A" and keeps its sheet.
class SheetReceiver : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxSheetBytes = MaxSheetBytes;
        int maxConnections = 16;
        int idleIntervalMs = 100;     // period of the idle-signal timer
        int idleAfterMs = 500;        // quiet time before the idle signal is sent
        int silenceTimeoutMs = 60000; // quiet time after which a connection is closed
        int deadlineMs = 120000;      // longest a connection stays open
        int minRateAfterMs = 15000;   // from then on an incomplete sheet must have come
        int minBytesPerSecond = 512;  // at this average rate since the connection opened
    };

    explicit SheetReceiver(QObject* parent = nullptr);
    ~SheetReceiver() override;

    // Starts listening (port 0: any free port, see serverPort). False when the
    // port cannot be opened; errorString says why and a log line is written.
    bool listen(quint16 port = DefaultReceiverPort,
                const QHostAddress& bindAddress = QHostAddress::Any);
    // Stops listening; connections still open are dropped without applying.
    void close();
    // Stops accepting new connections but lets the open ones finish (and
    // their sheets arrive): how a receiver is stopped without losing a sheet
    // that was just sent.
    void stopAccepting();

    // Called by a sheetReceived handler (directly connected) that could not
    // apply or store the sheet: the receiver then does not log it as applied.
    void markNotApplied() { applied_ = false; }

    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;
    // Why the last listen failed (QAbstractSocket::SocketError).
    int serverError() const;
    int connectionCount() const { return static_cast<int>(connections_.size()); }

    // Meant for tests and special set-ups; takes effect for new ticks.
    void setLimits(const Limits& limits);
    const Limits& limits() const { return limits_; }

signals:
    void listeningChanged(bool listening);
    // A complete log line: time stamp and text, worded in the program's
    // language (only made while something is connected to it).
    void logLine(const QString& line);
    // The same entry unworded, for a listener that words it itself.
    void logged(DateTime when, ReceiverEvent event, const QString& detail);
    void connectionCountChanged(int count);
    // A sender closed its connection after sending at least one byte. Look at
    // sheet.Sheet.IdentifierOk and EndMarkerOk before applying. The applied
    // line is logged after the handlers return, unless one of them called
    // markNotApplied.
    void sheetReceived(const ReceivedSheet& sheet);
    // The idle signal "A" was written to a connection.
    void idleSignalSent(const QString& peer);

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        QString peer;
        QByteArray buffer;
        QElapsedTimer lastActivity;
        QElapsedTimer opened;
        bool delivered = false;     // its complete sheet was handed over and stored
        qsizetype checkedSize = -1; // buffer size at the last completeness check
    };

    void acceptConnections();
    void readFrom(QTcpSocket* socket);
    void finishConnection(QTcpSocket* socket);
    // Hands the sheet over (sheetReceived and the log line); true when it was
    // applied or stored (no handler called markNotApplied).
    bool deliver(const QString& peer, const QByteArray& bytes, const DecodedSheet& sheet);
    // Before the idle signal: a complete sheet is handed over first. False
    // when the connection was dropped because the sheet could not be stored.
    bool deliverIfComplete(Connection& c);
    void reportSocketError(QTcpSocket* socket, int code);
    void idleTick();
    // Closes a connection at once, applying nothing; logs event first.
    void dropConnection(QTcpSocket* socket, ReceiverEvent event);
    void forget(QTcpSocket* socket);
    Connection* find(QTcpSocket* socket);
    void log(ReceiverEvent event, const QString& detail = {});
    void updateTimer();

    Limits limits_;
    bool applied_ = true; // cleared by markNotApplied while sheetReceived runs
    QTcpServer* server_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_; // in the order they connected
};

// The sender's address as the log shows it (an IPv4 address reached through
// an IPv6 socket is shown as plain IPv4).
QString PeerText(const QHostAddress& address);
