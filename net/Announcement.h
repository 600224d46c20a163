// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a hosting copy tells the local network of its game, and what a joining copy makes of what it
// hears. The record is DNS-SD TXT, "key=value" strings:
//   v=       the protocol version the game is played at (the version of the host's hello)
//   f=       the extensions the host reads, decimal (as its hello names them)
//   variant= the game variant's name
//   name=    the host player's name
//   code=    1 when a game code is needed to join (the code itself never goes out)
//   wait=    1 while the game waits for a player
// Whatever is heard is untrusted: every text is cut short and made plain (no control or format
// characters, nothing that is not valid UTF-8), a game this copy cannot play is kept with the
// reason, one that cannot be joined at all (no address or port) is dropped, and the list holds at
// most NetMaxFoundGames.
#include "net/NetDiscovery.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

constexpr int NetMaxFoundGames = 50;
// Games held beyond those shown, to take a place that frees; the browser resolves no more at once.
constexpr int NetMaxHeardGames = 2 * NetMaxFoundGames;
constexpr int NetMaxShownName = 32;    // characters of a host player's name shown
constexpr int NetMaxShownVariant = 40; // and of a variant's
constexpr int NetMaxServiceBytes = 63; // a DNS-SD instance name's limit

struct TGameAnnouncement {
    int Version = 0;
    uint32_t Features = 0;
    QString Variant;
    QString HostName;
    bool CodeNeeded = true;
    bool Waiting = true;
};

// The TXT strings of an announcement, and the service's instance name (the host's name and the
// game's, cut to what DNS-SD carries).
QList<QByteArray> AnnouncementTxt(const TGameAnnouncement& announcement);
QString AnnouncementServiceName(const TGameAnnouncement& announcement);

// A game heard on the network, made fit to show.
struct TFoundGame {
    QByteArray Key;
    QString HostName; // the TXT name, else the service's name
    QString Variant;  // as it came ("" when not said); the window shows it through ShownVariantName
    QString Address;
    quint16 Port = 0;
    bool CodeNeeded = true;
    // Empty when this copy can join it; else why not, in Czech.
    QString Problem;
};

// Plain text of at most maxChars characters from untrusted bytes: invalid UTF-8, control, format
// and private characters dropped, runs of spaces made one, ends trimmed, never a half character.
QString PlainNetText(const QByteArray& bytes, int maxChars);

// The game a resolved service announces; false when it cannot be shown (no address or port).
bool ReadFoundGame(const TNetServiceFound& service, TFoundGame& game);

// The games shown in the join dialog, in the order they were found; a game heard while the list is
// full waits (up to NetMaxHeardGames in all) and is shown when a place frees.
class TFoundGames {
  public:
    // A new game or new values of a known one; true when what is shown changed. A service that cannot
    // be shown is not kept (a known one then leaves).
    bool Found(const TNetServiceFound& service);
    // True when what is shown changed.
    bool Gone(const QByteArray& key);
    void Clear() {
        Games.clear();
        Waiting.clear();
    }
    const std::vector<TFoundGame>& All() const { return Games; }

  private:
    std::vector<TFoundGame> Games;
    std::vector<TFoundGame> Waiting;
};
