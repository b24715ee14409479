/*
 * Binds a client's Game to its ClientSession. Start and Snapshot texts, and the host's MovePlayed
 * messages, are posted to a GameIdleQueue and applied only once the engine is idle, never inside
 * the session's signal handler. Load puts a whole game in place and ends any wait for a snapshot.
 * Replay plays one move and compares the resulting StateHash with the host's, calling
 * AskForSnapshot on any disagreement. Both end in AfterChange. The constructor takes over
 * follows_host and send_move, and the destructor restores them.
 */
#include "net/client_game_link.h"

#include <QPointer>

#include "core/state_hash.h"
#include "net/network_log.h"
#include "net/wire_game.h"

namespace ulmir::net {

ClientGameLink::ClientGameLink(Game& game, ClientSession& session, QObject* parent)
    : QObject(parent),
      game_(game),
      session_(session),
      idle_queue_(game),
      previous_follows_host_(game.follows_host()),
      previous_send_move_(game.send_move) {
  game_.set_follows_host(true);
  // The game's own human moves leave this computer only as MoveRequest messages to the host.
  game_.send_move = [this](int from_x, int from_y, int to_x, int to_y) {
    session_.RequestMove(MoveRequest{from_x, from_y, to_x, to_y});
  };
  // Start and Snapshot both carry a whole game and are handled alike; the text is captured by
  // value so the posted action does not depend on the signal's argument.
  const auto load = [this](const std::string& text) { idle_queue_.Post([this, text] { Load(text); }); };
  connect(&session_, &ClientSession::startReceived, this, load);
  connect(&session_, &ClientSession::snapshotReceived, this, load);
  connect(&session_, &ClientSession::movePlayed, this,
          [this](const MovePlayed& move) { idle_queue_.Post([this, move] { Replay(move); }); });
}

ClientGameLink::~ClientGameLink() {
  game_.set_follows_host(previous_follows_host_);
  game_.send_move = previous_send_move_;
}

void ClientGameLink::TakeGame(const std::string& saved_game) {
  idle_queue_.Post([this, saved_game] { Load(saved_game); });
}

bool ClientGameLink::own_turn() const {
  const GameState& s = game_.state();
  return has_game_ && !awaits_snapshot_ && game_.TakesMoves() && s.current_player == session_.seat() &&
         s.players[s.current_player].kind == kHuman;
}

void ClientGameLink::Load(const std::string& text) {
  Result<SavedGame> game = ReadWireGame(text, session_.seat());
  if (game) {
    // This computer's pace, not the host's.
    game.value().speed = game_.state().speed;
    // Resume may pump events; the QPointer becomes null if the link is deleted meanwhile, and no
    // member may be touched after that.
    const QPointer<ClientGameLink> alive(this);
    const std::string fault = game_.Resume(*game);
    // The game pumped events, in which the link's owner may have let it go.
    if (!alive) return;
    // A game the reader accepted but Resume refused goes down the same path as an unreadable one.
    if (!fault.empty()) game = Result<SavedGame>::Fail(fault);
  }
  if (!game) {
    const QString reason = QString::fromStdString(game.error());
    qCWarning(network_log).noquote() << "The host's game cannot be played here:" << reason;
    session_.Disconnect("the game sent cannot be played here");
    emit gameRefused(reason);
    return;
  }
  // Any game taken, Start or Snapshot, ends the wait for a snapshot and rearms gameEnded for the
  // new game.
  has_game_ = true;
  awaits_snapshot_ = false;
  ended_ = false;
  emit gameLoaded();
  AfterChange();
}

void ClientGameLink::Replay(const MovePlayed& move) {
  // The whole game asked for holds this move already.
  if (!has_game_ || awaits_snapshot_) return;
  const QPointer<ClientGameLink> alive(this);
  const std::string refusal = game_.PlayMove(move.seat, move.from_x, move.from_y, move.to_x, move.to_y);
  if (!alive) return;
  if (!refusal.empty()) {
    AskForSnapshot("the host's move does not go here: " + QString::fromStdString(refusal));
    return;
  }
  // The hash is compared only after the move was accepted; a refused move asks for a snapshot
  // without hashing.
  if (StateHash(game_.state()) != move.state_hash) {
    AskForSnapshot("the game differs from the host's after a move");
    return;
  }
  emit moveReplayed(move);
  AfterChange();
}

void ClientGameLink::AskForSnapshot(const QString& reason) {
  qCWarning(network_log).noquote() << reason << "- asking for the host's game";
  // Replay returns early while this is set, so one snapshot is asked for until Load clears the
  // flag.
  awaits_snapshot_ = true;
  session_.RequestSnapshot();
  emit snapshotRequested(reason);
}

void ClientGameLink::AfterChange() {
  // ended_ limits gameEnded to one emission per game taken; own_turn is checked only while the
  // game goes on.
  if (game_.state().game_over) {
    if (!ended_) {
      ended_ = true;
      emit gameEnded();
    }
  } else if (own_turn()) {
    emit ownTurn();
  }
}

}  // namespace ulmir::net
