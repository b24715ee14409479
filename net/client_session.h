// A client's side of a network game: it connects to a host, joins with the code and a name, and
// then hands on what the host sends (the line-up, the game, its moves) and sends its player's move
// requests. The client's game replays the host's moves; the host's word is the one that counts.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "net/messages.h"

namespace ulmir::net {

class PeerConnection;

class ClientSession : public QObject {
  Q_OBJECT

 public:
  explicit ClientSession(QObject* parent = nullptr);
  ~ClientSession() override;

  // Connects and, once the host has said Hello, asks to join. A session connects once; a new try
  // takes a new session. `join` is checked first: a code or a name the host would refuse ends the
  // session at once (disconnected).
  void Connect(const QString& host, quint16 port, const Join& join);
  // The player on turn asks for a move; the host answers with MovePlayed when it is played.
  void RequestMove(const MoveRequest& request);
  // The game's hash differs from a move's: ask for the whole game (snapshotReceived).
  void RequestSnapshot();
  // Leaves the game: the host hears why.
  void Disconnect(const QString& reason);

  // The seat the host gave, -1 before Welcome.
  int seat() const { return seat_; }
  bool connected() const { return connection_ != nullptr; }
  // The last line-up the host sent.
  const std::optional<LineUp>& line_up() const { return line_up_; }

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  void welcomed(int seat);
  // The host refused the join (or speaks another version: BadVersion); disconnected follows.
  void refused(ulmir::net::RefusalReason reason);
  void lineUpReceived(const ulmir::net::LineUp& line_up);
  // The game to play from where it stands: at the start, and for a player who came back.
  void startReceived(const std::string& saved_game);
  void movePlayed(const ulmir::net::MovePlayed& move);
  void snapshotReceived(const std::string& saved_game);
  // The host said it ends the connection; disconnected follows. `reason` is the host's, English.
  void hostLeft(const QString& reason);
  // Once, at the end of the session, whatever ended it (English, for the log).
  void disconnected(const QString& reason);
  // NOLINTEND(readability-identifier-naming)

 private:
  void TakeMessage(const Message& message);
  void Closed(const QString& reason);
  bool Request(const Message& message);

  PeerConnection* connection_ = nullptr;
  Join join_;
  int seat_ = -1;
  std::optional<LineUp> line_up_;
  bool started_ = false;
};

}  // namespace ulmir::net
