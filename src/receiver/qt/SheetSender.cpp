#include "receiver/qt/SheetSender.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

SheetSender::SheetSender(QObject* parent) : QObject(parent), timeout_(new QTimer(this)) {
    qRegisterMetaType<SendResult>();
    timeout_->setSingleShot(true);
    connect(timeout_, &QTimer::timeout, this,
            [this] { finish(false, QStringLiteral("no answer from the receiver in time")); });
}

bool SheetSender::send(const QString& host, quint16 port, const QByteArray& sheet, int timeoutMs) {
    if (socket_)
        return false;
    result_ = SendResult{};
    total_ = sheet.size();
    closing_ = false;
    socket_ = new QTcpSocket(this);
    QTcpSocket* socket = socket_;
    connect(socket, &QTcpSocket::connected, this, [socket, sheet] { socket->write(sheet); });
    connect(socket, &QTcpSocket::bytesWritten, this, &SheetSender::onBytesWritten);
    connect(socket, &QTcpSocket::readyRead, this, &SheetSender::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &SheetSender::onDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &SheetSender::onError);
    timeout_->start(timeoutMs);
    socket->connectToHost(host, port);
    return true;
}

void SheetSender::onBytesWritten(qint64 n) {
    result_.bytesSent += n;
}

void SheetSender::onReadyRead() {
    if (!socket_)
        return;
    const QByteArray answer = socket_->readAll();
    // An idle signal before our last byte left only means the receiver waited
    // on the network; it keeps signalling, so wait for the next one.
    if (answer.contains('A') && result_.bytesSent == total_ && !closing_) {
        result_.idleSeen = true;
        closing_ = true;
        socket_->disconnectFromHost();
    }
}

void SheetSender::onDisconnected() {
    closed();
}

void SheetSender::onError() {
    if (!socket_)
        return;
    // The receiver closing (or resetting) the connection shows up as an error.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError) {
        closed();
        return;
    }
    finish(false, socket_->errorString());
}

void SheetSender::closed() {
    if (!socket_)
        return;
    if (closing_) {
        finish(true);
        return;
    }
    // Our receiver never closes a connection that is still sending or waiting:
    // closing first means it refused the sheet (too large, too many senders,
    // silent too long), whether or not all bytes had left this machine.
    result_.closedByReceiver = true;
    finish(
        false,
        result_.bytesSent == total_
            ? QStringLiteral("the receiver closed the connection without confirming the sheet")
            : QStringLiteral("the receiver closed the connection before the whole sheet was sent"));
}

void SheetSender::finish(bool ok, const QString& error) {
    if (!socket_)
        return;
    timeout_->stop();
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    result_.ok = ok;
    result_.error = error.toStdString();
    emit finished(result_);
}

SendResult SendSheet(const QString& host, quint16 port, const QByteArray& sheet, int timeoutMs) {
    SheetSender sender;
    QEventLoop loop;
    SendResult result;
    bool done = false;
    QObject::connect(&sender, &SheetSender::finished, &loop, [&](const SendResult& r) {
        result = r;
        done = true;
        loop.quit();
    });
    sender.send(host, port, sheet, timeoutMs);
    if (!done)
        loop.exec();
    return result;
}
