// A player at another computer with a computer's hands, for the network soak and tests: a client
// game of its own, joined to a host, whose seat is played by the older levels' move chooser on the
// client side. It can drop its connection at random and come back under the same name, as a
// player on a bad line does.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "net/client_game_link.h"
#include "net/client_session.h"
#include "server/event_loop_view.h"

namespace ulmir {

class RemotePlayer : public QObject {
  Q_OBJECT

 public:
  RemotePlayer(std::string name, std::uint32_t seed, QObject* parent = nullptr);
  ~RemotePlayer() override;

  // Connects to the host on this computer and joins; again after Drop to come back.
  void Join(quint16 port, const std::string& code);
  // Closes the connection from the event loop, as a cable pulled out; the player comes back after
  // `back_after_ms` (negative: not by itself).
  void Drop(int back_after_ms = -1);

  // The chance to drop at each move seen while the game runs, 0..1, coming back after 0..max_away_ms.
  void set_drops(double chance, int max_away_ms) {
    drop_chance_ = chance;
    max_away_ms_ = max_away_ms;
  }
  // The move chooser's strength, 1..3.
  void set_strength(int strength) { strength_ = strength; }

  const std::string& name() const { return name_; }
  Game& game() { return game_; }
  const Game& game() const { return game_; }
  bool connected() const { return session_ && session_->connected(); }
  int seat() const { return session_ ? session_->seat() : -1; }
  // A game from the host stands here and has ended.
  bool game_over() const { return link_ && link_->has_game() && game_.state().game_over; }
  // The session ended for a reason not its own (the host left, refused, closed it).
  bool left() const { return left_; }
  const QString& last_end() const { return last_end_; }
  // Where it stands, for a soak's report.
  std::string Describe() const;

  int moves_sent = 0;
  int drops = 0;
  int rejoins = 0;
  int snapshots_asked = 0;
  int refusals = 0;

 private:
  void Connect();
  void PlayIfOnTurn();
  void MaybeDrop();
  void SessionEnded(const QString& reason);
  void LetGo();
  void WhenIdle(const std::function<void()>& action);

  std::string name_;
  Random random_;
  Game game_;
  EventLoopView view_;
  std::unique_ptr<net::ClientSession> session_;
  std::unique_ptr<net::ClientGameLink> link_;
  quint16 port_ = 0;
  std::string code_;
  double drop_chance_ = 0;
  int max_away_ms_ = 0;
  int strength_ = 2;
  bool dropping_ = false;
  bool left_ = false;
  std::optional<net::RefusalReason> refusal_;
  int tries_ = 0;
  // The position it last sent a move from: a game the host sends again from there (after coming
  // back) does not get the move twice, which the host would close the connection for.
  std::optional<std::uint64_t> sent_from_;
  int sent_at_move_ = 0;
  QString last_end_;
};

}  // namespace ulmir
