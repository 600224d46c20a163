#pragma once
// The transport of a network game: one TCP connection to one peer, carrying bytes both ways. It knows
// nothing of the messages; the caller decides from the first bytes of a newcomer whether it may stay
// (the gate), and supplies the bytes of a refusal and of a keep-alive.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

class TNetLink : public QObject {
    Q_OBJECT
  public:
    enum class TAdmit { NeedMore, Accept, Refuse };
    // Judges the bytes a newcomer sent so far; on Refuse, `reply` is written to it before it is closed.
    using TGate = std::function<TAdmit(const QByteArray& received, QByteArray& reply)>;

    explicit TNetLink(QObject* parent = nullptr);
    ~TNetLink() override;

    // Listening for one peer; false (with Error()) when the port cannot be had. Port 0 picks a free one.
    bool Host(quint16 port, const QHostAddress& address = QHostAddress::Any);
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
    QString Error() const { return LastError; }

    TGate Gate;             // the host's judge of newcomers (none: everyone is accepted)
    QByteArray BusyReply;   // written to a newcomer while a peer is already connected
    QByteArray KeepAlive;   // sent after KeepAliveMs without anything sent
    int KeepAliveMs = 5000; // a person may think long; the peer still hears from us
    int SilenceMs = 20000;  // nothing heard for this long: the peer is gone
    int ReplyMs = 10000;    // nothing heard for this long while a reply is owed: the peer is gone
    int WrongCodeLimit = 3; // refused newcomers that end the hosting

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
    void NewConnection();
    void PendingData(QTcpSocket* socket);
    void Adopt(QTcpSocket* socket, const QByteArray& first);
    void DropPending(QTcpSocket* socket, const QByteArray& reply);
    void Refuse(QTcpSocket* socket, const QByteArray& reply);
    // The peer's bytes and its loss.
    void Listen(QTcpSocket* socket);
    void PeerGone(const QString& reason);
    static qint64 Now();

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
