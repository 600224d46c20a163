// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetLink.h"

#include "modules/Modules.h"
#include "net/NetTransport.h"

#include <QTimer>

// Forwards calls on the link to a transport object that a separately loaded module creates. The
// first Host or Join obtains it through HaveTransport and it then stays for the link's lifetime;
// before that Port answers 0, the state queries answer false and commands do nothing. What the
// transport reports returns through four callbacks, each emitted again as a signal of the link.
TNetLink::TNetLink(QObject* parent) : QObject(parent) {}

// The transport closes its connection as it goes.
TNetLink::~TNetLink() = default;

bool TNetLink::HaveTransport() {
    if (Transport) return true;
    auto create = reinterpret_cast<TCreateNetTransport>(
        ModuleFunction(NetModuleName, CreateNetTransportFunction, &LastError));
    if (!create) return false;
    TNetEvents events;
    events.Connected = [this](const QByteArray& first) { emit Connected(first); };
    events.Received = [this](const QByteArray& bytes) { emit Received(bytes); };
    events.Lost = [this](const QString& reason) { emit Lost(reason); };
    events.HostingFailed = [this](const QString& reason) { emit HostingFailed(reason); };
    // The link passes itself as its TNetLinkSettings base. The events object is a local, so its
    // address is valid only until this function returns.
    Transport.reset(create(this, &events));
    return true;
}

bool TNetLink::Host(quint16 port, bool loopbackOnly) {
    return HaveTransport() && Transport->Host(port, loopbackOnly);
}

quint16 TNetLink::Port() const {
    return Transport ? Transport->Port() : 0;
}

bool TNetLink::Hosting() const {
    return Transport && Transport->Hosting();
}

void TNetLink::Join(const QString& host, quint16 port) {
    // When the module cannot be had, Lost arrives only after Join has returned. The reason is
    // captured by value, and with the link as context the pending call is dropped if the link is
    // destroyed first.
    if (HaveTransport()) {
        Transport->Join(host, port);
        return;
    }
    // Reported as a failed connection is, from the event loop.
    QTimer::singleShot(0, this, [this, reason = LastError] { emit Lost(reason); });
}

void TNetLink::Close() {
    if (Transport) Transport->Close();
}

void TNetLink::StopHosting() {
    if (Transport) Transport->StopHosting();
}

bool TNetLink::IsConnected() const {
    return Transport && Transport->IsConnected();
}

void TNetLink::Send(const QByteArray& bytes) {
    if (Transport) Transport->Send(bytes);
}

QString TNetLink::Error() const {
    // LastError matters only while there is no transport, after a failed load.
    return Transport ? Transport->Error() : LastError;
}

void TNetLink::SetReplyOwed(bool owed) {
    if (Transport) Transport->SetReplyOwed(owed);
}

void TNetLink::SetMoveOwed(TNetMove move) {
    if (Transport) Transport->SetMoveOwed(move);
}

void TNetLink::Tick(qint64 nowMs) {
    if (Transport) Transport->Tick(nowMs);
}

QStringList LocalAddresses() {
    QStringList addresses;
    if (auto list = reinterpret_cast<TLocalAddresses>(ModuleFunction(NetModuleName, LocalAddressesFunction)))
        list(&addresses);
    return addresses;
}
