// The receiver module: the sheet receiver and QtNetwork behind the window's
// ReceiverLink, loaded by the window program when first needed.
#include "receiver/qt/HostAddresses.h"
#include "receiver/qt/SheetReceiver.h"
#include "ui/sync/ReceiverLink.h"

#include <QAbstractSocket>

namespace {

class NetworkReceiverLink final : public ReceiverLink {
public:
    explicit NetworkReceiverLink(const Handlers& handlers) : On(handlers) {
        QObject::connect(&Receiver, &SheetReceiver::logged,
                         [this](DateTime when, ReceiverEvent event, const QString& detail) {
                             if (On.Log)
                                 On.Log(when, event, detail);
                         });
        // Directly connected, as markNotApplied asks.
        QObject::connect(&Receiver, &SheetReceiver::sheetReceived,
                         [this](const ReceivedSheet& sheet) {
                             if (On.SheetReceived && !On.SheetReceived(sheet))
                                 Receiver.markNotApplied();
                         });
        QObject::connect(&Receiver, &SheetReceiver::listeningChanged, [this](bool listening) {
            if (On.ListeningChanged)
                On.ListeningChanged(listening);
        });
    }
    ~NetworkReceiverLink() override {
        // Nothing reaches the window while the receiver goes.
        Receiver.disconnect();
    }

    bool Listen(quint16 port) override { return Receiver.listen(port); }
    void Close() override { Receiver.close(); }
    bool IsListening() const override { return Receiver.isListening(); }
    quint16 Port() const override { return Receiver.serverPort(); }
    ListenError LastError() const override {
        switch (Receiver.serverError()) {
        case QAbstractSocket::AddressInUseError:
            return ListenError::AddressInUse;
        case QAbstractSocket::SocketAccessError:
            return ListenError::Access;
        default:
            return ListenError::Other;
        }
    }
    QString ErrorText() const override { return Receiver.errorString(); }
    QStringList ReachableAddresses() const override { return ReachableHostAddresses(); }

private:
    Handlers On;
    SheetReceiver Receiver;
};

} // namespace

extern "C" Q_DECL_EXPORT ReceiverLink*
QuistraMakeReceiverLink(int version, const ReceiverLink::Handlers& handlers) {
    if (version != ReceiverLinkVersion)
        return nullptr;
    return new NetworkReceiverLink(handlers);
}
