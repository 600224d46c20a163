// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/LocalGames.h"

#include "modules/Modules.h"
#include "net/NetDiscovery.h"

TGameAnnouncer::TGameAnnouncer() = default;

// The module's announcer takes the service off the network as it goes.
TGameAnnouncer::~TGameAnnouncer() = default;

void TGameAnnouncer::Announce(const TGameAnnouncement& announcement, quint16 port) {
    if (!Module) {
        auto create =
            reinterpret_cast<TCreateNetAnnouncer>(ModuleFunction(NetModuleName, CreateNetAnnouncerFunction));
        if (!create) return;
        Module.reset(create());
    }
    Module->Announce(AnnouncementServiceName(announcement), port, AnnouncementTxt(announcement));
}

void TGameAnnouncer::Withdraw() {
    if (Module) Module->Withdraw();
}

TGameBrowser::TGameBrowser(QObject* parent) : QObject(parent) {
    QString error;
    auto create =
        reinterpret_cast<TCreateNetBrowser>(ModuleFunction(NetModuleName, CreateNetBrowserFunction, &error));
    if (!create) {
        ProblemText = error;
        return;
    }
    TNetBrowserEvents events;
    events.Found = [this](const TNetServiceFound& service) {
        if (List.Found(service)) emit Changed();
    };
    events.Gone = [this](const QByteArray& key) {
        if (List.Gone(key)) emit Changed();
    };
    events.Trouble = [this](const QString& problem) {
        if (!problem.isEmpty()) List.Clear();
        ProblemText = problem;
        emit Changed();
    };
    // The module may report its state already while it is being made.
    Module.reset(create(NetMaxHeardGames, &events));
}

TGameBrowser::~TGameBrowser() = default;
