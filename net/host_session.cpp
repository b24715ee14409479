/*
 * Runs the host side of a network game over TCP: each accepted socket becomes a PeerConnection
 * owned by this object, and its messages and closing come back through TakeMessage and
 * ConnectionClosed. A connection gets a seat only through a Join with the right join code, after
 * which seated_ maps the seat to it and every line-up change goes to all seated connections.
 * SendStart sets game_running_ (move requests are taken) and has_game_ (seats of players who go
 * are held as Disconnected, and returning players get the game text); EndGame clears the first and
 * ForgetGame the second. Shutdown closes everything, and connectionsGone fires once
 * live_connections_ has counted every PeerConnection deleted.
 */
#include "net/host_session.h"

#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "core/utf8.h"
#include "net/frames.h"
#include "net/message_checks.h"
#include "net/network_log.h"
#include "net/peer_connection.h"
#include "net/seat_choice.h"

namespace ulmir::net {

namespace {

// The setup takes names and titles of any length; the wire carries the first characters, counted
// as the decoder counts them.
std::string Cut(const std::string& text, std::size_t most_chars) {
  // Utf8PrefixLength gives the byte length of the first most_chars characters, so the limit counts
  // characters, not bytes.
  return text.substr(0, Utf8PrefixLength(text, most_chars));
}

// Text for the log line of a refused join only; the peer gets the reason code itself in Refused.
const char* RefusalText(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::WrongCode:
      return "a wrong join code";
    case RefusalReason::GameFull:
      return "no free seat";
    case RefusalReason::SeatTaken:
      return "the seat wanted is not free";
    case RefusalReason::NameTaken:
      return "the name is taken";
    case RefusalReason::Blocked:
      return "too many wrong codes from this address";
    case RefusalReason::BadVersion:
      return "another protocol version";
    case RefusalReason::GameRunning:
      return "the game runs already";
  }
  // Reached only for a value outside the listed enumerators.
  return "?";
}

}  // namespace

HostSession::HostSession(QObject* parent) : QObject(parent) {
  // A number in 0..999999 from the system's random source.
  const quint32 code = QRandomGenerator::system()->bounded(1'000'000u);
  // Padded on the left with '0' to kJoinCodeDigits characters, so 4217 becomes 004217 when that is
  // six.
  join_code_ = QString("%1").arg(code, static_cast<int>(kJoinCodeDigits), 10, QChar('0')).toStdString();
  // Each seat starts with the figure of its own index; its other fields keep their defaults.
  for (int seat = 0; seat < kSeats; ++seat) line_up_.seats[seat].figure = seat;
  connect(&server_, &QTcpServer::newConnection, this, &HostSession::Accept);
}

HostSession::~HostSession() {
  // The connections go with this object; their closing must not call back into it.
  for (PeerConnection* connection : connections_) {
    // With the closed and destroyed signals cut, ConnectionClosed never erases from connections_
    // during this loop, so iterating it directly works.
    disconnect(connection, nullptr, this, nullptr);
    connection->CloseNormally("the host closed the game");
  }
}

bool HostSession::Listen(quint16 port) {
  // Port 0 lets the system pick a free port.
  if (server_.listen(QHostAddress::Any, port)) return true;
  qCWarning(network_log).noquote() << "Cannot listen on port" << port << "-" << server_.errorString();
  return false;
}

void HostSession::SetJoinCode(const std::string& code) {
  // A rejected code leaves the old one in place.
  if (const std::string fault = JoinCodeFault(code); !fault.empty()) {
    qCWarning(network_log).noquote() << "Join code not changed:" << QString::fromStdString(fault);
    return;
  }
  join_code_ = code;
}

void HostSession::SetGame(const std::string& title, GameType type) {
  // Goes out to every seated client even when nothing changed.
  line_up_.title = Cut(title, kMaxTitleChars);
  line_up_.type = type;
  BroadcastLineUp();
}

void HostSession::SetLocalSeat(int seat, int kind, int figure, const std::string& name) {
  if (!IsSeat(seat, "a local seat")) return;
  // With state Local, SeatFault rejects kind kRemoteHuman, so a remote kind cannot be set here.
  const SeatLineUp local{kind, figure, Cut(name, kMaxNameChars), SeatState::Local};
  if (const std::string fault = SeatFault(local); !fault.empty()) {
    qCWarning(network_log).noquote() << "Seat" << seat << "not changed:" << QString::fromStdString(fault);
    return;
  }
  if (PeerConnection* player = seated_[seat]) {
    // Let go of the seat first, so the closing does not mark it disconnected.
    seated_[seat] = nullptr;
    // Because seated_ no longer points to it, ConnectionClosed finds no seat for this connection
    // and leaves the new local seat alone.
    player->CloseNormally("the host took the seat");
  }
  line_up_.seats[seat] = local;
  BroadcastLineUp();
}

void HostSession::OpenSeat(int seat, int figure, const std::string& name) {
  if (!IsSeat(seat, "a remote seat")) return;
  // Starting from the seat as it stands keeps a Joined or Disconnected player's kind, state and
  // name; only the figure changes.
  SeatLineUp open = line_up_.seats[seat];
  open.figure = figure;
  if (open.state == SeatState::Local) {
    open.kind = kRemoteHuman;
    open.state = SeatState::FreeRemote;
  }
  // The name shows only while nobody holds the seat: seat 2 joined by Ann and opened again with a
  // new name still shows Ann.
  if (open.state == SeatState::FreeRemote) open.name = Cut(name, kMaxNameChars);
  if (const std::string fault = SeatFault(open); !fault.empty()) {
    qCWarning(network_log).noquote() << "Seat" << seat << "not opened:" << QString::fromStdString(fault);
    return;
  }
  // Remembered even for a held seat, so the name comes back when its player leaves before the
  // game.
  open_seat_names_[seat] = Cut(name, kMaxNameChars);
  line_up_.seats[seat] = open;
  BroadcastLineUp();
}

void HostSession::HandSeatToComputer(int seat, int kind) {
  if (!IsSeat(seat, "the computer")) return;
  SeatLineUp& s = line_up_.seats[seat];
  // A Joined seat is refused: its player must go first. Kind must lie within kBeginner..kMaster.
  if (kind < kBeginner || kind > kMaster || (s.state != SeatState::Disconnected && s.state != SeatState::FreeRemote)) {
    qCWarning(network_log) << "Seat" << seat << "cannot go to the computer of kind" << kind;
    return;
  }
  s.kind = kind;
  // The seat keeps its name; it now counts as a local seat, not a free one.
  s.state = SeatState::Local;
  BroadcastLineUp();
  emit seatHandedToComputer(seat, kind);
}

int HostSession::free_seats() const {
  // Disconnected seats are not counted: they wait for their own player.
  return static_cast<int>(std::count_if(line_up_.seats.begin(), line_up_.seats.end(),
                                        [](const SeatLineUp& s) { return s.state == SeatState::FreeRemote; }));
}

Announce HostSession::Announcement(const std::string& host_name) const {
  // The announced host name needs at least one character, hence the fallbacks to the machine name
  // and then the program name.
  std::string name = Cut(host_name, kMaxNameChars);
  if (name.empty()) name = Cut(QSysInfo::machineHostName().toStdString(), kMaxNameChars);
  if (name.empty()) name = std::string(kProgramName);
  // port() is 0 until Listen succeeds.
  return Announce{kProtocolVersion, line_up_.title, name, port(), free_seats()};
}

bool HostSession::SendStart(const std::string& saved_game) {
  const Message start = Start{saved_game};
  // Checked before any flag changes, so a text the clients would refuse leaves the session as it
  // was.
  if (const std::string fault = MessageFault(start); !fault.empty()) {
    qCWarning(network_log).noquote() << "The game is not sent:" << QString::fromStdString(fault);
    return false;
  }
  game_running_ = true;
  has_game_ = true;
  // Only seated connections get the game; one that has not joined yet gets it on joining only if
  // it comes back to a held seat.
  SendToSeated(start);
  return true;
}

// No turn check here: the game decides which moves are played.
void HostSession::BroadcastMove(const MovePlayed& move) { SendToSeated(move); }

void HostSession::EndGame() {
  // has_game_ stays set, so seats of players who go are still held and returning players still get
  // the game.
  game_running_ = false;
  turn_ = -1;
}

void HostSession::CloseSeat(int seat, const QString& reason) {
  if (!IsSeat(seat, "closing") || seated_[seat] == nullptr) return;
  // The connection's closed signal then runs ConnectionClosed, which holds or frees the seat.
  seated_[seat]->Close(reason);
}

void HostSession::ForgetGame() {
  has_game_ = false;
  bool changed = false;
  for (int seat = 0; seat < kSeats; ++seat) {
    SeatLineUp& s = line_up_.seats[seat];
    // Only seats waiting for a player are freed; seats handed to the computer stay Local.
    if (s.state != SeatState::Disconnected) continue;
    s.state = SeatState::FreeRemote;
    s.name = open_seat_names_[seat];
    changed = true;
  }
  if (changed) BroadcastLineUp();
}

void HostSession::Shutdown(const QString& reason) {
  // From now on ConnectionDeleted reports when the last connection object is gone.
  shutting_down_ = true;
  game_running_ = false;
  has_game_ = false;
  turn_ = -1;
  server_.close();
  // Nobody is left to hear of the seats that empty now.
  seated_.fill(nullptr);
  // Iterates a copy, because a closing can run ConnectionClosed, which erases from connections_.
  for (PeerConnection* connection : std::vector<PeerConnection*>(connections_)) connection->CloseNormally(reason);
  if (live_connections_ == 0) {
    // Queued so the signal reaches its receivers after Shutdown returns, just as when
    // ConnectionDeleted sends it later.
    QMetaObject::invokeMethod(this, &HostSession::connectionsGone, Qt::QueuedConnection);
  }
}

void HostSession::ConnectionDeleted() {
  // Counts deletions, not closings: a closed connection may still be sending its last words.
  --live_connections_;
  if (shutting_down_ && live_connections_ == 0) emit connectionsGone();
}

void HostSession::Accept() {
  // Drains every pending socket, since one newConnection can stand for several.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Parented to this session, which thus owns it.
    auto* connection = new PeerConnection(socket, PeerConnection::Side::Host, this);
    connections_.push_back(connection);
    ++live_connections_;
    connect(connection, &QObject::destroyed, this, &HostSession::ConnectionDeleted);
    connect(connection, &PeerConnection::messageReceived, this,
            [this, connection](const Message& message) { TakeMessage(connection, message); });
    connect(connection, &PeerConnection::closed, this, [this, connection] { ConnectionClosed(connection); });
    // A peer that never joins does not keep a connection; the timer goes with the connection.
    QTimer::singleShot(kJoinTimeoutMs, connection, [this, connection] {
      // Checked at expiry: a seated peer stays, and the message gives kJoinTimeoutMs / 1000, so 30
      // s.
      if (SeatOf(connection) < 0) connection->Close(QString("no Join within %1 s").arg(kJoinTimeoutMs / 1000));
    });
  }
}

void HostSession::TakeMessage(PeerConnection* connection, const Message& message) {
  // A Leave closes the connection by itself, right after this.
  if (std::holds_alternative<Leave>(message)) return;
  const int seat = SeatOf(connection);
  if (const auto* join = std::get_if<Join>(&message)) {
    if (seat >= 0) {
      // A seated connection that joins again is closed, which frees or holds its seat through
      // ConnectionClosed.
      connection->Close("a second Join");
    } else {
      TakeJoin(connection, *join);
    }
    return;
  }
  // After the Join, only these two kinds may come from a client; anything else closes the
  // connection with the message's name.
  const bool from_client =
      std::holds_alternative<MoveRequest>(message) || std::holds_alternative<SnapshotRequest>(message);
  if (!from_client) {
    connection->Close(QString("%1, which only a host sends").arg(MessageName(message)));
  } else if (seat < 0) {
    connection->Close(QString("%1 before joining").arg(MessageName(message)));
  } else if (const auto* request = std::get_if<MoveRequest>(&message)) {
    TakeMoveRequest(seat, *request);
  } else {
    TakeSnapshotRequest(connection);
  }
}

void HostSession::TakeJoin(PeerConnection* connection, const Join& join) {
  const std::string address = connection->peer_address().toString().toStdString();
  const SessionTime now = clock_();
  const auto refuse = [connection](RefusalReason reason) {
    connection->CloseWith(Refused{reason}, QString("join refused: %1").arg(RefusalText(reason)));
  };
  // Checked before the code, so a blocked address is refused even with the right code.
  if (wrong_codes_.IsBlocked(address, now)) return refuse(RefusalReason::Blocked);
  if (join.code != join_code_) {
    // The limiter counts the wrong code against this address and time.
    wrong_codes_.RecordWrongCode(address, now);
    return refuse(RefusalReason::WrongCode);
  }
  wrong_codes_.RecordRightCode(address);

  // ChooseSeat decides from the line-up, the Join and game_running_ whether to refuse, which seat
  // to give and whether it is a return.
  const SeatChoice choice = ChooseSeat(line_up_, join, game_running_);
  if (choice.refusal) return refuse(*choice.refusal);
  SeatLineUp& seat = line_up_.seats[choice.seat];
  // From here SeatOf finds this connection, so the join timeout leaves it open.
  seated_[choice.seat] = connection;
  seat.state = SeatState::Joined;
  // A player back keeps the name the others know.
  if (!choice.rejoin) seat.name = join.name;
  qCInfo(network_log).noquote() << connection->description() << (choice.rejoin ? "is back at seat" : "joined at seat")
                                << choice.seat;
  // Welcome goes first, so the client knows its seat index when the line-up that follows arrives.
  connection->Send(Welcome{choice.seat});
  BroadcastLineUp();
  if (!choice.rejoin) {
    emit playerJoined(choice.seat);
    return;
  }
  emit seatRejoined(choice.seat);
  // A return before any game needs only the line-up.
  if (!has_game_) return;
  if (saved_game_) {
    // The returning player gets the game as it stands through Start, as the others did at its
    // beginning.
    connection->Send(Start{saved_game_()});
  } else {
    qCWarning(network_log) << "No game to send to the player back at seat" << choice.seat;
  }
}

void HostSession::TakeMoveRequest(int seat, const MoveRequest& request) {
  // A request cannot cross a change of turn: the turn passes to a seat only with the move that its
  // client waits for before it asks, and a client asks once. So one out of turn is a fault.
  if (!game_running_) {
    // seated_[seat] is set here: the seat came from SeatOf for this connection.
    seated_[seat]->Close("a move request outside a game");
  } else if (seat != turn_) {
    seated_[seat]->Close(QString("a move request on the turn of seat %1").arg(turn_));
  } else {
    // The game checks the move and answers with BroadcastMove or CloseSeat.
    emit moveRequested(seat, request);
  }
}

void HostSession::TakeSnapshotRequest(PeerConnection* connection) {
  if (!has_game_ || !saved_game_) {
    qCWarning(network_log).noquote() << connection->description() << "asked for a snapshot with no game to send";
    return;
  }
  // A client that asks again and again without reading would pile up games in our memory.
  if (connection->bytes_to_write() > static_cast<qint64>(kMaxMessageBytes)) {
    qCWarning(network_log).noquote() << connection->description()
                                     << "asked for a snapshot before reading the last one; dropped";
    return;
  }
  // The text is taken fresh from the provider at each request.
  connection->Send(Snapshot{saved_game_()});
}

void HostSession::ConnectionClosed(PeerConnection* connection) {
  // Every connection leaves connections_, seated or not; an unseated one needs nothing more.
  std::erase(connections_, connection);
  const int seat = SeatOf(connection);
  if (seat < 0) return;
  seated_[seat] = nullptr;
  SeatLineUp& s = line_up_.seats[seat];
  if (has_game_) {
    // The seat keeps its name and waits for that player's return.
    s.state = SeatState::Disconnected;
  } else {
    // Before the game nothing is lost: the seat waits for anyone.
    s.state = SeatState::FreeRemote;
    s.name = open_seat_names_[seat];
  }
  BroadcastLineUp();
  if (has_game_) {
    // The signal matches the state just set: seatDisconnected while a game is held, playerLeft
    // otherwise.
    emit seatDisconnected(seat);
  } else {
    emit playerLeft(seat);
  }
}

void HostSession::BroadcastLineUp() {
  // Goes to seated connections only; peers still before their Join do not get it.
  SendToSeated(line_up_);
  emit lineUpChanged();
}

void HostSession::SendToSeated(const Message& message) {
  for (PeerConnection* connection : seated_) {
    if (connection != nullptr) connection->Send(message);
  }
}

int HostSession::SeatOf(const PeerConnection* connection) const {
  const auto it = std::find(seated_.begin(), seated_.end(), connection);
  // Gives -1 for a connection holding no seat, which callers use to mean not joined.
  return it == seated_.end() ? -1 : static_cast<int>(it - seated_.begin());
}

bool HostSession::IsSeat(int seat, const char* command) const {
  // Any seat outside 0..kSeats-1 is logged with the command's name and refused.
  if (seat >= 0 && seat < kSeats) return true;
  qCWarning(network_log) << "No seat" << seat << "for" << command;
  return false;
}

}  // namespace ulmir::net
