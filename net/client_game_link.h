// A client's game joined to its session: the game follows its host. It is built from the host's
// Start, replays each MovePlayed through Game::PlayMove and compares its hash with the host's after
// it; on a difference it asks for the whole game once and takes it in place of its own, skipping
// the moves that come before it (the host's game holds them). Its own human's moves go to the host
// through the game's send_move. Qt Core and Network only, no window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/game.h"
#include "net/client_session.h"
#include "net/game_idle_queue.h"
#include "net/messages.h"

namespace ulmir::net {

class ClientGameLink : public QObject {
  Q_OBJECT

 public:
  // Makes the game follow the host and takes its send_move, and gives it back when the link goes.
  // The game keeps its own speed: every computer shows the moves at its player's pace. The game and
  // the session must outlive the link; it may go at any time, also while the game replays a move
  // and pumps events.
  ClientGameLink(Game& game, ClientSession& session, QObject* parent = nullptr);
  ~ClientGameLink() override;
  ClientGameLink(const ClientGameLink&) = delete;
  ClientGameLink& operator=(const ClientGameLink&) = delete;

  // The game of the host's Start that came before the link: played once the engine is idle.
  void TakeGame(const std::string& saved_game);

  // A game from the host stands in the game.
  bool has_game() const { return has_game_; }
  // The host's whole game is asked for; the moves until it comes are skipped.
  bool awaits_snapshot() const { return awaits_snapshot_; }
  // The client's own seat is on turn for its human, with the engine idle.
  bool own_turn() const;

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  // A game from the host (Start or Snapshot) was taken in place of what the game held.
  void gameLoaded();
  // A move of the host's was played here, with the host's hash after it.
  void moveReplayed(const ulmir::net::MovePlayed& move);
  // This game went another way than the host's (`reason`, English); the whole game is asked for.
  void snapshotRequested(const QString& reason);
  // The own human may move: after a move or a game taken, with the engine idle.
  void ownTurn();
  // The game has ended here, once for each game taken.
  void gameEnded();
  // The host sent a game this program cannot play (`reason`, the reader's, Czech); the session is
  // closed.
  void gameRefused(const QString& reason);
  // NOLINTEND(readability-identifier-naming)

 private:
  void Load(const std::string& text);
  void Replay(const MovePlayed& move);
  void AskForSnapshot(const QString& reason);
  void AfterChange();

  Game& game_;
  ClientSession& session_;
  GameIdleQueue idle_queue_;
  bool previous_follows_host_;
  std::function<void(int, int, int, int)> previous_send_move_;
  bool has_game_ = false;
  bool awaits_snapshot_ = false;
  bool ended_ = false;
};

}  // namespace ulmir::net
