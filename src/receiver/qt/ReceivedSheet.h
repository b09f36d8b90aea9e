#pragma once

#include "receiver/SheetDecoder.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One sheet as it arrived on one connection, decoded but not applied.
struct ReceivedSheet {
    QByteArray Bytes;
    DecodedSheet Sheet;
    QString Peer; // the sender's address
};
Q_DECLARE_METATYPE(ReceivedSheet)
