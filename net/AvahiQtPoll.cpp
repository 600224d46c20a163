// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/AvahiQtPoll.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <sys/time.h>

// Avahi may free a watch or a timeout from inside its own callback: the Qt object whose signal is
// being delivered then goes with deleteLater, and nothing touches the record after the callback.
struct AvahiWatch {
    int Fd;
    AvahiWatchCallback Callback;
    void* UserData;
    QSocketNotifier* Read = nullptr;
    QSocketNotifier* Write = nullptr;
    AvahiWatchEvent Happened = AvahiWatchEvent(0);
};

struct AvahiTimeout {
    AvahiTimeoutCallback Callback;
    void* UserData;
    QTimer* Timer = nullptr;
};

namespace {
void Deliver(AvahiWatch* w, AvahiWatchEvent event) {
    w->Happened = event;
    w->Callback(w, w->Fd, event, w->UserData);
}

void WatchUpdate(AvahiWatch* w, AvahiWatchEvent events) {
    w->Read->setEnabled(events & AVAHI_WATCH_IN);
    w->Write->setEnabled(events & AVAHI_WATCH_OUT);
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback,
                     void* userData) {
    auto* w = new AvahiWatch{fd, callback, userData};
    // A hang-up or an error wakes the read notifier: Qt's poll reports it as readable.
    w->Read = new QSocketNotifier(fd, QSocketNotifier::Read);
    w->Write = new QSocketNotifier(fd, QSocketNotifier::Write);
    QObject::connect(w->Read, &QSocketNotifier::activated, [w] { Deliver(w, AVAHI_WATCH_IN); });
    QObject::connect(w->Write, &QSocketNotifier::activated, [w] { Deliver(w, AVAHI_WATCH_OUT); });
    WatchUpdate(w, events);
    return w;
}

AvahiWatchEvent WatchGetEvents(AvahiWatch* w) {
    return w->Happened;
}

void WatchFree(AvahiWatch* w) {
    for (QSocketNotifier* notifier : {w->Read, w->Write}) {
        notifier->setEnabled(false);
        notifier->disconnect();
        notifier->deleteLater();
    }
    delete w;
}

// Avahi's times are absolute, on the clock of gettimeofday.
void TimeoutUpdate(AvahiTimeout* t, const struct timeval* tv) {
    if (!tv) {
        t->Timer->stop();
        return;
    }
    timeval now;
    gettimeofday(&now, nullptr);
    const long long ms = (tv->tv_sec - now.tv_sec) * 1000LL + (tv->tv_usec - now.tv_usec) / 1000;
    t->Timer->start(int(std::clamp(ms, 0LL, 24LL * 3600 * 1000)));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* tv, AvahiTimeoutCallback callback,
                         void* userData) {
    auto* t = new AvahiTimeout{callback, userData};
    t->Timer = new QTimer;
    t->Timer->setSingleShot(true);
    QObject::connect(t->Timer, &QTimer::timeout, [t] { t->Callback(t, t->UserData); });
    TimeoutUpdate(t, tv);
    return t;
}

void TimeoutFree(AvahiTimeout* t) {
    t->Timer->stop();
    t->Timer->disconnect();
    t->Timer->deleteLater();
    delete t;
}
} // namespace

TAvahiQtPoll::TAvahiQtPoll() {
    Table.userdata = this;
    Table.watch_new = WatchNew;
    Table.watch_update = WatchUpdate;
    Table.watch_get_events = WatchGetEvents;
    Table.watch_free = WatchFree;
    Table.timeout_new = TimeoutNew;
    Table.timeout_update = TimeoutUpdate;
    Table.timeout_free = TimeoutFree;
}
