// The host's game joined to its session: the game is the one judge of every move. A remote
// player's move request is played through Game::PlayMove, and a move the rules refuse closes that
// player's connection; every move the game makes, whoever made it, goes to every client with the
// game's hash after it; the session takes requests from the seat on turn only when a player at
// another computer sits there; and a client that asks gets the game as it stood after the last
// move sent. Qt Core and Network only, no window: the windows and ulmir-server use it alike.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/saved_game.h"
#include "net/game_idle_queue.h"
#include "net/host_session.h"
#include "net/messages.h"

namespace ulmir::net {

class HostGameLink : public QObject {
  Q_OBJECT

 public:
  // Takes the game's on_settled and on_moved hooks, chained onto what they held, and the session's
  // snapshot provider; both are given back when the link goes. Attach it once the game's owner has
  // set its own hooks. The game and the session must outlive it; it may go at any time, also while
  // the game plays a move and pumps events.
  HostGameLink(Game& game, HostSession& session, QObject* parent = nullptr);
  ~HostGameLink() override;
  HostGameLink(const HostGameLink&) = delete;
  HostGameLink& operator=(const HostGameLink&) = delete;

  // A game started with Game::Start goes to the clients by itself, when its engine first stands
  // between moves. One resumed with a human or a remote player on turn never gets there before a
  // move: this sends it at once. Nothing happens when the game has been sent already.
  void SendGame();

  // The text a client gets: the game as it stood after the last move sent; empty before a game.
  std::string SettledGameText() const;

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  // A game went to the clients (Start).
  void gameSent();
  // A move went to the clients.
  void movePlayed(const ulmir::net::MovePlayed& move);
  // A request the game refused: the seat's connection is closed with `reason`.
  void moveRefused(int seat, const QString& reason);
  // The game sent has ended; the session takes no more moves.
  void gameEnded();
  // NOLINTEND(readability-identifier-naming)

 private:
  void Moved(const MoveRecord& move);
  void Settled();
  void PlayRequest(int seat, const MoveRequest& request);
  void HandOver(int seat, int kind);
  void KeepSettledGame();
  void FollowTurn();
  void EndIfOver();

  Game& game_;
  HostSession& session_;
  GameIdleQueue idle_queue_;
  std::function<void()> previous_on_settled_;
  std::function<void(const MoveRecord&)> previous_on_moved_;
  // Moves made since the engine last stood between moves; each goes out with the hash once the
  // turn has passed, as a client's game has it after replaying the move.
  std::vector<MoveRecord> pending_;
  std::optional<SavedGame> settled_;
  std::optional<std::uint32_t> sent_generation_;
  bool ended_ = false;
};

}  // namespace ulmir::net
