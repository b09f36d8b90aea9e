// Senders that hold a connection without finishing, and sheets the receiver
// confirms only once they are stored.

#include "ReceiverFixture.h"
#include "SheetBytes.h"

#include "receiver/qt/SheetSender.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace sheettest;

namespace {

// A client that writes one byte of bytes per interval, as a slow-loris
// attack or a broken device would.
struct Dribbler {
    Dribbler(std::unique_ptr<QTcpSocket> socket, std::string bytes, int intervalMs)
        : client(std::move(socket)), data(std::move(bytes)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (next < data.size() && client->state() == QAbstractSocket::ConnectedState)
                client->write(&data[next++], 1);
        });
        timer.start(intervalMs);
    }
    std::unique_ptr<QTcpSocket> client;
    std::string data;
    size_t next = 0;
    QTimer timer;
};

} // namespace

TEST_F(ReceiverFixture, SlowSendersAreDroppedAndTheirSlotsFreed) {
    SheetReceiver::Limits limits;
    limits.maxConnections = 3;
    limits.minRateAfterMs = 700;
    limits.minBytesPerSecond = 512;
    Receiver.setLimits(limits);
    Listen();
    // Every slot held by a sender that writes a byte every 100 ms: each byte
    // restarts the silence timer, so only the rate frees them.
    std::vector<std::unique_ptr<Dribbler>> slow;
    for (int i = 0; i < 3; ++i)
        slow.push_back(std::make_unique<Dribbler>(Connect(), SheetBuilder().Bytes(), 100));
    ASSERT_TRUE(WaitUntil(
        &Receiver, &SheetReceiver::connectionCountChanged,
        [&] { return Receiver.connectionCount() == 0; }, 5000))
        << AllLines();
    EXPECT_EQ(CountLines("zbyt wolno"), 3) << AllLines();
    EXPECT_EQ(Sheets.size(), 0u);
    // A real sender is served at once afterwards.
    const SendResult sent = SendSheet("127.0.0.1", Port, ToBytes(SheetBuilder().Bytes()), 5000);
    EXPECT_TRUE(sent.ok) << sent.error;
    EXPECT_EQ(Sheets.size(), 1u);
}

TEST_F(ReceiverFixture, NoConnectionOutlivesTheDeadline) {
    SheetReceiver::Limits limits;
    limits.deadlineMs = 900;
    limits.minBytesPerSecond = 1; // the rate alone would let it stay
    Receiver.setLimits(limits);
    Listen();
    QElapsedTimer sinceConnect;
    sinceConnect.start();
    Dribbler slow(Connect(), std::string(100000, 'x'), 50);
    QSignalSpy closed(slow.client.get(), &QTcpSocket::disconnected);
    ASSERT_TRUE(closed.wait(5000)) << AllLines();
    EXPECT_GE(sinceConnect.elapsed(), 850);
    EXPECT_EQ(CountLines("zbyt wolno"), 1) << AllLines();
}

TEST_F(ReceiverFixture, ARealDeviceIsNotCutOffByTheDefaultLimits) {
    // 300 readings, sent as the field application does; then one sheet that
    // arrives in pieces with pauses below the idle time.
    Listen();
    SheetBuilder big;
    for (int i = 1; i <= 300; ++i)
        big.Records.push_back({i * 0.1, i % 40, -1});
    const SendResult sent = SendSheet("127.0.0.1", Port, ToBytes(big.Bytes()), 10000);
    EXPECT_TRUE(sent.ok) << sent.error;
    ASSERT_EQ(Sheets.size(), 1u);
    EXPECT_EQ(Sheets[0].Sheet.Records.size(), 300u);
    EXPECT_EQ(CountLines("zbyt wolno"), 0) << AllLines();
}

TEST_F(ReceiverFixture, ASheetIsConfirmedOnlyOnceItIsStored) {
    Listen();
    bool store = false;
    QObject::connect(&Receiver, &SheetReceiver::sheetReceived, [&](const ReceivedSheet&) {
        if (!store)
            Receiver.markNotApplied(); // the out-dir cannot be written, say
    });
    const QByteArray sheet = ToBytes(SheetBuilder().Bytes());
    const SendResult refused = SendSheet("127.0.0.1", Port, sheet, 5000);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.closedByReceiver);
    EXPECT_FALSE(refused.idleSeen);
    EXPECT_EQ(Sheets.size(), 1u);
    EXPECT_EQ(CountLines("Nie zapisano arkusza"), 1) << AllLines();
    EXPECT_EQ(CountLines("Wklejono"), 0) << AllLines();

    store = true;
    const SendResult confirmed = SendSheet("127.0.0.1", Port, sheet, 5000);
    EXPECT_TRUE(confirmed.ok) << confirmed.error;
    EXPECT_TRUE(confirmed.idleSeen);
    // Handed over once, before the confirmation; the close decodes nothing more.
    EXPECT_EQ(Sheets.size(), 2u);
    ASSERT_TRUE(WaitUntil(&Receiver, &SheetReceiver::connectionCountChanged,
                          [&] { return Receiver.connectionCount() == 0; }));
    EXPECT_EQ(Sheets.size(), 2u);
    EXPECT_EQ(CountLines("Wklejono"), 1) << AllLines();
}
