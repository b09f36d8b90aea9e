#include "ReceiverFixture.h"
#include "SheetBytes.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

using namespace sheettest;

class ReceiverTable : public ReceiverFixture, public testing::WithParamInterface<Case> {};

TEST_P(ReceiverTable, SheetOverTcpIsAppliedAsDecoded) {
    const Case& c = GetParam();
    Listen();
    TProtocol protocol;
    FillOldTest(protocol);
    SheetApplyResult result = SheetApplyResult::Ignored;
    QObject::connect(&Receiver, &SheetReceiver::sheetReceived,
                     [&](const ReceivedSheet& s) { result = ApplySheet(protocol, s.Sheet); });
    SendAndClose(c.sheet.Bytes());
    ASSERT_EQ(Sheets.size(), 1u) << AllLines();
    EXPECT_EQ(Sheets[0].Bytes, ToBytes(c.sheet.Bytes()));
    ExpectOutcome(protocol, result, c.expected);

    const bool identifierOk = c.expected.result != SheetApplyResult::Ignored;
    const bool applied = c.expected.result == SheetApplyResult::Applied;
    EXPECT_EQ(CountLines(" Wklejono dane do tabeli"), applied ? 1 : 0) << AllLines();
    EXPECT_EQ(CountLines(" Wystąpił błąd!"), identifierOk && !applied ? 1 : 0) << AllLines();
}

INSTANTIATE_TEST_SUITE_P(Sheets, ReceiverTable, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiverFixture, LogsEveryStepWithATimeStamp) {
    Listen();
    SheetBuilder s;
    SendAndClose(s.Bytes());
    Receiver.close();
    const QString stamp = R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )";
    const QStringList expected = {
        stamp + "Tryb odbiorcy uruchomiony$",
        stamp + "Połączenie z urządzeniem: 127\\.0\\.0\\.1$",
        stamp + "Otrzymanie danych od urządzenia: 127\\.0\\.0\\.1 \\{\\.\\.\\.\\}$",
        stamp + "Wklejono dane do tabeli$",
        stamp + "Rozłączenie z urządzeniem: 127\\.0\\.0\\.1$",
        stamp + "Tryb odbiorcy wyłączony\\.$",
    };
    // Data may arrive in several pieces, each with its own line.
    QStringList distinct;
    for (const QString& line : Lines)
        if (distinct.isEmpty() || line.mid(20) != distinct.last().mid(20))
            distinct.push_back(line);
    ASSERT_EQ(distinct.size(), expected.size()) << AllLines();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(QRegularExpression(expected[i]).match(distinct[i]).hasMatch())
            << distinct[i].toStdString();
    EXPECT_FALSE(Receiver.isListening());
}

TEST_F(ReceiverFixture, ConnectionWithoutDataLogsOnlyConnectAndDisconnect) {
    Listen();
    SendAndClose("");
    EXPECT_EQ(Sheets.size(), 0u);
    EXPECT_EQ(Lines.size(), 3) << AllLines(); // listening, connected, disconnected
}

TEST_F(ReceiverFixture, InterleavedSendersKeepTheirOwnSheets) {
    Listen();
    SheetBuilder first, second;
    first.Number = "A-1";
    first.Records = {{0.1, 1, -1}, {0.2, 2, -1}};
    second.Number = "B-2";
    second.Records = {{0.5, 9, 3.5}};
    const std::string a = first.Bytes(), b = second.Bytes();
    auto clientA = Connect();
    auto clientB = Connect();
    clientA->write(ToBytes(a.substr(0, 30)));
    WaitForData();
    clientB->write(ToBytes(b.substr(0, 50)));
    WaitForData();
    clientA->write(ToBytes(a.substr(30)));
    WaitForData();
    clientB->write(ToBytes(b.substr(50)));
    WaitForData();

    clientB->disconnectFromHost();
    ASSERT_TRUE(
        WaitUntil(&Receiver, &SheetReceiver::sheetReceived, [&] { return Sheets.size() == 1; }));
    clientA->disconnectFromHost();
    ASSERT_TRUE(
        WaitUntil(&Receiver, &SheetReceiver::sheetReceived, [&] { return Sheets.size() == 2; }));

    // In the order the connections ended, each one intact.
    EXPECT_EQ(Sheets[0].Bytes, ToBytes(b));
    EXPECT_EQ(Sheets[1].Bytes, ToBytes(a));
    EXPECT_TRUE(Sheets[0].Sheet.EndMarkerOk);
    EXPECT_TRUE(Sheets[1].Sheet.EndMarkerOk);
    EXPECT_EQ(Sheets[0].Sheet.Header.TestNumber, "B-2");
    EXPECT_EQ(Sheets[1].Sheet.Header.TestNumber, "A-1");
    EXPECT_EQ(CountLines(" Wklejono dane do tabeli"), 2);
}

TEST_F(ReceiverFixture, OversizedSenderIsDroppedAndNothingApplied) {
    Listen();
    auto client = Connect();
    std::string bytes = SheetBuilder().Bytes();
    bytes.resize(static_cast<size_t>(MaxSheetBytes) + 1, '\0');
    QSignalSpy closed(client.get(), &QTcpSocket::disconnected);
    client->write(ToBytes(bytes));
    ASSERT_TRUE(closed.wait(20000)) << AllLines();
    EXPECT_EQ(Sheets.size(), 0u);
    EXPECT_EQ(CountLines(QString::fromStdString(
                  ReceiverLogText(ReceiverEvent::SheetTooLarge, "127.0.0.1"))),
              1)
        << AllLines();
    EXPECT_EQ(CountLines("Wklejono"), 0);
    EXPECT_EQ(Receiver.connectionCount(), 0);
}

TEST_F(ReceiverFixture, SilentSenderGetsIdleSignalsFromHalfASecond) {
    Listen();
    QElapsedTimer sinceConnect;
    sinceConnect.start();
    auto client = Connect();
    QByteArray received;
    qint64 firstAtMs = -1;
    QObject::connect(client.get(), &QTcpSocket::readyRead, [&] {
        if (firstAtMs < 0)
            firstAtMs = sinceConnect.elapsed();
        received += client->readAll();
    });
    // The first signal, then more of them while the sender stays silent (one
    // every 100 ms): waited for as they come, however slow the machine.
    ASSERT_TRUE(WaitUntil(
        client.get(), &QTcpSocket::readyRead, [&] { return received.count('A') >= 4; }, 30000))
        << received.toStdString();
    // Not before the half second: a busy machine makes a timer late, never
    // early, so this bound holds however loaded it is.
    EXPECT_GE(firstAtMs, 450);
    EXPECT_EQ(received.count('A'), received.size()) << received.toStdString();
}

// A byte every 150 ms for twice the quiet time that brings the signal: a
// receiver that did not see them would have sent it by then. The quiet time
// is long against the writer's interval, so a busy machine that delays a
// write by a second does not make the signal due.
TEST_F(ReceiverFixture, NoIdleSignalWhileTheSenderKeepsWriting) {
    SheetReceiver::Limits limits;
    limits.idleAfterMs = 2000;
    Receiver.setLimits(limits);
    Listen();
    auto client = Connect();
    QByteArray received;
    QObject::connect(client.get(), &QTcpSocket::readyRead, [&] { received += client->readAll(); });
    QTimer writer;
    writer.setInterval(150);
    QObject::connect(&writer, &QTimer::timeout, [&] { client->write("x", 1); });
    writer.start();
    QTest::qWait(2 * limits.idleAfterMs);
    writer.stop();
    EXPECT_TRUE(received.isEmpty()) << received.toStdString();
}

TEST_F(ReceiverFixture, ConnectionQuietTooLongIsClosedUnapplied) {
    SheetReceiver::Limits limits;
    limits.silenceTimeoutMs = 800;
    Receiver.setLimits(limits);
    Listen();
    auto client = Connect();
    QSignalSpy closed(client.get(), &QTcpSocket::disconnected);
    // Half a sheet, and never closed. (A whole sheet is stored when its
    // sender falls quiet, see SlowSenderTest.)
    const std::string sheet = SheetBuilder().Bytes();
    client->write(ToBytes(sheet.substr(0, sheet.size() / 2)));
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_EQ(Sheets.size(), 0u);
    EXPECT_EQ(CountLines("Brak danych od urządzenia"), 1) << AllLines();
}

TEST_F(ReceiverFixture, ConnectionsBeyondTheLimitAreRefused) {
    SheetReceiver::Limits limits;
    limits.maxConnections = 2;
    Receiver.setLimits(limits);
    Listen();
    auto one = Connect();
    auto two = Connect();
    auto three = std::make_unique<QTcpSocket>();
    QSignalSpy refused(three.get(), &QTcpSocket::disconnected);
    three->connectToHost(QHostAddress::LocalHost, Port);
    ASSERT_TRUE(refused.wait(5000));
    EXPECT_EQ(CountLines("Zbyt wiele połączeń"), 1) << AllLines();
    EXPECT_EQ(Receiver.connectionCount(), 2);

    one->write(ToBytes(SheetBuilder().Bytes()));
    one->disconnectFromHost();
    ASSERT_TRUE(
        WaitUntil(&Receiver, &SheetReceiver::sheetReceived, [&] { return Sheets.size() == 1; }));
    EXPECT_TRUE(Sheets[0].Sheet.EndMarkerOk);
}

TEST_F(ReceiverFixture, BusyPortIsReportedNotFatal) {
    Listen();
    SheetReceiver second;
    QStringList secondLines;
    QObject::connect(&second, &SheetReceiver::logLine,
                     [&](const QString& l) { secondLines.push_back(l); });
    EXPECT_FALSE(second.listen(Port, QHostAddress::LocalHost));
    EXPECT_FALSE(second.isListening());
    ASSERT_EQ(secondLines.size(), 1);
    EXPECT_TRUE(secondLines[0].contains(" Wystąpił błąd: ")) << secondLines[0].toStdString();
}
