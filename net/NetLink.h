// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport of a network game: one TCP connection to one peer, carrying bytes both ways. It knows
// nothing of the messages; the caller decides from the first bytes of a newcomer whether it may stay
// (the gate), and supplies the bytes of a refusal and of a keep-alive. The sockets themselves are in
// the network module (net/NetTransport.h), loaded when a game is first hosted or joined.
#include "net/NetMove.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TNetTransport;

// What the link's sockets follow; the network module reads it through a plain pointer, so it needs
// nothing of TNetLink itself.
struct TNetLinkSettings {
    // WrongCode is a refusal that counts toward WrongCodeLimit; any other refusal closes that newcomer only.
    enum class TAdmit { NeedMore, Accept, Refuse, WrongCode };
    // Judges the bytes a newcomer sent so far; on a refusal, `reply` is written to it before it is closed.
    using TGate = std::function<TAdmit(const QByteArray& received, QByteArray& reply)>;

    TGate Gate;             // the host's judge of newcomers (none: everyone is accepted)
    QByteArray BusyReply;   // written to a newcomer while a peer is already connected
    QByteArray KeepAlive;   // sent after KeepAliveMs without anything sent
    int KeepAliveMs = 5000; // a person may think long; the peer still hears from us
    int SilenceMs = 20000;  // nothing heard for this long: the peer is gone
    // A reply owed for this long (counted from when it became owed, whatever keep-alives come
    // meanwhile) and joining, the connection included: the peer is gone.
    int ReplyMs = 10000;
    // The time the peer's person has for a move it owes (TNetMove: a shot on its turn, its fleet
    // placed), counted from when the move became owed, whatever keep-alives come meanwhile. A person
    // seldom needs a minute for a shot or a few for a fleet placed by hand, so these spare anyone who
    // thinks, yet a peer whose program only keeps the connection alive cannot stall the game for ever.
    int ShotMs = 3 * 60 * 1000;
    int FleetMs = 15 * 60 * 1000;
    int NewcomerMs = 5000;  // a newcomer whose first bytes have not been judged by then is closed
    int NewcomerLimit = 4;  // newcomers judged at once; connections beyond them are closed at once
    int WrongCodeLimit = 3; // newcomers with a wrong game code that end the hosting
    // Bytes handed to Received per turn of the event loop (the rest follows on the next turns), so a
    // peer flooding small frames cannot hold the window up (a frame has 3 bytes at least).
    int SliceBytes = 4096;
};

class TNetLink : public QObject, public TNetLinkSettings {
    Q_OBJECT
  public:
    explicit TNetLink(QObject* parent = nullptr);
    ~TNetLink() override;

    // Listening for one peer on every address of this computer, or on the loopback address only;
    // false (with Error()) when the port cannot be had. Port 0 picks a free one.
    bool Host(quint16 port, bool loopbackOnly = false);
    quint16 Port() const;
    bool Hosting() const;
    // Connecting to a host; Connected or Lost follows. The host owes its answer from here: until the
    // caller's SetReplyOwed(false) the connection and the host's hello are bounded by ReplyMs.
    void Join(const QString& host, quint16 port);
    // Closes the connection and the listening socket, without any signal.
    void Close();
    // Stops listening (the peer, if any, stays).
    void StopHosting();

    bool IsConnected() const;
    void Send(const QByteArray& bytes);
    QString Error() const;

    // true: the peer owes a reply from now on (a new one, also when one was owed before), and has
    // ReplyMs for it whatever else it sends; false: nothing is owed, only silence ends the connection.
    void SetReplyOwed(bool owed);
    // The move the peer's person owes from now on (a new one, also when the same kind was owed
    // before), bounded by ShotMs or FleetMs; None: no move is owed. Apart from SetReplyOwed.
    void SetMoveOwed(TNetMove move);
    // The keep-alive and silence check; the link's own timer calls it (tests call it directly).
    void Tick(qint64 nowMs);

  signals:
    // A peer was accepted (host) or the connection was made (joiner). `first` holds the bytes the gate
    // judged, which belong to the conversation.
    void Connected(const QByteArray& first);
    // At most SliceBytes at a time, one delivery per turn of the event loop.
    void Received(const QByteArray& bytes);
    // The connection ended by itself: closed, reset, silent too long. The text is Czech.
    void Lost(const QString& reason);
    // Hosting ended without a peer (too many refused newcomers).
    void HostingFailed(const QString& reason);

  private:
    // Loads the network module on first use; false (with Error()) when it cannot be had.
    bool HaveTransport();

    std::unique_ptr<TNetTransport> Transport;
    QString LastError;
};

// The addresses another computer may reach this one at: IPv4 first, loopback last; empty when the
// network module cannot be had.
QStringList LocalAddresses();
