// Whole games on every shipped board: they end, and the state stays sound after every move.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/board_file.h"
#include "core/game.h"
#include "core/random.h"

namespace ulmir {
namespace {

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
    for (int x = -2; x <= s_.board_width + 1; ++x) {
      for (int y = -2; y <= s_.board_height + 1; ++y) {
        const bool ring = x < 0 || y < 0 || x >= s_.board_width || y >= s_.board_height;
        ASSERT_LE(s_.board(x, y), kBlocked);
        if (ring || s_.knocked_out_cells(x, y) != 0) {
          ASSERT_EQ(s_.board(x, y), kBlocked);
        }
      }
    }
  }
  void GameEnded(int) override { ended = true; }

 private:
  Game& game_;
  const GameState& s_;
};

TEST(ShippedBoards, EveryBoardPlaysToTheEndInBothTypes) {
  SeedRandom(7);
  Game game;
  GameState& s = game.state();
  s.speed = 100;
  const std::array<std::array<int, kSeats>, 2> line_ups = {{{kGenius, kGenius, kGenius, kGenius},
                                                          {kBeginner, kProfessional, kGenius, kAdvanced}}};
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ULMIR_DATA_DIR) / "Boards")) {
    if (e.path().extension() != ".ulm") continue;
    const int slots = ReadBoard(e.path().string())->player_count;
    for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
      for (const auto& kinds : line_ups) {
        SetupChoices setup;
        setup.board_path = e.path().string();
        setup.type = type;
        setup.kinds = kinds;
        CheckingView v(game);
        ASSERT_EQ(game.Start(setup), "");
        EXPECT_TRUE(v.ended) << e.path();
        EXPECT_TRUE(s.game_over);
        EXPECT_GT(v.moves, 0);
        // At the end every player is out, and each frozen score is the count of their blocked pieces.
        for (int i = 0; i < slots; ++i) {
          int count = 0;
          for (int x = 0; x < s.board_width; ++x) {
            for (int y = 0; y < s.board_height; ++y) count += s.knocked_out_cells(x, y) == s.players[i].code;
          }
          EXPECT_EQ(s.players[i].score, count) << e.path() << " slot " << i;
          EXPECT_EQ(s.players[i].kind, kNobody);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ulmir
