#pragma once

#include "base/DateTime.h"
#include "receiver/ReceiverLog.h"
#include "receiver/qt/ReceivedSheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The window's link to the sheet receiver. The receiver, and with it
// QtNetwork, lives in a module of its own that is loaded when the link is
// first needed (the receiver started, the synchronisation tab shown):
// linked into the program, QtNetwork and the libraries it pulls in
// (Kerberos, libproxy) cost every start several milliseconds, for a
// receiver most starts never run.
//
// The interface is all inline: the program and the module each have it whole
// and need no symbol of the other.
class ReceiverLink {
public:
    struct Handlers {
        // A log entry, to be worded in the program's language.
        std::function<void(DateTime when, ReceiverEvent event, const QString& detail)> Log;
        // A sender closed its connection after sending; true when the sheet
        // was applied or stored (the log then says it was applied).
        std::function<bool(const ReceivedSheet& sheet)> SheetReceived;
        std::function<void(bool listening)> ListeningChanged;
    };

    // Why the last Listen failed.
    enum class ListenError { AddressInUse, Access, Other };

    virtual ~ReceiverLink() = default;

    // Listens on the port on every address; false when it cannot (see
    // LastError and ErrorText), with a log entry.
    virtual bool Listen(quint16 port) = 0;
    // Stops listening; connections still open are dropped.
    virtual void Close() = 0;
    virtual bool IsListening() const = 0;
    virtual quint16 Port() const = 0;
    virtual ListenError LastError() const = 0;
    virtual QString ErrorText() const = 0;
    // The addresses a sender on the network can reach this computer at.
    virtual QStringList ReachableAddresses() const = 0;
};

// What the module exports, and the version of the interface above: a module
// built from other sources than the program is refused.
constexpr int ReceiverLinkVersion = 1;
using MakeReceiverLinkFn = ReceiverLink* (*)(int version, const ReceiverLink::Handlers& handlers);
constexpr const char* MakeReceiverLinkSymbol = "QuistraMakeReceiverLink";
constexpr const char* ReceiverModuleName = "libquistra-receiver.so";

// Loads the module (once) and makes a link; null when the module cannot be
// loaded, with the reason in error.
std::unique_ptr<ReceiverLink> MakeReceiverLink(const ReceiverLink::Handlers& handlers,
                                               QString& error);

// The folder the module is looked for in; by default the module folder of
// an installation, relative to the program's folder (the build puts it at
// the same place relative to the window program). Tests point it at their
// build's module.
void SetReceiverModuleFolder(const QString& folder);
