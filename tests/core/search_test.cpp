#include "core/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/computer.h"
#include "core/predicted_moves.h"
#include "core/rules.h"
#include "core/search_board.h"
#include "core/transposition_table.h"
#include "tests/support/game_setup.h"

namespace ulmir {
namespace {

using testing::MakeState;

SearchLimits Limits(std::int64_t nodes) {
  SearchLimits l;
  l.nodes = nodes;
  l.table_bits = 12;
  return l;
}

// Every piece of slot 0 and slot 1 on the board.
std::unique_ptr<GameState> Position(GameType type, const std::vector<std::string>& rows, int on_turn = 0,
                                    int players = 2) {
  auto s = MakeState(type, rows, {kMaster, kMaster, players > 2 ? kMaster : 0, 0}, players);
  s->current_player = static_cast<std::uint8_t>(on_turn);
  return s;
}

// One row of Dessavar cells: a step is one cell along, a jump two.
TEST(Search, FindsForcedWinsAndAvoidsForcedLosses) {
  const struct {
    const char* why;
    std::vector<std::string> rows;
    int on_turn;
    int sx, sy, tx, ty;
  } cases[] = {
      // Jumping next to the only enemy piece takes it: the opponent is gone.
      {"win at once", {"100200"}, 0, 0, 0, 2, 0},
      // The step gains a piece, but the enemy's answer at x = 2 takes it and leaves slot 0 stuck;
      // the jump takes x = 3 and shuts the last enemy piece in.
      {"greedy step loses", {"10022"}, 0, 0, 0, 2, 0},
      // The same seen from slot 1's side of the board.
      {"mirrored, slot 1 on turn", {"11002"}, 1, 4, 0, 2, 0},
      // A column: x and y swap.
      {"down a column", {"1", "0", "0", "2", "2"}, 0, 0, 0, 0, 2},
  };
  for (const auto& c : cases) {
    auto s = Position(GameType::Dessavar, c.rows, c.on_turn);
    Random random(7);
    SearchStats stats;
    const std::optional<Move> m = SearchMove(*s, random, Limits(100000), &stats);
    ASSERT_TRUE(m) << c.why;
    EXPECT_EQ((std::array{m->sx, m->sy, m->tx, m->ty}), (std::array{c.sx, c.sy, c.tx, c.ty})) << c.why;
    EXPECT_GT(stats.value, 900000) << c.why;
  }
}

TEST(Search, SeesThatEveryMoveLosesAndStillMoves) {
  // Slot 0 steps and is taken back, or jumps and is taken: either way it has lost.
  auto s = Position(GameType::Dessavar, {"100022"});
  Random random(7);
  SearchStats stats;
  const std::optional<Move> m = SearchMove(*s, random, Limits(100000), &stats);
  ASSERT_TRUE(m);
  EXPECT_LT(stats.value, -900000);
}

TEST(Search, NothingForASlotWithoutAMove) {
  auto s = Position(GameType::Dessavar, {"1222"});
  Random random(7);
  const Random before = random;
  EXPECT_FALSE(SearchMove(*s, random, Limits(1000)));
  EXPECT_EQ(random, before);
}

const std::vector<std::string> kMiddleGame = {
    "1100000", "1102000", "0012200", "0001220", "0000022", "5000002", "0000000",
};

TEST(Search, SameBudgetAndSeedSameMove) {
  for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
    for (std::int64_t nodes : {1, 50, 3000, 20000}) {
      auto s = Position(type, kMiddleGame);
      Random a(99);
      Random b(99);
      SearchStats sa;
      SearchStats sb;
      const std::optional<Move> ma = SearchMove(*s, a, Limits(nodes), &sa);
      const std::optional<Move> mb = SearchMove(*s, b, Limits(nodes), &sb);
      ASSERT_TRUE(ma && mb);
      EXPECT_EQ((std::array{ma->sx, ma->sy, ma->tx, ma->ty}), (std::array{mb->sx, mb->sy, mb->tx, mb->ty})) << nodes;
      EXPECT_EQ(sa.nodes, sb.nodes);
      EXPECT_LE(sa.nodes, nodes + 1);
      EXPECT_EQ(a, b);
      // The move is a real one of slot 0.
      EXPECT_EQ(s->board(ma->sx, ma->sy), 1);
      EXPECT_EQ(s->board(ma->tx, ma->ty), kEmpty);
      EXPECT_NE(s->ReachOf(ma->sx, ma->sy, ma->tx - ma->sx, ma->ty - ma->sy), 0);
    }
  }
}

TEST(Search, ThreeSeatsPlayAgainstTheMover) {
  for (Rivals rivals : {Rivals::Paranoid, Rivals::BestReply}) {
    // Slot 2 on turn jumps next to slot 0's only piece and takes it; the step would leave it to be
    // taken by slot 0 first.
    auto s = MakeState(GameType::Dessavar, {"3001020"}, {kMaster, kMaster, kMaster, 0}, 3);
    s->current_player = 2;
    Random random(1);
    SearchLimits l = Limits(50000);
    l.rivals = rivals;
    const std::optional<Move> m = SearchMove(*s, random, l);
    ASSERT_TRUE(m);
    EXPECT_EQ((std::array{m->sx, m->tx}), (std::array{0, 2}));
  }
}

// Random positions of four seats, on a small board unless told.
std::unique_ptr<GameState> Scattered(GameType type, std::uint32_t seed, std::array<int, kSeats> kinds, int width = 8,
                                     int height = 7) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '0'));
  Random random(seed);
  for (std::string& row : rows) {
    for (char& c : row) {
      const double r = random.Next();
      c = r < 0.05   ? static_cast<char>('0' + kBlocked)
          : r < 0.45 ? static_cast<char>('1' + static_cast<int>(r * 40) % 4)
                     : '0';
    }
  }
  auto s = MakeState(type, rows, kinds, 4);
  FillWeight(*s);
  return s;
}

TEST(SearchBoard, PredictsTheMovesOfTheOneMoveAheadKinds) {
  // Whatever the older kinds draw, their move is one of those the search expects of them.
  const std::array<int, kSeats> kinds = {kBeginner, kAdvanced, kProfessional, kGenius};
  for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      auto s =
          Scattered(type, seed, seed % 2 ? kinds : std::array<int, kSeats>{kGenius, kMaster, kGenius, kProfessional});
      for (int seat = 0; seat < kSeats; ++seat) {
        const int strength = StrengthOf(s->players[seat].kind);
        if (strength > 3) continue;
        s->current_player = static_cast<std::uint8_t>(seat);
        SearchBoard board(*s);
        std::vector<BoardMove> predicted;
        board.Predicted(s->weights[seat], strength, predicted);
        for (std::uint32_t draw = 0; draw < 3; ++draw) {
          Random random(seed * 10 + draw);
          const std::optional<Move> m = ChooseComputerMove(*s, strength, random);
          ASSERT_EQ(m.has_value(), !predicted.empty()) << seed << ' ' << seat;
          if (!m) continue;
          const BoardMove chosen{static_cast<std::uint8_t>(m->sx),
                                 static_cast<std::uint8_t>(m->sy),
                                 static_cast<std::uint8_t>(m->tx),
                                 static_cast<std::uint8_t>(m->ty),
                                 s->ReachOf(m->sx, m->sy, m->tx - m->sx, m->ty - m->sy) == 1,
                                 static_cast<std::uint8_t>(seat)};
          EXPECT_NE(std::find(predicted.begin(), predicted.end(), chosen), predicted.end())
              << "seed " << seed << " seat " << seat;
        }
      }
    }
  }
}

TEST(SearchBoard, CountsThePiecesAJumpLeavesOpenToAnEnemy) {
  // Slot 0 jumps from (1, 0) down to (1, 2); its piece on (0, 0) stays next to the empty cell.
  const BoardMove jump{1, 0, 1, 2, true, 0};
  const struct {
    const char* why;
    std::vector<std::string> rows;
    bool enemy_out;
    BoardMove move;
    int open;
  } cases[] = {
      {"an enemy two cells away can land there", {"1102", "0000", "0000"}, false, jump, 1},
      {"every own neighbour counts", {"1102", "1100", "0000"}, false, jump, 3},
      {"no enemy within reach", {"11000", "00000", "00002"}, false, jump, 0},
      {"an enemy out of the game moves no more", {"1102", "0000", "0000"}, true, jump, 0},
      {"a step leaves no hole", {"1102", "0000", "0000"}, false, BoardMove{1, 0, 1, 1, false, 0}, 0},
  };
  for (const auto& c : cases) {
    auto s = Position(GameType::Dessavar, c.rows);
    SearchBoard board(*s);
    if (c.enemy_out) board.MarkOut(1);
    EXPECT_EQ(board.LeftOpenByJump(c.move), c.open) << c.why;
  }
}

TEST(PredictedMoves, AgreeWithAWholeBoardLookAlongEveryLine) {
  // Lines of random moves on a board large enough that most of it stays as it was; at every
  // position on the way out and back the moves worked out near the changes are the whole board's.
  const std::array<int, kSeats> kinds = {kGenius, kProfessional, kAdvanced, kBeginner};
  for (GameType type : {GameType::Ulmir, GameType::Dessavar}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      auto s = Scattered(type, seed, kinds, 20, 16);
      std::array<int, kSeats> strength{};
      for (int p = 0; p < kSeats; ++p) strength[p] = StrengthOf(kinds[p]);
      SearchBoard board(*s);
      PredictedMoves predicted(board, strength, s->weights);
      Random random(seed);
      std::vector<MoveUndo> line;
      std::vector<BoardMove> moves;
      std::vector<BoardMove> near;
      std::vector<BoardMove> whole;
      auto agree = [&] {
        predicted.Find(board, near);
        board.Predicted(s->weights[board.seat()], strength[board.seat()], whole);
        EXPECT_EQ(near, whole) << "seed " << seed << " after " << line.size() << " moves";
        // The search asks for the first few only.
        predicted.Find(board, near, 2);
        whole.resize(std::min<std::size_t>(whole.size(), 2));
        EXPECT_EQ(near, whole) << "seed " << seed << " after " << line.size() << " moves";
      };
      for (int i = 0; i < 10; ++i) {
        board.Moves(moves);
        if (moves.empty()) break;
        line.emplace_back();
        board.Make(moves[static_cast<std::size_t>(random.Next() * static_cast<double>(moves.size()))], line.back());
        agree();
      }
      while (!line.empty()) {
        board.Unmake(line.back());
        line.pop_back();
        agree();
      }
    }
  }
}

TEST(Search, AgainstTheOneMoveAheadKindsLooksFurtherAndStaysReproducible) {
  auto modelled = Scattered(GameType::Ulmir, 3, {kMaster, kGenius, kGenius, kGenius});
  auto searched = Scattered(GameType::Ulmir, 3, {kMaster, kMaster, kMaster, kMaster});
  SearchStats by_model;
  SearchStats by_search;
  Random a(4);
  Random b(4);
  Random c(4);
  ASSERT_TRUE(SearchMove(*modelled, a, Limits(20000), &by_model));
  ASSERT_TRUE(SearchMove(*searched, b, Limits(20000), &by_search));
  // Depth counts the mover's moves and the searched replies, one between two of the mover's against
  // searching seats, none against the older kinds: the same budget sees more of the mover's moves.
  EXPECT_GT(by_model.depth, (by_search.depth + 1) / 2);
  EXPECT_GE(by_model.depth, 2);
  SearchStats again;
  ASSERT_TRUE(SearchMove(*modelled, c, Limits(20000), &again));
  EXPECT_EQ(again.nodes, by_model.nodes);
  EXPECT_EQ(again.value, by_model.value);
  EXPECT_EQ(a, c);
}

std::unique_ptr<GameState> BigBoard() {
  std::vector<std::string> rows(48, std::string(48, '0'));
  for (int i = 0; i < 48; i += 3) {
    rows[i][i] = '1';
    rows[i][47 - i] = '2';
  }
  return Position(GameType::Ulmir, rows);
}

TEST(Search, CancelledSearchGivesNoMove) {
  auto s = BigBoard();
  std::atomic<bool> cancel{true};
  SearchLimits l = Limits(1000000000);
  l.cancel = &cancel;
  Random random(3);
  EXPECT_FALSE(SearchMove(*s, random, l));

  // Cancelled from another thread while it runs: it stops and makes no move.
  cancel = false;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    cancel = true;
  });
  SearchStats stats;
  const std::optional<Move> m = SearchMove(*s, random, l, &stats);
  stopper.join();
  EXPECT_FALSE(m);
}

TEST(TranspositionTable, KeepsItsSizeAndTheDeeperResult) {
  TranspositionTable table(4);
  EXPECT_EQ(table.capacity(), 16u);
  for (std::uint64_t k = 1; k <= 1000; ++k) {
    TableEntry e;
    e.key = k * 0x9e3779b97f4a7c15ULL;
    e.depth = static_cast<std::int16_t>(k % 7);
    e.bound = Bound::Exact;
    table.Store(e);
  }
  EXPECT_EQ(table.capacity(), 16u);

  TableEntry deep;
  deep.key = 16 * 5 + 3;
  deep.depth = 5;
  deep.value = 42;
  deep.bound = Bound::Exact;
  table.Store(deep);
  TableEntry shallow = deep;
  shallow.depth = 2;
  shallow.value = 7;
  table.Store(shallow);
  ASSERT_NE(table.Find(deep.key), nullptr);
  EXPECT_EQ(table.Find(deep.key)->value, 42);
  // Another position in the same slot replaces it; the old key is no longer found.
  TableEntry other = shallow;
  other.key = deep.key + 16;
  table.Store(other);
  EXPECT_EQ(table.Find(deep.key), nullptr);
  EXPECT_EQ(table.Find(other.key)->value, 7);
}

TEST(Master, PlaysAtTheSearchingStrengthAndCountsFullForEveryone) {
  EXPECT_EQ(StrengthOf(kMaster), kSearching);
  for (int mover = kBeginner; mover <= kMaster; ++mover) EXPECT_DOUBLE_EQ(WeightRule(mover, kMaster), 2) << mover;
}

}  // namespace
}  // namespace ulmir
