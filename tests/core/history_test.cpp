// Undo, redo, pause and the hint: the player's commands between moves, through the game's entry points.
#include "core/history.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/computer.h"
#include "core/procedures.h"
#include "core/saved_game.h"
#include "tests/core/fake_view.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

using testing::FakeView;
using testing::Mid;
using testing::TempFolder;

// A game started from a board file of `rows`, as the setup window starts one.
class CommandsTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& rows, std::array<int, kSeats> kinds, int players = 2,
             GameType type = GameType::Dessavar) {
    std::string file = "Zkušební deska\r\n" + std::to_string(players) + "\r\n" + std::to_string(rows[0].size()) +
                       "\r\n" + std::to_string(rows.size()) + "\r\n";
    for (const std::string& row : rows) file += row + "\r\n";
    const auto path = folder_.path() / "deska.ulm";
    testing::WriteWholeFile(path, file);
    SetupChoices setup;
    setup.board_path = path.string();
    setup.kinds = kinds;
    setup.names = {"Eva", "Adam", "Karel", "Jana"};
    setup.type = type;
    game_.state().speed = 100;
    game_.random().Seed(3);
    ASSERT_EQ(game_.Start(setup), "");
  }

  // The human on turn plays the move a "PC Génius" would make, by pressing the board as a player does.
  void PlayHumanMove() {
    const std::optional<Move> m = GeniusMove(state(), game_.random());
    ASSERT_TRUE(m);
    game_.PressBoard(Mid(m->sx), Mid(m->sy));
    game_.PressBoard(Mid(m->tx), Mid(m->ty));
  }

  Position Now() const { return TakePosition(game_.state(), game_.random()); }
  const GameState& state() const { return game_.state(); }

  TempFolder folder_{"ulmir-history"};
  Game game_;
  FakeView view_{game_};
};

const std::vector<std::string> kOpenBoard = {"100000", "000000", "000000", "000000", "000000", "000002"};

TEST_F(CommandsTest, UndoTakesBackTheHumanMoveWithTheComputersAfterItAndRedoBringsThemBack) {
  Start(kOpenBoard, {kHuman, kGenius});
  const Position before = Now();
  EXPECT_FALSE(game_.CanUndo());
  PlayHumanMove();
  ASSERT_EQ(state().moves_made, 2);  // the human's and the computer's
  const Position after = Now();
  ASSERT_TRUE(game_.CanUndo());
  game_.Undo();
  EXPECT_EQ(Now(), before);  // board, scores, turn and the random generator
  EXPECT_TRUE(game_.CanRedo());
  EXPECT_FALSE(game_.CanUndo());
  game_.Redo();
  EXPECT_EQ(Now(), after);
  EXPECT_FALSE(game_.CanRedo());
}

TEST_F(CommandsTest, UndoGoesBackMoveByMoveToTheFirstAndNoFurther) {
  Start(kOpenBoard, {kHuman, kGenius});
  std::vector<Position> seen{Now()};
  for (int i = 0; i < 3; ++i) {
    PlayHumanMove();
    seen.push_back(Now());
  }
  for (int i = 2; i >= 0; --i) {
    game_.Undo();
    EXPECT_EQ(Now(), seen[static_cast<std::size_t>(i)]) << "undo to before move " << i + 1;
  }
  EXPECT_FALSE(game_.CanUndo());
  game_.Undo();
  EXPECT_EQ(Now(), seen[0]);
  game_.Redo();
  game_.Redo();
  EXPECT_EQ(Now(), seen[2]);
}

TEST_F(CommandsTest, ANewMoveClearsWhatCouldBeRedone) {
  Start(kOpenBoard, {kHuman, kGenius});
  PlayHumanMove();
  PlayHumanMove();
  game_.Undo();
  ASSERT_TRUE(game_.CanRedo());
  PlayHumanMove();
  EXPECT_FALSE(game_.CanRedo());
  game_.Redo();
  EXPECT_EQ(state().moves_made, 4);
}

TEST_F(CommandsTest, UndoAcrossAKnockOutAndTheAutomaticLastMoverRestoresEverySeat) {
  // The human's step to (0, 1) takes the computer's only piece: the computer is out, the human
  // becomes the automatic last mover and the game plays to its end.
  Start({"120", "000", "000"}, {kHuman, kGenius});
  const Position before = Now();
  game_.PressBoard(Mid(0), Mid(0));
  game_.PressBoard(Mid(0), Mid(1));
  ASSERT_TRUE(state().game_over);
  EXPECT_EQ(state().out_after_move[1], 1);
  EXPECT_EQ(view_.Only("auto"), std::vector<std::string>{"auto 0"});
  ASSERT_TRUE(game_.CanUndo());
  view_.log.clear();
  game_.Undo();
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(state().game_over);
  EXPECT_EQ(state().players[0].kind, kHuman);
  EXPECT_EQ(state().players[1].kind, kGenius);
  EXPECT_EQ(state().out_after_move[1], -1);
  // Both name boxes in colour again, and the board cells that changed repainted from the board.
  EXPECT_EQ(view_.Only("winner"), (std::vector<std::string>{"winner 0", "winner 1"}));
  EXPECT_EQ(view_.Only("restored").size(), 1u);
  // Redo to the end shows the winner again.
  game_.Redo();
  EXPECT_TRUE(state().game_over);
  EXPECT_EQ(view_.Only("end"), std::vector<std::string>{"end 0"});
}

TEST_F(CommandsTest, UndoFromTheEndRepaintsTheWinnersLitCellsThatStayBlocked) {
  // Seat 1 is walled in: knocked out at once with 6 pieces, it wins on that frozen score when the
  // bottom row fills. Its cells are lit at the end and stay blocked in the position undo goes to.
  Start({"22255", "22255", "55555", "55555", "10003"}, {kHuman, kGenius, kBeginner}, 3);
  game_.PressBoard(Mid(0), Mid(4));
  game_.PressBoard(Mid(1), Mid(4));  // a step; the beginner steps to (3, 4)
  ASSERT_EQ(state().board(3, 4), 3);
  game_.PressBoard(Mid(1), Mid(4));
  game_.PressBoard(Mid(2), Mid(4));  // takes (3, 4): the row is full, the game over
  ASSERT_TRUE(state().game_over);
  ASSERT_EQ(view_.Only("end"), std::vector<std::string>{"end 1"});
  view_.log.clear();
  game_.Undo();
  ASSERT_EQ(state().board(3, 4), 3);
  // Seat 1's figure for the blocked look, then each of its cells painted over its light.
  const std::vector<std::string> painted = view_.Only("cell");
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) {
    const std::string cell = "cell " + std::to_string(x) + " " + std::to_string(y) + " ";
    EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [&](const std::string& e) {
      return e.rfind(cell, 0) == 0;
    })) << cell;
  }
  EXPECT_EQ(view_.Only("blocked").front(), "blocked 1");
}

TEST_F(CommandsTest, APausePressedDuringTheLastMoveEndsWithTheGame) {
  Start({"22255", "22255", "55555", "55555", "10003"}, {kHuman, kGenius, kBeginner}, 3);
  game_.PressBoard(Mid(0), Mid(4));
  game_.PressBoard(Mid(1), Mid(4));
  game_.PressBoard(Mid(1), Mid(4));
  view_.on_pump = [&] {
    if (!game_.paused()) game_.TogglePause();
  };
  game_.PressBoard(Mid(2), Mid(4));
  EXPECT_TRUE(state().game_over);
  EXPECT_FALSE(game_.paused());
}

TEST_F(CommandsTest, UndoPressedDuringTheComputersMovesWaitsThenActsAndRedoPlaysTheSameMoves) {
  const std::vector<std::string> board = {"1000002", "0000000", "0000000", "0000000", "0000000", "3000004"};
  // The same game without the interruption, to compare with.
  Start(board, {kHuman, kGenius, kProfessional, kAdvanced}, 4);
  PlayHumanMove();
  const Position uninterrupted = Now();

  Start(board, {kHuman, kGenius, kProfessional, kAdvanced}, 4);
  const Position before = Now();
  int presses = 0;
  view_.on_pump = [&] {
    // In the first computer's pause, its piece chosen: the game is busy, the press waits.
    if (state().current_player == 1 && state().has_selection && presses++ == 0) {
      game_.Undo();
      EXPECT_EQ(state().moves_made, 1);
    }
  };
  PlayHumanMove();
  view_.on_pump = nullptr;
  // The engine stopped after that computer's move, before the next computer's.
  EXPECT_EQ(state().moves_made, 2);
  EXPECT_EQ(state().current_player, 2);
  ASSERT_EQ(view_.Only("commands waiting").size(), 1u);
  game_.RunWaitingCommands();
  EXPECT_EQ(Now(), before);
  // Redo goes to where the engine stopped and the computers play on as they would have.
  game_.Redo();
  EXPECT_EQ(Now(), uninterrupted);
}

TEST_F(CommandsTest, ManyPressesDuringAMoveAreSafe) {
  Start(kOpenBoard, {kHuman, kGenius});
  std::vector<Position> recorded{Now()};
  for (int i = 0; i < 2; ++i) {
    PlayHumanMove();
    recorded.push_back(Now());
  }
  view_.on_pump = [&] {
    for (int i = 0; i < 100; ++i) {
      game_.Undo();
      game_.Redo();
      game_.Undo();
    }
  };
  PlayHumanMove();
  view_.on_pump = nullptr;
  game_.RunWaitingCommands();
  EXPECT_FALSE(game_.busy());
  // The game stands at one of its recorded human turns, and redo still leads to the newest.
  const Position now = Now();
  const bool earlier = std::find(recorded.begin(), recorded.end(), now) != recorded.end();
  EXPECT_TRUE(earlier || now.moves_made == 6);
  while (game_.CanRedo()) game_.Redo();
  EXPECT_EQ(state().moves_made, 6);
  EXPECT_EQ(state().players[state().current_player].kind, kHuman);
}

TEST_F(CommandsTest, CommandsAreOffInAGameWithoutAHuman) {
  Start(kOpenBoard, {kGenius, kProfessional});
  EXPECT_TRUE(state().game_over);
  EXPECT_FALSE(game_.CanUndo());
  const Position end = Now();
  game_.Undo();
  game_.ShowHint();
  EXPECT_EQ(Now(), end);
}

TEST_F(CommandsTest, TheHintShowsTheMastersMoveAndLeavesTheRandomStateAlone) {
  Start(kOpenBoard, {kHuman, kGenius});
  PlayHumanMove();
  const Position before = Now();
  const std::optional<Move> expected = HintMove(state(), game_.random());
  ASSERT_TRUE(expected);
  view_.log.clear();
  game_.ShowHint();
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(state().has_selection);
  EXPECT_EQ(state().selected_x, expected->sx);
  EXPECT_EQ(state().selected_y, expected->sy);
  const int marker = MarkerNumber(expected->tx - expected->sx, expected->ty - expected->sy);
  std::vector<std::string> blinks;
  for (int i = 0; i < kHintBlinks; ++i) {
    blinks.push_back("marker hidden " + std::to_string(marker));
    blinks.push_back("marker shown " + std::to_string(marker));
  }
  EXPECT_EQ(view_.Only("marker"), blinks);
  // The move is the player's to make.
  game_.PressBoard(Mid(expected->tx), Mid(expected->ty));
  EXPECT_EQ(state().moves_made, 4);
}

TEST_F(CommandsTest, PauseHoldsAComputerOnTurnAndTheBoardUntilResumed) {
  Start(kOpenBoard, {kHuman, kGenius});
  const std::optional<Move> m = GeniusMove(state(), game_.random());
  game_.PressBoard(Mid(m->sx), Mid(m->sy));
  // Paused during the human's own move: the move finishes, the computer waits.
  view_.on_pump = [&] {
    if (!game_.paused()) game_.TogglePause();
  };
  game_.PressBoard(Mid(m->tx), Mid(m->ty));
  view_.on_pump = nullptr;
  EXPECT_EQ(state().moves_made, 1);
  EXPECT_EQ(state().current_player, 1);
  EXPECT_FALSE(game_.busy());
  game_.PressBoard(Mid(0), Mid(0));  // the board takes no presses while paused
  EXPECT_FALSE(state().has_selection);
  game_.TogglePause();
  EXPECT_EQ(state().moves_made, 2);
  EXPECT_EQ(state().current_player, 0);
}

// A "PC Mistr" on turn thinks on its own thread while the view's events run; a close, an undo or a
// pause stops it there, and no move is made. Its budget here would last minutes: the test ending at
// all shows it stopped.
TEST_F(CommandsTest, AThinkingMasterStopsForACloseAnUndoOrAPauseAndMakesNoMove) {
  enum class Act { Close, Undo, Pause };
  for (const Act act : {Act::Close, Act::Undo, Act::Pause}) {
    SCOPED_TRACE(static_cast<int>(act));
    Start(kOpenBoard, {kHuman, kMaster});
    game_.set_search_nodes(1'000'000'000);
    const Position before = Now();
    int pumps_while_thinking = 0;
    view_.on_pump = [&] {
      if (state().current_player != 1 || state().game_over || ++pumps_while_thinking != 3) return;
      if (act == Act::Close) game_.Close();
      if (act == Act::Undo) game_.Undo();
      if (act == Act::Pause) game_.TogglePause();
    };
    PlayHumanMove();
    view_.on_pump = nullptr;
    EXPECT_EQ(pumps_while_thinking, 3);
    EXPECT_EQ(state().moves_made, 1);
    EXPECT_FALSE(game_.busy());
    if (act == Act::Undo) {
      game_.RunWaitingCommands();
      EXPECT_EQ(Now(), before);
    }
    if (act == Act::Pause) {
      // The stopped search drew nothing: played on, it is the move it would have been.
      EXPECT_EQ(*Now().random, *before.random);
      game_.set_search_nodes(5000);
      game_.TogglePause();
      EXPECT_EQ(state().moves_made, 2);
    }
  }
}

// An undo pressed while "PC Mistr" thinks keeps the game as it was for a redo, the computer on turn;
// redone, the computer plays on from there, and again the same after another undo and redo: what
// it remembers of its earlier moves goes back with the position.
TEST_F(CommandsTest, ARedoneMasterPlaysTheSameMoveEveryTime) {
  Start(kOpenBoard, {kHuman, kMaster});
  game_.set_search_nodes(1'000'000'000);
  int pumps_while_thinking = 0;
  view_.on_pump = [&] {
    if (state().current_player == 1 && ++pumps_while_thinking == 3) game_.Undo();
  };
  PlayHumanMove();
  view_.on_pump = nullptr;
  game_.set_search_nodes(5000);
  game_.RunWaitingCommands();
  ASSERT_EQ(state().moves_made, 0);
  std::vector<Position> replies;
  for (int i = 0; i < 3; ++i) {
    game_.Redo();  // to the computer on turn, which plays on
    ASSERT_EQ(state().moves_made, 2);
    replies.push_back(Now());
    game_.Undo();
  }
  EXPECT_EQ(replies[1], replies[0]);
  EXPECT_EQ(replies[2], replies[0]);
}

// At the fastest speed the window's "PC Mistr" looks at its number of positions, as everywhere
// else, so its games are the same.
TEST_F(CommandsTest, AtTheFastestSpeedTheWindowsMasterPlaysAsTheToolsDo) {
  std::vector<Position> ends;
  for (const bool window : {false, true}) {
    game_.set_thinks_for_the_pause(window);
    game_.set_search_nodes(5000);
    Start(kOpenBoard, {kMaster, kMaster});
    EXPECT_TRUE(state().game_over);
    ends.push_back(Now());
  }
  EXPECT_EQ(ends[0], ends[1]);
}

// A game saved, written out, read back and resumed in another game goes on exactly as the first.
TEST_F(CommandsTest, ASavedGameResumesWhereItWasWithItsHistory) {
  Start(kOpenBoard, {kHuman, kGenius});
  PlayHumanMove();
  PlayHumanMove();
  game_.Undo();
  const Result<SavedGame> read = ParseSavedGame(FormatSavedGame(game_.Save()));
  ASSERT_TRUE(read) << read.error();
  Game resumed;
  FakeView view(resumed);
  ASSERT_EQ(resumed.Resume(*read), "");
  const auto same = [&] { return TakePosition(resumed.state(), resumed.random()) == Now(); };
  EXPECT_TRUE(same());
  EXPECT_EQ(resumed.state().speed, state().speed);
  EXPECT_TRUE(resumed.CanUndo() == game_.CanUndo() && resumed.CanRedo() && game_.CanRedo());
  resumed.Redo();
  game_.Redo();
  EXPECT_TRUE(same());
  for (int i = 0; i < 2; ++i) {
    game_.Undo();
    resumed.Undo();
    EXPECT_TRUE(same());
  }
  EXPECT_FALSE(resumed.CanUndo());
}

TEST_F(CommandsTest, AResumedMasterRemembersWhereItMoved) {
  Start(kOpenBoard, {kHuman, kMaster});
  game_.set_search_nodes(2000);
  for (int i = 0; i < 3; ++i) PlayHumanMove();
  ASSERT_EQ(game_.searched_from().size(), 3u);
  const Result<SavedGame> read = ParseSavedGame(FormatSavedGame(game_.Save()));
  ASSERT_TRUE(read) << read.error();
  Game resumed;
  ASSERT_EQ(resumed.Resume(*read), "");
  EXPECT_EQ(resumed.searched_from(), game_.searched_from());
}

TEST_F(CommandsTest, AGameSavedWithAComputerOnTurnPlaysOnWhenResumed) {
  Start(kOpenBoard, {kHuman, kGenius});
  view_.on_pump = [&] {
    if (!game_.paused()) game_.TogglePause();
  };
  PlayHumanMove();
  view_.on_pump = nullptr;
  ASSERT_EQ(state().current_player, 1);
  const Result<SavedGame> read = ParseSavedGame(FormatSavedGame(game_.Save()));
  ASSERT_TRUE(read) << read.error();
  Game resumed;
  FakeView view(resumed);
  ASSERT_EQ(resumed.Resume(*read), "");
  game_.TogglePause();
  EXPECT_EQ(resumed.state().current_player, 0);
  EXPECT_EQ(TakePosition(resumed.state(), resumed.random()), Now());
}

}  // namespace
}  // namespace ulmir
