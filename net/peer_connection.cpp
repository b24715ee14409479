#include "net/peer_connection.h"

#include <QTcpSocket>
#include <string_view>
#include <variant>

#include "net/network_log.h"

namespace ulmir::net {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PeerConnection::PeerConnection(QTcpSocket* socket, Side side, QObject* parent)
    : QObject(parent), socket_(socket), side_(side) {
  socket_->setParent(this);
  connect(socket_, &QTcpSocket::connected, this, &PeerConnection::Connected);
  connect(socket_, &QTcpSocket::readyRead, this, &PeerConnection::ReadIncoming);
  connect(socket_, &QTcpSocket::disconnected, this, [this] { PeerWentAway("the peer closed the connection"); });
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] { PeerWentAway(socket_->errorString()); });

  hello_timer_.setSingleShot(true);
  connect(&hello_timer_, &QTimer::timeout, this,
          [this] { Close(QString("no Hello within %1 s").arg(kHelloTimeoutMs / 1000)); });
  hello_timer_.start(kHelloTimeoutMs);
  // A peer that reads nothing would keep our last words, and this object, for ever.
  linger_timer_.setSingleShot(true);
  connect(&linger_timer_, &QTimer::timeout, this, [this] {
    socket_->abort();
    deleteLater();
  });

  if (socket_->state() == QAbstractSocket::ConnectedState) Connected();
}

void PeerConnection::ConnectToHost(const QString& host, quint16 port) {
  description_ = QString("%1:%2").arg(host).arg(port);
  socket_->connectToHost(host, port);
}

void PeerConnection::Connected() {
  RememberPeer();
  // A move is one small frame, and the other side waits for it: no holding it back to gather more
  // (Nagle's algorithm would, for as long as the peer delays its acknowledgement, tens of ms).
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  SendHello();
}

void PeerConnection::RememberPeer() {
  // Kept, as the socket forgets its peer once closed, and the log wants it after that too.
  const QHostAddress address = socket_->peerAddress();
  // A server listening on both protocols sees an IPv4 peer as ::ffff:a.b.c.d.
  bool is_ipv4 = false;
  const quint32 ipv4 = address.toIPv4Address(&is_ipv4);
  peer_address_ = is_ipv4 ? QHostAddress(ipv4) : address;
  description_ = QString("%1:%2").arg(peer_address_.toString()).arg(socket_->peerPort());
}

qint64 PeerConnection::bytes_to_write() const { return socket_->bytesToWrite(); }

bool PeerConnection::Send(const Message& message) {
  if (closed_) return false;
  if (const std::string fault = MessageFault(message); !fault.empty()) {
    qCWarning(network_log).noquote() << "Not sending to" << description_
                                     << "a message the peer would refuse:" << Text(fault);
    return false;
  }
  const Result<std::string> frame = Frame(EncodeMessage(message));
  if (!frame) {
    qCWarning(network_log).noquote() << "Not sending to" << description_ << Text(frame.error());
    return false;
  }
  socket_->write(frame->data(), static_cast<qint64>(frame->size()));
  return true;
}

void PeerConnection::Close(const QString& reason) {
  const Message leave = Leave{reason.left(static_cast<qsizetype>(kMaxReasonChars)).toStdString()};
  Shut(&leave, reason, true);
}

void PeerConnection::CloseNormally(const QString& reason) {
  const Message leave = Leave{reason.left(static_cast<qsizetype>(kMaxReasonChars)).toStdString()};
  Shut(&leave, reason, false);
}

void PeerConnection::CloseWith(const Message& last_word, const QString& reason) { Shut(&last_word, reason, true); }

void PeerConnection::SendHello() { Send(Hello{}); }

void PeerConnection::ReadIncoming() {
  while (!closed_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->readAll();
    std::string_view input(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    while (!closed_) {
      const FrameStatus status = reader_.Feed(input);
      if (status == FrameStatus::NeedMore) break;
      if (status == FrameStatus::Broken) {
        Close("a broken stream: " + Text(reader_.error()));
        return;
      }
      Take(reader_.payload());
    }
  }
}

void PeerConnection::Take(const std::string& payload) {
  Result<Message> decoded = DecodeMessage(payload);
  if (!decoded) {
    Close("a message that does not decode: " + Text(decoded.error()));
    return;
  }
  const Message& message = decoded.value();
  if (const auto* hello = std::get_if<Hello>(&message)) {
    TakeHello(*hello);
    return;
  }
  if (!greeted()) {
    Close(QString("%1 before Hello").arg(MessageName(message)));
    return;
  }
  if (std::holds_alternative<Announce>(message)) {
    Close("an announcement, which belongs to UDP");
    return;
  }
  emit messageReceived(message);
  if (!closed_ && std::holds_alternative<Leave>(message)) Shut(nullptr, "the peer left", false);
}

void PeerConnection::TakeHello(const Hello& hello) {
  if (peer_version_ != 0) {
    Close("a second Hello");
    return;
  }
  hello_timer_.stop();
  peer_version_ = hello.version;
  if (hello.version != kProtocolVersion) {
    const QString reason =
        QString("the peer speaks protocol version %1, this program %2").arg(hello.version).arg(kProtocolVersion);
    if (side_ == Side::Host) {
      CloseWith(Refused{RefusalReason::BadVersion}, reason);
    } else {
      Close(reason);
    }
    return;
  }
  emit helloReceived();
}

void PeerConnection::PeerWentAway(const QString& reason) {
  if (closed_) {
    // We closed it first; now the socket is gone too.
    if (socket_->state() == QAbstractSocket::UnconnectedState) deleteLater();
    return;
  }
  // What the peer wrote before it went may still wait to be read: a Refused, a Leave.
  ReadIncoming();
  if (closed_) {
    if (socket_->state() == QAbstractSocket::UnconnectedState) deleteLater();
    return;
  }
  closed_ = true;
  hello_timer_.stop();
  qCInfo(network_log).noquote() << "Connection to" << description_ << "ended:" << reason;
  emit closed(reason);
  deleteLater();
}

void PeerConnection::Shut(const Message* last_word, const QString& reason, bool fault) {
  if (closed_) return;
  if (last_word != nullptr && Send(*last_word)) {
    // Into the system's buffer now: the last word survives this object going with its owner.
    socket_->flush();
  }
  closed_ = true;
  hello_timer_.stop();
  if (fault) {
    qCWarning(network_log).noquote() << "Closing the connection to" << description_ << "-" << reason;
  } else {
    qCInfo(network_log).noquote() << "Closing the connection to" << description_ << "-" << reason;
  }
  emit closed(reason);
  // Sends what is written first; the socket says disconnected once it is through.
  socket_->disconnectFromHost();
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    deleteLater();
  } else {
    linger_timer_.start(kLingerMs);
  }
}

}  // namespace ulmir::net
