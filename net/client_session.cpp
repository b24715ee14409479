/*
 * Drives one PeerConnection to a host for the session's whole life. Connect checks the Join,
 * creates the connection and sends Join once the host's Hello arrives. TakeMessage then enforces
 * the order of the host's messages: Welcome or Refused first, after that line-ups, games and
 * moves, closing the connection on anything out of place. Requests go out only once a seat is
 * known. Closed clears the connection pointer and reports the end through disconnected.
 */
#include "net/client_session.h"

#include <QTcpSocket>
#include <variant>

#include "net/network_log.h"
#include "net/peer_connection.h"

namespace ulmir::net {

ClientSession::ClientSession(QObject* parent) : QObject(parent) {}

ClientSession::~ClientSession() {
  if (connection_ == nullptr) return;
  // The signals are cut first, so a closed signal from the connection cannot reach this object
  // while it is being destroyed.
  disconnect(connection_, nullptr, this, nullptr);
  connection_->CloseNormally("the player left");
}

void ClientSession::Connect(const QString& host, quint16 port, const Join& join) {
  // started_ stays set even when the Join is rejected and no connection is made, so a session
  // never connects twice.
  if (connection_ != nullptr || started_) {
    qCWarning(network_log) << "A client session connects once";
    return;
  }
  started_ = true;
  if (const std::string fault = MessageFault(join); !fault.empty()) {
    const QString reason = "Not joining: " + QString::fromStdString(fault);
    qCWarning(network_log).noquote() << reason;
    // After the caller's own code, as every other end of the session comes.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit disconnected(reason); }, Qt::QueuedConnection);
    return;
  }
  join_ = join;
  connection_ = new PeerConnection(new QTcpSocket, PeerConnection::Side::Client, this);
  // Join waits for the host's Hello; join_ is kept so this handler can send it then.
  connect(connection_, &PeerConnection::helloReceived, this, [this] { connection_->Send(join_); });
  connect(connection_, &PeerConnection::messageReceived, this, &ClientSession::TakeMessage);
  connect(connection_, &PeerConnection::closed, this, &ClientSession::Closed);
  connection_->ConnectToHost(host, port);
}

void ClientSession::RequestMove(const MoveRequest& request) { Request(request); }

void ClientSession::RequestSnapshot() { Request(SnapshotRequest{}); }

void ClientSession::Disconnect(const QString& reason) {
  if (connection_ != nullptr) connection_->CloseNormally(reason);
}

bool ClientSession::Request(const Message& message) {
  // Both a connection and a Welcome are needed; a request before either is logged and dropped,
  // returning false.
  if (connection_ == nullptr || seat_ < 0) {
    qCWarning(network_log) << "No" << MessageName(message) << "without a seat at a host";
    return false;
  }
  return connection_->Send(message);
}

void ClientSession::TakeMessage(const Message& message) {
  if (const auto* welcome = std::get_if<Welcome>(&message)) {
    // A second Welcome, or a Refused after a Welcome, breaks the protocol and closes the
    // connection with Close rather than CloseNormally.
    if (seat_ >= 0) {
      connection_->Close("a second Welcome");
      return;
    }
    seat_ = welcome->seat;
    emit welcomed(seat_);
  } else if (const auto* refusal = std::get_if<Refused>(&message)) {
    if (seat_ >= 0) {
      connection_->Close("Refused after Welcome");
      return;
    }
    emit refused(refusal->reason);
    // The host closes after it; we need not wait for that.
    if (connection_ != nullptr) connection_->CloseNormally("refused");
  } else if (const auto* leave = std::get_if<Leave>(&message)) {
    emit hostLeft(QString::fromStdString(leave->reason));
  } else if (seat_ < 0) {
    connection_->Close(QString("%1 before Welcome").arg(MessageName(message)));
  } else if (const auto* line_up = std::get_if<LineUp>(&message)) {
    line_up_ = *line_up;
    emit lineUpReceived(*line_up);
  } else if (const auto* start = std::get_if<Start>(&message)) {
    emit startReceived(start->saved_game);
  } else if (const auto* move = std::get_if<MovePlayed>(&message)) {
    emit movePlayed(*move);
  } else if (const auto* snapshot = std::get_if<Snapshot>(&message)) {
    emit snapshotReceived(snapshot->saved_game);
  } else {
    // Every host message kind is handled above, so whatever reaches this branch is one only a
    // client sends.
    connection_->Close(QString("%1, which only a client sends").arg(MessageName(message)));
  }
}

void ClientSession::Closed(const QString& reason) {
  // The version is read before the pointer is cleared. A version of 0 raises no refusal; any other
  // value unequal to kProtocolVersion raises refused before disconnected.
  const int host_version = connection_->peer_version();
  connection_ = nullptr;
  // The host's Hello told another version: as good as its refusal.
  if (host_version != 0 && host_version != kProtocolVersion) emit refused(RefusalReason::BadVersion);
  emit disconnected(reason);
}

}  // namespace ulmir::net
