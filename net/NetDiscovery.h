// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games on the local network, found without typing an address: DNS-SD services of type
// NetServiceType announced and browsed through the Avahi daemon. Avahi's client library lives in the
// network module (loaded on first use, like the sockets); the program sees only these two interfaces.
// Everything they report happens in the event loop of the thread that made them, never in another
// thread. What the module reports comes from the network: the program checks it (net/Announcement).
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

inline constexpr char NetServiceType[] = "_flotix._tcp";

// One service as resolved: the key names it among the others (interface, protocol, name, domain).
struct TNetServiceFound {
    QByteArray Key;
    QByteArray Name; // the service's instance name, UTF-8 as it came
    QString Address;
    quint16 Port = 0;
    QList<QByteArray> Txt; // the TXT record's strings as they came, "key=value"
};

struct TNetBrowserEvents {
    // A service was resolved, or resolved anew with other values.
    std::function<void(const TNetServiceFound& service)> Found;
    std::function<void(const QByteArray& key)> Gone;
    // Why nothing can be found now, in Czech (the daemon is not running, ...); "" once browsing works.
    std::function<void(const QString& problem)> Trouble;
};

// The game this copy hosts, announced until Withdraw or the object goes. Without the daemon nothing is
// announced and the game is played as without the announcement; a daemon that comes later gets it.
class TNetAnnouncer {
  public:
    virtual ~TNetAnnouncer() = default;
    virtual void Announce(const QString& name, quint16 port, const QList<QByteArray>& txt) = 0;
    virtual void Withdraw() = 0;
};

// Browses from its making until it goes; services beyond `limit` at once are not resolved.
class TNetBrowser {
  public:
    virtual ~TNetBrowser() = default;
};

// The module's entry points, by these names.
using TCreateNetAnnouncer = TNetAnnouncer* (*)();
inline constexpr char CreateNetAnnouncerFunction[] = "FlotixCreateNetAnnouncer";
using TCreateNetBrowser = TNetBrowser* (*)(int limit, const TNetBrowserEvents* events);
inline constexpr char CreateNetBrowserFunction[] = "FlotixCreateNetBrowser";
