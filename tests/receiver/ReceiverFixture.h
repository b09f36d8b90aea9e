#pragma once

// A receiver on 127.0.0.1 with an ephemeral port, the sheets and log lines it
// produced, and clients that talk to it through real sockets.

#include "receiver/qt/SheetReceiver.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Runs the event loop until cond holds, waking on each emission of signal;
// false after timeoutMs.
template <typename Object, typename Signal>
bool WaitUntil(Object* object, Signal signal, const std::function<bool()>& cond,
               int timeoutMs = 5000) {
    QSignalSpy spy(object, signal);
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        spy.wait(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

inline QByteArray ToBytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

class ReceiverFixture : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&Receiver, &SheetReceiver::sheetReceived,
                         [this](const ReceivedSheet& s) { Sheets.push_back(s); });
        QObject::connect(&Receiver, &SheetReceiver::logLine,
                         [this](const QString& line) { Lines.push_back(line); });
    }

    void Listen() {
        ASSERT_TRUE(Receiver.listen(0, QHostAddress::LocalHost))
            << Receiver.errorString().toStdString();
        Port = Receiver.serverPort();
    }

    // A connected client; the receiver has accepted it when this returns.
    std::unique_ptr<QTcpSocket> Connect() {
        auto client = std::make_unique<QTcpSocket>();
        const int before = CountLines("Połączenie z urządzeniem");
        client->connectToHost(QHostAddress::LocalHost, Port);
        EXPECT_TRUE(WaitUntil(&Receiver, &SheetReceiver::logLine, [&] {
            return CountLines("Połączenie z urządzeniem") > before;
        })) << "the receiver never accepted";
        return client;
    }

    // Sends the bytes on a new connection and closes it; returns when the
    // receiver has logged the disconnect.
    void SendAndClose(const std::string& bytes) {
        auto client = Connect();
        const int before = CountLines("Rozłączenie z urządzeniem");
        client->write(ToBytes(bytes));
        client->disconnectFromHost();
        ASSERT_TRUE(WaitUntil(&Receiver, &SheetReceiver::logLine, [&] {
            return CountLines("Rozłączenie z urządzeniem") > before;
        })) << "the receiver never saw the disconnect";
    }

    // Waits until the receiver has read something more from a client.
    void WaitForData() {
        const int before = CountLines("Otrzymanie danych od urządzenia");
        ASSERT_TRUE(WaitUntil(&Receiver, &SheetReceiver::logLine, [&] {
            return CountLines("Otrzymanie danych od urządzenia") > before;
        }));
    }

    int CountLines(const QString& part) const {
        int n = 0;
        for (const QString& l : Lines)
            n += l.contains(part) ? 1 : 0;
        return n;
    }

    std::string AllLines() const { return Lines.join('\n').toStdString(); }

    SheetReceiver Receiver;
    quint16 Port = 0;
    std::vector<ReceivedSheet> Sheets;
    QStringList Lines;
};
