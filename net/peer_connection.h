// One TCP connection between a host and a client, in messages: it frames and sends them, puts the
// incoming stream together with FrameReader and decodes it. Both sides say Hello first; a peer of
// another version is told so (the host answers Refused "bad version", a client Leave) and closed.
// Any fault in the stream (a bad frame, a message that does not decode, anything before Hello, a
// second Hello) closes this connection with the reason in the log, and nothing else happens.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

#include "net/frames.h"
#include "net/messages.h"

class QTcpSocket;

namespace ulmir::net {

class PeerConnection : public QObject {
  Q_OBJECT

 public:
  enum class Side { Host, Client };

  // How long a peer has to say Hello, counted from the connection's making (for a client, this
  // covers reaching the host too): a silent peer does not hold a connection for ever.
  static constexpr int kHelloTimeoutMs = 10'000;
  // How long a closed connection waits for its last words to go out before it is cut off.
  static constexpr int kLingerMs = 5'000;

  // Takes `socket` over. A connected socket (the host's side) gets our Hello at once, one still
  // connecting (ConnectToHost) once it is through.
  PeerConnection(QTcpSocket* socket, Side side, QObject* parent = nullptr);

  void ConnectToHost(const QString& host, quint16 port);

  // Frames and writes `message`. A message the peer would refuse is logged and not sent, as is
  // anything after the connection is closed; both give false.
  bool Send(const Message& message);

  // Closes the connection for a fault of the peer's, with Leave{reason} as the last word or with
  // `last_word` (Refused, say); the reason goes to the log as a warning. CloseNormally is the same
  // without a fault (the host ends the game, a player leaves). Once closed, the connection deletes
  // itself when its socket is gone; whoever holds it drops the pointer on closed().
  void Close(const QString& reason);
  void CloseWith(const Message& last_word, const QString& reason);
  void CloseNormally(const QString& reason);

  bool greeted() const { return peer_version_ == kProtocolVersion; }
  // The version in the peer's Hello, 0 before it.
  int peer_version() const { return peer_version_; }
  // The peer's address, an IPv4 one in its plain form where the peer has one; empty until connected.
  const QHostAddress& peer_address() const { return peer_address_; }
  // What is written and not yet taken by the system.
  qint64 bytes_to_write() const;
  // "address:port" for the log.
  const QString& description() const { return description_; }

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  // The peer's Hello came, of our version: from now on its messages arrive.
  void helloReceived();
  // A message after Hello, in range in every field (the decoder's promise). A Leave comes here
  // too, just before the connection closes.
  void messageReceived(const ulmir::net::Message& message);
  // Once, whoever ended the connection, with the reason (English, for the log).
  void closed(const QString& reason);
  // NOLINTEND(readability-identifier-naming)

 private:
  void Connected();
  void RememberPeer();
  void SendHello();
  void ReadIncoming();
  void Take(const std::string& payload);
  void TakeHello(const Hello& hello);
  void PeerWentAway(const QString& reason);
  void Shut(const Message* last_word, const QString& reason, bool fault);

  QTcpSocket* socket_;
  Side side_;
  FrameReader reader_;
  QTimer hello_timer_;
  QTimer linger_timer_;
  QHostAddress peer_address_;
  QString description_;
  int peer_version_ = 0;
  bool closed_ = false;
};

}  // namespace ulmir::net
