// Moves that come over the network: a remote player's on the host, every move on a client.
#include <gtest/gtest.h>

#include "core/invariants.h"
#include "core/procedures.h"
#include "core/rules.h"
#include "core/state_hash.h"
#include "tests/core/fake_view.h"

namespace ulmir {
namespace {

using testing::FakeView;
using testing::MakeState;
using testing::Mid;

// (1, 0) is a hole, so a move onto it lands on a cell that is not empty.
const std::vector<std::string> kBoard = {"1500000", "0000000", "0000000", "0000000", "0000002"};

// Remembers where every move went, as the host does to send it on.
class MoveListView : public FakeView {
 public:
  using FakeView::FakeView;
  void Moved(const MoveRecord& m) override {
    moves.push_back(m);
    FakeView::Moved(m);
  }
  std::vector<MoveRecord> moves;
};

std::unique_ptr<GameState> Fast(std::unique_ptr<GameState> s) {
  s->speed = 100;
  FillWeight(*s);
  return s;
}

TEST(RemoteMoves, TheHostTakesARemoteSeatsLegalMoveOnItsTurnAndRefusesTheRest) {
  struct Case {
    int seat, from_x, from_y, to_x, to_y;
    const char* fault;
  };
  const Case refused[] = {
      {1, 6, 4, 5, 3, "seat 1 is not on turn"},
      {0, 1, 1, 2, 2, "no piece of seat 0 on (1, 1)"},
      {0, 0, 0, 3, 0, "(3, 0) is out of reach of (0, 0)"},
      {0, 0, 0, -1, 0, "a move off the board"},
      {0, 0, 0, 7, 0, "a move off the board"},
      {0, 0, 0, 1, 0, "(1, 0) is not empty"},
  };
  for (const Case& c : refused) {
    Game game(Fast(MakeState(GameType::Ulmir, kBoard, {kRemoteHuman, kHuman})));
    FakeView v(game);
    const std::uint64_t before = StateHash(game.state());
    EXPECT_EQ(game.PlayMove(c.seat, c.from_x, c.from_y, c.to_x, c.to_y), c.fault);
    EXPECT_EQ(StateHash(game.state()), before) << c.fault;
    EXPECT_TRUE(v.log.empty()) << c.fault;
  }

  Game game(Fast(MakeState(GameType::Ulmir, kBoard, {kRemoteHuman, kHuman})));
  FakeView v(game);
  game.PressBoard(Mid(0), Mid(0));  // the remote seat's piece: not for this board's clicks
  EXPECT_FALSE(game.state().has_selection);
  EXPECT_EQ(game.PlayMove(0, 0, 0, 1, 1), "");
  EXPECT_EQ(game.state().board(1, 1), 1);
  EXPECT_EQ(game.state().current_player, 1);
  EXPECT_EQ(GameFault(game), "");
  // The local human moves on this board, not through the network.
  EXPECT_EQ(game.PlayMove(1, 6, 4, 5, 3), "seat 1 is not played from another computer");
}

TEST(RemoteMoves, AClientSendsItsHumansMoveAndPlaysWhatTheHostSendsBackAlike) {
  // The host's seat 0 is the client's human; seat 1 a computer that plays on the host only.
  Game host(Fast(MakeState(GameType::Dessavar, kBoard, {kRemoteHuman, kGenius})));
  MoveListView host_view(host);
  Game client(Fast(MakeState(GameType::Dessavar, kBoard, {kHuman, kGenius})));
  client.set_follows_host(true);
  FakeView client_view(client);
  std::vector<std::array<int, 4>> sent;
  client.send_move = [&](int fx, int fy, int tx, int ty) { sent.push_back({fx, fy, tx, ty}); };

  client.PressBoard(Mid(0), Mid(0));
  client.PressBoard(Mid(1), Mid(1));
  ASSERT_EQ(sent, (std::vector<std::array<int, 4>>{{0, 0, 1, 1}}));
  EXPECT_EQ(client.state().board(1, 1), kEmpty);  // not until the host says so
  client.PressBoard(Mid(0), Mid(1));              // nor a second move meanwhile
  EXPECT_EQ(sent.size(), 1u);

  // The host plays the move and its computer answers at once.
  ASSERT_EQ(host.PlayMove(0, 0, 0, 1, 1), "");
  ASSERT_EQ(host_view.moves.size(), 2u);
  const MoveRecord reply = host_view.moves[1];
  EXPECT_EQ(reply.seat, 1);

  ASSERT_EQ(client.PlayMove(0, 0, 0, 1, 1), "");
  EXPECT_EQ(client.state().current_player, 1);  // its computer waits for the host's move
  EXPECT_EQ(client_view.Only("move").size(), 1u);
  EXPECT_EQ(GameFault(client), "");
  ASSERT_EQ(client.PlayMove(1, reply.from_x, reply.from_y, reply.to_x, reply.to_y), "");
  EXPECT_EQ(StateHash(client.state()), StateHash(host.state()));
  EXPECT_EQ(client.state().current_player, 0);
}

TEST(RemoteMoves, ASeatHandedToTheComputerPlaysOnAtOnceAndOnMovedSeesItsMove) {
  Game game(Fast(MakeState(GameType::Ulmir, kBoard, {kRemoteHuman, kHuman})));
  MoveListView v(game);
  std::vector<MoveRecord> hooked;
  game.on_moved = [&](const MoveRecord& m) { hooked.push_back(m); };
  const std::uint64_t before = StateHash(game.state());
  EXPECT_EQ(game.HandSeatToComputer(1, kAdvanced), "seat 1 is not played from another computer");
  EXPECT_EQ(game.HandSeatToComputer(0, kHuman), "kind 1 is not a computer");
  EXPECT_EQ(game.HandSeatToComputer(4, kAdvanced), "seat 4 is not played from another computer");
  EXPECT_EQ(StateHash(game.state()), before);
  EXPECT_TRUE(v.moves.empty());

  EXPECT_EQ(game.HandSeatToComputer(0, kAdvanced), "");
  EXPECT_EQ(game.state().players[0].kind, kAdvanced);
  ASSERT_EQ(v.moves.size(), 1u);
  EXPECT_EQ(v.moves[0].seat, 0);
  ASSERT_EQ(hooked.size(), 1u);
  EXPECT_EQ(hooked[0].to_x, v.moves[0].to_x);
  EXPECT_EQ(hooked[0].to_y, v.moves[0].to_y);
  EXPECT_EQ(game.state().current_player, 1);  // the local human's turn: the computer waits
  EXPECT_EQ(GameFault(game), "");
}

TEST(StateHash, TellsGamesApartByBoardTurnAndSeatsOutButNotByKinds) {
  const auto base = MakeState(GameType::Ulmir, kBoard, {kHuman, kGenius});
  const std::uint64_t hash = StateHash(*base);
  auto other_kinds = MakeState(GameType::Ulmir, kBoard, {kRemoteHuman, kHuman});
  EXPECT_EQ(StateHash(*other_kinds), hash);
  auto cell = MakeState(GameType::Ulmir, kBoard, {kHuman, kGenius});
  cell->board(3, 3) = 1;
  auto turn = MakeState(GameType::Ulmir, kBoard, {kHuman, kGenius});
  turn->current_player = 1;
  auto out = MakeState(GameType::Ulmir, kBoard, {kHuman, kGenius});
  out->players[1].kind = kNobody;
  for (const auto* s : {cell.get(), turn.get(), out.get()}) EXPECT_NE(StateHash(*s), hash);
}

}  // namespace
}  // namespace ulmir
