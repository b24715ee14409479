/*
 * Connects the host's Game to its HostSession through the game's hooks and a GameIdleQueue.
 * on_moved collects each move in pending_. on_settled, when the engine stands between moves,
 * either sends a whole new game if the generation changed, or broadcasts the pending moves with
 * the state hash. Remote move requests and seat handovers are posted to the idle queue and played
 * through the Game, which stays the judge. sent_generation_ ties each step to the game last sent,
 * and settled_ holds the save that clients receive.
 */
#include "net/host_game_link.h"

#include <QPointer>

#include "core/state_hash.h"
#include "net/network_log.h"
#include "net/wire_game.h"

namespace ulmir::net {

HostGameLink::HostGameLink(Game& game, HostSession& session, QObject* parent)
    : QObject(parent),
      game_(game),
      session_(session),
      idle_queue_(game),
      previous_on_settled_(game.on_settled),
      previous_on_moved_(game.on_moved) {
  // This link's handler runs before the hook it replaced; on_moved works the same way.
  game_.on_settled = [this] {
    Settled();
    if (previous_on_settled_) previous_on_settled_();
  };
  game_.on_moved = [this](const MoveRecord& move) {
    Moved(move);
    if (previous_on_moved_) previous_on_moved_(move);
  };
  // The session gets its game text from here; before any settled save exists, it receives an empty
  // string.
  session_.SetSavedGameProvider([this] { return SettledGameText(); });
  connect(&session_, &HostSession::moveRequested, this, [this](int seat, const MoveRequest& request) {
    idle_queue_.Post([this, seat, request] { PlayRequest(seat, request); });
  });
  connect(&session_, &HostSession::seatHandedToComputer, this,
          [this](int seat, int kind) { idle_queue_.Post([this, seat, kind] { HandOver(seat, kind); }); });
}

HostGameLink::~HostGameLink() {
  game_.on_settled = previous_on_settled_;
  game_.on_moved = previous_on_moved_;
  session_.SetSavedGameProvider({});
}

std::string HostGameLink::SettledGameText() const { return settled_ ? WireGameText(*settled_) : std::string(); }

void HostGameLink::SendGame() {
  // An equal generation means this game was sent already; a later on_settled then broadcasts moves
  // instead.
  if (sent_generation_ == game_.generation()) return;
  sent_generation_ = game_.generation();
  // The moves made since the game began are in the game sent.
  pending_.clear();
  ended_ = false;
  KeepSettledGame();
  FollowTurn();
  // If SendStart fails, gameSent and the end check are skipped, and sent_generation_ stays set.
  if (!session_.SendStart(SettledGameText())) return;
  emit gameSent();
  EndIfOver();
}

void HostGameLink::Moved(const MoveRecord& move) { pending_.push_back(move); }

void HostGameLink::Settled() {
  if (sent_generation_ != game_.generation()) {
    SendGame();
    return;
  }
  KeepSettledGame();
  // The turn first: a client may answer the move at once.
  FollowTurn();
  // The hash is taken once, of the settled state, and goes out with each pending move.
  const std::uint64_t hash = StateHash(game_.state());
  for (const MoveRecord& m : pending_) {
    const MovePlayed played{m.seat, m.from_x, m.from_y, m.to_x, m.to_y, hash};
    session_.BroadcastMove(played);
    emit movePlayed(played);
  }
  pending_.clear();
  EndIfOver();
}

void HostGameLink::KeepSettledGame() { settled_ = game_.Save(); }

void HostGameLink::FollowTurn() {
  const GameState& s = game_.state();
  // Only a remote human on turn in a running game opens the session to requests; -1 takes requests
  // from no seat.
  const bool remote_on_turn = !s.game_over && s.players[s.current_player].kind == kRemoteHuman;
  session_.SetTurn(remote_on_turn ? s.current_player : -1);
}

void HostGameLink::EndIfOver() {
  // ended_ is reset only in SendGame, so EndGame runs once for each game sent.
  if (ended_ || !game_.state().game_over) return;
  ended_ = true;
  session_.EndGame();
  emit gameEnded();
}

void HostGameLink::PlayRequest(int seat, const MoveRequest& request) {
  // Not the player's doing: the game was closed, restarted or paused at the host meanwhile.
  if (!game_.TakesMoves() || sent_generation_ != game_.generation()) {
    qCInfo(network_log) << "The game takes no move now; the request of seat" << seat << "is dropped";
    return;
  }
  const QPointer<HostGameLink> alive(this);
  const std::string refusal = game_.PlayMove(seat, request.from_x, request.from_y, request.to_x, request.to_y);
  // The moves pumped events, in which the link's owner may have let it go.
  if (!alive || refusal.empty()) return;
  const QString reason = "a move the game refuses: " + QString::fromStdString(refusal);
  session_.CloseSeat(seat, reason);
  emit moveRefused(seat, reason);
}

void HostGameLink::HandOver(int seat, int kind) {
  const QPointer<HostGameLink> alive(this);
  const std::string refusal = game_.HandSeatToComputer(seat, kind);
  // alive is checked first because HandSeatToComputer may pump events in which the link is
  // deleted; a refusal is only logged.
  if (alive && !refusal.empty()) {
    qCWarning(network_log).noquote() << "Seat" << seat << "stays as it was:" << QString::fromStdString(refusal);
  }
}

}  // namespace ulmir::net
