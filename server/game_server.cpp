/*
 * Runs the hosted game by wiring a Game, its EventLoopView, a HostSession and a HostGameLink
 * together through Qt signals. Start listens and logs the setup; each join or rejoin calls
 * StartWhenSeated, which schedules StartGame through the event loop once every remote seat is
 * Joined. The link's gameEnded schedules GameOver, and with repeat GameOver resets the line-up
 * after a pause and waits again. The flags playing_, start_scheduled_ and shutting_down_ stop
 * double starts and any restart after Shutdown, and finished is emitted only when the connections
 * are gone after Shutdown.
 */
#include "server/game_server.h"

#include <QTimer>

#include "core/rules.h"
#include "net/own_addresses.h"

namespace ulmir {
namespace {

QString Quoted(const std::string& text) { return "\"" + QString::fromStdString(text) + "\""; }

// The placeholder name of an open seat, numbered from 1.
QString OpenSeatName(int seat) { return QString("Hráč %1").arg(seat + 1); }

}  // namespace

// view_ and link_ take game_ and session_ by reference, so the header must keep declaring game_
// and session_ before them.
GameServer::GameServer(ServerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), view_(game_), link_(game_, session_) {
  game_.random().SeedFromClock();
  // An empty code leaves the session's own join code in place.
  if (!options_.code.empty()) session_.SetJoinCode(options_.code);
  SetUpLineUp();

  using net::HostSession;
  connect(&session_, &HostSession::playerJoined, this, [this](int seat) {
    Log(QString("Seat %1: %2 joined").arg(seat + 1).arg(SeatName(seat)));
    StartWhenSeated();
  });
  connect(&session_, &HostSession::playerLeft, this,
          [this](int seat) { Log(QString("Seat %1: the player left; the seat is free").arg(seat + 1)); });
  connect(&session_, &HostSession::seatDisconnected, this, [this](int seat) {
    Log(QString("Seat %1: %2 is disconnected; the seat waits for the player").arg(seat + 1).arg(SeatName(seat)));
  });
  connect(&session_, &HostSession::seatRejoined, this, [this](int seat) {
    Log(QString("Seat %1: %2 is back").arg(seat + 1).arg(SeatName(seat)));
    StartWhenSeated();
  });
  connect(&session_, &HostSession::connectionsGone, this, [this] {
    // Connections that close outside a shutdown end nothing.
    if (shutting_down_) emit finished();
  });
  connect(&link_, &net::HostGameLink::movePlayed, this, &GameServer::LogMove);
  connect(&link_, &net::HostGameLink::moveRefused, this, [this](int seat, const QString& reason) {
    Log(QString("Seat %1: %2; the connection is closed").arg(seat + 1).arg(reason));
  });
  connect(&link_, &net::HostGameLink::gameEnded, this, [this] {
    // The engine is still unwinding from the last move: the rest belongs to the event loop.
    QTimer::singleShot(0, this, &GameServer::GameOver);
  });
}

GameServer::~GameServer() = default;

// Called by the constructor and again before each repeated game.
void GameServer::SetUpLineUp() {
  session_.SetGame(options_.title, options_.type);
  for (int seat = 0; seat < kSeats; ++seat) {
    const int kind = KindAt(seat);
    if (kind == kRemoteHuman) {
      // A seat handed to the computer in the last game waits for a player again; a joined
      // player keeps the seat.
      session_.OpenSeat(seat, seat, OpenSeatName(seat).toStdString());
    } else {
      // Because KindAt returns kNobody past the options' slots, seats beyond the board are set as
      // empty local seats with no name.
      session_.SetLocalSeat(seat, kind, seat, kind == kNobody ? std::string() : KindName(kind));
    }
  }
}

bool GameServer::Start() {
  if (!session_.Listen(static_cast<quint16>(options_.port))) {
    Log(QString("Cannot listen on port %1: %2").arg(options_.port).arg(session_.listen_error()));
    return false;
  }
  QStringList seats;
  for (std::size_t i = 0; i < options_.kinds.size(); ++i) {
    const int kind = options_.kinds[i];
    // Remote seats are listed as a network player rather than by KindName, numbered from 1.
    seats << QString("%1 %2").arg(i + 1).arg(QString(kind == kRemoteHuman ? "Hráč po síti" : KindName(kind)));
  }
  const QString type = options_.type == GameType::Ulmir ? QString("ulmir") : QString("dessavar");
  Log(QString("Board %1 (%2), seats: %3").arg(Quoted(options_.title), type, seats.join(", ")));
  QStringList addresses;
  for (const QHostAddress& address : net::OwnAddresses()) addresses << address.toString();
  // port() is used rather than options_.port because with --port 0 the session takes a free port:
  // options 0 can log, for example, 40123.
  Log(QString("Listening on port %1%2")
          .arg(port())
          .arg(addresses.isEmpty() ? QString() : " at " + addresses.join(", ")));
  Log(QString("Join code: %1").arg(QString::fromStdString(join_code())));
  return true;
}

void GameServer::Shutdown(const QString& reason) {
  // A second Shutdown is ignored, so the session is shut down once.
  if (shutting_down_) return;
  shutting_down_ = true;
  Log("Closing: " + reason);
  session_.Shutdown(reason);
}

bool GameServer::AllSeated() const {
  const net::LineUp& line_up = session_.line_up();
  for (int seat = 0; seat < kSeats; ++seat) {
    // Only remote seats are checked: computer seats never wait. A Disconnected remote seat counts
    // as not seated.
    if (KindAt(seat) == kRemoteHuman && line_up.seats[seat].state != net::SeatState::Joined) return false;
  }
  return true;
}

void GameServer::StartWhenSeated() {
  // start_scheduled_ stops several joins handled before StartGame runs from scheduling it twice.
  if (playing_ || start_scheduled_ || shutting_down_ || !AllSeated()) return;
  // Not inside the session's signal: the game's first moves pump events.
  start_scheduled_ = true;
  QTimer::singleShot(0, this, &GameServer::StartGame);
}

void GameServer::StartGame() {
  start_scheduled_ = false;
  // Someone left between the last join and now.
  if (playing_ || shutting_down_ || !AllSeated()) return;
  playing_ = true;
  // The count rises even when Start fails below, so each logged game number is used once.
  ++games_started_;
  moves_logged_ = 0;
  SetupChoices setup;
  setup.board_path = options_.board;
  setup.type = options_.type;
  const net::LineUp& line_up = session_.line_up();
  for (int seat = 0; seat < kSeats; ++seat) {
    setup.kinds[seat] = KindAt(seat);
    setup.figures[seat] = static_cast<std::uint8_t>(line_up.seats[seat].figure);
    setup.names[seat] = line_up.seats[seat].name;
  }
  Log(QString("Game %1 starts").arg(games_started_));
  emit gameStarted(games_started_);
  // The server waits for no animation.
  game_.state().speed = kFastestSpeed;
  // Clearing playing_ on failure lets a later join or rejoin try the start again.
  if (const std::string failure = game_.Start(setup); !failure.empty()) {
    const QString reason = "the board cannot be played: " + QString::fromStdString(failure);
    Log("Game " + QString::number(games_started_) + " cannot start: " + reason);
    playing_ = false;
    emit failed(reason);
  }
}

void GameServer::GameOver() {
  const GameState& s = game_.state();
  QStringList scores;
  // Only the board's player_count seats have scores.
  for (int seat = 0; seat < s.player_count; ++seat) {
    scores << QString("%1 %2").arg(Quoted(s.players[seat].name)).arg(s.players[seat].score);
  }
  Log(QString("Game %1 over after %2 moves: %3 wins; %4")
          .arg(games_started_)
          .arg(s.moves_made)
          .arg(Quoted(s.players[FindWinner(s)].name), scores.join(", ")));
  // A gameEnded listener may call Shutdown, so shutting_down_ is read after the emit.
  const int number = games_started_;
  emit gameEnded(number);
  if (!options_.repeat || shutting_down_) return;
  // playing_ stays true through the pause, so a join during it cannot start a game early;
  // shutting_down_ is checked again because Shutdown may come during the pause.
  QTimer::singleShot(repeat_pause_ms_, this, [this] {
    if (shutting_down_) return;
    playing_ = false;
    session_.ForgetGame();
    SetUpLineUp();
    if (!AllSeated()) Log("Waiting for players");
    StartWhenSeated();
  });
}

int GameServer::KindAt(int seat) const {
  // Example: kinds {7,6} gives seat 0 kind 7, seat 1 kind 6, and every later seat kNobody.
  return seat < static_cast<int>(options_.kinds.size()) ? options_.kinds[static_cast<std::size_t>(seat)] : kNobody;
}

QString GameServer::SeatName(int seat) const { return Quoted(session_.line_up().seats[seat].name); }

void GameServer::LogMove(const net::MovePlayed& move) {
  Log(QString("Game %1 move %2: seat %3 %4 (%5, %6) -> (%7, %8)")
          .arg(games_started_)
          .arg(++moves_logged_)
          .arg(move.seat + 1)
          .arg(Quoted(game_.state().players[move.seat].name))
          .arg(move.from_x)
          .arg(move.from_y)
          .arg(move.to_x)
          .arg(move.to_y));
}

void GameServer::Log(const QString& line) const {
  // Lines are dropped when no log_line is set.
  if (log_line) log_line(line);
}

}  // namespace ulmir
