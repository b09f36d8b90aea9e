#include "receiver/qt/HostAddresses.h"

#include <QHostAddress>
#include <QNetworkInterface>

QStringList ReachableAddressTexts(const QList<QHostAddress>& addresses) {
    QStringList v4, v6;
    for (const QHostAddress& a : addresses) {
        if (a.isLoopback() || a.isNull())
            continue;
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            if (!v4.contains(a.toString()))
                v4 << a.toString();
        } else if (a.protocol() == QAbstractSocket::IPv6Protocol && !a.isLinkLocal()) {
            QHostAddress plain = a;
            plain.setScopeId(QString());
            if (!v6.contains(plain.toString()))
                v6 << plain.toString();
        }
    }
    return v4 + v6;
}

QStringList ReachableHostAddresses() {
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            addresses << entry.ip();
    }
    return ReachableAddressTexts(addresses);
}
