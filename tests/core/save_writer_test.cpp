// The worker that writes the game in progress: the newest request wins, in order, and nothing
// asked for is lost on the way out.
#include "core/save_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "core/saved_game_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;

SavedGame GameOfSpeed(int speed) {
  SavedGame g;
  g.setup.board_path = "Boards/mala.ulm";
  g.setup.names = {"Eva", "Adam", "", ""};
  g.setup.kinds = {kHuman, kGenius, kNobody, kNobody};
  g.title = "Malá deska";
  g.width = 3;
  g.height = 2;
  g.player_count = 2;
  g.speed = speed;
  g.now.cells = {1, 0, 0, 0, 0, 2};
  g.now.kinds = g.setup.kinds;
  g.now.scores = {1, 1, 0, 0};
  g.now.out_after_move = {-1, -1, -1, -1};
  g.now.waits_for_human = true;
  g.now.random = std::make_shared<Random>();
  return g;
}

class SaveWriterTest : public ::testing::Test {
 protected:
  std::string Path() const { return (folder_.path() / "Saves" / kSavedGameFile).string(); }
  testing::TempFolder folder_{"ulmir-writer"};
};

TEST_F(SaveWriterTest, TheLastRequestIsWhatStaysOnDisk) {
  {
    SaveWriter writer(Path());
    for (int speed : {4, 9, 14, 49}) writer.Keep(GameOfSpeed(speed));
    writer.Flush();
    const Result<SavedGame> read = ReadSavedGame(Path());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->speed, 49);

    writer.Keep(GameOfSpeed(79));
    writer.Remove();  // the game ended right after its last move
    writer.Flush();
    EXPECT_FALSE(fs::exists(Path()));

    writer.Remove();
    writer.Keep(GameOfSpeed(54));  // a new game's first move, asked for just before the program ends
  }
  const Result<SavedGame> read = ReadSavedGame(Path());
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->speed, 54);
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedWithItsReason) {
  testing::WriteWholeFile(folder_.path() / "Saves", "not a folder");
  std::mutex mutex;
  std::vector<std::string> failures;
  SaveWriter writer(Path());
  writer.on_failure = [&](const std::string& failure) {
    std::lock_guard lock(mutex);
    failures.push_back(failure);
  };
  writer.Keep(GameOfSpeed(49));
  writer.Flush();
  std::lock_guard lock(mutex);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Hru nelze uložit"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace ulmir
