#pragma once

#include <QList>
#include <QStringList>

class QHostAddress;

// The addresses a sender on the network can reach this computer at, to be
// typed into the field application: no loopback, no IPv6 link-local (which
// needs an interface name), IPv4 first, each once, in the order given.
QStringList ReachableAddressTexts(const QList<QHostAddress>& addresses);

// ReachableAddressTexts of every interface that is up and running.
QStringList ReachableHostAddresses();
