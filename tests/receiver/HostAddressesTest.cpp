#include "receiver/qt/HostAddresses.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace {

TEST(HostAddresses, OnlyAddressesASenderCanReachIPv4First) {
    const QList<QHostAddress> given = {
        QHostAddress("127.0.0.1"),    QHostAddress("::1"),          QHostAddress("fe80::1%eth0"),
        QHostAddress("2001:db8::5"),  QHostAddress("192.168.1.20"), QHostAddress("10.0.0.7"),
        QHostAddress("192.168.1.20"),
    };
    EXPECT_EQ(ReachableAddressTexts(given),
              QStringList({"192.168.1.20", "10.0.0.7", "2001:db8::5"}));
    EXPECT_EQ(ReachableAddressTexts({QHostAddress("127.0.0.1")}), QStringList());
}

} // namespace
