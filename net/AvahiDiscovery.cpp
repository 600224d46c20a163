// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network module's half of finding games on the local network: the announcement and the browser
// over Avahi's client library, driven by the Qt event loop (net/AvahiQtPoll). Without the library at
// build time both say so instead.
#include "net/NetDiscovery.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#ifdef FLOTIX_HAVE_AVAHI

#include "net/AvahiQtPoll.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include <algorithm>
#include <deque>
#include <map>

namespace {
QString NoDaemonText() {
    return QCoreApplication::translate("Discovery",
                                       "Služba Avahi na tomto počítači neběží, hry v místní síti nelze "
                                       "vyhledat. Adresu napište.");
}

// A client that could not be made at all (no system bus) is tried again this often.
constexpr int RetryMs = 2000;
// Services heard while `limit` are being resolved wait, but no more than these: a flood of
// announcements costs a bounded memory.
constexpr size_t MaxWaiting = 1000;

QString FailureText(int error) {
    if (error == AVAHI_ERR_NO_DAEMON || error == AVAHI_ERR_DISCONNECTED || error == AVAHI_ERR_DBUS_ERROR)
        return NoDaemonText();
    // Avahi's own text is English and technical; the person learns what it means for the game.
    return QCoreApplication::translate("Discovery",
                                       "Hledání her v místní síti selhalo (Avahi: %1). Adresu napište.")
        .arg(QString::fromUtf8(avahi_strerror(error)));
}

// One Avahi client on the event loop, made anew while the daemon cannot be reached. NO_FAIL keeps it
// waiting for a daemon that is not (or no longer) running instead of failing, so a daemon started or
// restarted later is used without anything done here.
class TAvahiClient {
  public:
    using TState = std::function<void(AvahiClient* client, AvahiClientState state)>;
    explicit TAvahiClient(TState state) : OnState(std::move(state)) {
        Retry.setSingleShot(true);
        Retry.setInterval(RetryMs);
        QObject::connect(&Retry, &QTimer::timeout, [this] { Make(); });
    }
    ~TAvahiClient() {
        if (Client) avahi_client_free(Client);
    }
    // A failed client goes only here, never inside its own callback.
    void Make() {
        if (Client) avahi_client_free(Client);
        Client = nullptr;
        int error = 0;
        // The callback runs already inside avahi_client_new, before it returns the client.
        AvahiClient* made = avahi_client_new(Poll.Api(), AVAHI_CLIENT_NO_FAIL, StateChanged, this, &error);
        if (!made) {
            LastError = error;
            OnState(nullptr, AVAHI_CLIENT_FAILURE);
            Retry.start();
            return;
        }
        Client = made;
    }
    // Neither client nor retries until the next Make.
    void Stop() {
        Retry.stop();
        if (Client) avahi_client_free(Client);
        Client = nullptr;
    }
    bool Retrying() const { return Retry.isActive(); }
    bool Running() const { return Client && avahi_client_get_state(Client) == AVAHI_CLIENT_S_RUNNING; }
    AvahiClient* Client = nullptr;
    int LastError = 0;

  private:
    static void StateChanged(AvahiClient* client, AvahiClientState state, void* self) {
        auto* me = static_cast<TAvahiClient*>(self);
        if (state == AVAHI_CLIENT_FAILURE) {
            me->LastError = avahi_client_errno(client);
            me->Retry.start();
        }
        me->OnState(client, state);
    }
    TAvahiQtPoll Poll;
    TState OnState;
    QTimer Retry;
};

class TAvahiAnnouncer : public TNetAnnouncer {
  public:
    TAvahiAnnouncer()
        : Client([this](AvahiClient* client, AvahiClientState state) { State(client, state); }) {
        // Registered again outside the callback that reported the collision.
        Again.setSingleShot(true);
        QObject::connect(&Again, &QTimer::timeout, [this] {
            if (Wanted && Client.Running()) Register(Client.Client);
        });
    }
    ~TAvahiAnnouncer() override { Withdraw(); }

    void Announce(const QString& name, quint16 port, const QList<QByteArray>& txt) override {
        Name = name.toUtf8();
        Port = port;
        Txt = txt;
        Wanted = true;
        if (!Client.Client && !Client.Retrying())
            Client.Make();
        else if (Client.Running())
            Register(Client.Client);
    }
    void Withdraw() override {
        Wanted = false;
        // Freeing the group takes the service off the network at once; without a game to announce
        // nothing of Avahi is kept (nor tried again where the daemon cannot be reached).
        if (Group) avahi_entry_group_free(Group);
        Group = nullptr;
        Client.Stop();
    }

  private:
    void State(AvahiClient* client, AvahiClientState state) {
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            if (Wanted) Register(client);
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            // The host's own name is being settled: the service is registered again once it runs.
            if (Group) avahi_entry_group_reset(Group);
            break;
        case AVAHI_CLIENT_CONNECTING:
            // The daemon went: its groups went with it.
            if (Group) avahi_entry_group_free(Group);
            Group = nullptr;
            break;
        case AVAHI_CLIENT_FAILURE:
            if (Group) avahi_entry_group_free(Group);
            Group = nullptr;
            break;
        }
    }
    void Register(AvahiClient* client) {
        if (!Group) Group = avahi_entry_group_new(client, GroupChanged, this);
        if (!Group) return;
        avahi_entry_group_reset(Group);
        AvahiStringList* list = nullptr;
        for (const QByteArray& item : std::as_const(Txt))
            list = avahi_string_list_add_arbitrary(list, reinterpret_cast<const uint8_t*>(item.constData()),
                                                   size_t(item.size()));
        // The list is built backwards: turned round, the record keeps the order it was given in.
        list = avahi_string_list_reverse(list);
        int error = avahi_entry_group_add_service_strlst(Group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                         AvahiPublishFlags(0), Name.constData(),
                                                         NetServiceType, nullptr, nullptr, Port, list);
        avahi_string_list_free(list);
        if (error == AVAHI_ERR_COLLISION) {
            Rename();
            return;
        }
        if (error == 0) avahi_entry_group_commit(Group);
    }
    // Another service on the network has the name: "Name #2" and on.
    void Rename() {
        char* other = avahi_alternative_service_name(Name.constData());
        Name = other;
        avahi_free(other);
        Again.start();
    }
    static void GroupChanged(AvahiEntryGroup*, AvahiEntryGroupState state, void* self) {
        if (state == AVAHI_ENTRY_GROUP_COLLISION) static_cast<TAvahiAnnouncer*>(self)->Rename();
    }

    TAvahiClient Client;
    QTimer Again;
    AvahiEntryGroup* Group = nullptr;
    bool Wanted = false;
    QByteArray Name;
    quint16 Port = 0;
    QList<QByteArray> Txt;
};

class TAvahiBrowser : public TNetBrowser {
  public:
    TAvahiBrowser(int limit, const TNetBrowserEvents& events)
        : Limit(limit), Events(events),
          Client([this](AvahiClient* client, AvahiClientState state) { State(client, state); }) {
        Client.Make();
    }
    ~TAvahiBrowser() override { Forget(false); }

  private:
    struct TResolving {
        TAvahiBrowser* Browser;
        QByteArray Key;
        AvahiServiceResolver* Resolver = nullptr;
    };
    struct TWaiting {
        QByteArray Key;
        AvahiIfIndex Interface;
        AvahiProtocol Protocol;
        QByteArray Name, Type, Domain;
    };

    void State(AvahiClient* client, AvahiClientState state) {
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            if (!Browser)
                Browser = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, NetServiceType,
                                                    nullptr, AvahiLookupFlags(0), Browsed, this);
            Events.Trouble(Browser ? QString() : FailureText(avahi_client_errno(client)));
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            break;
        case AVAHI_CLIENT_CONNECTING:
            Forget(true);
            Events.Trouble(NoDaemonText());
            break;
        case AVAHI_CLIENT_FAILURE:
            Forget(true);
            Events.Trouble(FailureText(Client.LastError));
            break;
        }
    }
    // Every service known so far leaves the list, and the browser goes.
    void Forget(bool tell) {
        for (auto& [key, resolving] : Resolving) {
            if (resolving->Resolver) avahi_service_resolver_free(resolving->Resolver);
            if (tell) Events.Gone(key);
        }
        Resolving.clear();
        Waiting.clear();
        if (Browser) avahi_service_browser_free(Browser);
        Browser = nullptr;
    }
    static QByteArray KeyOf(AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                            const char* domain) {
        return QByteArray::number(interface) + '/' + QByteArray::number(protocol) + '/' + QByteArray(domain) +
               '/' + QByteArray(name);
    }
    static void Browsed(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                        AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                        AvahiLookupResultFlags, void* self) {
        auto* me = static_cast<TAvahiBrowser*>(self);
        if (event == AVAHI_BROWSER_FAILURE) {
            me->Forget(true);
            me->Events.Trouble(FailureText(avahi_client_errno(me->Client.Client)));
            return;
        }
        if (event != AVAHI_BROWSER_NEW && event != AVAHI_BROWSER_REMOVE) return;
        const QByteArray key = KeyOf(interface, protocol, name, domain);
        auto waiting = std::find_if(me->Waiting.begin(), me->Waiting.end(),
                                    [&](const TWaiting& w) { return w.Key == key; });
        auto known = me->Resolving.find(key);
        if (event == AVAHI_BROWSER_REMOVE) {
            if (waiting != me->Waiting.end()) me->Waiting.erase(waiting);
            if (known == me->Resolving.end()) return;
            if (known->second->Resolver) avahi_service_resolver_free(known->second->Resolver);
            me->Resolving.erase(known);
            me->Events.Gone(key);
            me->ResolveNext();
            return;
        }
        if (known != me->Resolving.end() || waiting != me->Waiting.end()) return;
        if (me->Waiting.size() < MaxWaiting)
            me->Waiting.push_back(TWaiting{key, interface, protocol, name, type, domain});
        me->ResolveNext();
    }
    // Services are resolved in the order heard, at most Limit at once.
    void ResolveNext() {
        while (!Waiting.empty() && int(Resolving.size()) < Limit) {
            const TWaiting next = Waiting.front();
            Waiting.pop_front();
            auto resolving = std::make_unique<TResolving>(TResolving{this, next.Key});
            // The resolver stays while the service does, and reports it again when its record changes.
            resolving->Resolver = avahi_service_resolver_new(
                Client.Client, next.Interface, next.Protocol, next.Name.constData(), next.Type.constData(),
                next.Domain.constData(), AVAHI_PROTO_INET, AvahiLookupFlags(0), Resolved, resolving.get());
            if (resolving->Resolver) Resolving.emplace(next.Key, std::move(resolving));
        }
    }
    static void Resolved(AvahiServiceResolver*, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                         const char* name, const char*, const char*, const char*, const AvahiAddress* address,
                         uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags, void* self) {
        auto* resolving = static_cast<TResolving*>(self);
        TAvahiBrowser* me = resolving->Browser;
        if (event != AVAHI_RESOLVER_FOUND || !address) {
            // Not resolved in time: gone until it is announced again.
            const QByteArray key = resolving->Key;
            avahi_service_resolver_free(resolving->Resolver);
            me->Resolving.erase(key);
            me->Events.Gone(key);
            me->ResolveNext();
            return;
        }
        TNetServiceFound found;
        found.Key = resolving->Key;
        found.Name = QByteArray(name);
        char text[AVAHI_ADDRESS_STR_MAX];
        found.Address = QString::fromLatin1(avahi_address_snprint(text, sizeof text, address));
        found.Port = port;
        for (AvahiStringList* item = txt; item; item = avahi_string_list_get_next(item))
            found.Txt.append(QByteArray(reinterpret_cast<const char*>(avahi_string_list_get_text(item)),
                                        qsizetype(avahi_string_list_get_size(item))));
        me->Events.Found(found);
    }

    const int Limit;
    const TNetBrowserEvents Events;
    TAvahiClient Client;
    AvahiServiceBrowser* Browser = nullptr;
    std::map<QByteArray, std::unique_ptr<TResolving>> Resolving;
    std::deque<TWaiting> Waiting;
};
} // namespace

extern "C" Q_DECL_EXPORT TNetAnnouncer* FlotixCreateNetAnnouncer() {
    return new TAvahiAnnouncer;
}

extern "C" Q_DECL_EXPORT TNetBrowser* FlotixCreateNetBrowser(int limit, const TNetBrowserEvents* events) {
    return new TAvahiBrowser(limit, *events);
}

#else

namespace {
class TSilentAnnouncer : public TNetAnnouncer {
  public:
    void Announce(const QString&, quint16, const QList<QByteArray>&) override {}
    void Withdraw() override {}
};

class TAbsentBrowser : public TNetBrowser {
  public:
    explicit TAbsentBrowser(const TNetBrowserEvents& events) {
        // From the event loop, as a browser's news always comes.
        Tell.setSingleShot(true);
        QObject::connect(&Tell, &QTimer::timeout, [trouble = events.Trouble] {
            trouble(QCoreApplication::translate(
                "Discovery", "Tato sestava hry hledat hry v místní síti neumí (chybí knihovna Avahi). "
                             "Adresu napište."));
        });
        Tell.start(0);
    }

  private:
    QTimer Tell;
};
} // namespace

extern "C" Q_DECL_EXPORT TNetAnnouncer* FlotixCreateNetAnnouncer() {
    return new TSilentAnnouncer;
}

extern "C" Q_DECL_EXPORT TNetBrowser* FlotixCreateNetBrowser(int, const TNetBrowserEvents* events) {
    return new TAbsentBrowser(*events);
}

#endif
