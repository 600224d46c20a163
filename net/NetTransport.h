// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sockets behind a TNetLink. They live in the network module (Qt Network), which the link loads
// the first time a game is hosted or joined; the link keeps the settings (gate, replies, time
// limits) and the module reads them from it.
#include "net/NetMove.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct TNetLinkSettings;

// What the sockets tell the link; the link turns each into its signal of the same name.
struct TNetEvents {
    std::function<void(const QByteArray& first)> Connected;
    std::function<void(const QByteArray& bytes)> Received;
    std::function<void(const QString& reason)> Lost;
    std::function<void(const QString& reason)> HostingFailed;
};

class TNetTransport {
  public:
    virtual ~TNetTransport() = default;
    virtual bool Host(quint16 port, bool loopbackOnly) = 0;
    virtual quint16 Port() const = 0;
    virtual bool Hosting() const = 0;
    virtual void Join(const QString& host, quint16 port) = 0;
    virtual void Close() = 0;
    virtual void StopHosting() = 0;
    virtual bool IsConnected() const = 0;
    virtual void Send(const QByteArray& bytes) = 0;
    virtual QString Error() const = 0;
    virtual void SetReplyOwed(bool owed) = 0;
    virtual void SetMoveOwed(TNetMove move) = 0;
    virtual void Tick(qint64 nowMs) = 0;
};

// The module's entry points, by these names.
using TCreateNetTransport = TNetTransport* (*)(const TNetLinkSettings* settings, const TNetEvents* events);
inline constexpr char CreateNetTransportFunction[] = "FlotixCreateNetTransport";
using TLocalAddresses = void (*)(QStringList* out);
inline constexpr char LocalAddressesFunction[] = "FlotixLocalAddresses";
