#include "receiver/qt/SheetReceiver.h"

#include "base/DateTime.h"

#include <QMetaMethod>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

QString PeerText(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

SheetReceiver::SheetReceiver(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)), idleTimer_(new QTimer(this)) {
    qRegisterMetaType<ReceivedSheet>();
    idleTimer_->setInterval(limits_.idleIntervalMs);
    connect(idleTimer_, &QTimer::timeout, this, &SheetReceiver::idleTick);
    connect(server_, &QTcpServer::newConnection, this, &SheetReceiver::acceptConnections);
    connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError code) {
        log(ReceiverEvent::SocketError, QString::number(int(code)));
    });
}

SheetReceiver::~SheetReceiver() {
    // The sockets die with the server; they must not call back into a
    // half-destroyed receiver.
    for (auto& c : connections_)
        c->socket->disconnect(this);
}

bool SheetReceiver::listen(quint16 port, const QHostAddress& bindAddress) {
    if (server_->isListening())
        server_->close();
    if (!server_->listen(bindAddress, port)) {
        log(ReceiverEvent::SocketError, QString::number(int(server_->serverError())));
        return false;
    }
    log(ReceiverEvent::ListeningStarted);
    emit listeningChanged(true);
    return true;
}

void SheetReceiver::close() {
    const bool wasListening = server_->isListening();
    server_->close();
    while (!connections_.empty())
        dropConnection(connections_.front()->socket, ReceiverEvent::ClientDisconnected);
    if (wasListening) {
        log(ReceiverEvent::ListeningStopped);
        emit listeningChanged(false);
    }
}

void SheetReceiver::stopAccepting() {
    if (!server_->isListening())
        return;
    server_->close();
    log(ReceiverEvent::ListeningStopped);
    emit listeningChanged(false);
}

bool SheetReceiver::isListening() const {
    return server_->isListening();
}
quint16 SheetReceiver::serverPort() const {
    return server_->serverPort();
}
QString SheetReceiver::errorString() const {
    return server_->errorString();
}
int SheetReceiver::serverError() const {
    return int(server_->serverError());
}

void SheetReceiver::setLimits(const Limits& limits) {
    limits_ = limits;
    idleTimer_->setInterval(limits_.idleIntervalMs);
}

void SheetReceiver::acceptConnections() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        const QString peer = PeerText(socket->peerAddress());
        if (connectionCount() >= limits_.maxConnections) {
            log(ReceiverEvent::TooManyConnections, peer);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        c->peer = peer;
        c->lastActivity.start();
        c->opened.start();
        connections_.push_back(std::move(c));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { finishConnection(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this, socket](QAbstractSocket::SocketError code) {
                    reportSocketError(socket, int(code));
                });
        updateTimer();
        log(ReceiverEvent::ClientConnected, peer);
        emit connectionCountChanged(connectionCount());
    }
}

void SheetReceiver::readFrom(QTcpSocket* socket) {
    Connection* c = find(socket);
    if (!c)
        return;
    const qint64 n = socket->bytesAvailable();
    log(ReceiverEvent::DataArrived, c->peer);
    if (n < 1)
        return;
    if (c->buffer.size() + n > limits_.maxSheetBytes) {
        dropConnection(socket, ReceiverEvent::SheetTooLarge);
        return;
    }
    c->buffer.append(socket->read(n));
    c->lastActivity.start();
}

void SheetReceiver::finishConnection(QTcpSocket* socket) {
    Connection* c = find(socket);
    if (!c)
        return;
    // Bytes that came together with the close may not have been announced yet.
    if (socket->bytesAvailable() > 0) {
        readFrom(socket);
        c = find(socket);
        if (!c)
            return; // dropped: the last bytes broke the size limit
    }
    // Forget the connection before anyone hears of the sheet: a handler may
    // well close the receiver.
    const QString peer = c->peer;
    const QByteArray bytes = c->buffer;
    const bool delivered = c->delivered;
    forget(socket);
    if (!bytes.isEmpty() && !delivered)
        deliver(
            peer, bytes,
            DecodeSheet(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
    log(ReceiverEvent::ClientDisconnected, peer);
}

bool SheetReceiver::deliver(const QString& peer, const QByteArray& bytes,
                            const DecodedSheet& sheet) {
    ReceivedSheet received;
    received.Bytes = bytes;
    received.Peer = peer;
    received.Sheet = sheet;
    applied_ = true;
    emit sheetReceived(received);
    if (received.Sheet.IdentifierOk && !received.Sheet.EndMarkerOk)
        log(ReceiverEvent::EndMarkerWrong);
    else if (received.Sheet.IdentifierOk && applied_)
        log(ReceiverEvent::SheetApplied);
    return applied_;
}

bool SheetReceiver::deliverIfComplete(Connection& c) {
    if (c.delivered || c.buffer.isEmpty() || c.buffer.size() == c.checkedSize)
        return true;
    // Decoded once per pause in the data, not on every tick.
    c.checkedSize = c.buffer.size();
    const DecodedSheet sheet =
        DecodeSheet(std::string_view(c.buffer.constData(), static_cast<size_t>(c.buffer.size())));
    if (!sheet.IdentifierOk || !sheet.EndMarkerOk)
        return true; // not complete: decoded when the sender closes
    c.delivered = true;
    QTcpSocket* socket = c.socket;
    const QString peer = c.peer;
    const QByteArray bytes = c.buffer;
    const bool stored = deliver(peer, bytes, sheet);
    // A handler may have closed the receiver meanwhile.
    if (!find(socket))
        return false;
    if (!stored) {
        // No "A": the device must not count the sheet as delivered.
        dropConnection(socket, ReceiverEvent::SheetNotStored);
        return false;
    }
    return true;
}

void SheetReceiver::reportSocketError(QTcpSocket* socket, int code) {
    // A sender closing its side is how every sheet ends, not an error.
    if (code == QAbstractSocket::RemoteHostClosedError || !find(socket))
        return;
    log(ReceiverEvent::SocketError, QString::number(code));
}

void SheetReceiver::idleTick() {
    std::vector<std::pair<QTcpSocket*, ReceiverEvent>> drop;
    std::vector<QTcpSocket*> quiet;
    for (auto& c : connections_) {
        const qint64 quietMs = c->lastActivity.elapsed();
        const qint64 openMs = c->opened.elapsed();
        if (quietMs >= limits_.silenceTimeoutMs) {
            drop.emplace_back(c->socket, ReceiverEvent::ConnectionSilent);
        } else if (openMs >= limits_.deadlineMs) {
            drop.emplace_back(c->socket, ReceiverEvent::ConnectionTooSlow);
        } else if (!c->delivered && openMs >= limits_.minRateAfterMs &&
                   c->buffer.size() * 1000 < qint64(limits_.minBytesPerSecond) * openMs) {
            drop.emplace_back(c->socket, ReceiverEvent::ConnectionTooSlow);
        } else if (quietMs > limits_.idleAfterMs) {
            quiet.push_back(c->socket);
        }
    }
    for (const auto& [socket, event] : drop)
        dropConnection(socket, event);
    // Handing a sheet over runs handlers, which may drop or add connections:
    // each socket is looked up again.
    for (QTcpSocket* socket : quiet) {
        Connection* c = find(socket);
        if (!c || !deliverIfComplete(*c))
            continue;
        c = find(socket);
        if (!c)
            continue;
        c->socket->write("A", 1);
        emit idleSignalSent(c->peer);
    }
}

void SheetReceiver::dropConnection(QTcpSocket* socket, ReceiverEvent event) {
    Connection* c = find(socket);
    if (!c)
        return;
    const QString peer = c->peer;
    if (event != ReceiverEvent::ClientDisconnected)
        log(event, peer);
    socket->disconnect(this); // no disconnected() handling: nothing is decoded
    socket->abort();
    log(ReceiverEvent::ClientDisconnected, peer);
    forget(socket);
}

void SheetReceiver::forget(QTcpSocket* socket) {
    auto it = std::find_if(connections_.begin(), connections_.end(),
                           [socket](const auto& c) { return c->socket == socket; });
    if (it == connections_.end())
        return;
    connections_.erase(it);
    socket->disconnect(this);
    socket->deleteLater();
    updateTimer();
    emit connectionCountChanged(connectionCount());
}

SheetReceiver::Connection* SheetReceiver::find(QTcpSocket* socket) {
    for (auto& c : connections_)
        if (c->socket == socket)
            return c.get();
    return nullptr;
}

void SheetReceiver::log(ReceiverEvent event, const QString& detail) {
    const DateTime now = NowDateTime();
    emit logged(now, event, detail);
    if (isSignalConnected(QMetaMethod::fromSignal(&SheetReceiver::logLine)))
        emit logLine(QString::fromStdString(ReceiverLogLine(now, event, detail.toStdString())));
}

void SheetReceiver::updateTimer() {
    if (connections_.empty())
        idleTimer_->stop();
    else if (!idleTimer_->isActive())
        idleTimer_->start();
}
