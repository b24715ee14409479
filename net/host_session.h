// The host's side of a network game: it listens for players from other computers, seats them by
// the join code it shows, keeps the line-up every client sees, and during the game passes their
// move requests to the game and its moves to them. The game itself stays the host's: this class
// never checks a move against the rules, the game does (moveRequested), and the game's text comes
// from the game when a client needs it.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "net/messages.h"
#include "net/session_clock.h"
#include "net/wrong_code_limiter.h"

namespace ulmir::net {

class PeerConnection;

class HostSession : public QObject {
  Q_OBJECT

 public:
  // How long a connection may take from its making to its Join: a player types the code before
  // connecting, so this is only for peers that never join.
  static constexpr int kJoinTimeoutMs = 30'000;

  explicit HostSession(QObject* parent = nullptr);
  // Tells every client the game is over for them (Leave) before the connections go.
  ~HostSession() override;

  // Listens on `port` of every address; 0 takes any free port (port() tells which). False, with
  // listen_error(), when the port cannot be had.
  bool Listen(quint16 port = 0);
  quint16 port() const { return server_.serverPort(); }
  QString listen_error() const { return server_.errorString(); }

  // The code players type to join: six digits drawn at random when the session is made.
  const std::string& join_code() const { return join_code_; }
  // Another code (exactly six ASCII digits; anything else is ignored with a warning).
  void SetJoinCode(const std::string& code);
  void SetClock(SessionClock clock) { clock_ = std::move(clock); }

  // --- The line-up, as the host's setup makes it. Every change goes to every client. Names and
  // the title are cut to what the wire carries.
  const LineUp& line_up() const { return line_up_; }
  void SetGame(const std::string& title, GameType type);
  // A seat played at the host's computer: `kind` 0..6 as in the core. A client sitting there is
  // sent away.
  void SetLocalSeat(int seat, int kind, int figure, const std::string& name);
  // A seat for a player from another computer; `name` stands there until someone joins. A seat
  // already remote keeps its player and takes the new figure only.
  void OpenSeat(int seat, int figure, const std::string& name);
  // A disconnected seat (or one nobody joined) is played on by the computer: kind kBeginner..kMaster.
  void HandSeatToComputer(int seat, int kind);
  int free_seats() const;
  // The host's announcement on the local network, as the line-up stands.
  Announce Announcement(const std::string& host_name) const;

  // --- The game.
  // Where the text of the game as it stands comes from, for a player who comes back and for a
  // client that asks for a snapshot.
  void SetSavedGameProvider(std::function<std::string()> provider) { saved_game_ = std::move(provider); }
  // Sends the game to play to every client and takes move requests from now on. False, with a
  // warning, when the text is not one the clients would read.
  bool SendStart(const std::string& saved_game);
  // The seat whose player may ask for a move, -1 for none (a computer's or a local human's turn).
  void SetTurn(int seat) { turn_ = seat; }
  void BroadcastMove(const MovePlayed& move);
  // No more moves are taken. Until ForgetGame, a player who goes keeps the seat, and one who comes
  // back gets it with the game as it ended.
  void EndGame();
  bool game_running() const { return game_running_; }
  // Closes the connection of the player at `seat` for a request the game refused.
  void CloseSeat(int seat, const QString& reason);
  // Before the next game: the last one is gone for good. The seats of players who went away wait
  // for anyone again, and a player who goes from now on frees the seat, as before the first game.
  void ForgetGame();
  // Ends the session for everyone: no more connections are taken and every client hears `reason`.
  // connectionsGone follows once the last connection has gone, its last words sent (or given up
  // after PeerConnection::kLingerMs).
  void Shutdown(const QString& reason);

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  void lineUpChanged();
  void playerJoined(int seat);
  // Before the game the seat waits for a player again.
  void playerLeft(int seat);
  // During the game and after it until ForgetGame: the seat's connection is gone (the panel says
  // so) until the player returns.
  void seatDisconnected(int seat);
  void seatRejoined(int seat);
  void seatHandedToComputer(int seat, int kind);
  // The player on turn asks for this move; the game checks it with its rules, and plays it
  // (BroadcastMove) or refuses it (CloseSeat).
  void moveRequested(int seat, const ulmir::net::MoveRequest& request);
  void connectionsGone();
  // NOLINTEND(readability-identifier-naming)

 private:
  void Accept();
  void TakeMessage(PeerConnection* connection, const Message& message);
  void TakeJoin(PeerConnection* connection, const Join& join);
  void TakeMoveRequest(int seat, const MoveRequest& request);
  void TakeSnapshotRequest(PeerConnection* connection);
  void ConnectionClosed(PeerConnection* connection);
  void BroadcastLineUp();
  void ConnectionDeleted();
  void SendToSeated(const Message& message);
  int SeatOf(const PeerConnection* connection) const;
  bool IsSeat(int seat, const char* command) const;

  QTcpServer server_;
  std::string join_code_;
  SessionClock clock_ = SteadyClock();
  WrongCodeLimiter wrong_codes_;
  LineUp line_up_;
  // The names the host gave its remote seats, for when a player leaves one before the game.
  std::array<std::string, kSeats> open_seat_names_;
  // Every connection not yet closed, and the one holding each seat.
  std::vector<PeerConnection*> connections_;
  std::array<PeerConnection*, kSeats> seated_{};
  std::function<std::string()> saved_game_;
  bool game_running_ = false;
  // A game was sent and not forgotten: a seat whose player goes waits for that player, who gets the
  // game on coming back, also after its end.
  bool has_game_ = false;
  bool shutting_down_ = false;
  // Connection objects not yet deleted, closed or not: Shutdown waits for them.
  int live_connections_ = 0;
  int turn_ = -1;
};

}  // namespace ulmir::net
