#include "net/NetLink.h"

#include <QDateTime>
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
} // namespace

TNetLink::TNetLink(QObject* parent) : QObject(parent) {
    Clock = new QTimer(this);
    Clock->setInterval(500);
    connect(Clock, &QTimer::timeout, this, [this] { Tick(Now()); });
}

TNetLink::~TNetLink() {
    Close();
}

qint64 TNetLink::Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

bool TNetLink::Host(quint16 port, const QHostAddress& address) {
    Close();
    Server = new QTcpServer(this);
    if (!Server->listen(address, port)) {
        LastError = QStringLiteral("Port %1 nelze otevřít: %2").arg(port).arg(Server->errorString());
        delete Server;
        Server = nullptr;
        return false;
    }
    Refused = 0;
    connect(Server, &QTcpServer::newConnection, this, &TNetLink::NewConnection);
    return true;
}

quint16 TNetLink::Port() const {
    return Server ? Server->serverPort() : 0;
}

bool TNetLink::Hosting() const {
    return Server && Server->isListening();
}

void TNetLink::Join(const QString& host, quint16 port) {
    Close();
    auto* socket = new QTcpSocket(this);
    Peer = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != Peer) return;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        LastHeard = LastSent = Now();
        Clock->start();
        emit Connected(QByteArray());
    });
    Listen(socket);
    socket->connectToHost(host, port);
}

void TNetLink::Close() {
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

void TNetLink::StopHosting() {
    if (!Server) return;
    Server->close();
    Server->deleteLater();
    Server = nullptr;
}

bool TNetLink::IsConnected() const {
    return Peer && Peer->state() == QAbstractSocket::ConnectedState;
}

void TNetLink::Send(const QByteArray& bytes) {
    if (!IsConnected()) return;
    Peer->write(bytes);
    LastSent = Now();
}

void TNetLink::SetReplyOwed(bool owed) {
    if (owed && !ReplyOwed) LastHeard = Now();
    ReplyOwed = owed;
}

void TNetLink::Tick(qint64 nowMs) {
    if (!IsConnected()) return;
    if (nowMs - LastHeard > (ReplyOwed ? ReplyMs : SilenceMs)) {
        PeerGone(SocketLossText(QAbstractSocket::SocketTimeoutError));
        return;
    }
    if (!KeepAlive.isEmpty() && nowMs - LastSent >= KeepAliveMs) Send(KeepAlive);
}

void TNetLink::NewConnection() {
    while (Server && Server->hasPendingConnections()) {
        QTcpSocket* socket = Server->nextPendingConnection();
        socket->setParent(this); // the server may go before the connection does
        if (Peer) {
            Refuse(socket, BusyReply); // one peer per game
            continue;
        }
        Pending.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { PendingData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (Pending.removeOne(socket)) socket->deleteLater();
        });
    }
}

void TNetLink::PendingData(QTcpSocket* socket) {
    if (!Pending.contains(socket)) return;
    // Bytes wait in the socket until the gate has seen enough; peek keeps them there.
    const QByteArray received = socket->peek(PendingLimit + 1);
    QByteArray reply;
    TAdmit verdict = Gate ? Gate(received, reply) : TAdmit::Accept;
    if (verdict == TAdmit::NeedMore && received.size() > PendingLimit) verdict = TAdmit::Refuse;
    switch (verdict) {
    case TAdmit::NeedMore:
        return;
    case TAdmit::Refuse:
        DropPending(socket, reply);
        if (++Refused >= WrongCodeLimit && !Peer) {
            Close();
            emit HostingFailed(QStringLiteral("Třikrát přišel chybný kód hry, hra po síti se nezaloží."));
        }
        return;
    case TAdmit::Accept:
        Pending.removeOne(socket);
        socket->disconnect(this);
        Adopt(socket, socket->readAll());
        return;
    }
}

void TNetLink::DropPending(QTcpSocket* socket, const QByteArray& reply) {
    Pending.removeOne(socket);
    Refuse(socket, reply);
}

// A clear refusal, then closed; the socket goes once the close is done.
void TNetLink::Refuse(QTcpSocket* socket, const QByteArray& reply) {
    socket->disconnect(this);
    socket->write(reply);
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void TNetLink::Listen(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket != Peer) return;
        LastHeard = Now();
        emit Received(socket->readAll());
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (socket == Peer) PeerGone(SocketLossText(error));
    });
}

void TNetLink::Adopt(QTcpSocket* socket, const QByteArray& first) {
    Peer = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Listen(socket);
    // Other newcomers that were still being judged have lost the race.
    for (QTcpSocket* other : std::as_const(Pending))
        Refuse(other, BusyReply);
    Pending.clear();
    LastHeard = LastSent = Now();
    Clock->start();
    emit Connected(first);
}

void TNetLink::PeerGone(const QString& reason) {
    Close();
    emit Lost(reason);
}
