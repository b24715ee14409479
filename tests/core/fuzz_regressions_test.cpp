// Inputs the fuzz targets in fuzz/ found faults with; each is also a seed in fuzz/corpus/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "core/names_file.h"
#include "core/text_1250.h"
#include "tests/support/temp_folder.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;

class FuzzRegressions : public ::testing::Test {
 protected:
  testing::TempFolder folder_{"ulmir-fuzz-regressions"};
  fs::path dir_ = folder_.path();
};

// Texts whose Windows-1250 bytes are also valid UTF-8 for other letters: "ÍŠ" is CD 8A, which
// UTF-8 reads as U+034A. They were saved fine and came back changed at the next start.
const std::vector<std::string> kLookAlikes = {"MÍŠA", "ČŠ", "ÚŽAS", "Ĺ˝ofie"};

TEST_F(FuzzRegressions, NamesThatPassForUtf8ComeBackAsTyped) {
  const std::string path = NamesFilePath(dir_.string());
  for (const std::string& name : kLookAlikes) {
    SCOPED_TRACE(name);
    PlayerNames names;
    RecordName(names, "Eva", 2);
    RecordName(names, name, 3);
    ASSERT_EQ(WriteNames(names, path), "");
    EXPECT_EQ(ReadNames(path).entries, names.entries);
  }
}

TEST_F(FuzzRegressions, BoardTitlesThatPassForUtf8ComeBackAsTyped) {
  BoardData board;
  board.width = 6;
  board.height = 6;
  board.cells.assign(36, 0);
  board.cells[0] = 1;
  board.cells[35] = 2;
  board.player_count = 2;
  for (const std::string& title : kLookAlikes) {
    SCOPED_TRACE(title);
    board.title = title;
    const auto path = SaveBoard((dir_ / "deska").string(), board);
    ASSERT_TRUE(path) << path.error();
    for (BoardReader reader : {BoardReader::Game, BoardReader::Editor}) {
      const auto back = ReadBoard(*path, reader);
      ASSERT_TRUE(back) << back.error();
      EXPECT_EQ(*back, board);
    }
  }
}

TEST(FuzzRegression, EverydayCzechIsStillSavedInWindows1250) {
  EXPECT_EQ(EncodeFileText("Kříž"), "K\xF8\xED\x9E");
  EXPECT_EQ(EncodeFileText("Malá deska"), "Mal\xE1 deska");
  EXPECT_EQ(EncodeFileText("MÍŠA"), "MÍŠA");  // kept in UTF-8, which reads back unchanged
  EXPECT_EQ(EncodeFileText("☃"), std::nullopt);
}

// fuzz/corpus/names/crash-utf8-lookalike.txt: "©ka" loses its first two characters as an entry's
// name ("a"); recording both names again wrote a file that read back "Ĺ˝ofiea" as "Žofiea".
TEST(FuzzRegression, RecordingTheNamesOfAFileAndSavingItKeepsThem) {
  PlayerNames names = ParseNames("\xA9ka\r\nX-\xC5\xBDofiea\r");
  ASSERT_EQ(names.entries, (std::vector<std::string>{"X-Hráč", "©ka", "X-Ĺ˝ofiea"}));
  for (std::size_t i = 0; i < names.entries.size(); ++i) RecordName(names, EntryName(names.entries[i]), 4);
  EXPECT_EQ(names.entries, (std::vector<std::string>{"4-Hráč", "4-a", "4-Ĺ˝ofiea"}));
  EXPECT_EQ(ParseNames(FormatNames(names)).entries, (std::vector<std::string>{"X-Hráč", "4-a", "4-Ĺ˝ofiea"}));
}

}  // namespace
}  // namespace ulmir
