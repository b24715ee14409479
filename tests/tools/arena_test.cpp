/*
 * Tests PlayMatch, which plays computer-only matches from ArenaOptions and reports through an
 * error string, an ArenaResult and an optional trace stream. The tests cover win totals under seat
 * rotation, refusal of bad boards and line-ups, and identical traces for a fixed seed and node
 * budget. They also cover a replay that rebuilds each traced game on a fresh state through
 * SelectPiece and MakeMove, checking piece counts and final scores against the trace.
 */
#include "tools/arena/arena.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/board_file.h"
#include "core/game_view.h"
#include "core/procedures.h"
#include "tests/support/game_setup.h"

namespace ulmir {
namespace {

const std::string kBoard = std::string(ULMIR_DATA_DIR) + "/Boards/trojice.ulm";

TEST(Arena, RotationMovesTheLineUpOverTheSeats) {
  ArenaOptions o;
  o.board = kBoard;
  o.kinds = {5, 2, 3};
  o.games = 6;
  o.seed = 3;
  o.rotate = true;
  std::string error;
  const ArenaResult r = PlayMatch(o, nullptr, error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(r.games, 6);
  int seat_wins = 0;
  int entry_wins = 0;
  for (int i = 0; i < 3; ++i) {
    seat_wins += r.by_seat[i].wins;
    entry_wins += r.by_entry[i].wins;
  }
  // The test expects one win per game, so six games give six wins summed over seats and again over
  // entries, however rotation moved the kinds.
  EXPECT_EQ(seat_wins, 6);
  EXPECT_EQ(entry_wins, 6);
}

TEST(Arena, RefusesBadBoardsAndLineUps) {
  std::string error;
  ArenaOptions o;
  o.board = "/nonexistent.ulm";
  PlayMatch(o, nullptr, error);
  // The message names only the file, not its folder.
  EXPECT_EQ(error, "Desku 'nonexistent.ulm' nelze otevřít.");
  o.board = kBoard;
  o.kinds = {5, 5};
  error.clear();
  PlayMatch(o, nullptr, error);
  EXPECT_NE(error.find("3 entries"), std::string::npos);
  o.kinds = {7, 5, 5};
  error.clear();
  PlayMatch(o, nullptr, error);
  // Kind 7 falls outside the computer kinds 2..6, so the line-up is refused.
  EXPECT_EQ(error, "--kinds takes computer kinds 2..6");
}

// "PC Mistr" plays whole games under the invariant checks, and the same seed and budget replay
// them move for move.
TEST(Arena, MasterPlaysCheckedGamesReproducibly) {
  std::string traces[2];
  for (std::string& text : traces) {
    ArenaOptions o;
    o.board = kBoard;
    o.kinds = {6, 5, 4};
    o.games = 3;
    o.rotate = true;
    o.check = true;
    o.seed = 5;
    o.nodes = 3000;
    std::stringstream trace;
    std::string error;
    const ArenaResult r = PlayMatch(o, &trace, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(r.games, 3);
    text = trace.str();
  }
  // Two runs with the same options must write the same trace, byte for byte.
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(traces[0].find("kinds 6 5 4"), std::string::npos);
}

// Replays a traced game move by move through selection and moves, and checks every count.
TEST(Arena, TraceReplaysToTheSameEnd) {
  for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
    ArenaOptions o;
    o.board = kBoard;
    o.type = type;
    o.kinds = {4, 5, 2};
    o.seed = 11;
    std::stringstream trace;
    std::string error;
    PlayMatch(o, &trace, error);
    ASSERT_EQ(error, "");

    // The replay starts from a fresh state on the same board and type that the arena used.
    Game game(testing::StateOnBoard(type, *ReadBoard(kBoard)));
    GameState& s = game.state();
    s.speed = 100;
    std::string word;
    int moves = 0;
    bool ended = false;
    while (trace >> word) {
      if (word == "game") {
        std::string rest;
        std::getline(trace, rest);
      } else if (word == "move") {
        int n, slot, fx, fy, tx, ty, took;
        std::string from, to, kind, took_word, slot_word;
        trace >> n >> slot_word >> slot >> from >> fx >> fy >> to >> tx >> ty >> kind >> took_word >> took;
        ASSERT_EQ(n, ++moves);
        // Board cells hold slot + 1, so the traced slot is made current before selecting; slot 0's
        // pieces are 1s.
        s.current_player = static_cast<std::uint8_t>(slot);
        ASSERT_EQ(s.board(fx, fy), slot + 1);
        SelectPiece(game, fx, fy);
        // targets marks a jump destination 1 and any other move 2.
        ASSERT_EQ(s.targets(tx, ty), kind == "jump" ? 1 : 2);
        int before = 0;
        for (int x = 0; x < s.board_width; ++x) {
          for (int y = 0; y < s.board_height; ++y) before += s.board(x, y) == slot + 1;
        }
        MakeMove(game, tx, ty);
        int after = 0;
        for (int x = 0; x < s.board_width; ++x) {
          for (int y = 0; y < s.board_height; ++y) after += s.board(x, y) == slot + 1;
        }
        // A jump only gains the pieces it took; other moves also add one, so a non-jump taking 2
        // raises the count by 3.
        ASSERT_EQ(after - before, took + (kind == "jump" ? 0 : 1));
      } else if (word == "out" || word == "auto") {
        std::string slot_word;
        int slot;
        trace >> slot_word >> slot;
        // auto lines carry a slot but change nothing here; out blocks every cell of that slot and
        // marks it in knocked_out_cells.
        if (word == "auto") continue;
        for (int x = 0; x < s.board_width; ++x) {
          for (int y = 0; y < s.board_height; ++y) {
            if (s.board(x, y) != slot + 1) continue;
            s.board(x, y) = kBlocked;
            s.knocked_out_cells(x, y) = static_cast<std::uint8_t>(slot + 1);
          }
        }
      } else if (word == "end") {
        std::string winner_word, scores_word;
        int winner;
        int scores[4];
        trace >> winner_word >> winner >> scores_word >> scores[0] >> scores[1] >> scores[2] >> scores[3];
        // Each of the three seats' traced scores must equal the cells marked with its slot + 1 and
        // not exceed the winner's score.
        for (int i = 0; i < 3; ++i) {
          int count = 0;
          for (int x = 0; x < s.board_width; ++x) {
            for (int y = 0; y < s.board_height; ++y) count += s.knocked_out_cells(x, y) == i + 1;
          }
          EXPECT_EQ(count, scores[i]);
          EXPECT_LE(scores[i], scores[winner]);
        }
        ended = true;
      }
    }
    EXPECT_TRUE(ended);
    // More than 10 moves shows the trace actually drove a game.
    EXPECT_GT(moves, 10);
  }
}

}  // namespace
}  // namespace ulmir
