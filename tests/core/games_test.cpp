// Whole games on every shipped board: they end, and the state stays sound after every move.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/board_file.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/random.h"
#include "tests/support/game_setup.h"

namespace ulmir {
namespace {

// Counts moves and runs BoardFault after each one. It takes its reference to the game's state
// once, at construction, and reads it at every move.
class CheckingView : public NullView {
 public:
  explicit CheckingView(Game& game) : game_(game), s_(game.state()) { game_.Attach(*this); }
  ~CheckingView() override { game_.Detach(); }
  CheckingView(const CheckingView&) = delete;
  CheckingView& operator=(const CheckingView&) = delete;
  int moves = 0;
  bool ended = false;

  void Moved(const MoveRecord&) override {
    ++moves;
    // An ASSERT in a void handler only leaves this handler, but the failure still counts against
    // the test.
    ASSERT_EQ(BoardFault(s_), "");
  }
  void GameEnded(int) override { ended = true; }

 private:
  Game& game_;
  const GameState& s_;
};

TEST(ShippedBoards, EveryBoardPlaysToTheEndInBothTypes) {
  Game game;
  // The generator is seeded once, so each later game carries on the same sequence.
  game.random().Seed(7);
  GameState& s = game.state();
  s.speed = 100;
  const std::array<std::array<int, kSeats>, 2> line_ups = {
      {{kGenius, kGenius, kGenius, kGenius}, {kBeginner, kProfessional, kGenius, kAdvanced}}};
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ULMIR_DATA_DIR) / "Boards")) {
    if (e.path().extension() != ".ulm") continue;
    // slots is the board's own player count, so only those seats are checked for having become
    // kNobody.
    const int slots = ReadBoard(e.path().string())->player_count;
    for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
      for (const auto& kinds : line_ups) {
        SetupChoices setup;
        setup.board_path = e.path().string();
        setup.type = type;
        setup.kinds = kinds;
        // A fresh view is made for each game: it attaches for that game only and detaches when it
        // goes out of scope at the end of the iteration.
        CheckingView v(game);
        ASSERT_EQ(game.Start(setup), "");
        EXPECT_TRUE(v.ended) << e.path();
        EXPECT_TRUE(s.game_over);
        EXPECT_GT(v.moves, 0);
        // At the end every player is out, and each frozen score is the count of their blocked pieces.
        EXPECT_EQ(ScoreFault(s), "") << e.path();
        for (int i = 0; i < slots; ++i) EXPECT_EQ(s.players[i].kind, kNobody) << e.path() << " slot " << i;
      }
    }
  }
}

}  // namespace
}  // namespace ulmir
