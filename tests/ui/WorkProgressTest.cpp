// The gauge of long work: shown only when the work takes a while, it answers
// "stop" once cancelled, and network activity waits until the work is over.

#include "UiTestSupport.h"

#include "ui/widgets/WorkProgress.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

void Serve(int milliseconds, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents();
}

TEST(WorkProgress, ShortWorkShowsNothingAndACancelIsHeard) {
    {
        WorkProgress progress(nullptr, "short");
        for (int i = 0; i <= 10; ++i)
            EXPECT_TRUE(progress.Report(i, 10));
        EXPECT_FALSE(progress.Dialog().isVisible());
    }
    ShowProgressAtOnce atOnce;
    WorkProgress progress(nullptr, "long");
    const ProgressFn report = progress.Function();
    EXPECT_TRUE(report(1, 4));
    EXPECT_TRUE(progress.Dialog().isVisible());
    progress.Dialog().cancel();
    EXPECT_FALSE(report(2, 4));
    EXPECT_TRUE(progress.Cancelled());

    // Work that cannot be undone offers no cancel and hears none.
    WorkProgress bound(nullptr, "bound");
    bound.ForbidCancel();
    EXPECT_TRUE(bound.Report(1, 4));
    bound.Dialog().cancel();
    EXPECT_TRUE(bound.Report(2, 4));
    EXPECT_FALSE(bound.Cancelled());
}

TEST(WorkProgress, NetworkActivityWaitsForTheWork) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { ++connections; });
    QTcpSocket client;
    {
        WorkProgress progress(nullptr, "work");
        EXPECT_TRUE(WorkProgress::Running());
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        Serve(300);
        EXPECT_EQ(connections, 0);
    }
    EXPECT_FALSE(WorkProgress::Running());
    Serve(3000, [&] { return connections > 0; });
    EXPECT_EQ(connections, 1);
}

} // namespace
