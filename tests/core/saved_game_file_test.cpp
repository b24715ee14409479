// The game in progress on disk: kept whole after every move, read back, set aside when damaged, and
// never half-written, even when the program is killed in the middle of a write.
#include "core/saved_game_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "core/computer.h"
#include "tests/core/fake_view.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::FakeView;
using testing::Mid;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// Plays "Kříž" with two humans, who move as a "PC Génius" would, against two "PC Génius"; `settled` runs
// whenever the game stands between moves, as the program keeps its file then.
void PlayAGame(const std::function<void(Game&)>& settled) {
  Game game;
  FakeView view(game);
  game.on_settled = [&] {
    settled(game);
    view.log.clear();
  };
  SetupChoices setup;
  setup.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/kriz.ulm";
  setup.kinds = {kHuman, kGenius, kHuman, kGenius};
  setup.names = {"Eva", "Adam", "Karel", "Jana"};
  setup.type = GameType::Ulmir;
  game.state().speed = 100;
  game.random().Seed(5);
  ASSERT_EQ(game.Start(setup), "");
  while (!game.state().game_over) {
    const std::optional<Move> m = GeniusMove(game.state(), game.random());
    ASSERT_TRUE(m);
    game.PressBoard(Mid(m->sx), Mid(m->sy));
    game.PressBoard(Mid(m->tx), Mid(m->ty));
  }
}

class SavedGameFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return (folder_.path() / "Saves" / kSavedGameFile).string(); }
  std::set<std::string> FilesInSaves() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path() / "Saves")) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempFolder folder_{"ulmir-saves"};
};

TEST_F(SavedGameFileTest, AGameKeptIsReadBackWholeAndRemovedAtItsEnd) {
  bool kept_once = false;
  PlayAGame([&](Game& game) {
    if (game.state().game_over) {
      RemoveSavedGame(Path());
      return;
    }
    const std::string text = FormatSavedGame(game.Save());
    ASSERT_EQ(KeepSavedGame(Path(), game.Save()), "");  // creates the folder the first time
    const Result<SavedGame> back = ReadSavedGame(Path());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(FormatSavedGame(*back), text);
    kept_once = true;
  });
  EXPECT_TRUE(kept_once);
  EXPECT_TRUE(FilesInSaves().empty());
}

TEST_F(SavedGameFileTest, AFileThatCannotBeReadIsNamedWithItsFaultAndSetAsideWhole) {
  struct Case {
    std::string bytes;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"", "je poškozená"},
      {"ulmir-hra 7\n", "je poškozená"},
      {"\x89PNG\r\n\x1a\n", "je poškozená"},
      {"ulmir-hra 1\nboard_file x\ntitle x\ntype ulmir\nwidth 99\n", "je poškozená"},
  };
  fs::create_directories(folder_.path() / "Saves");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteWholeFile(folder_.path() / "Saves" / kSavedGameFile, c.bytes);
    const Result<SavedGame> read = ReadSavedGame(Path());
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("'current.ulmh'"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(c.fault), std::string::npos) << read.error();
    ASSERT_EQ(SetAsideBadSave(Path()), "");  // replaces the one set aside before
    EXPECT_EQ(FilesInSaves(), (std::set<std::string>{"current.ulmh.bad"}));
    EXPECT_EQ(ReadWholeFile(Path() + kBadSaveEnding), c.bytes);
  }
  EXPECT_NE(ReadSavedGame(Path()).error().find("nelze otevřít"), std::string::npos);
}

TEST_F(SavedGameFileTest, AFolderThatCannotBeWrittenIsSaidAndNothingIsLeft) {
  WriteWholeFile(folder_.path() / "Saves", "a file where the folder should be");
  PlayAGame([&](Game& game) {
    if (game.state().game_over) return;
    const std::string failure = KeepSavedGame(Path(), game.Save());
    EXPECT_NE(failure.find("Hru nelze uložit"), std::string::npos) << failure;
    game.Stop();
  });
  EXPECT_EQ(ReadWholeFile(folder_.path() / "Saves"), "a file where the folder should be");
}

TEST_F(SavedGameFileTest, OnlyTheWritesAKilledProgramLeftAreCleanedAway) {
  fs::create_directories(folder_.path() / "Saves");
  for (const char* name : {"current.ulmh", "current.ulmh.bad", "current.ulmh.a1B2c3", "names.txt.a1B2c3", "x.ulmh"}) {
    WriteWholeFile(folder_.path() / "Saves" / name, "x");
  }
  RemoveUnfinishedWrites(Path());
  EXPECT_EQ(FilesInSaves(), (std::set<std::string>{"current.ulmh", "current.ulmh.bad", "names.txt.a1B2c3", "x.ulmh"}));
}

// A program killed at any moment of a game leaves the game as it stood after some completed move,
// never a file written halfway: the next start cleans the unfinished write away and offers that game.
TEST_F(SavedGameFileTest, KilledAtRandomMomentsTheFileIsAlwaysAGameAfterSomeMove) {
  std::set<std::string> after_a_move;
  PlayAGame([&](Game& game) {
    if (!game.state().game_over) after_a_move.insert(FormatSavedGame(game.Save()));
  });
  ASSERT_GT(after_a_move.size(), 20u);

  std::mt19937 draw(11);
  std::uniform_int_distribution<int> moment_us(0, 60'000);
  int found = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    std::error_code ec;
    fs::remove(Path(), ec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Game after game, kept after every move, until killed.
      for (;;) {
        PlayAGame([&](Game& game) {
          if (game.state().game_over) {
            RemoveSavedGame(Path());
          } else if (!KeepSavedGame(Path(), game.Save()).empty()) {
            _exit(3);
          }
        });
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(draw)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

    RemoveUnfinishedWrites(Path());
    if (!fs::exists(Path())) {
      EXPECT_TRUE(!fs::exists(folder_.path() / "Saves") || FilesInSaves().empty());
      continue;
    }
    EXPECT_EQ(FilesInSaves(), (std::set<std::string>{"current.ulmh"}));
    const Result<SavedGame> read = ReadSavedGame(Path());
    ASSERT_TRUE(read) << read.error();
    EXPECT_TRUE(after_a_move.contains(FormatSavedGame(*read)));
    ++found;
  }
  // Most kills land in a game; a few before the first write.
  EXPECT_GT(found, 50);
}

}  // namespace
}  // namespace ulmir
