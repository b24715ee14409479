// Network play on this computer (loopback): the time from a client's move request to the move
// arriving at another client (goal: under 20 ms), and to that client having played it; the bytes
// of the request and of the move sent to each client, as counters (goal: under 200 a move). The
// host runs the real glue (HostGameLink) on a game at the fastest pace, the clients theirs
// (ClientGameLink); the board is the 48 x 48 one, so coordinates take their longest form, and the
// byte counts are the largest seen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "core/computer.h"
#include "core/game.h"
#include "net/client_game_link.h"
#include "net/client_session.h"
#include "net/frames.h"
#include "net/host_game_link.h"
#include "net/host_session.h"
#include "server/event_loop_view.h"

namespace ulmir {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kCode[] = "123456";
constexpr int kWaitMs = 10'000;

bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < kWaitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return done();
}

std::size_t FrameBytes(const net::Message& message) { return net::Frame(net::EncodeMessage(message)).value().size(); }

struct Client {
  Client() : view(game), link(game, session) {
    game.state().speed = kFastestSpeed;
    QObject::connect(&session, &net::ClientSession::movePlayed, [this](const net::MovePlayed& m) {
      ++moves_arrived;
      last_arrival = Clock::now();
      move_bytes = FrameBytes(m);
    });
    QObject::connect(&link, &net::ClientGameLink::moveReplayed, [this] {
      ++moves_replayed;
      last_replay = Clock::now();
    });
  }
  Game game;
  EventLoopView view;
  net::ClientSession session;
  net::ClientGameLink link;
  int moves_arrived = 0;
  int moves_replayed = 0;
  Clock::time_point last_arrival;
  Clock::time_point last_replay;
  std::size_t move_bytes = 0;
};

// A host with two players from other computers at seats 0 and 1 of the 48 x 48 board.
class Table {
 public:
  Table() : host_view_(host_game_), link_(host_game_, session_) {
    host_game_.state().speed = kFastestSpeed;
    session_.SetJoinCode(kCode);
    session_.SetGame("Nekonečná pláň", GameType::Ulmir);
    session_.OpenSeat(0, 0, "Hráč 1");
    session_.OpenSeat(1, 1, "Hráč 2");
    session_.SetLocalSeat(2, kNobody, 2, "");
    session_.SetLocalSeat(3, kNobody, 3, "");
    ok_ = session_.Listen(0);
    clients_[0].session.Connect("127.0.0.1", session_.port(), net::Join{kCode, "Alena", 0});
    clients_[1].session.Connect("127.0.0.1", session_.port(), net::Join{kCode, "Bohouš", 1});
    ok_ = ok_ && RunUntil([this] { return session_.free_seats() == 0; }) && NewGame();
  }

  bool ok() const { return ok_; }

  // One move of the client on turn; false when something went wrong.
  bool PlayOneMove(benchmark::State& state, bool to_replay) {
    if (host_game_.state().game_over && !NewGame()) return false;
    Client* mover = nullptr;
    for (Client& c : clients_) {
      if (c.link.own_turn()) mover = &c;
    }
    if (mover == nullptr) return false;
    Client& other = mover == &clients_[0] ? clients_[1] : clients_[0];
    const std::optional<Move> move = GeniusMove(mover->game.state(), random_);
    if (!move) return false;
    request_bytes_ = std::max(request_bytes_, FrameBytes(net::MoveRequest{move->sx, move->sy, move->tx, move->ty}));
    const int arrived = other.moves_arrived;
    const int replayed = other.moves_replayed;
    const Clock::time_point start = Clock::now();
    mover->game.send_move(move->sx, move->sy, move->tx, move->ty);
    if (!RunUntil([&] { return to_replay ? other.moves_replayed > replayed : other.moves_arrived > arrived; })) {
      return false;
    }
    const Clock::time_point end = to_replay ? other.last_replay : other.last_arrival;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    move_bytes_ = std::max(move_bytes_, other.move_bytes);
    // Both clients stand where the host does before the next move.
    return RunUntil([this] {
      const int made = host_game_.state().moves_made;
      return clients_[0].game.state().moves_made == made && clients_[1].game.state().moves_made == made &&
             !clients_[0].game.busy() && !clients_[1].game.busy();
    });
  }

  void Report(benchmark::State& state) const {
    state.counters["request_bytes"] = static_cast<double>(request_bytes_);
    state.counters["move_bytes_each_client"] = static_cast<double>(move_bytes_);
    state.counters["bytes_per_move_2_clients"] = static_cast<double>(request_bytes_ + 2 * move_bytes_);
  }

 private:
  bool NewGame() {
    SetupChoices setup;
    setup.board_path = ULMIR_DATA_DIR "/Boards/plan.ulm";
    setup.kinds = {kRemoteHuman, kRemoteHuman, kNobody, kNobody};
    setup.names = {"Alena", "Bohouš", "", ""};
    if (!host_game_.Start(setup).empty()) return false;
    return RunUntil([this] {
      return (clients_[0].link.own_turn() || clients_[1].link.own_turn()) &&
             clients_[0].game.state().moves_made == host_game_.state().moves_made &&
             clients_[1].game.state().moves_made == host_game_.state().moves_made;
    });
  }

  Game host_game_;
  EventLoopView host_view_;
  net::HostSession session_;
  net::HostGameLink link_;
  std::array<Client, 2> clients_;
  Random random_{1};
  bool ok_ = false;
  std::size_t request_bytes_ = 0;
  std::size_t move_bytes_ = 0;
};

void MoveToOtherClient(benchmark::State& state, bool to_replay) {
  Table table;
  if (!table.ok()) {
    state.SkipWithError("the table did not come together");
    return;
  }
  for (auto _ : state) {
    if (!table.PlayOneMove(state, to_replay)) {
      state.SkipWithError("a move did not get through");
      return;
    }
  }
  table.Report(state);
}

// From the request until the move has arrived at the other client's session.
void BM_MoveRequestToOtherClient(benchmark::State& state) { MoveToOtherClient(state, false); }
BENCHMARK(BM_MoveRequestToOtherClient)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same until the other client's game has played it too.
void BM_MoveRequestToReplayedAtOtherClient(benchmark::State& state) { MoveToOtherClient(state, true); }
BENCHMARK(BM_MoveRequestToReplayedAtOtherClient)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulmir

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLoggingCategory::setFilterRules("ulmir.network.info=false");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
