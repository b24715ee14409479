// ulmir-server's work without its command line: one line-up on one board, hosted with no window.
// It seats the players from other computers by the join code, starts when every remote seat is
// taken, plays the computers' seats itself at the fastest pace, and logs each player's coming and
// going and each move as a line. With repeat it starts the same line-up again after each game.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/game.h"
#include "net/host_game_link.h"
#include "net/host_session.h"
#include "server/event_loop_view.h"
#include "server/server_options.h"

namespace ulmir {

class GameServer : public QObject {
  Q_OBJECT

 public:
  // How long the players see a finished game before repeat starts the next one.
  static constexpr int kRepeatPauseMs = 10'000;

  explicit GameServer(ServerOptions options, QObject* parent = nullptr);
  ~GameServer() override;

  // Where the log's lines go; nowhere unless set.
  std::function<void(const QString& line)> log_line;

  // Listens and waits for the players. False, with the reason in the log, when the port cannot be
  // had.
  bool Start();
  // Ends the session for every client with `reason`; finished follows once the connections are gone.
  void Shutdown(const QString& reason);

  quint16 port() const { return session_.port(); }
  const std::string& join_code() const { return session_.join_code(); }
  int games_started() const { return games_started_; }
  const Game& game() const { return game_; }
  net::HostSession& session() { return session_; }
  // For the soak: a "PC Mistr" on a small budget, a short pause between repeated games.
  void set_search_nodes(std::int64_t nodes) { game_.set_search_nodes(nodes); }
  void set_repeat_pause_ms(int milliseconds) { repeat_pause_ms_ = milliseconds; }

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  void gameStarted(int number);
  // From the event loop, after the last move has gone to the clients.
  void gameEnded(int number);
  // The game could not start (the board file went bad since the server started).
  void failed(const QString& reason);
  void finished();
  // NOLINTEND(readability-identifier-naming)

 private:
  void SetUpLineUp();
  bool AllSeated() const;
  void StartWhenSeated();
  void StartGame();
  void GameOver();
  void Log(const QString& line) const;
  // The kind the options give `seat`: kNobody beyond the board's slots.
  int KindAt(int seat) const;
  QString SeatName(int seat) const;
  void LogMove(const net::MovePlayed& move);

  ServerOptions options_;
  Game game_;
  EventLoopView view_;
  net::HostSession session_;
  net::HostGameLink link_;
  int games_started_ = 0;
  int moves_logged_ = 0;
  int repeat_pause_ms_ = kRepeatPauseMs;
  bool playing_ = false;
  bool start_scheduled_ = false;
  bool shutting_down_ = false;
};

}  // namespace ulmir
