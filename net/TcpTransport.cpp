// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network module: the sockets of a TNetLink over Qt Network. It is loaded when a game is first
// hosted or joined (see modules/Modules.h); the settings it follows are the link's.
#include "net/NetLink.h"
#include "net/NetTransport.h"

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// A newcomer that has not been judged after this many bytes is refused: the hello is short.
constexpr int PendingLimit = 2048;

QString SocketLossText(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Soupeř ukončil spojení.");
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Spojení bylo odmítnuto: na tomto počítači a portu nikdo hru nezaložil.");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Počítač s touto adresou nebyl nalezen.");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Soupeř neodpovídá.");
    default:
        return QStringLiteral("Spojení se soupeřem se přerušilo.");
    }
}
using TAdmit = TNetLinkSettings::TAdmit;

class TTcpTransport : public QObject, public TNetTransport {
  public:
    TTcpTransport(const TNetLinkSettings* link, const TNetEvents& events);
    ~TTcpTransport() override;

    bool Host(quint16 port, bool loopbackOnly) override;
    quint16 Port() const override;
    bool Hosting() const override;
    void Join(const QString& host, quint16 port) override;
    void Close() override;
    void StopHosting() override;
    bool IsConnected() const override;
    void Send(const QByteArray& bytes) override;
    QString Error() const override { return LastError; }
    void SetReplyOwed(bool owed) override;
    void Tick(qint64 nowMs) override;

  private:
    void NewConnection();
    void PendingData(QTcpSocket* socket);
    void Adopt(QTcpSocket* socket, const QByteArray& first);
    void DropPending(QTcpSocket* socket, const QByteArray& reply);
    void Refuse(QTcpSocket* socket, const QByteArray& reply);
    // The peer's bytes and its loss.
    void Listen(QTcpSocket* socket);
    void PeerGone(const QString& reason);
    static qint64 Now();

    const TNetLinkSettings* const Link; // the settings: gate, replies, time limits
    const TNetEvents Events;
    QTcpServer* Server = nullptr;
    QPointer<QTcpSocket> Peer;
    QList<QTcpSocket*> Pending;
    QTimer* Clock = nullptr;
    QString LastError;
    int Refused = 0;
    bool ReplyOwed = false;
    qint64 LastHeard = 0;
    qint64 LastSent = 0;
};

TTcpTransport::TTcpTransport(const TNetLinkSettings* link, const TNetEvents& events)
    : Link(link), Events(events) {
    Clock = new QTimer(this);
    Clock->setInterval(500);
    connect(Clock, &QTimer::timeout, this, [this] { Tick(Now()); });
}

TTcpTransport::~TTcpTransport() {
    Close();
}

qint64 TTcpTransport::Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

bool TTcpTransport::Host(quint16 port, bool loopbackOnly) {
    Close();
    Server = new QTcpServer(this);
    if (!Server->listen(loopbackOnly ? QHostAddress::LocalHost : QHostAddress::Any, port)) {
        LastError = QStringLiteral("Port %1 nelze otevřít: %2").arg(port).arg(Server->errorString());
        delete Server;
        Server = nullptr;
        return false;
    }
    Refused = 0;
    connect(Server, &QTcpServer::newConnection, this, &TTcpTransport::NewConnection);
    return true;
}

quint16 TTcpTransport::Port() const {
    return Server ? Server->serverPort() : 0;
}

bool TTcpTransport::Hosting() const {
    return Server && Server->isListening();
}

void TTcpTransport::Join(const QString& host, quint16 port) {
    Close();
    auto* socket = new QTcpSocket(this);
    Peer = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != Peer) return;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        LastHeard = LastSent = Now();
        Clock->start();
        Events.Connected(QByteArray());
    });
    Listen(socket);
    socket->connectToHost(host, port);
}

void TTcpTransport::Close() {
    Clock->stop();
    ReplyOwed = false;
    StopHosting();
    for (QTcpSocket* socket : std::as_const(Pending)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    Pending.clear();
    if (QTcpSocket* socket = Peer) {
        Peer = nullptr;
        socket->disconnect(this);
        // What was sent last (a farewell) still goes out before the close, also when the program
        // is ending and no event loop runs any more.
        socket->flush();
        socket->disconnectFromHost();
        socket->deleteLater();
    }
}

void TTcpTransport::StopHosting() {
    if (!Server) return;
    Server->close();
    Server->deleteLater();
    Server = nullptr;
}

bool TTcpTransport::IsConnected() const {
    return Peer && Peer->state() == QAbstractSocket::ConnectedState;
}

void TTcpTransport::Send(const QByteArray& bytes) {
    if (!IsConnected()) return;
    Peer->write(bytes);
    LastSent = Now();
}

void TTcpTransport::SetReplyOwed(bool owed) {
    if (owed && !ReplyOwed) LastHeard = Now();
    ReplyOwed = owed;
}

void TTcpTransport::Tick(qint64 nowMs) {
    if (!IsConnected()) return;
    if (nowMs - LastHeard > (ReplyOwed ? Link->ReplyMs : Link->SilenceMs)) {
        PeerGone(SocketLossText(QAbstractSocket::SocketTimeoutError));
        return;
    }
    if (!Link->KeepAlive.isEmpty() && nowMs - LastSent >= Link->KeepAliveMs) Send(Link->KeepAlive);
}

void TTcpTransport::NewConnection() {
    while (Server && Server->hasPendingConnections()) {
        QTcpSocket* socket = Server->nextPendingConnection();
        socket->setParent(this); // the server may go before the connection does
        if (Peer) {
            Refuse(socket, Link->BusyReply); // one peer per game
            continue;
        }
        Pending.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { PendingData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (Pending.removeOne(socket)) socket->deleteLater();
        });
    }
}

void TTcpTransport::PendingData(QTcpSocket* socket) {
    if (!Pending.contains(socket)) return;
    // Bytes wait in the socket until the gate has seen enough; peek keeps them there.
    const QByteArray received = socket->peek(PendingLimit + 1);
    QByteArray reply;
    TAdmit verdict = Link->Gate ? Link->Gate(received, reply) : TAdmit::Accept;
    if (verdict == TAdmit::NeedMore && received.size() > PendingLimit) verdict = TAdmit::Refuse;
    switch (verdict) {
    case TAdmit::NeedMore:
        return;
    case TAdmit::Refuse:
        DropPending(socket, reply);
        if (++Refused >= Link->WrongCodeLimit && !Peer) {
            Close();
            Events.HostingFailed(QStringLiteral("Třikrát přišel chybný kód hry, hra po síti se nezaloží."));
        }
        return;
    case TAdmit::Accept:
        Pending.removeOne(socket);
        socket->disconnect(this);
        Adopt(socket, socket->readAll());
        return;
    }
}

void TTcpTransport::DropPending(QTcpSocket* socket, const QByteArray& reply) {
    Pending.removeOne(socket);
    Refuse(socket, reply);
}

// A clear refusal, then closed; the socket goes once the close is done.
void TTcpTransport::Refuse(QTcpSocket* socket, const QByteArray& reply) {
    socket->disconnect(this);
    socket->write(reply);
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void TTcpTransport::Listen(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket != Peer) return;
        LastHeard = Now();
        Events.Received(socket->readAll());
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (socket == Peer) PeerGone(SocketLossText(error));
    });
}

void TTcpTransport::Adopt(QTcpSocket* socket, const QByteArray& first) {
    Peer = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Listen(socket);
    // Other newcomers that were still being judged have lost the race.
    for (QTcpSocket* other : std::as_const(Pending))
        Refuse(other, Link->BusyReply);
    Pending.clear();
    LastHeard = LastSent = Now();
    Clock->start();
    Events.Connected(first);
}

void TTcpTransport::PeerGone(const QString& reason) {
    Close();
    Events.Lost(reason);
}

} // namespace

extern "C" Q_DECL_EXPORT TNetTransport* FlotixCreateNetTransport(const TNetLinkSettings* link,
                                                                 const TNetEvents* events) {
    return new TTcpTransport(link, *events);
}

extern "C" Q_DECL_EXPORT void FlotixLocalAddresses(QStringList* out) {
    QStringList outside, loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
        (address.isLoopback() ? loopback : outside) << address.toString();
    }
    *out = outside + loopback;
}
