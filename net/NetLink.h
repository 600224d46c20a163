// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport of a network game: one TCP connection to one peer, carrying bytes both ways. It knows
// nothing of the messages; the caller decides from the first bytes of a newcomer whether it may stay
// (the gate), and supplies the bytes of a refusal and of a keep-alive. The sockets themselves are in
// the network module (net/NetTransport.h), loaded when a game is first hosted or joined.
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
    enum class TAdmit { NeedMore, Accept, Refuse };
    // Judges the bytes a newcomer sent so far; on Refuse, `reply` is written to it before it is closed.
    using TGate = std::function<TAdmit(const QByteArray& received, QByteArray& reply)>;

    TGate Gate;             // the host's judge of newcomers (none: everyone is accepted)
    QByteArray BusyReply;   // written to a newcomer while a peer is already connected
    QByteArray KeepAlive;   // sent after KeepAliveMs without anything sent
    int KeepAliveMs = 5000; // a person may think long; the peer still hears from us
    int SilenceMs = 20000;  // nothing heard for this long: the peer is gone
    int ReplyMs = 10000;    // nothing heard for this long while a reply is owed: the peer is gone
    int WrongCodeLimit = 3; // refused newcomers that end the hosting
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
    // Connecting to a host; Connected or Lost follows.
    void Join(const QString& host, quint16 port);
    // Closes the connection and the listening socket, without any signal.
    void Close();
    // Stops listening (the peer, if any, stays).
    void StopHosting();

    bool IsConnected() const;
    void Send(const QByteArray& bytes);
    QString Error() const;

    // A reply is owed by the peer (a shot was sent): silence is judged by ReplyMs meanwhile.
    void SetReplyOwed(bool owed);
    // The keep-alive and silence check; the link's own timer calls it (tests call it directly).
    void Tick(qint64 nowMs);

  signals:
    // A peer was accepted (host) or the connection was made (joiner). `first` holds the bytes the gate
    // judged, which belong to the conversation.
    void Connected(const QByteArray& first);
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
