#include "tools/net_soak/remote_player.h"

#include <QTimer>

#include "core/computer.h"
#include "core/state_hash.h"

namespace ulmir {
namespace {

// A player back too soon finds the seat still taken: the host has not yet seen the old connection
// go. It tries again this often, for a while.
constexpr int kRetryMs = 10;
constexpr int kMostTries = 500;

}  // namespace

RemotePlayer::RemotePlayer(std::string name, std::uint32_t seed, QObject* parent)
    : QObject(parent), name_(std::move(name)), random_(seed), view_(game_) {
  game_.state().speed = kFastestSpeed;
}

RemotePlayer::~RemotePlayer() { LetGo(); }

void RemotePlayer::Join(quint16 port, const std::string& code) {
  port_ = port;
  code_ = code;
  tries_ = 0;
  Connect();
}

void RemotePlayer::WhenIdle(const std::function<void()>& action) {
  // Not from inside a move of its game, which runs on with the game's hooks.
  if (game_.busy()) {
    QTimer::singleShot(1, this, [this, action] { WhenIdle(action); });
  } else {
    action();
  }
}

void RemotePlayer::Connect() {
  if (game_.busy()) return WhenIdle([this] { Connect(); });
  LetGo();
  dropping_ = false;
  left_ = false;
  refusal_.reset();
  ++tries_;
  session_ = std::make_unique<net::ClientSession>();
  link_ = std::make_unique<net::ClientGameLink>(game_, *session_);
  // The move comes from the event loop, as a click would, not from inside the link's signal.
  connect(link_.get(), &net::ClientGameLink::ownTurn, this,
          [this] { QTimer::singleShot(0, this, &RemotePlayer::PlayIfOnTurn); });
  connect(link_.get(), &net::ClientGameLink::moveReplayed, this, &RemotePlayer::MaybeDrop);
  connect(link_.get(), &net::ClientGameLink::snapshotRequested, this, [this] { ++snapshots_asked; });
  connect(link_.get(), &net::ClientGameLink::gameLoaded, this, [this] {
    // A new game, not the same one sent again: it may pass through the position of the last move.
    if (game_.state().moves_made < sent_at_move_) sent_from_.reset();
  });
  connect(session_.get(), &net::ClientSession::welcomed, this, [this] { tries_ = 0; });
  connect(session_.get(), &net::ClientSession::refused, this, [this](net::RefusalReason reason) {
    ++refusals;
    refusal_ = reason;
  });
  connect(session_.get(), &net::ClientSession::disconnected, this, &RemotePlayer::SessionEnded);
  session_->Connect("127.0.0.1", port_, net::Join{code_, name_, -1});
}

void RemotePlayer::LetGo() {
  // The link first: it gives the game's hooks back.
  link_.reset();
  session_.reset();
}

void RemotePlayer::Drop(int back_after_ms) {
  if (!session_ || dropping_) return;
  dropping_ = true;
  ++drops;
  QTimer::singleShot(0, this, [this, back_after_ms] {
    if (session_) session_->Disconnect("the line went down");
    WhenIdle([this] { LetGo(); });
    if (back_after_ms < 0) return;
    QTimer::singleShot(back_after_ms, this, [this] {
      ++rejoins;
      tries_ = 0;
      Connect();
    });
  });
}

void RemotePlayer::SessionEnded(const QString& reason) {
  last_end_ = reason;
  if (dropping_) return;
  const bool seat_not_free_yet =
      refusal_ == net::RefusalReason::GameRunning || refusal_ == net::RefusalReason::NameTaken;
  if (seat_not_free_yet && tries_ < kMostTries) {
    QTimer::singleShot(kRetryMs, this, &RemotePlayer::Connect);
    return;
  }
  left_ = true;
}

std::string RemotePlayer::Describe() const {
  const GameState& s = game_.state();
  std::string text = name_ + ": seat " + std::to_string(seat()) + (connected() ? ", connected" : ", away");
  if (!link_ || !link_->has_game()) return text + ", no game";
  text += ", " + std::to_string(s.moves_made) + " moves, seat " + std::to_string(s.current_player) + " on turn";
  if (link_->awaits_snapshot()) text += ", waiting for a snapshot";
  if (s.game_over) text += ", over";
  return text;
}

void RemotePlayer::MaybeDrop() {
  if (drop_chance_ <= 0 || game_.state().game_over || random_.Next() >= drop_chance_) return;
  Drop(static_cast<int>(random_.Next() * max_away_ms_));
}

void RemotePlayer::PlayIfOnTurn() {
  if (!link_ || dropping_ || !link_->own_turn()) return;
  const std::uint64_t here = StateHash(game_.state());
  if (sent_from_ == here) return;
  if (drop_chance_ > 0 && random_.Next() < drop_chance_) {
    // Away on its own turn: the game waits for it.
    Drop(static_cast<int>(random_.Next() * max_away_ms_));
    return;
  }
  const std::optional<Move> move = ChooseComputerMove(game_.state(), strength_, random_);
  // A seat without a move is knocked out by the turn change before it is on turn.
  if (!move) return;
  sent_from_ = here;
  sent_at_move_ = game_.state().moves_made;
  ++moves_sent;
  game_.send_move(move->sx, move->sy, move->tx, move->ty);
}

}  // namespace ulmir
