// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games on the local network for the window: the hosted game's announcement and the list of games
// found, over the network module's Avahi side (net/NetDiscovery.h), loaded when first needed.
#include "net/Announcement.h"

#include <QObject>
#include <memory>

class TNetAnnouncer;
class TNetBrowser;

class TGameAnnouncer {
  public:
    TGameAnnouncer();
    ~TGameAnnouncer();
    // Nothing is announced when the module cannot be had: the game is played as without it.
    void Announce(const TGameAnnouncement& announcement, quint16 port);
    void Withdraw();

  private:
    std::unique_ptr<TNetAnnouncer> Module;
};

class TGameBrowser : public QObject {
    Q_OBJECT
  public:
    explicit TGameBrowser(QObject* parent = nullptr);
    ~TGameBrowser() override;

    const std::vector<TFoundGame>& Games() const { return List.All(); }
    // Why no game can be found now, in Czech; "" while browsing works.
    QString Problem() const { return ProblemText; }

  signals:
    // The games or the problem changed.
    void Changed();

  private:
    TFoundGames List;
    QString ProblemText;
    std::unique_ptr<TNetBrowser> Module;
};
