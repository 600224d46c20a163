// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network module: the sockets of a TNetLink over Qt Network. It is loaded when a game is first
// hosted or joined (see modules/Modules.h); the settings it follows are the link's.
#include "net/NetLink.h"
#include "net/NetTransport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {
// A newcomer that has not been judged after this many bytes is refused: the hello is short.
constexpr int PendingLimit = 2048;
// What the socket may hold unread; beyond it the peer's own sending waits (TCP holds it back), so a
// flood costs no memory here.
constexpr qint64 PeerBufferBytes = 64 * 1024;

// What went wrong with the connection, in words a person can act on (Qt's own texts are English).
QString SocketLossText(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return QCoreApplication::translate("TcpTransport", "Soupeř ukončil spojení.");
    case QAbstractSocket::ConnectionRefusedError:
        return QCoreApplication::translate(
            "TcpTransport", "Spojení bylo odmítnuto: na tomto počítači a portu nikdo hru nezaložil. "
                            "Zkontrolujte adresu a port.");
    case QAbstractSocket::HostNotFoundError:
        return QCoreApplication::translate("TcpTransport",
                                           "Počítač s touto adresou nebyl nalezen. Zkontrolujte adresu.");
    case QAbstractSocket::SocketTimeoutError:
        return QCoreApplication::translate("TcpTransport", "Soupeř neodpovídá.");
    case QAbstractSocket::NetworkError:
        return QCoreApplication::translate("TcpTransport",
                                           "Síť není dostupná. Zkontrolujte připojení počítače k síti.");
    case QAbstractSocket::SocketAccessError:
        return QCoreApplication::translate(
            "TcpTransport", "Systém spojení nedovolil. Zkontrolujte nastavení brány firewall.");
    case QAbstractSocket::SocketResourceError:
        return QCoreApplication::translate(
            "TcpTransport", "Systému došly prostředky pro spojení. Zavřete některé programy a zkuste to "
                            "znovu.");
    default:
        return QCoreApplication::translate("TcpTransport", "Spojení se soupeřem se přerušilo.");
    }
}

QString ListenErrorText(quint16 port, QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return QCoreApplication::translate(
                   "TcpTransport",
                   "Port %1 už používá jiný program. Zvolte jiný port, nebo 0 pro kterýkoli volný.")
            .arg(port);
    case QAbstractSocket::SocketAccessError:
        return QCoreApplication::translate(
                   "TcpTransport", "Port %1 smí otevřít jen správce počítače. Zvolte port vyšší než 1023.")
            .arg(port);
    case QAbstractSocket::SocketAddressNotAvailableError:
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QCoreApplication::translate(
                   "TcpTransport", "Port %1 nelze otevřít: síť tohoto počítače není dostupná. Zkontrolujte "
                                   "připojení k síti.")
            .arg(port);
    case QAbstractSocket::SocketResourceError:
        return QCoreApplication::translate(
                   "TcpTransport",
                   "Port %1 nelze otevřít: systému došly prostředky. Zavřete některé programy a "
                   "zkuste to znovu.")
            .arg(port);
    default:
        return QCoreApplication::translate(
                   "TcpTransport", "Port %1 nelze otevřít. Zvolte jiný port, nebo 0 pro kterýkoli volný.")
            .arg(port);
    }
}

QString NoHostText(const QString& host, quint16 port) {
    return QCoreApplication::translate(
               "TcpTransport",
               "Na adrese %1 a portu %2 se nikdo neozval. Zkontrolujte adresu a port a zda tam "
               "soupeř hru založil.")
        .arg(host)
        .arg(port);
}

// "3 minuty", "15 minut", "1 sekundu": a limit as the end of "Soupeř už … nehraje" reads it. Whole
// minutes when the limit is one, else seconds (rounded up).
QString DurationText(int ms) {
    const bool minutes = ms >= 60000 && ms % 60000 == 0;
    const int n = minutes ? ms / 60000 : (ms + 999) / 1000;
    const char* const forms[2][3] = {
        {QT_TRANSLATE_NOOP("TcpTransport", "sekundu"), QT_TRANSLATE_NOOP("TcpTransport", "sekundy"),
         QT_TRANSLATE_NOOP("TcpTransport", "sekund")},
        {QT_TRANSLATE_NOOP("TcpTransport", "minutu"), QT_TRANSLATE_NOOP("TcpTransport", "minuty"),
         QT_TRANSLATE_NOOP("TcpTransport", "minut")}};
    const int form = n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(n).arg(
        QCoreApplication::translate("TcpTransport", forms[minutes][form]));
}

// Why the connection ended when the peer's person did not make the move it owed in time.
QString MoveLossText(TNetMove move, int limitMs) {
    return move == TNetMove::Shot
               ? QCoreApplication::translate("TcpTransport",
                                             "Soupeř už %1 nehraje: je na tahu, ale nevystřelil.")
                     .arg(DurationText(limitMs))
               : QCoreApplication::translate("TcpTransport", "Soupeř už %1 nehraje: nerozmístil své lodě.")
                     .arg(DurationText(limitMs));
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
    void SetMoveOwed(TNetMove move) override;
    void Tick(qint64 nowMs) override;

  private:
    void NewConnection();
    void PendingData(QTcpSocket* socket);
    void Adopt(QTcpSocket* socket, const QByteArray& first);
    void DropPending(QTcpSocket* socket, const QByteArray& reply);
    void Refuse(QTcpSocket* socket, const QByteArray& reply);
    // The peer's bytes and its loss.
    void Listen(QTcpSocket* socket);
    // Hands the peer's next slice of bytes on, and asks the event loop for another turn when more wait.
    void ReadSlice();
    void PeerGone(const QString& reason);
    void StartClock();
    static qint64 Now();

    const TNetLinkSettings* const Link; // the settings: gate, replies, time limits
    const TNetEvents Events;
    QTcpServer* Server = nullptr;
    QPointer<QTcpSocket> Peer;
    QList<QTcpSocket*> Pending;
    QTimer* Clock = nullptr;
    QString LastError;
    QString NoAnswer; // the loss reported when a joined host never connects
    int WrongCodes = 0;
    bool ReplyOwed = false;
    bool SliceQueued = false;
    qint64 OwedSince = 0;
    TNetMove MoveOwed = TNetMove::None;
    qint64 MoveSince = 0;
    qint64 LastHeard = 0;
    qint64 LastSent = 0;
};

TTcpTransport::TTcpTransport(const TNetLinkSettings* link, const TNetEvents& events)
    : Link(link), Events(events) {
    Clock = new QTimer(this);
    connect(Clock, &QTimer::timeout, this, [this] { Tick(Now()); });
}

TTcpTransport::~TTcpTransport() {
    Close();
}

qint64 TTcpTransport::Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Often enough for the shortest limit to be kept within a quarter of itself.
void TTcpTransport::StartClock() {
    const int shortest =
        std::min({Link->KeepAliveMs, Link->ReplyMs, Link->SilenceMs, Link->ShotMs, Link->FleetMs});
    Clock->setInterval(std::clamp(shortest / 4, 10, 500));
    Clock->start();
}

bool TTcpTransport::Host(quint16 port, bool loopbackOnly) {
    Close();
    Server = new QTcpServer(this);
    if (!Server->listen(loopbackOnly ? QHostAddress::LocalHost : QHostAddress::Any, port)) {
        LastError = ListenErrorText(port, Server->serverError());
        delete Server;
        Server = nullptr;
        return false;
    }
    WrongCodes = 0;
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
    socket->setReadBufferSize(PeerBufferBytes);
    Peer = socket;
    NoAnswer = NoHostText(host, port);
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != Peer) return;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        LastHeard = LastSent = Now();
        Events.Connected(QByteArray());
    });
    Listen(socket);
    // A host that never completes the connection is given up like one that never answers.
    ReplyOwed = true;
    OwedSince = Now();
    StartClock();
    socket->connectToHost(host, port);
}

void TTcpTransport::Close() {
    Clock->stop();
    ReplyOwed = false;
    MoveOwed = TNetMove::None;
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
    if (owed) OwedSince = Now();
    ReplyOwed = owed;
}

void TTcpTransport::SetMoveOwed(TNetMove move) {
    MoveOwed = move;
    MoveSince = Now();
}

void TTcpTransport::Tick(qint64 nowMs) {
    if (!Peer) return;
    // Keep-alives prove only that the peer's program runs: what it owes is judged apart from them.
    if (ReplyOwed && nowMs - OwedSince > Link->ReplyMs) {
        PeerGone(IsConnected() ? SocketLossText(QAbstractSocket::SocketTimeoutError) : NoAnswer);
        return;
    }
    if (!IsConnected()) return;
    // So is a person's move: a peer that only keeps the connection alive is not playing.
    if (MoveOwed != TNetMove::None) {
        const int limit = MoveOwed == TNetMove::Shot ? Link->ShotMs : Link->FleetMs;
        if (nowMs - MoveSince > limit) {
            PeerGone(MoveLossText(MoveOwed, limit));
            return;
        }
    }
    if (nowMs - LastHeard > Link->SilenceMs) {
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
        // Newcomers that only connect must not hold this computer's connections.
        if (Pending.size() >= Link->NewcomerLimit) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(PendingLimit + 1);
        Pending.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { PendingData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (Pending.removeOne(socket)) socket->deleteLater();
        });
        QTimer::singleShot(Link->NewcomerMs, socket, [this, socket] {
            if (Pending.contains(socket)) DropPending(socket, {});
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
        // Someone else's program, or a broken one: it goes, and the hosting goes on.
        DropPending(socket, reply);
        return;
    case TAdmit::WrongCode:
        DropPending(socket, reply);
        if (++WrongCodes >= Link->WrongCodeLimit && !Peer) {
            Close();
            Events.HostingFailed(QCoreApplication::translate(
                "TcpTransport", "Třikrát přišel chybný kód hry, hra po síti se nezaloží. "
                                "Zkontrolujte se soupeřem kód hry a založte hru znovu."));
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
    if (!reply.isEmpty()) socket->write(reply);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void TTcpTransport::Listen(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket == Peer && !SliceQueued) ReadSlice();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (socket != Peer) return;
        // What came before the loss (a farewell) is read first: it says more than the loss itself.
        while (Peer == socket && socket->bytesAvailable() > 0) {
            SliceQueued = false;
            ReadSlice();
        }
        if (socket == Peer) PeerGone(SocketLossText(error));
    });
}

void TTcpTransport::ReadSlice() {
    SliceQueued = false;
    const QPointer<QTcpSocket> socket = Peer;
    if (!socket) return;
    const QByteArray bytes = socket->read(Link->SliceBytes);
    if (bytes.isEmpty()) return;
    LastHeard = Now();
    Events.Received(bytes);
    // The rest waits for the next turn of the event loop, behind whatever was posted meanwhile.
    if (socket && socket == Peer && socket->bytesAvailable() > 0 && !SliceQueued) {
        SliceQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { ReadSlice(); }, Qt::QueuedConnection);
    }
}

void TTcpTransport::Adopt(QTcpSocket* socket, const QByteArray& first) {
    Peer = socket;
    socket->setReadBufferSize(PeerBufferBytes);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Listen(socket);
    // Other newcomers that were still being judged have lost the race.
    for (QTcpSocket* other : std::as_const(Pending))
        Refuse(other, Link->BusyReply);
    Pending.clear();
    LastHeard = LastSent = Now();
    StartClock();
    Events.Connected(first);
    // Bytes that came after the hello wait in the socket.
    if (Peer == socket && socket->bytesAvailable() > 0 && !SliceQueued) {
        SliceQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { ReadSlice(); }, Qt::QueuedConnection);
    }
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
